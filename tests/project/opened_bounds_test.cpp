// An opened project is held to the rules the screens apply: a value that a screen would
// refuse keeps every result it takes part in away. The project opens with its texts, without
// a judgement (but for a refused value of the section design), a counted section check or the
// commands of a calculated project, and the first box that breaks a rule is named once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/file_lines.h"
#include "project/project_fixture.h"
#include "section/cover_dialog.h"
#include "section/section_screen.h"
#include "support/fixture_walls.h"

namespace {

class OpenedBounds : public ProjectFixture {
protected:
    // The wall with heel, toe and key, every result current, saved.
    std::vector<std::string> savedWall() {
        fixture::enterWall(prog, fixture::Wall::HeelToeKey);
        const std::string file = path("wall.ywd");
        saveAs(prog, svc, file);
        return linesOf(file);
    }

    // The wall entered with every result current, saved: its lines, and the judgements of
    // its panel and of its upright wall's section as they stand.
    struct Saved {
        std::vector<std::string> lines;
        std::string panel, wallCheck;
    };
    Saved savedWithResults(fixture::Wall wall, const std::string& name) {
        fixture::enterWall(prog, wall);
        const std::string file = path(name);
        saveAs(prog, svc, file);
        Saved saved{linesOf(file), prog.form<Form4>().lbl62.caption(), prog.form<Form7>().lbl4.caption()};
        EXPECT_NE(saved.panel, "");
        EXPECT_NE(saved.wallCheck, "");
        return saved;
    }
};

struct BrokenCase {
    const char* form;
    const char* control;
    const char* text;
    const char* message;
};

TEST_F(OpenedBounds, AValueAScreenRefusesOpensWithoutAResult) {
    const std::vector<std::string> good = savedWall();
    const BrokenCase cases[] = {
        {"Form4", "txt21", "-10", "背面の上載荷重は0以上10000kN/m2以下で入力してください。"},
        {"Form3", "txt5", "-10", "土の単位体積重量は1以上1000kN/m3以下で入力してください。"},
        {"Form3", "txt5", "0.019", "土の単位体積重量は1以上1000kN/m3以下で入力してください。"},
        {"Form3", "txt2", "1e30", "コンクリートの設計基準強度は1以上1000N/mm2以下で入力してください。"},
        {"Form3", "txt15", "1e-30", "主働土圧係数は0.01以上10以下で入力してください。"},
        {"Form3", "txt8", "-1e30", "裏込め土の内部摩擦角は0以上60゜以下で入力してください。"},
        {"Form3", "txt4", "", "許容地耐力度を入力してください。"},
        {"Form4", "txt5", "2,8", "寸法H1は数値で入力してください。"},
        {"Form4", "txt12", "1e-30", "つま先版の長さは0または0.01以上1000m以下で入力してください。"},
        // The key 0.3 m wide at 1.5 m from the toe end lies under a base of 4.0 m.
        {"Form19", "txt2", "1e30", "突起の位置は0または0.01以上3.7m以下で入力してください。"},
        {"Form19", "txt2", "-5", "突起の位置は0または0.01以上3.7m以下で入力してください。"},
        {"Form19", "txt3", "0", "突起の巾は0.01以上2.5m以下で入力してください。"},
        // A key beyond the base: past the heel end, or too wide for what is left of it.
        {"Form19", "txt2", "5", "突起の位置は0または0.01以上3.7m以下で入力してください。"},
        {"Form19", "txt3", "4.5", "突起の巾は0.01以上2.5m以下で入力してください。"},
        // Position and width each within the base, together past it: the position is named
        // with the room the width leaves.
        {"Form19", "txt3", "2.6", "突起の位置は0または0.01以上1.4m以下で入力してください。"},
        // The toe and the heel: there or not, length and end thickness together.
        {"Form4", "txt12", "0", "つま先版を設けない場合は長さと先端の厚さを共に0に、設ける場合は共に0より大きくしてください。"},
        {"Form4", "txt18", "0", "つま先版を設けない場合は長さと先端の厚さを共に0に、設ける場合は共に0より大きくしてください。"},
        {"Form4", "txt16", "0", "かかと版を設けない場合は長さと先端の厚さを共に0に、設ける場合は共に0より大きくしてください。"},
        {"Form4", "txt18", "", "寸法を入力してください。"},
    };
    for (const BrokenCase& c : cases) {
        const std::string name = std::string(c.form) + "." + c.control + " \"" + c.text + "\"";
        std::vector<std::string> texts = good;
        texts[fixture::fileLine(c.form, c.control) - 1] = c.text;
        Fresh run;
        open(run.prog, run.svc, craft(texts, "broken.ywd"));
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{c.message}) << name;
        // The texts as the file holds them.
        auto* box = static_cast<plat::TextBox*>(run.prog.find(c.form)->control(c.control));
        EXPECT_EQ(box->text(), c.text) << name;
        EXPECT_EQ(run.prog.form<Form4>().txt5.text(), texts[fixture::fileLine("Form4", "txt5") - 1]) << name;
        EXPECT_EQ(run.prog.projectPath, path("broken.ywd")) << name;
        // No result: no judgement, no counted section check, nothing to save, preview or print.
        Form4& d = run.prog.form<Form4>();
        for (plat::Label* cell : {&d.lbl53, &d.lbl54, &d.lbl57, &d.lbl62, &d.lbl65, &d.lbl66})
            EXPECT_EQ(cell->caption(), "") << name << " " << cell->name();
        for (plat::Label* cell : {&d.lbl54, &d.lbl62, &d.lbl66}) EXPECT_FALSE(cell->visible()) << name;
        Form7& s = run.prog.form<Form7>();
        for (plat::Label* cell : {&s.lbl4, &s.lbl8, &s.lbl20, &s.lbl40}) EXPECT_EQ(cell->caption(), "") << name;
        EXPECT_FALSE(run.prog.hasResult()) << name;
        EXPECT_FALSE(run.prog.checkCurrent()) << name;
        for (ToolbarButton command : kReportCommandButtons)
            EXPECT_FALSE(button(run.main->Toolbar1, command).enabled) << name << " " << static_cast<int>(command);
        run.main->Men_F_Click();
        for (plat::MenuItem* item : {&run.main->Men_FSav, &run.main->Men_FOvw, &run.main->Men_FImg, &run.main->Men_FPrn})
            EXPECT_FALSE(item->enabled()) << name;
        // Preview and print tell that the stability check is needed.
        run.svc.clear();
        run.main->FileImage();
        EXPECT_EQ(run.svc.messages.size(), 1u) << name;
    }
}

