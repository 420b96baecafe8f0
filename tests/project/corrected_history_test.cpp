// A project opened with one value that its screen refuses, corrected there and taken
// through the whole check, ends where the same wall entered in a fresh program ends: the
// same screens, the same file and the same printed pages. Nothing worked out from the
// boxes is kept from the refused opening, and no bar has to be chosen again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "project/project_fixture.h"
#include "stability/judgement_panel.h"
#include "support/fixture_walls.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

using snapshot::differences;
using snapshot::ofForm;

// Where the engineer stands when the value is put right.
enum class Place { Conditions, Dimensions, Sections };

struct History {
    const char* name;
    fixture::Wall wall;
    const char* form;
    const char* control;
    const char* refused;
    Place place;
    // What the fresh program enters besides the fixture wall, before the whole check.
    std::function<void(ProgramWithMainWindow&)> prepare = nullptr;
};

// The cover dialog looked into and confirmed as it shows the covers: its boxes hold them.
void coversConfirmed(ProgramWithMainWindow& run) {
    run.svc.modalScripts.push_back([](plat::Form& f) { static_cast<Form22&>(f).cmd1.press(); });
    run.prog.form<Form7>().cmd6.press();
}

// The seismic check methods with the surcharge's inertia acting 1.5 m up.
void inertiaAt15(ProgramWithMainWindow& run) {
    run.svc.modalScripts.push_back([](plat::Form& f) {
        auto& d = static_cast<Form21&>(f);
        d.chk1.setValue(1);
        d.txt1.setText("1.5");
        d.cmd1.press();
    });
    run.prog.form<Form4>().cmd4.press();
}

void retype(plat::TextBox& box, const std::string& text) {
    box.setFocus();
    box.setText(text);
}

class CorrectedHistory : public ProjectFixture {
protected:
    // The saved text of the box, typed again in the box on its screen or dialog.
    void correct(ProgramWithMainWindow& run, const History& h, const std::string& good) {
        if (!h.form) return;
        Program& p = run.prog;
        const std::string form = h.form;
        if (form == "Form25") {
            run.svc.modalScripts.push_back([&](plat::Form& f) {
                auto& d = static_cast<Form25&>(f);
                retype(*static_cast<plat::TextBox*>(d.control(h.control)), good);
                d.cmd1.press();
            });
            p.form<Form3>().cmd4.press();
            // "ＯＫ" with other coefficients than those in force withdraws KA and a computed
            // δ: the emptied δ is computed again, then KA.
            if (p.form<Form3>().txt10.text().empty()) p.form<Form3>().cmd7.press();
            p.form<Form3>().cmd6.press();
        } else if (form == "Form21") {
            run.svc.modalScripts.push_back([&](plat::Form& f) {
                auto& d = static_cast<Form21&>(f);
                retype(d.txt1, good);
                d.cmd1.press();
            });
            p.form<Form4>().cmd4.press();
        } else if (form == "Form22") {
            run.svc.modalScripts.push_back([&](plat::Form& f) {
                auto& d = static_cast<Form22&>(f);
                retype(*static_cast<plat::TextBox*>(d.control(h.control)), good);
                d.cmd1.press();
            });
            p.form<Form7>().cmd6.press();
        } else {
            retype(*static_cast<plat::TextBox*>(p.formByName(form).control(h.control)), good);
        }
    }

    // From the design conditions on, with the value corrected where the engineer meets it.
    // (A history without a form corrects nothing.)
    void wholeCheck(ProgramWithMainWindow& run, const History& h, const std::string& good, bool stressCheck = true) {
        Program& p = run.prog;
        if (h.place == Place::Conditions) correct(run, h, good);
        p.form<Form3>().cmd3.press();
        p.form<Form23>().cmd1.press();
        if (h.place == Place::Dimensions) correct(run, h, good);
        p.form<Form4>().cmd3.press();
        p.form<Form4>().cmd1.press();
        if (h.place == Place::Sections) correct(run, h, good);
        if (stressCheck) p.form<Form7>().cmd1.press();
    }
};

