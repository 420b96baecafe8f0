// A value its box refuses (an empty box, blanks only, a text that is no number, a number
// beyond the box's range) gives up nothing: no choice, figure, partner box or row goes
// with it before the box is judged, and once the value is put right the wall ends as it
// was. Only a value the box gives decides what it drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "project/project_fixture.h"
#include "section/section_screen.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "support/fixture_walls.h"
#include "support/fresh_comparison.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

using screen_input::typeInto;

std::string wall(const char* id) { return std::string(MIRANOSU_FIXTURES) + "/walls/" + id + ".ywd"; }

void openWall(ProgramWithMainWindow& run, const char* id) {
    snapshot::openThroughMenu(run.prog, run.svc, wall(id));
    ASSERT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    ASSERT_TRUE(run.prog.checkCurrent());
}

// Texts that give no value a box accepts.
const char* const kRefused[] = {"", " ", "　", "abc", "-5", "1e39"};

// From the section screen back to the dimensions.
void backToDimensions(Program& p) { p.form<Form7>().cmd3.press(); }

bool saved(ProgramWithMainWindow& run, const std::string& file) {
    snapshot::saveAsThroughMenu(run.prog, run.svc, file);
    return std::filesystem::exists(file);
}

class RefusedValues : public ProjectFixture {};

// The cohesion of C11 (10, the area chosen in both ways of checking it) refused at
// "地盤の形状 >" and typed back: the choice of the area it acts on is still made.
TEST_F(RefusedValues, ACohesionRefusedDropsNotTheChoiceOfItsArea) {
    ProgramWithMainWindow fresh;
    openWall(fresh, "C11");
    for (const char* text : kRefused) {
        SCOPED_TRACE(std::string("cohesion \"") + text + "\"");
        ProgramWithMainWindow run;
        openWall(run, "C11");
        fixture::backToConditions(run.prog);
        Form3& c = run.prog.form<Form3>();
        const std::string typed = c.txt14.text();
        typeInto(c.txt14, text);
        run.svc.clear();
        c.cmd3.press();
        ASSERT_EQ(run.svc.messages.size(), 1u);
        EXPECT_NE(run.svc.messages[0].text.find("粘着力"), std::string::npos) << run.svc.messages[0].text;
        EXPECT_TRUE(c.txt14.hasFocus());
        EXPECT_TRUE(run.prog.form<Form21>().opt7.value() || run.prog.form<Form21>().opt8.value());
        typeInto(c.txt14, typed);
        run.svc.clear();
        fixture::onToTheSections(run.prog);
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        EXPECT_TRUE(run.prog.checkCurrent());
        expectShownAndPrintedAsFresh(run, fresh);
    }
}

// C01's toe (0.6 with an end thickness of 0.35) and heel (0.8 with 0.35): an end thickness
// left refused leaves the length beside it as typed, and the stability check asks for the
// thickness; typed back, the wall ends as it was. Left at 0, it zeroes the length.
TEST_F(RefusedValues, AnEndThicknessLeftRefusedZeroesNotItsLength) {
    struct Part {
        const char* thickness;
        const char* length;
        const char* typedLength;
    };
    ProgramWithMainWindow fresh;
    openWall(fresh, "C01");
    for (const Part& part : {Part{"txt18", "txt12", "0.6"}, Part{"txt19", "txt16", "0.8"}})
        for (const char* text : kRefused) {
            SCOPED_TRACE(std::string(part.thickness) + " \"" + text + "\"");
            ProgramWithMainWindow run;
            openWall(run, "C01");
            backToDimensions(run.prog);
            Form4& d = run.prog.form<Form4>();
            auto& thickness = static_cast<plat::TextBox&>(*d.control(part.thickness));
            auto& length = static_cast<plat::TextBox&>(*d.control(part.length));
            const std::string typed = thickness.text();
            const bool frontSoil = d.opt3.value();
            typeInto(thickness, text);
            d.txt20.setFocus();
            EXPECT_EQ(length.text(), part.typedLength);
            EXPECT_EQ(d.opt3.value(), frontSoil);
            run.svc.clear();
            d.cmd3.press();
            ASSERT_EQ(run.svc.messages.size(), 1u);
            EXPECT_TRUE(thickness.hasFocus()) << run.svc.messages[0].text;
            EXPECT_FALSE(run.prog.hasResult());
            typeInto(thickness, typed);
            run.svc.clear();
            d.cmd3.press();
            d.cmd1.press();
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
            EXPECT_TRUE(run.prog.checkCurrent());
            expectShownAndPrintedAsFresh(run, fresh);
        }
}

// The toe of C01 emptied or refused: its front-soil choice stays for the toe typed back;
// a toe of 0 takes it away.
TEST_F(RefusedValues, AToeRefusedDropsNotTheFrontSoilChoice) {
    // The toe typed otherwise and back: the key dialog's guides follow the base width.
    ProgramWithMainWindow fresh;
    openWall(fresh, "C01");
    backToDimensions(fresh.prog);
    typeInto(fresh.prog.form<Form4>().txt12, "1");
    typeInto(fresh.prog.form<Form4>().txt12, "0.6");
    fresh.prog.form<Form4>().cmd3.press();
    fresh.prog.form<Form4>().cmd1.press();
    for (const char* text : kRefused) {
        SCOPED_TRACE(std::string("toe \"") + text + "\"");
        ProgramWithMainWindow run;
        openWall(run, "C01");
        backToDimensions(run.prog);
        Form4& d = run.prog.form<Form4>();
        ASSERT_TRUE(d.opt3.value() || d.opt4.value());
        const bool soil = d.opt3.value();
        typeInto(d.txt12, text);
        d.txt12.Click();
        d.txt20.setFocus();
        EXPECT_EQ(d.txt18.text(), "0.35");
        EXPECT_EQ(d.opt3.value(), soil);
        EXPECT_EQ(d.opt4.value(), !soil);
        typeInto(d.txt12, "0.6");
        d.txt20.setFocus();
        EXPECT_TRUE(d.Frame2.visible());
        run.svc.clear();
        d.cmd3.press();
        d.cmd1.press();
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        expectShownAndPrintedAsFresh(run, fresh);
    }
    ProgramWithMainWindow run;
    openWall(run, "C01");
    backToDimensions(run.prog);
    Form4& d = run.prog.form<Form4>();
    typeInto(d.txt12, "0");
    d.txt20.setFocus();
    EXPECT_FALSE(d.opt3.value() || d.opt4.value());
    EXPECT_EQ(d.txt18.text(), "0");
}