// A refused value of the section design (a cover, the section KA, a row's spacing) takes no
// part in the stability result: the project opens with its judgement and what it offers (the
// stability pages), the rows waiting with their bars and no section check counted, and the box
// is named once.
TEST_F(OpenedBounds, ARefusedSectionValueOpensWithTheStabilityResultOnly) {
    const std::vector<std::string> good = savedWall();
    const std::string panel = prog.form<Form4>().lbl62.caption();
    const BrokenCase cases[] = {
        {"Form22", "txt1", "0", "たて壁のかぶり厚さは1以上1000mm以下で入力してください。"},
        {"Form7", "txt_ka", "inf", "主働土圧係数は数値で入力してください。"},
        // A shown row's spacing is named with its location.
        {"Form7", "txt1", "1e-30", "たて壁 Ａ 中央部の設計上の鉄筋の間隔は10以上1000mm以下で入力してください。"},
    };
    for (const BrokenCase& c : cases) {
        const std::string name = std::string(c.form) + "." + c.control + " \"" + c.text + "\"";
        std::vector<std::string> texts = good;
        texts[fixture::fileLine(c.form, c.control) - 1] = c.text;
        Fresh run;
        open(run.prog, run.svc, craft(texts, "section.ywd"));
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{c.message}) << name;
        EXPECT_TRUE(run.prog.hasResult()) << name;
        EXPECT_EQ(run.prog.form<Form4>().lbl62.caption(), panel) << name;
        Form7& s = run.prog.form<Form7>();
        for (const Form7::Row& row : s.rows()) {
            EXPECT_NE(row.bars.text(), "") << name << " " << row.bars.name();
            EXPECT_EQ(row.computed.caption(), "") << name << " " << row.computed.name();
            for (const plat::Label* cell : row.results) EXPECT_EQ(cell->caption(), "") << name << " " << cell->name();
        }
        EXPECT_FALSE(run.prog.checkCurrent()) << name;
        EXPECT_FALSE(button(run.main->Toolbar1, ToolbarButton::Save).enabled) << name;
        EXPECT_TRUE(button(run.main->Toolbar1, ToolbarButton::Preview).enabled) << name;
        run.main->Men_F_Click();
        EXPECT_FALSE(run.main->Men_FSav.enabled()) << name;
        EXPECT_FALSE(run.main->Men_FOvw.enabled()) << name;
        EXPECT_TRUE(run.main->Men_FImg.enabled()) << name;
    }
}

