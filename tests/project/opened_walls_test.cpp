// Finished walls opened from their files: a line the screens would refuse (blanks where a
// figure is needed, a row's cover that is no cover) is named at the opening and nothing is
// counted from it; a key whose height the file does not hold counts nothing until it is
// given; and a wall opened and saved again with nothing changed, by the road of its
// commands, writes every line as the saving program wrote it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/project_fixture.h"
#include "stability/judgement_panel.h"
#include "support/file_lines.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

std::string fixtureFile(const std::string& name) { return std::string(MIRANOSU_FIXTURES) + "/" + name + ".ywd"; }

class OpenedWalls : public ProjectFixture {
protected:
    static std::vector<std::string> wall(const std::string& id) { return project::read(fixtureFile("walls/" + id)).texts; }

    // The menus and buttons of a calculated project: saving, preview and print.
    static void expectNothingToSaveOrPrint(Fresh& run, const std::string& name) {
        for (ToolbarButton command : kReportCommandButtons)
            EXPECT_FALSE(button(run.main->Toolbar1, command).enabled) << name << " " << static_cast<int>(command);
        run.main->Men_F_Click();
        for (plat::MenuItem* item : {&run.main->Men_FSav, &run.main->Men_FOvw, &run.main->Men_FImg, &run.main->Men_FPrn})
            EXPECT_FALSE(item->enabled()) << name << " " << item->name();
    }

    // No cell of the judgement panel holds a figure.
    static void expectEmptyPanel(Program& p, const std::string& name) {
        for (plat::Label* cell : judgementPanel(p.form<Form4>()).judgementCells())
            EXPECT_EQ(cell->caption(), "") << name << " " << cell->name();
    }

    // The key typed into its dialog, then "計算".
    static void typeKey(ShearKeyDialog& key, const std::vector<std::string>& typed) {
        screen_input::typeOver(key.txt1, typed[0]);
        screen_input::typeOver(key.txt2, typed[1]);
        screen_input::typeOver(key.txt3, typed[2]);
        key.cmd1.press();
    }

    // 安定性の検討, 断面計算 > and 応力度計算 pressed as the engineer presses them.
    static void checkThroughTheScreens(Program& p) {
        p.form<Form4>().cmd3.press();
        p.form<Form4>().cmd1.press();
        p.form<Form7>().cmd1.press();
    }
};

// ---- Lines the screens refuse ----

struct RefusedLine {
    const char* wall;
    int line;
    const char* text;
    const char* message;
    // A box of the section design: the stability result stands, the section check does not.
    bool section;
};

TEST_F(OpenedWalls, ALineTheScreensRefuseIsNamedAtTheOpeningAndCountsNothing) {
    const RefusedLine cases[] = {
        {"C02", 48, " ", "上載荷重を入力してください。", false},
        {"C02", 48, "\u3000", "上載荷重を入力してください。", false},
        {"C05", 108, " ", "上載荷重の慣性力の作用位置を入力して下さい。", false},
        {"C05", 86, "  ", "水平震度を入力して下さい。", false},
        {"C01", 161, "abc", "たて壁のかぶり厚さは数値で入力してください。", true},
        {"C01", 161, "", "たて壁のかぶり厚さを入力してください。", true},
        {"C01", 162, " ", "たて壁のかぶり厚さを入力してください。", true},
        {"C01", 165, "-5", "底版のかぶり厚さは1以上1000mm以下で入力してください。", true},
    };
    for (const RefusedLine& c : cases) {
        const std::string name = std::string(c.wall) + " line " + std::to_string(c.line) + " \"" + c.text + "\"";
        std::vector<std::string> texts = wall(c.wall);
        texts[c.line - 1] = c.text;
        Fresh run;
        snapshot::openThroughMenu(run.prog, run.svc, craft(texts, "refused.ywd"));
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{c.message}) << name;
        EXPECT_FALSE(run.prog.checkCurrent()) << name;
        EXPECT_EQ(run.prog.hasResult(), c.section) << name;
        Form7& s = run.prog.form<Form7>();
        for (const Form7::Row& row : s.rows())
            for (const plat::Label* cell : row.results) EXPECT_EQ(cell->caption(), "") << name << " " << cell->name();
        if (!c.section) {
            expectEmptyPanel(run.prog, name);
            expectNothingToSaveOrPrint(run, name);
        } else {
            EXPECT_FALSE(button(run.main->Toolbar1, ToolbarButton::Save).enabled) << name;
            run.main->Men_F_Click();
            EXPECT_FALSE(run.main->Men_FSav.enabled()) << name;
        }
    }
}