bool hasText(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

const History kHistories[] = {
    {"Kho", fixture::Wall::InclinedRear, "Form25", "Text1", "1e30", Place::Conditions},
    {"Kh of the building standard", fixture::Wall::TwoSidedSeismic, "Form25", "Text1", "abc", Place::Conditions},
    {"Kv", fixture::Wall::InclinedRear, "Form25", "Text2", "2,8", Place::Conditions},
    // Kh is taken from the dialog only once the conditions are sound; the computed KA in
    // the box is the one these coefficients give, so it stays.
    {"soil weight, seismic", fixture::Wall::InclinedRear, "Form3", "txt5", "-10", Place::Conditions},
    {"inertia height", fixture::Wall::InclinedRear, "Form21", "txt1", "1e30", Place::Dimensions, inertiaAt15},
    {"dimension", fixture::Wall::InclinedRear, "Form4", "txt5", "-3", Place::Dimensions},
    {"dimension of the key wall", fixture::Wall::HeelToeKey, "Form4", "txt14", "1e30", Place::Dimensions},
    {"cover", fixture::Wall::HeelToeKey, "Form22", "txt1", "0", Place::Sections, coversConfirmed},
    {"section KA", fixture::Wall::HeelToeKey, "Form7", "txt_ka", "1e-30", Place::Sections},
    {"design spacing", fixture::Wall::HeelToeKey, "Form7", "txt1", "1046", Place::Sections},
    {"design spacing, seismic", fixture::Wall::InclinedRear, "Form7", "txt2", "5", Place::Sections},
};

TEST_F(CorrectedHistory, EndsAsAFreshProgram) {
    int n = 0;
    for (const History& h : kHistories) {
        const std::string tag = std::to_string(++n);
        // The fresh program goes the same way through the screens, with nothing to correct.
        // (It looks into the seismic dialog and leaves it by "キャンセル", which changes
        // nothing, so that the dialog's caption is the one the corrected run shows.)
        ProgramWithMainWindow fresh;
        fixture::enterWall(fresh.prog, h.wall);
        if (std::string(h.form) == "Form25") {
            fresh.svc.modalScripts.push_back([](plat::Form& f) { static_cast<Form25&>(f).cmd2.press(); });
            fresh.prog.form<Form3>().cmd4.press();
        }
        if (h.prepare) h.prepare(fresh);
        // Going through the screens again may change what the rows were chosen for (a
        // method choice that no cohesion drops): the fresh rows are chosen afterwards.
        wholeCheck(fresh, {}, "", false);
        fixture::chooseBars(fresh.prog);
        fixture::checkSections(fresh.prog);
        ASSERT_TRUE(fresh.svc.messages.empty()) << h.name << ": " << fresh.svc.messages[0].text;
        ASSERT_TRUE(fresh.prog.checkCurrent()) << h.name;
        const std::string saved = path("fresh" + tag + ".ywd");
        saveAs(fresh.prog, fresh.svc, saved);
        const std::vector<std::string> freshReport = snapshot::printedReport(fresh.prog, fresh.svc);
        ASSERT_FALSE(freshReport.empty()) << h.name;

        std::vector<std::string> texts = linesOf(saved);
        const int line = fixture::fileLine(h.form, h.control);
        const std::string good = texts[line - 1];
        ASSERT_NE(good, h.refused) << h.name;
        texts[line - 1] = h.refused;
        ProgramWithMainWindow run;
        open(run.prog, run.svc, craft(texts, "refused" + tag + ".ywd"));
        ASSERT_EQ(run.svc.messages.size(), 1u) << h.name << ": the refusal names the box";
        // A refused section value takes no part in the stability result, which stands.
        EXPECT_EQ(run.prog.hasResult(), h.place == Place::Sections) << h.name;
        run.svc.clear();

        wholeCheck(run, h, good);
        EXPECT_TRUE(run.svc.messages.empty()) << h.name << ": " << run.svc.messages[0].text;
        EXPECT_TRUE(run.prog.checkCurrent()) << h.name << ": the stress check counts without a bar chosen again";
        run.main->Men_F_Click();
        EXPECT_TRUE(run.main->Men_FSav.enabled()) << h.name << ": save as";
        EXPECT_EQ(snapshot::differences(snapshot::contents(run.prog), snapshot::contents(fresh.prog)),
                  std::vector<std::string>{})
            << h.name;
        const std::vector<std::string> report = snapshot::printedReport(run.prog, run.svc);
        EXPECT_EQ(snapshot::differences(report, freshReport), std::vector<std::string>{}) << h.name;
        EXPECT_FALSE(hasText(report, "=0.0000")) << h.name << ": no derivation from zeros";
        const std::string again = path("again" + tag + ".ywd");
        saveAs(run.prog, run.svc, again);
        EXPECT_EQ(snapshot::differences(linesOf(again), linesOf(saved)), std::vector<std::string>{}) << h.name;
    }
}

// A refused value of the section design put right on the section screen that the opening
// brought up, and "応力度計算" pressed at once: the stability result stood through the
// opening, the rows that waited with their bars are computed, and the check completes as the
// fresh program's. Where the correction empties rows (the KA and the inertia height enter the
// upright wall's), the check names the step to take, the bar to choose, and then completes.
struct AtOnce {
    const char* name;
    fixture::WallEntry entry;
    const char* form;
    const char* control;
    const char* refused;
    // What the fresh program does besides entering the wall, before its stress check again.
    std::function<void(ProgramWithMainWindow&)> prepare = nullptr;
};

fixture::WallEntry plain(fixture::Wall wall) { return fixture::entryOf(wall); }

fixture::WallEntry withInertia(fixture::Wall wall) {
    fixture::WallEntry entry = fixture::entryOf(wall);
    entry.surchargeInertiaHeight = "1.5";
    return entry;
}

TEST_F(CorrectedHistory, ASectionValuePutRightWhereItComesUpCompletesAtTheStressCheck) {
    const AtOnce histories[] = {
        {"spacing 2,8", plain(fixture::Wall::HeelToeKey), "Form7", "txt1", "2,8"},
        {"spacing 99999", plain(fixture::Wall::HeelToeKey), "Form7", "txt10", "99999"},
        {"spacing 2,8, road seismic", plain(fixture::Wall::InclinedRear), "Form7", "txt2", "2,8"},
        {"spacing 99999, two-sided", plain(fixture::Wall::TwoSided), "Form7", "txt6", "99999"},
        {"section KA", plain(fixture::Wall::HeelToeKey), "Form7", "txt_ka", "abc"},
        {"section KA, road seismic", plain(fixture::Wall::InclinedRear), "Form7", "txt_ka", "1e999"},
        {"inertia height", withInertia(fixture::Wall::RoadSeismic), "Form7", "txt_1", "abc"},
        {"cover", plain(fixture::Wall::HeelToeKey), "Form22", "txt3", "0", coversConfirmed},
    };
    const std::string selectBar = "鉄筋の種類を選択してください。";
    int n = 0;
    for (const AtOnce& h : histories) {
        SCOPED_TRACE(h.name);
        const std::string tag = std::to_string(++n);
        ProgramWithMainWindow fresh;
        fixture::enterWall(fresh.prog, h.entry);
        if (h.prepare) {
            h.prepare(fresh);
            fixture::checkSections(fresh.prog);
        }
        ASSERT_EQ(fresh.svc.messageTexts(), std::vector<std::string>{});
        ASSERT_TRUE(fresh.prog.checkCurrent());
        const std::string saved = path("fresh" + tag + ".ywd");
        saveAs(fresh.prog, fresh.svc, saved);
        const std::vector<std::string> freshReport = snapshot::printedReport(fresh.prog, fresh.svc);

        std::vector<std::string> texts = linesOf(saved);
        const int line = fixture::fileLine(h.form, h.control);
        const std::string good = texts[line - 1];
        texts[line - 1] = h.refused;
        ProgramWithMainWindow run;
        // A refused cover is put right in the cover dialog the refusal opens on it.
        if (std::string(h.form) == Form22::kName) {
            run.svc.modalScripts.push_back([&](plat::Form& f) {
                auto& covers = static_cast<Form22&>(f);
                screen_input::typeOver(*static_cast<plat::TextBox*>(covers.control(h.control)), good);
                covers.cmd1.press();
            });
        }
        open(run.prog, run.svc, craft(texts, "refused" + tag + ".ywd"));
        ASSERT_EQ(run.svc.messages.size(), 1u) << "the refusal names the box";
        EXPECT_TRUE(run.prog.hasResult());
        EXPECT_EQ(run.prog.form<Form4>().lbl62.caption(), fresh.prog.form<Form4>().lbl62.caption());
        Form7& s = run.prog.form<Form7>();
        EXPECT_TRUE(s.visible());
        if (std::string(h.form) == Form7::kName) {
            auto& box = *static_cast<plat::TextBox*>(s.control(h.control));
            EXPECT_TRUE(box.hasFocus());
            screen_input::typeOver(box, good);
        }
        run.svc.clear();

        s.cmd1.press();  // 応力度計算
        if (!run.svc.messages.empty()) {
            ASSERT_EQ(run.svc.messageTexts(), std::vector<std::string>{selectBar});
            fixture::chooseBars(run.prog);
            s.cmd1.press();
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{selectBar});
        }
        EXPECT_TRUE(run.prog.checkCurrent());
        EXPECT_EQ(differences(snapshot::contents(run.prog), snapshot::contents(fresh.prog)), std::vector<std::string>{});
        EXPECT_EQ(differences(snapshot::printedReport(run.prog, run.svc), freshReport), std::vector<std::string>{});
        const std::string again = path("again" + tag + ".ywd");
        saveAs(run.prog, run.svc, again);
        EXPECT_EQ(differences(linesOf(again), linesOf(saved)), std::vector<std::string>{});
    }
}