// A box that does not take part in the wall is neither judged nor read, whatever it holds:
// a cover or a row's spacing of a member the wall has not, a one-sided box of a two-sided
// wall, the short-term stress and the section's surcharge-inertia height of the normal
// case, the cohesion while it is not considered.
// The file opens with every result, in the earlier 217-line form as in the 220-line one.
TEST_F(OpenedBounds, ABoxThatTakesNoPartOpensWithTheResults) {
    const auto [good, panel, wallCheck] = savedWithResults(fixture::Wall::TwoSided, "two-sided.ywd");
    const BrokenCase cases[] = {
        {"Form22", "txt6", "0", "the key's cover without a key"},
        {"Form22", "txt4", "abc", "the heel's cover without a heel"},
        {"Form7", "txt10", "abc", "the key row's spacing"},
        {"Form7", "txt10", "5", "the key row's spacing"},
        {"Form7", "txt8", "1e999", "the heel row's spacing"},
        {"Form4", "txt3", "1e999", "H3 of the one-sided shape"},
        {"Form4", "txt4", "abc", "H4 of the one-sided shape"},
        {"Form4", "txt23", "1e999", "the front surcharge of the one-sided shape"},
        {"Form3", "txt13", "1e999", "the short-term stress in the normal case"},
        {"Form3", "txt14", "abc", "the cohesion under しない"},
        {"Form7", "txt_1", "abc", "the section's inertia height in the normal case"},
        {"Form7", "txt_1", "1e999", "the section's inertia height in the normal case"},
    };
    for (const BrokenCase& c : cases) {
        for (std::size_t count : {std::size_t{220}, std::size_t{217}}) {
            const std::string name = std::string(c.message) + " " + c.form + "." + c.control + " \"" + c.text +
                                     "\" in " + std::to_string(count) + " lines";
            std::vector<std::string> texts = good;
            texts[fixture::fileLine(c.form, c.control) - 1] = c.text;
            texts.resize(count);
            Fresh run;
            open(run.prog, run.svc, craft(texts, "hidden.ywd"));
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{}) << name;
            EXPECT_TRUE(run.prog.hasResult()) << name;
            EXPECT_TRUE(run.prog.checkCurrent()) << name;
            EXPECT_EQ(run.prog.form<Form4>().lbl62.caption(), panel) << name;
            EXPECT_EQ(run.prog.form<Form7>().lbl4.caption(), wallCheck) << name;
            // Its text is kept as the file holds it.
            auto* box = static_cast<plat::TextBox*>(run.prog.find(c.form)->control(c.control));
            EXPECT_EQ(box->text(), c.text) << name;
        }
    }
}