// C05's section inertia, ticked at 3.0: a height its box refuses is no height the rows
// were designed with, whatever number it starts with ("3.0m"). The upright wall's rows
// wait, the check does not count and nothing is saved; the height typed back gives them
// back.
TEST_F(RefusedValues, ASectionInertiaHeightRefusedCountsNoRow) {
    ProgramWithMainWindow fresh;
    openWall(fresh, "C05");
    std::vector<const char*> texts(std::begin(kRefused), std::end(kRefused));
    texts.push_back("3.0m");
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("height \"") + text + "\"");
        ProgramWithMainWindow run;
        openWall(run, "C05");
        Form7& s = run.prog.form<Form7>();
        ASSERT_EQ(s.chk_1.value(), 1);
        const std::string typed = s.txt_1.text();
        typeInto(s.txt_1, text);
        EXPECT_EQ(s.cbo1.text(), "");
        EXPECT_EQ(s.cbo2.text(), "");
        EXPECT_FALSE(run.prog.checkCurrent());
        EXPECT_FALSE(saved(run, path("refused.ywd")));
        // 応力度計算 names the height, and works nothing out.
        run.svc.clear();
        s.cmd1.press();
        ASSERT_EQ(run.svc.messages.size(), 1u);
        EXPECT_NE(run.svc.messages[0].text.find("上載荷重の慣性力の作用位置"), std::string::npos);
        EXPECT_TRUE(s.txt_1.hasFocus());
        EXPECT_EQ(s.lbl4.caption(), "");
        EXPECT_FALSE(run.prog.checkCurrent());
        typeInto(s.txt_1, typed);
        EXPECT_TRUE(run.prog.checkCurrent());
        expectShownAndPrintedAsFresh(run, fresh);
    }
}

}  // namespace

namespace {

// C05 saved with its section inertia ticked and no height (or one of blanks): opening names
// the height, nothing counts or is saved; the height typed, the wall ends as saved.
TEST_F(RefusedValues, AFileTickedWithoutItsSectionInertiaHeightOpensWithItNamed) {
    ProgramWithMainWindow fresh;
    openWall(fresh, "C05");
    for (const char* text : {"", " "}) {
        SCOPED_TRACE(std::string("line of the height \"") + text + "\"");
        std::vector<std::string> lines = linesOf(wall("C05"));
        const auto at = static_cast<std::size_t>(fixture::fileLine("Form7", "txt_1") - 1);
        ASSERT_EQ(lines[at], "3.0");
        lines[at] = text;
        const std::string file = craft(lines, "no-height.ywd");
        ProgramWithMainWindow run;
        snapshot::openThroughMenu(run.prog, run.svc, file);
        ASSERT_EQ(run.svc.messages.size(), 1u);
        EXPECT_EQ(run.svc.messages[0].text, "上載荷重の慣性力の作用位置を入力して下さい。");
        Form7& s = run.prog.form<Form7>();
        EXPECT_TRUE(s.txt_1.hasFocus());
        EXPECT_FALSE(run.prog.checkCurrent());
        EXPECT_FALSE(saved(run, path("refused.ywd")));
        typeInto(s.txt_1, "3.0");
        run.svc.clear();
        s.cmd1.press();
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        EXPECT_TRUE(run.prog.checkCurrent());
        expectShownAndPrintedAsFresh(run, fresh);
    }
}

}  // namespace

namespace {

// The section KA of C11 given a text its box refuses, even one that starts with the very
// figure ("0.433x"): the upright wall's rows wait and the check does not count; typed
// back, they come back with it.
TEST_F(RefusedValues, ASectionKaRefusedCountsNoRow) {
    ProgramWithMainWindow fresh;
    openWall(fresh, "C11");
    ProgramWithMainWindow probe;
    openWall(probe, "C11");
    const std::string figure = probe.prog.form<Form7>().txt_ka.text();
    std::vector<std::string> texts(std::begin(kRefused), std::end(kRefused));
    texts.push_back(figure + "x");
    for (const std::string& text : texts) {
        SCOPED_TRACE("KA \"" + text + "\"");
        ProgramWithMainWindow run;
        openWall(run, "C11");
        Form7& s = run.prog.form<Form7>();
        typeInto(s.txt_ka, text);
        EXPECT_EQ(s.cbo1.text(), "");
        EXPECT_FALSE(run.prog.checkCurrent());
        EXPECT_FALSE(saved(run, path("refused.ywd")));
        typeInto(s.txt_ka, figure);
        EXPECT_TRUE(run.prog.checkCurrent());
        expectShownAndPrintedAsFresh(run, fresh);
    }
}

}  // namespace