// Without a stability result (the opened file holds no ground shape), a refused section value put right leaves "応力度計算" nothing to design the rows
// for: it names the stability check and goes to it, and computes nothing.
TEST_F(CorrectedHistory, WithoutAStabilityResultTheStressCheckNamesTheStepToTake) {
    ProgramWithMainWindow fresh;
    fixture::enterWall(fresh.prog, fixture::Wall::HeelToeKey);
    const std::string saved = path("fresh.ywd");
    saveAs(fresh.prog, fresh.svc, saved);
    std::vector<std::string> texts = linesOf(saved);
    const int line = fixture::fileLine("Form7", "txt1");
    const std::string good = texts[line - 1];
    texts[line - 1] = "2,8";
    texts[fixture::fileLine("Form23", "opt1") - 1] = "False";
    texts[fixture::fileLine("Form23", "opt2") - 1] = "False";

    ProgramWithMainWindow run;
    open(run.prog, run.svc, craft(texts, "refused.ywd"));
    ASSERT_FALSE(run.prog.hasResult());
    Form7& s = run.prog.form<Form7>();
    ASSERT_TRUE(s.txt1.hasFocus());
    screen_input::typeOver(s.txt1, good);
    run.svc.clear();
    s.cmd1.press();
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"安定性の検討をしてください。"});
    Form4& d = run.prog.form<Form4>();
    EXPECT_TRUE(d.visible());
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(d.cmd3.hasFocus());
    EXPECT_FALSE(run.prog.checkCurrent());
    for (const Form7::Row& row : s.rows())
        for (const plat::Label* cell : row.results) EXPECT_EQ(cell->caption(), "") << cell->name();
}

