// A location's required spacing is worked out from its own boxes alone: the section KA and
// the surcharge-inertia height enter the upright wall only, and each location takes the
// cover of its own member. A box that a location does not read stops nothing there; a pick
// of a location that reads it names it, and so does "応力度計算", which reads every row's.
// Commands that work out several rows at once (the cover dialog's "ＯＫ", the hand-over)
// compute those whose boxes keep their rules, and leave the others waiting with their bars.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "project/project_fixture.h"
#include "section/cover_dialog.h"
#include "section/section_screen.h"
#include "support/fixture_walls.h"
#include "support/program_fixture.h"
#include "support/screen_input.h"

namespace {

constexpr int kLocations[] = {1, 2, 5, 6, 7, 8, 9, 10};
constexpr int kD22 = 8;  // "  D22"

// The road seismic wall (method K2) with a shear key and the surcharges' inertia 1.5 m up:
// every location of the section screen is there, and the inertia height counts.
fixture::WallEntry everyLocation() {
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::RoadSeismic);
    entry.dimensions.key = fixture::KeyEntry{"0.3", "1.5", "0.3"};
    entry.surchargeInertiaHeight = "1.5";
    return entry;
}

// What a location's spacing is: the row's computed spacing and the values behind it.
struct Worked {
    std::string shown, bar;
    float cover, effectiveCover, thickness, depth, moment, shear, spacing;
    bool operator==(const Worked&) const = default;
};

void PrintTo(const Worked& w, std::ostream* os) {
    *os << "\"" << w.shown << "\" " << w.bar << " cover " << w.cover << " d' " << w.effectiveCover << " D "
        << w.thickness << " d " << w.depth << " M " << w.moment << " S " << w.shear << " s " << w.spacing;
}

Worked workedAt(Program& p, int loc) {
    return {p.form<Form7>().row(loc).computed.caption(),
            p.barName[loc],
            p.rebarCover[loc],
            p.effectiveCover[loc],
            p.memberThickness[loc],
            p.effectiveDepth[loc],
            p.designMoment[loc],
            p.designShear[loc],
            p.computedSpacing[loc]};
}

plat::TextBox& boxOf(Program& p, const char* form, const char* control) {
    return static_cast<plat::TextBox&>(*p.formByName(form).control(control));
}

// A box holding a text that no command takes, and the locations whose spacing reads it.
struct RefusedBox {
    const char* form;
    const char* control;
    const char* text;
    const char* message;
    std::vector<int> readers;
};

const RefusedBox kRefusedBoxes[] = {
    {"Form7", "txt_ka", "20", "主働土圧係数は0.01以上10以下で入力してください。", {1, 2}},
    {"Form7", "txt_1", "2,8", "上載荷重の慣性力の作用位置は数値で入力してください。", {1, 2}},
    {"Form22", "txt1", "abc", "たて壁のかぶり厚さは数値で入力してください。", {1, 2}},
    {"Form22", "txt3", "0", "底版のかぶり厚さは1以上1000mm以下で入力してください。", {5, 6, 7}},
    {"Form22", "txt4", "1e999", "かかと版のかぶり厚さは1以上1000mm以下で入力してください。", {8}},
    {"Form22", "txt5", "-10", "つま先版のかぶり厚さは1以上1000mm以下で入力してください。", {9}},
    {"Form22", "txt6", "0.5", "突起のかぶり厚さは1以上1000mm以下で入力してください。", {10}},
};

bool reads(const RefusedBox& box, int loc) {
    for (int reader : box.readers)
        if (reader == loc) return true;
    return false;
}

// The section screen's boxes are typed into; the cover dialog refuses such a text at its
// "ＯＫ", so there it is left in its box as an opened file leaves it.
void place(ProgramWithMainWindow& run, const RefusedBox& refused) {
    plat::TextBox& box = boxOf(run.prog, refused.form, refused.control);
    if (std::string(refused.form) == Form7::kName)
        screen_input::typeInto(box, refused.text);
    else
        box.setText(refused.text);
}

