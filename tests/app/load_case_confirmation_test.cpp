// The load-case button of the case already in force, pressed on a whole project, only
// confirms it: the typed δ, the computed KA, the results, the section check and the
// dialogs' choices stay, and the whole check and print that follow give the screens, the
// file and the pages of a program in which it was never pressed. The seismic dialog looked
// into afterwards and left unchanged keeps everything too, as it does from its own button.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "project/project_file.h"
#include "section/section_screen.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "support/fixture_walls.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"

namespace {

using snapshot::differences;
const std::vector<std::string> none;

// From the design conditions to the stress check, every result computed again.
void wholeCheck(Program& p) {
    fixture::onToTheSections(p);
    p.form<Form7>().cmd1.press();  // "応力度計算"
}

// The seismic dialog opened by its own button and left by "ＯＫ" with nothing changed or
// by "キャンセル".
enum class Leave { NotOpened, Ok, Cancel };

void lookIntoSeismicDialog(ProgramWithMainWindow& run, Leave leave) {
    if (leave == Leave::NotOpened) return;
    run.svc.modalScripts.push_back([leave](plat::Form& f) {
        auto& dialog = static_cast<Form25&>(f);
        (leave == Leave::Ok ? dialog.cmd1 : dialog.cmd2).press();
    });
    run.prog.form<Form3>().cmd4.press();
}

struct ConfirmCase {
    const char* name;
    fixture::Wall wall;
    // The button of the wall's load case.
    plat::CommandButton Form3::*button;
    // The check-method dialog of the case, whose choices stay.
    const char* methods;
    Leave dialog;
};

void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }

class LoadCaseConfirmation : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(LoadCaseConfirmation, ChangesNothingTheWholeCheckWouldShow) {
    const ConfirmCase& c = GetParam();
    ProgramWithMainWindow fresh, lived;
    for (ProgramWithMainWindow* run : {&fresh, &lived}) {
        fixture::enterWall(run->prog, c.wall);
        fixture::backToConditions(run->prog);
        ASSERT_TRUE(run->svc.messages.empty()) << run->svc.messages.front().text;
    }

    Program& p = lived.prog;
    Form3& conditions = p.form<Form3>();
    const std::string delta = conditions.txt10.text();
    const std::string ka = conditions.txt15.text();
    ASSERT_EQ(delta, "20");
    ASSERT_FALSE(ka.empty());
    // (Taken in both runs: a look at a dialog's controls creates it.)
    const std::vector<std::string> before = snapshot::controls(p);
    snapshot::controls(fresh.prog);
    (conditions.*c.button).press();
    EXPECT_EQ(conditions.txt10.text(), delta);
    EXPECT_EQ(conditions.txt15.text(), ka);
    EXPECT_TRUE(conditions.opt2.value()) << "KA stays computed";
    EXPECT_TRUE(p.hasResult());
    EXPECT_TRUE(p.checkCurrent());
    EXPECT_TRUE(p.isLoaded(c.methods)) << "the check methods stay";
    EXPECT_EQ(differences(snapshot::controls(p), before), none);

    // The dialog looked into and left unchanged keeps everything too; the fresh program
    // does the same, so that its captions match.
    lookIntoSeismicDialog(lived, c.dialog);
    EXPECT_TRUE(p.hasResult());
    EXPECT_TRUE(p.checkCurrent());
    // (The dialog's own captions are laid out for the standard as it opens.)
    std::vector<std::string> changed = differences(snapshot::controls(p), before);
    std::erase_if(changed, [](const std::string& line) { return line.find(": Form25.") != std::string::npos; });
    EXPECT_EQ(changed, none);
    lookIntoSeismicDialog(fresh, c.dialog);
    for (ProgramWithMainWindow* run : {&fresh, &lived}) {
        wholeCheck(run->prog);
        EXPECT_TRUE(run->svc.messages.empty()) << run->svc.messages.front().text;
        EXPECT_TRUE(run->prog.checkCurrent());
    }
    EXPECT_EQ(differences(snapshot::controls(lived.prog), snapshot::controls(fresh.prog)), none);
    EXPECT_EQ(differences(project::collect(lived.prog), project::collect(fresh.prog)), none);
    const std::vector<std::string> pages = snapshot::printedReport(lived.prog, lived.svc);
    EXPECT_FALSE(pages.empty());
    EXPECT_EQ(differences(pages, snapshot::printedReport(fresh.prog, fresh.svc)), none);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, LoadCaseConfirmation,
    ::testing::Values(ConfirmCase{"NormalAgain", fixture::Wall::HeelToeKey, &Form3::cmd1, Form14::kName,
                                  Leave::NotOpened},
                      ConfirmCase{"SeismicAgainDialogOk", fixture::Wall::RoadSeismic, &Form3::cmd2, Form21::kName,
                                  Leave::Ok},
                      ConfirmCase{"SeismicAgainDialogCancel", fixture::Wall::RoadSeismic, &Form3::cmd2,
                                  Form21::kName, Leave::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

// The other case's button still chooses that case: the typed δ and the computed KA go, and
// with them every result.
TEST(LoadCaseChange, TheOtherCaseStillDropsWhatWasBuiltOnTheFirst) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, fixture::Wall::HeelToeKey);
    fixture::backToConditions(run.prog);
    Form3& conditions = run.prog.form<Form3>();
    conditions.cmd2.press();
    EXPECT_TRUE(conditions.opt4.value());
    EXPECT_EQ(conditions.txt10.text(), "");
    EXPECT_EQ(conditions.txt15.text(), "");
    EXPECT_FALSE(run.prog.hasResult());
    EXPECT_FALSE(run.prog.checkCurrent());
    EXPECT_FALSE(run.prog.isLoaded(Form14::kName));
}

}  // namespace