// The surcharges' inertia enters the K2 and D1 methods only: under K1 a tick left in the
// seismic check-method dialog or on the section screen (another method's, or a file's)
// counts for nothing, and the height beside it is neither judged nor read.
TEST_F(OpenedBounds, AnInertiaHeightOfAMethodWithoutInertiaOpensWithTheResults) {
    const auto [good, panel, wallCheck] = savedWithResults(fixture::Wall::TwoSidedSeismic, "k1.ywd");
    struct TickCase {
        const char* form;
        const char* tick;
        const char* height;
    };
    for (const TickCase& c : {TickCase{"Form21", "chk1", "txt1"}, TickCase{"Form7", "chk_1", "txt_1"}}) {
        for (const char* text : {"abc", "-10", "1e999"}) {
            const std::string name = std::string(c.form) + "." + c.height + " \"" + text + "\"";
            std::vector<std::string> texts = good;
            texts[fixture::fileLine(c.form, c.tick) - 1] = "1";
            texts[fixture::fileLine(c.form, c.height) - 1] = text;
            Fresh run;
            open(run.prog, run.svc, craft(texts, "k1-tick.ywd"));
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{}) << name;
            EXPECT_TRUE(run.prog.checkCurrent()) << name;
            EXPECT_EQ(run.prog.form<Form4>().lbl62.caption(), panel) << name;
            EXPECT_EQ(run.prog.form<Form7>().lbl4.caption(), wallCheck) << name;

            // The stability check and the stress check judge it the same way.
            run.prog.form<Form3>().cmd3.press();
            run.prog.form<Form23>().cmd1.press();
            run.prog.form<Form4>().cmd3.press();
            run.prog.form<Form4>().cmd1.press();
            run.prog.form<Form7>().cmd1.press();
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{}) << name;
            EXPECT_TRUE(run.prog.checkCurrent()) << name;
        }
    }
}

// A refused cover of a member the wall has: the cover dialog opens on it after the
// message, and corrected there the project goes on to its results.
TEST_F(OpenedBounds, ARefusedCoverOpensTheCoverDialogOnIt) {
    std::vector<std::string> texts = savedWall();
    texts[fixture::fileLine("Form22", "txt5") - 1] = "0";
    Fresh run;
    std::string shownIn, focused;
    run.svc.modalScripts.push_back([&](plat::Form& dialog) {
        shownIn = dialog.name();
        focused = dialog.activeControl() ? dialog.activeControl()->name() : "";
    });
    open(run.prog, run.svc, craft(texts, "cover.ywd"));
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"つま先版のかぶり厚さは1以上1000mm以下で入力してください。"});
    EXPECT_EQ(shownIn, "Form22");
    EXPECT_EQ(focused, "txt5");
    // The covers take no part in the stability result, which stands.
    EXPECT_TRUE(run.prog.hasResult());
}

struct KeyBeyondCase {
    fixture::Wall wall;
    const char* dialog;
    const char* control;
    const char* text;
    const char* message;
};

// A file whose key reaches beyond the base of 4.0 m (0.3 m wide, 1.5 m from the toe end as
// saved) opens as any refused value does, in either standard: no counted result, the box
// named and its dialog opened on it. The next check names it again, and computes nothing.
TEST_F(OpenedBounds, AKeyBeyondTheBaseOpensWithoutAResultAndIsNamedAtTheNextCheck) {
    const KeyBeyondCase cases[] = {
        {fixture::Wall::HeelToeKey, "Form19", "txt2", "5", "突起の位置は0または0.01以上3.7m以下で入力してください。"},
        // Wider than the base: named with the room its position leaves.
        {fixture::Wall::HeelToeKey, "Form19", "txt3", "4.5", "突起の巾は0.01以上2.5m以下で入力してください。"},
        {fixture::Wall::RoadSeismic, "Form26", "txt2", "3.8", "突起の位置は0または0.01以上3.7m以下で入力してください。"},
    };
    for (const KeyBeyondCase& c : cases) {
        const std::string name = std::string(c.dialog) + "." + c.control + " \"" + c.text + "\"";
        ProgramWithMainWindow first;
        fixture::enterWall(first.prog, c.wall);
        const std::string saved = path(std::string("key-") + c.dialog + c.control + ".ywd");
        saveAs(first.prog, first.svc, saved);
        std::vector<std::string> texts = linesOf(saved);
        auto line = [&](const char* form, const char* control) -> std::string& {
            return texts[fixture::fileLine(form, control) - 1];
        };
        if (c.wall == fixture::Wall::RoadSeismic) {
            // The road wall given the key of the building wall.
            std::swap(line("Form4", "opt5"), line("Form4", "opt6"));
            line("Form26", "txt1") = "0.3";
            line("Form26", "txt2") = "1.5";
            line("Form26", "txt3") = "0.3";
        }
        line(c.dialog, c.control) = c.text;

        Fresh run;
        std::string focused;
        run.svc.modalScripts.push_back([&](plat::Form& dialog) {
            focused = dialog.activeControl() ? dialog.activeControl()->name() : "";
        });
        open(run.prog, run.svc, craft(texts, "key-beyond.ywd"));
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{c.message}) << name;
        EXPECT_EQ(run.svc.modals, std::vector<std::string>{c.dialog}) << name;
        EXPECT_EQ(focused, c.control) << name;
        EXPECT_FALSE(run.prog.hasResult()) << name;
        EXPECT_FALSE(run.prog.checkCurrent()) << name;
        EXPECT_EQ(run.prog.form<Form4>().lbl66.caption(), "") << name;

        run.svc.clear();
        run.prog.form<Form4>().cmd3.press();  // 安定性の検討
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{c.message}) << name;
        EXPECT_EQ(run.svc.modals, std::vector<std::string>{c.dialog}) << name;
        EXPECT_FALSE(run.prog.hasResult()) << name;
    }
}