// Each location's pick of "  D22" in a program whose boxes all keep their rules.
std::vector<Worked> freshPicks() {
    ProgramWithMainWindow fresh;
    fixture::enterWall(fresh.prog, everyLocation());
    std::vector<Worked> worked;
    for (int loc : kLocations) {
        fresh.prog.form<Form7>().row(loc).bars.userPick(kD22);
        worked.push_back(workedAt(fresh.prog, loc));
        EXPECT_NE(worked.back().shown, "") << loc;
    }
    EXPECT_EQ(fresh.svc.messageTexts(), std::vector<std::string>{});
    return worked;
}

TEST(SpacingRules, APickJudgesOnlyTheBoxesItsLocationReads) {
    const std::vector<Worked> fresh = freshPicks();
    for (const RefusedBox& refused : kRefusedBoxes) {
        ProgramWithMainWindow run;
        Program& p = run.prog;
        fixture::enterWall(p, everyLocation());
        place(run, refused);
        plat::TextBox& box = boxOf(p, refused.form, refused.control);
        Form7& s = p.form<Form7>();
        for (std::size_t i = 0; i < std::size(kLocations); ++i) {
            const int loc = kLocations[i];
            const std::string name = std::string(refused.form) + "." + refused.control + " \"" + refused.text +
                                     "\", location " + std::to_string(loc);
            run.svc.clear();
            Worked before = workedAt(p, loc);
            s.row(loc).bars.userPick(kD22);
            if (!reads(refused, loc)) {
                // Worked out as the program whose boxes all keep their rules works it out.
                EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{}) << name;
                EXPECT_EQ(workedAt(p, loc), fresh[i]) << name;
                continue;
            }
            // Named, and brought up with the focus in it; nothing is worked out, and the bar
            // chosen waits with no spacing of another bar beside it.
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{refused.message}) << name;
            EXPECT_EQ(box.form().activeControl(), &box) << name;
            if (box.form().kind() == plat::FormKind::Dialog)
                EXPECT_EQ(run.svc.modals.back(), refused.form) << name;
            else
                EXPECT_TRUE(box.hasFocus()) << name;
            EXPECT_EQ(s.row(loc).bars.text(), "  D22") << name;
            before.shown = "";
            EXPECT_EQ(workedAt(p, loc), before) << name;
        }
        // The stress check reads every row: it names the box before anything counts.
        run.svc.clear();
        s.cmd1.press();
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{refused.message}) << refused.control;
        EXPECT_EQ(box.form().activeControl(), &box) << refused.control;
        EXPECT_FALSE(p.checkCurrent()) << refused.control;
    }
}

// Without a KA no location's spacing is worked out: the coefficient is asked for first at
// every row, and the choice is undone.
TEST(SpacingRules, AnEmptyKaIsAskedForAtEveryLocation) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, everyLocation());
    Form7& s = run.prog.form<Form7>();
    screen_input::typeInto(s.txt_ka, "");
    for (int loc : kLocations) {
        run.svc.clear();
        s.row(loc).bars.userPick(kD22);
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"主働土圧係数を入力してください。"}) << loc;
        EXPECT_TRUE(s.txt_ka.hasFocus()) << loc;
        EXPECT_EQ(s.row(loc).bars.text(), "") << loc;
    }
}