// A row's cover that is no cover is named as its member's box, the cover dialog opened on
// it with the row's text; given there, the rows are designed with it and the check goes on
// to the saved figures.
TEST_F(OpenedWalls, ARowsCoverThatIsNoCoverIsCorrectedInTheCoverDialog) {
    std::vector<std::string> texts = wall("C01");
    texts[fixture::fileLine("Form7", "lbl_r1") - 1] = "abc";
    Fresh run;
    std::string shown;
    run.svc.modalScripts.push_back([&](plat::Form& dialog) {
        auto& covers = static_cast<Form22&>(dialog);
        shown = covers.txt1.text();
        EXPECT_EQ(covers.activeControl(), &covers.txt1);
    });
    snapshot::openThroughMenu(run.prog, run.svc, craft(texts, "cover.ywd"));
    EXPECT_EQ(run.svc.modals, std::vector<std::string>{"Form22"});
    EXPECT_EQ(shown, "abc");
    // 応力度計算 names it too, and computes nothing.
    run.svc.clear();
    run.prog.form<Form7>().cmd1.press();
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"たて壁のかぶり厚さは数値で入力してください。"});
    EXPECT_FALSE(run.prog.checkCurrent());

    run.svc.modalScripts.push_back([](plat::Form& dialog) {
        auto& covers = static_cast<Form22&>(dialog);
        screen_input::typeOver(covers.txt1, "60");
        covers.cmd1.press();
    });
    run.prog.form<Form7>().cmd6.press();
    run.svc.clear();
    run.prog.form<Form7>().cmd1.press();
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(run.prog.checkCurrent());
    // Location Ａ as saved: d from the 60 mm cover, σs 15.545.
    EXPECT_EQ(run.prog.form<Form7>().lbl2.caption(), "15.545");
    EXPECT_EQ(run.prog.form<Form7>().lbl4.caption(), "O.K");
}

// ---- A key without its height ----

struct KeyFile {
    const char* name;
    std::vector<std::string> texts;
    const char* dialog;
    // The key as the wall was saved with it: height, position, width.
    std::vector<std::string> key;
};