// The seismic wall whose δ comes from "計算する" prints the steps of δ worked out from
// its φ, β and θk (road standard, Kho 0.2 in region A, Kv 0, φ 30°, β 0):
// θk = atan 0.2 = 11.31°, sinΔ = sin 11.31° / sin 30° = 0.1961 / 0.5 = 0.3922, Δ = 23.09°,
// tanδ = 0.5 sin 34.40° / (1 - 0.5 cos 34.40°) = 0.2825 / 0.5874 = 0.4809, δ = 25.68°.
TEST_F(CorrectedHistory, TheDeltaDerivationAfterACorrectedKho) {
    ProgramWithMainWindow fresh;
    fixture::enterWall(fresh.prog, fixture::Wall::InclinedRear);
    const std::string saved = path("fresh.ywd");
    saveAs(fresh.prog, fresh.svc, saved);
    std::vector<std::string> texts = linesOf(saved);
    texts[fixture::fileLine("Form25", "Text1") - 1] = "-5";

    ProgramWithMainWindow run;
    open(run.prog, run.svc, craft(texts, "refused.ywd"));
    const History h{"Kho", fixture::Wall::InclinedRear, "Form25", "Text1", "-5", Place::Conditions};
    run.svc.clear();
    wholeCheck(run, h, "0.2");
    const std::vector<std::string> report = snapshot::printedReport(run.prog, run.svc);
    EXPECT_TRUE(hasText(report, "=0.3922　∴Δ=23.09ﾟ"));
    EXPECT_TRUE(hasText(report, "=0.4809　∴δ=25.68ﾟ"));
}