// Covers of members the two-sided wall has not (heel, toe, key) that hold no number, in the
// cover dialog and on their rows: the file opens with its results, the covers shown are
// changed as on any wall, and the project completes.
TEST_F(OpenedBounds, HiddenCoversThatAreNoNumberLeaveTheShownCoversToBeChanged) {
    fixture::enterWall(prog, fixture::Wall::TwoSided);
    const std::string saved = path("two-sided.ywd");
    saveAs(prog, svc, saved);
    std::vector<std::string> texts = linesOf(saved);
    for (const char* control : {"txt4", "txt5", "txt6"}) texts[fixture::fileLine("Form22", control) - 1] = "1e999";
    for (const char* control : {"lbl_r8", "lbl_r9", "lbl_r10"}) texts[fixture::fileLine("Form7", control) - 1] = "1e999";
    Fresh run;
    Program& p = run.prog;
    open(p, run.svc, craft(texts, "hidden-covers.ywd"));
    ASSERT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    ASSERT_TRUE(p.checkCurrent());

    // On to the section screen as the engineer goes.
    p.form<Form3>().cmd3.press();
    p.form<Form23>().cmd1.press();
    p.form<Form4>().cmd3.press();
    p.form<Form4>().cmd1.press();
    Form7& sections = p.form<Form7>();
    ASSERT_TRUE(sections.visible());
    bool left = true;
    run.svc.modalScripts.push_back([&](plat::Form& shown) {
        auto& covers = static_cast<Form22&>(shown);
        covers.txt1.setText("50");
        covers.txt3.setText("70");
        covers.cmd1.press();
        left = covers.visible();
        if (left) covers.cmd2.press();
    });
    sections.cmd6.press();
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_FALSE(left);
    EXPECT_EQ(sections.row(1).cover.caption(), "50");
    EXPECT_EQ(sections.row(5).cover.caption(), "70");
    EXPECT_EQ(p.rebarCover[2], 50.0f);
    fixture::chooseBars(p);
    fixture::checkSections(p);
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(p.checkCurrent());
}

// The wall as saved opens with every result again and no message: the rules refuse
// nothing a screen accepted.
TEST_F(OpenedBounds, TheSavedWallOpensAsItWasSaved) {
    for (fixture::Wall wall : {fixture::Wall::HeelToeKey, fixture::Wall::RoadSeismic, fixture::Wall::TwoSided}) {
        ProgramWithMainWindow first;
        fixture::enterWall(first.prog, wall);
        const std::string file = path("saved" + std::to_string(static_cast<int>(wall)) + ".ywd");
        saveAs(first.prog, first.svc, file);
        Fresh run;
        open(run.prog, run.svc, file);
        EXPECT_TRUE(run.svc.messages.empty()) << fixture::name(wall) << ": " << run.svc.messages[0].text;
        EXPECT_TRUE(run.prog.hasResult()) << fixture::name(wall);
        EXPECT_TRUE(run.prog.checkCurrent()) << fixture::name(wall);
        EXPECT_EQ(run.prog.form<Form4>().lbl62.caption(), first.prog.form<Form4>().lbl62.caption());
    }
}

}  // namespace