class OpenedSpacingRules : public ProjectFixture {
protected:
    // The wall saved, and opened again with the box's line holding the text: the opening
    // names the box, and every row waits with its bar.
    void openWith(Fresh& run, const char* form, const char* control, const char* text) {
        fixture::enterWall(prog, everyLocation());
        ASSERT_TRUE(prog.checkCurrent());
        const std::string saved = path("saved.ywd");
        saveAs(prog, svc, saved);
        std::vector<std::string> texts = linesOf(saved);
        texts[fixture::fileLine(form, control) - 1] = text;
        open(run.prog, run.svc, craft(texts, "refused.ywd"));
        ASSERT_EQ(run.svc.messages.size(), 1u);
        for (const Form7::Row& row : run.prog.form<Form7>().rows()) {
            ASSERT_NE(row.bars.text(), "") << row.loc;
            ASSERT_EQ(row.computed.caption(), "") << row.loc;
        }
        run.svc.clear();
    }
};

// A refused section KA opened from a file, and the slab's cover changed in the cover dialog:
// every row with a bar follows the covers but the upright wall's, which wait for the KA
// that "ＯＫ" then names. The rows it computes are those of a program whose KA keeps its rule.
TEST_F(OpenedSpacingRules, CoverOkComputesTheRowsItCanAndNamesTheBoxThatHoldsTheOthers) {
    Fresh run;
    openWith(run, "Form7", "txt_ka", "20");
    const auto slabCover50 = [](ProgramWithMainWindow& r) {
        r.svc.modalScripts.push_back([](plat::Form& f) {
            auto& covers = static_cast<Form22&>(f);
            covers.txt3.setText("50");
            covers.cmd1.press();
        });
        r.prog.form<Form7>().cmd6.press();
    };
    const Worked wallBefore = workedAt(run.prog, 1);
    slabCover50(run);
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"主働土圧係数は0.01以上10以下で入力してください。"});
    Form7& s = run.prog.form<Form7>();
    EXPECT_TRUE(s.txt_ka.hasFocus());
    EXPECT_EQ(s.lbl_r5.caption(), "50");
    for (int loc : {1, 2}) {
        EXPECT_NE(s.row(loc).bars.text(), "") << loc;
        EXPECT_EQ(s.row(loc).computed.caption(), "") << loc;
    }
    EXPECT_EQ(workedAt(run.prog, 1), wallBefore);

    // The other rows as the program that saved the wall gives them under the same covers.
    svc.clear();
    slabCover50(*this);
    ASSERT_EQ(svc.messageTexts(), std::vector<std::string>{});
    for (int loc : {5, 6, 7, 8, 9, 10}) {
        EXPECT_NE(s.row(loc).computed.caption(), "") << loc;
        EXPECT_EQ(workedAt(run.prog, loc), workedAt(prog, loc)) << loc;
    }
}

// A refused inertia height opened from a file, and the wall taken back to its dimensions and
// on to the section screen: the hand-over computes the rows that do not read the height, as
// the program that saved the wall has them, and names the height; the upright wall's rows
// wait, and the stress check names the height again.
TEST_F(OpenedSpacingRules, TheHandOverLeavesTheRowsOfARefusedBoxWaiting) {
    Fresh run;
    openWith(run, "Form7", "txt_1", "2,8");
    Form7& s = run.prog.form<Form7>();
    s.cmd3.press();                       // < 寸法の変更
    run.svc.clear();
    run.prog.form<Form4>().cmd1.press();  // 断面計算 >
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"上載荷重の慣性力の作用位置は数値で入力してください。"});
    EXPECT_TRUE(s.txt_1.hasFocus());
    run.svc.clear();
    EXPECT_EQ(s.txt_1.text(), "2,8");
    for (int loc : {1, 2}) EXPECT_EQ(s.row(loc).computed.caption(), "") << loc;
    for (int loc : {5, 6, 7, 8, 9, 10}) {
        EXPECT_NE(s.row(loc).computed.caption(), "") << loc;
        EXPECT_EQ(workedAt(run.prog, loc), workedAt(prog, loc)) << loc;
    }
    s.cmd1.press();
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"上載荷重の慣性力の作用位置は数値で入力してください。"});
    EXPECT_TRUE(s.txt_1.hasFocus());
    EXPECT_FALSE(run.prog.checkCurrent());
}

}  // namespace