// A two-sided wall opened with a refused dimension (中詰め土の深さ −10) comes up on the
// dimension screen alone, which no "寸法の入力 >" has laid out. Corrected there and checked
// from there, it is asked nothing its shape excludes (the vertical component, whose answer
// would count in σmax) and ends as the fresh program: the same σmax, the dimension and
// section screens shown and enabled as the buttons lay them out, the same file and the
// same printed pages.
TEST_F(CorrectedHistory, TwoSidedWallCorrectedOnItsDimensionScreenAlone) {
    ProgramWithMainWindow fresh;
    fixture::enterWall(fresh.prog, fixture::Wall::TwoSided);
    ASSERT_TRUE(fresh.svc.messages.empty());
    const std::string saved = path("fresh.ywd");
    saveAs(fresh.prog, fresh.svc, saved);
    const std::vector<std::string> freshReport = snapshot::printedReport(fresh.prog, fresh.svc);
    ASSERT_FALSE(freshReport.empty());

    std::vector<std::string> texts = linesOf(saved);
    const int line = fixture::fileLine("Form4", "txt20");
    const std::string good = texts[line - 1];
    texts[line - 1] = "-10";
    ProgramWithMainWindow run;
    open(run.prog, run.svc, craft(texts, "refused.ywd"));
    ASSERT_EQ(run.svc.messageTexts(),
              std::vector<std::string>{"中詰め土の深さは0または0.01以上1000m以下で入力してください。"});
    Form4& d = run.prog.form<Form4>();
    ASSERT_TRUE(d.visible());
    ASSERT_TRUE(d.txt20.hasFocus());
    run.svc.clear();

    retype(d.txt20, good);
    d.cmd3.press();  // 安定性の検討
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(judgementPanel(d).bearing.value.caption(), judgementPanel(fresh.prog.form<Form4>()).bearing.value.caption());
    d.cmd1.press();  // 断面計算 >
    run.prog.form<Form7>().cmd1.press();  // 応力度計算
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(run.prog.checkCurrent()) << "the stress check counts without a bar chosen again";

    EXPECT_EQ(differences(snapshot::contents(run.prog), snapshot::contents(fresh.prog)), std::vector<std::string>{});
    // The design conditions are laid out by the opening as "常時" lays them out, where a new
    // project leaves δ's "計算する" open: only the later screens' states are compared.
    const std::vector<std::string> shown = snapshot::controls(run.prog), freshShown = snapshot::controls(fresh.prog);
    for (const char* form : {"Form4", "Form7"})
        EXPECT_EQ(differences(ofForm(shown, form), ofForm(freshShown, form)), std::vector<std::string>{}) << form;
    EXPECT_EQ(differences(snapshot::printedReport(run.prog, run.svc), freshReport), std::vector<std::string>{});
    const std::string again = path("again.ywd");
    saveAs(run.prog, run.svc, again);
    EXPECT_EQ(differences(linesOf(again), linesOf(saved)), std::vector<std::string>{});
}

}  // namespace