TEST_F(OpenedWalls, AKeyWithoutItsHeightCountsNothingUntilTheStabilityCheckJudgesIt) {
    std::vector<std::string> c11 = wall("C11");
    // The road key's lines are those the earlier form does not have.
    const std::vector<std::string> roadKey(c11.begin() + project::kEarlierLineCount, c11.end());
    c11.resize(project::kEarlierLineCount);
    std::vector<std::string> c05 = wall("C05");
    const std::vector<std::string> buildingKey = {c05[78], c05[79], c05[80]};
    c05[fixture::fileLine("Form19", "txt1") - 1] = "";
    const KeyFile files[] = {
        {"C11 in the earlier 217 lines", c11, "Form26", roadKey},
        {"C05 with line 79 empty", c05, "Form19", buildingKey},
    };
    for (const KeyFile& f : files) {
        for (bool given : {false, true}) {
            const std::string name = std::string(f.name) + (given ? ", the key given at the opening" : ", cancelled");
            Fresh run;
            Program& p = run.prog;
            run.svc.modalScripts.push_back([&](plat::Form& dialog) {
                auto& key = static_cast<ShearKeyDialog&>(dialog);
                if (!given) return key.cmd2.press();
                typeKey(key, f.key);
            });
            snapshot::openThroughMenu(p, run.svc, craft(f.texts, "key.ywd"));
            run.svc.modalScripts.clear();
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"突起の計算をしてください。"}) << name;
            EXPECT_EQ(run.svc.modals, std::vector<std::string>{f.dialog}) << name;
            // Nothing counted: no judgement, no section check, nothing to save or print.
            EXPECT_FALSE(p.hasResult()) << name;
            EXPECT_FALSE(p.checkCurrent()) << name;
            EXPECT_EQ(p.slidingSafetyFactor, 0.0f) << name;
            expectEmptyPanel(p, name);
            for (const Form7::Row& row : p.form<Form7>().rows())
                for (const plat::Label* cell : row.results) EXPECT_EQ(cell->caption(), "") << name << " " << cell->name();
            expectNothingToSaveOrPrint(run, name);
            run.svc.clear();
            run.main->FileImage();
            EXPECT_EQ(run.svc.messages.size(), 1u) << name;
            EXPECT_TRUE(run.svc.printJobs.empty()) << name;

            if (!given) {
                // 安定性の検討 asks for the key, and the dialog is left again without it.
                run.svc.clear();
                p.form<Form4>().cmd3.press();
                EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"突起の計算をしてください。"}) << name;
                EXPECT_FALSE(p.hasResult()) << name;
                expectNothingToSaveOrPrint(run, name);
                // Given through 突起の計算.
                run.svc.modalScripts.push_back(
                    [&](plat::Form& dialog) { typeKey(static_cast<ShearKeyDialog&>(dialog), f.key); });
                p.form<Form4>().cmd5.press();
                run.svc.modalScripts.clear();
            }
            // With the key, the checks give the wall as it was saved, every line of it. The
            // key's row, designed with a key the file does not hold, goes with the key typed:
            // its bar and spacing are given again as saved.
            run.svc.clear();
            p.form<Form4>().cmd3.press();
            p.form<Form4>().cmd1.press();
            Form7& s = p.form<Form7>();
            if (s.cbo10.text().empty()) {
                s.cbo10.userPick(std::stoi(f.texts[fixture::fileLine("Form7", "cbo10") - 1]));
                screen_input::typeOver(s.txt10, f.texts[fixture::fileLine("Form7", "txt10") - 1]);
            }
            s.cmd1.press();
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{}) << name;
            EXPECT_TRUE(p.checkCurrent()) << name;
            const std::string out = path("saved.ywd");
            std::filesystem::remove(out);
            snapshot::saveAsThroughMenu(p, run.svc, out);
            const std::vector<std::string> saved = linesOf(out);
            const std::vector<std::string> want = wall(std::string(f.name).substr(0, 3));
            ASSERT_EQ(saved.size(), want.size()) << name;
            for (std::size_t i = 0; i < saved.size(); ++i)
                EXPECT_EQ(saved[i], want[i]) << name << " line " << i + 1;
        }
    }
}

// ---- Saved again with nothing changed ----

TEST_F(OpenedWalls, SavedAgainWithNothingChangedWriteTheLinesTheFileHeld) {
    const char* const files[] = {
        // R55 has no toe, and the rows of its slab and heel are judged without a design
        // (their ground reaction gives them no forces), with the covers of the dialog.
        "walls/C01", "walls/C02", "walls/C05", "walls/C09", "walls/C11", "walls/R55",
        "building", "road-key", "toe-removed", "reopen-typed-condition-ka", "reopen-typed-section-ka",
        "earlier-217",
    };
    for (const char* file : files) {
        std::vector<std::string> want = project::read(fixtureFile(file)).texts;
        // A file of the earlier form is saved with the road key's lines, empty.
        want.resize(project::kLineCount);
        for (bool throughTheChecks : {false, true}) {
            const std::string name = std::string(file) + (throughTheChecks ? " through the checks" : " opened");
            Fresh run;
            snapshot::openThroughMenu(run.prog, run.svc, fixtureFile(file));
            if (throughTheChecks) {
                checkThroughTheScreens(run.prog);
                EXPECT_TRUE(run.prog.checkCurrent()) << name;
            }
            const std::string out = path("again.ywd");
            std::filesystem::remove(out);
            snapshot::saveAsThroughMenu(run.prog, run.svc, out);
            const std::vector<std::string> saved = linesOf(out);
            ASSERT_EQ(saved.size(), want.size()) << name;
            for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(saved[i], want[i]) << name << " line " << i + 1;
        }
    }
}

}  // namespace
