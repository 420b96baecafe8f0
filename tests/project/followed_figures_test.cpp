// The figures the design conditions work out from other boxes (μ by "tanφ", δ by 計算する,
// KA by 計算) follow those boxes. A wall taken through the whole check, one box a figure is
// worked out from then edited (typed, pasted, or confirmed in the seismic dialog), on the
// screens of that run or of the same project opened from its file: μ follows φB at once;
// δ and KA are withdrawn, the next command says which input changed and which button works
// them out again, and their buttons give them again; an edit that leaves the inputs as they
// were (typed again, taken back, a method chosen and chosen back) gives them back. Whichever
// road, the screens, the file and every printed page then equal those of a fresh program
// given the same boxes, whose figures come from their buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "project/project_fixture.h"
#include "support/fixture_walls.h"
#include "support/fresh_comparison.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"
#include "stability/judgement_panel.h"

namespace {

// The design conditions brought back in front, as the engineer returns to them.
Form3& backToConditions(Program& p) {
    Form3& c = p.form<Form3>();
    c.bringToFront();
    return c;
}

// The seismic dialog opened from its button, one coefficient typed over, "ＯＫ".
void confirmSeismic(ProgramWithMainWindow& run, const char* box, const char* text) {
    run.svc.modalScripts.push_back([box, text](plat::Form& f) {
        auto& d = static_cast<Form25&>(f);
        screen_input::typeOver(*static_cast<plat::TextBox*>(d.control(box)), text);
        d.cmd1.press();
    });
    run.prog.form<Form3>().cmd4.press();
}

// The seismic dialog opened from its button, another method or region chosen, "ＯＫ".
void confirmSeismicChoice(ProgramWithMainWindow& run, const char* option) {
    run.svc.modalScripts.push_back([option](plat::Form& f) {
        auto& d = static_cast<Form25&>(f);
        static_cast<plat::OptionButton*>(d.control(option))->userClick();
        d.cmd1.press();
    });
    run.prog.form<Form3>().cmd4.press();
}

const std::vector<std::string> kSame;


// What the next command says of a figure its button worked out and an edit withdrew: the
// input that changed, and the button that works it out again (where the focus goes).
const std::string kDeltaWithdrawn = "計算で求めた安定計算時の壁面摩擦角δを取り消しました。δの「計算する」で計算し直してください。";
const std::string kKaWithdrawn = "計算で求めた主働土圧係数KAを取り消しました。KAの「計算する」で計算し直してください。";
const std::string kByRoadPhi = "裏込め土のせん断抵抗角が変わったため、";
const std::string kByPhi = "裏込め土の内部摩擦角が変わったため、";
const std::string kByDelta = "安定計算時の壁面摩擦角が変わったため、";
const std::string kBySeismic = "地震時水平荷重の計算方法又は震度が変わったため、";

struct Edit {
    const char* name;
    fixture::Wall wall;
    // What the wall is given besides the fixture before its whole check (the μ of "tanφ").
    std::function<void(Program&)> before;
    // The edit of a box a figure is worked out from, on the conditions screen.
    std::function<void(ProgramWithMainWindow&)> edit;
    // What "地盤の形状 >" asks for next, and the button it puts the focus on: none where the
    // figure followed or came back.
    std::string asked;
    const char* askedButton;
    // The fresh program: the same final boxes typed into the fixture wall, its figures then
    // worked out by their own buttons.
    std::function<void(ProgramWithMainWindow&)> fresh;
};

void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

void phiB(Program& p, const char* phi) {
    Form3& c = p.form<Form3>();
    c.txt11.setText(phi);
    c.opt6.userClick();
}

const Edit kEdits[] = {
    {"MuFollowsPhiB30To25", fixture::Wall::InclinedRear, [](Program& p) { phiB(p, "30"); },
     [](ProgramWithMainWindow& run) { screen_input::typeOver(run.prog.form<Form3>().txt11, "25"); }, "", nullptr,
     [](ProgramWithMainWindow& run) { phiB(run.prog, "25"); }},
    {"MuFollowsPhiB45To5", fixture::Wall::InclinedRear, [](Program& p) { phiB(p, "45"); },
     [](ProgramWithMainWindow& run) { screen_input::typeOver(run.prog.form<Form3>().txt11, "5"); }, "", nullptr,
     [](ProgramWithMainWindow& run) { phiB(run.prog, "5"); }},
    {"MuFollowsAPastedPhiB", fixture::Wall::HeelToeKey, [](Program& p) { phiB(p, "30"); },
     [](ProgramWithMainWindow& run) {
         plat::TextBox& box = run.prog.form<Form3>().txt11;
         box.setFocus();
         box.userEdit("20", 2, 0);
     },
     "", nullptr, [](ProgramWithMainWindow& run) { phiB(run.prog, "20"); }},
    // Undo is an edit of the box too: φB 25, then 20, taken back to 25.
    {"MuFollowsAnUndonePhiB", fixture::Wall::InclinedRear, [](Program& p) { phiB(p, "30"); },
     [](ProgramWithMainWindow& run) {
         plat::TextBox& box = run.prog.form<Form3>().txt11;
         screen_input::typeOver(box, "25");
         screen_input::typeOver(box, "20");
         box.undo();
     },
     "", nullptr, [](ProgramWithMainWindow& run) { phiB(run.prog, "25"); }},
    // φB typed where no soil has it, then corrected: μ goes with the refused φB and comes back
    // with the corrected one.
    {"MuWithdrawnAndBackWithPhiB", fixture::Wall::HeelToeKey, [](Program& p) { phiB(p, "30"); },
     [](ProgramWithMainWindow& run) {
         Form3& c = run.prog.form<Form3>();
         screen_input::typeOver(c.txt11, "-30");
         EXPECT_EQ(c.txt9.text(), "");
         screen_input::typeOver(c.txt11, "35");
     },
     "", nullptr, [](ProgramWithMainWindow& run) { phiB(run.prog, "35"); }},
    {"DeltaWithdrawnByPhi", fixture::Wall::InclinedRear, nullptr,
     [](ProgramWithMainWindow& run) { screen_input::typeOver(run.prog.form<Form3>().txt8, "35"); },
     kByRoadPhi + kDeltaWithdrawn, "cmd7",
     [](ProgramWithMainWindow& run) {
         Form3& c = run.prog.form<Form3>();
         screen_input::typeOver(c.txt8, "35");
         c.cmd7.press();
         c.cmd6.press();
     }},
    {"DeltaWithdrawnByKho", fixture::Wall::InclinedRear, nullptr,
     [](ProgramWithMainWindow& run) { confirmSeismic(run, "Text1", "0.25"); }, kBySeismic + kDeltaWithdrawn, "cmd7",
     [](ProgramWithMainWindow& run) {
         confirmSeismic(run, "Text1", "0.25");
         run.prog.form<Form3>().cmd7.press();
         run.prog.form<Form3>().cmd6.press();
     }},
    {"DeltaWithdrawnByKv", fixture::Wall::InclinedRear, nullptr,
     [](ProgramWithMainWindow& run) { confirmSeismic(run, "Text2", "0.1"); }, kBySeismic + kDeltaWithdrawn, "cmd7",
     [](ProgramWithMainWindow& run) {
         confirmSeismic(run, "Text2", "0.1");
         run.prog.form<Form3>().cmd7.press();
         run.prog.form<Form3>().cmd6.press();
     }},
    // φ typed and taken back: δ and KA, withdrawn on the way, are given back with φ.
    {"DeltaGivenBackWithAnUndonePhi", fixture::Wall::InclinedRear, nullptr,
     [](ProgramWithMainWindow& run) {
         plat::TextBox& box = run.prog.form<Form3>().txt8;
         screen_input::typeOver(box, "35");
         box.undo();
     },
     "", nullptr, [](ProgramWithMainWindow&) {}},
    // φ typed again as it was, its first key a change on the way.
    {"DeltaAndKaStandWithPhiTypedAgain", fixture::Wall::InclinedRear, nullptr,
     [](ProgramWithMainWindow& run) { screen_input::typeOver(run.prog.form<Form3>().txt8, "30"); }, "", nullptr,
     [](ProgramWithMainWindow&) {}},
    // Another seismic method confirmed, then the one before: δ and KA come back with it.
    {"DeltaAndKaGivenBackWithTheMethodBefore", fixture::Wall::InclinedRear, nullptr,
     [](ProgramWithMainWindow& run) {
         confirmSeismicChoice(run, "opt_K1");
         confirmSeismicChoice(run, "opt_D1");
     },
     "", nullptr, [](ProgramWithMainWindow& run) { confirmSeismicChoice(run, "opt_D1"); }},
    // Another seismic method: KA is given again by its button, and δ, worked out from the
    // seismic input, with it.
    {"KaWithdrawnByTheMethod", fixture::Wall::InclinedRear, nullptr,
     [](ProgramWithMainWindow& run) { confirmSeismicChoice(run, "opt_K1"); }, kBySeismic + kDeltaWithdrawn, "cmd7",
     [](ProgramWithMainWindow& run) {
         confirmSeismicChoice(run, "opt_K1");
         run.prog.form<Form3>().cmd7.press();
         run.prog.form<Form3>().cmd6.press();
     }},
    {"KaWithdrawnByPhi", fixture::Wall::HeelToeKey, nullptr,
     [](ProgramWithMainWindow& run) { screen_input::typeOver(run.prog.form<Form3>().txt8, "35"); },
     kByPhi + kKaWithdrawn, "cmd6",
     [](ProgramWithMainWindow& run) {
         screen_input::typeOver(run.prog.form<Form3>().txt8, "35");
         run.prog.form<Form3>().cmd6.press();
     }},
    {"KaWithdrawnByDelta", fixture::Wall::HeelToeKey, nullptr,
     [](ProgramWithMainWindow& run) { screen_input::typeOver(run.prog.form<Form3>().txt10, "15"); },
     kByDelta + kKaWithdrawn, "cmd6",
     [](ProgramWithMainWindow& run) {
         screen_input::typeOver(run.prog.form<Form3>().txt10, "15");
         run.prog.form<Form3>().cmd6.press();
     }},
    {"KaWithdrawnByKh", fixture::Wall::BatteredRear, nullptr,
     [](ProgramWithMainWindow& run) { confirmSeismic(run, "Text1", "0.25"); }, kBySeismic + kKaWithdrawn, "cmd6",
     [](ProgramWithMainWindow& run) {
         confirmSeismic(run, "Text1", "0.25");
         run.prog.form<Form3>().cmd6.press();
     }},
    {"KaWithdrawnByKv", fixture::Wall::BatteredRear, nullptr,
     [](ProgramWithMainWindow& run) { confirmSeismic(run, "Text2", "0.1"); }, kBySeismic + kKaWithdrawn, "cmd6",
     [](ProgramWithMainWindow& run) {
         confirmSeismic(run, "Text2", "0.1");
         run.prog.form<Form3>().cmd6.press();
     }},
};

// Where the edit is made: in the run that went through the check, or in the same project
// opened from its file.
enum class Road { Screens, OpenedFile };

class FollowedFigures : public ProjectFixture, public ::testing::WithParamInterface<Edit> {
protected:
    // The edit, what the next command asks, the figures given again by their buttons, and
    // the rest of the check.
    void editAndGoOn(ProgramWithMainWindow& run, const Edit& e) {
        Form3& c = backToConditions(run.prog);
        run.svc.clear();
        e.edit(run);
        EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;
        c.cmd3.press();
        if (!e.asked.empty()) {
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{e.asked});
            EXPECT_TRUE(c.control(e.askedButton)->hasFocus()) << e.askedButton;
            run.svc.clear();
            if (c.txt10.text().empty()) c.cmd7.press();
            c.cmd6.press();
        }
        fixture::checkAgain(run.prog);
        EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;
        EXPECT_TRUE(run.prog.checkCurrent());
    }

    // The screens, the file, every printed page and the reopened file of the run equal
    // those of the fresh program.
    void expectAsFresh(ProgramWithMainWindow& run, ProgramWithMainWindow& fresh, const std::string& tag) {
        const std::vector<std::string> freshReport = expectShownAndPrintedAsFresh(run, fresh);
        if (freshReport.empty()) return;
        const std::string saved = path(tag + ".ywd"), freshSaved = path(tag + "-fresh.ywd");
        saveAs(run.prog, run.svc, saved);
        saveAs(fresh.prog, fresh.svc, freshSaved);
        EXPECT_EQ(snapshot::differences(linesOf(saved), linesOf(freshSaved)), kSame);
        ProgramWithMainWindow reopened;
        open(reopened.prog, reopened.svc, saved);
        EXPECT_TRUE(reopened.svc.messages.empty()) << reopened.svc.messages[0].text;
        EXPECT_EQ(reopened.prog.slidingSafetyFactor, fresh.prog.slidingSafetyFactor);
        EXPECT_EQ(snapshot::differences(snapshot::printedReport(reopened.prog, reopened.svc), freshReport), kSame);
    }
};

TEST_P(FollowedFigures, EveryRoadEndsAsAFreshProgram) {
    const Edit& e = GetParam();
    ProgramWithMainWindow fresh;
    fixture::enterWall(fresh.prog, e.wall);
    e.fresh(fresh);
    fixture::checkAgain(fresh.prog);
    ASSERT_TRUE(fresh.svc.messages.empty()) << fresh.svc.messages[0].text;
    ASSERT_TRUE(fresh.prog.checkCurrent());

    ProgramWithMainWindow checked;
    fixture::enterWall(checked.prog, e.wall);
    if (e.before) {
        e.before(checked.prog);
        fixture::checkAgain(checked.prog);
    }
    ASSERT_TRUE(checked.prog.checkCurrent());
    const std::string base = path("base.ywd");
    saveAs(checked.prog, checked.svc, base);

    for (Road road : {Road::Screens, Road::OpenedFile}) {
        SCOPED_TRACE(road == Road::Screens ? "through the screens" : "through the opened file");
        ProgramWithMainWindow opened;
        ProgramWithMainWindow& run = road == Road::Screens ? checked : opened;
        if (road == Road::OpenedFile) {
            open(opened.prog, opened.svc, base);
            ASSERT_TRUE(opened.prog.checkCurrent());
        }
        editAndGoOn(run, e);
        expectAsFresh(run, fresh, road == Road::Screens ? "screens" : "opened");
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, FollowedFigures, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

bool printed(const std::vector<std::string>& report, const std::string& part) {
    for (const std::string& line : report)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// The road wall with μ by "tanφ": without cohesion or key its sliding F is μ·ΣV/ΣH, so
// F follows μ in proportion. From φB 45 (μ = tan 45° = 1.000), φB typed 25 after the
// check gives μ = tan 25° = 0.466 and F = 0.466 × F(45); φB typed 5 gives μ = 0.087 and
// F = 0.087 × F(45), less than 1.0: NG.
TEST(MuByTanPhi, TheSlidingCheckFollowsPhiBTypedAfterIt) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, fixture::Wall::InclinedRear);
    phiB(run.prog, "45");
    fixture::checkAgain(run.prog);
    ASSERT_EQ(run.prog.form<Form3>().txt9.text(), "1.00");
    const double atMuOne = run.prog.slidingSafetyFactor;
    struct Step {
        const char* phi;
        const char* mu;
        double factor;
        const char* page1;
    };
    for (const Step& step :
         {Step{"25", "0.466", 0.466, "μ=tan25.0°= 0.466"}, Step{"5", "0.087", 0.087, "μ=tan5.0°= 0.087"}}) {
        Form3& c = backToConditions(run.prog);
        screen_input::typeOver(c.txt11, step.phi);
        EXPECT_EQ(c.txt9.text(), step.mu) << step.phi;
        fixture::checkAgain(run.prog);
        EXPECT_NEAR(run.prog.slidingSafetyFactor, step.factor * atMuOne, 5e-4) << step.phi;
        EXPECT_TRUE(printed(snapshot::printedReport(run.prog, run.svc), step.page1)) << step.phi;
    }
    EXPECT_LT(run.prog.slidingSafetyFactor, 1.0);
    EXPECT_NE(judgementPanel(run.prog.form<Form4>()).sliding.verdict.caption().find("NG"), std::string::npos);
}

// Kh is read as the design standard has it: typed under the building standard, Cz × Kho
// under the road standard. A δ worked out from Kh follows the choice of the standard as it
// follows the seismic dialog: the road wall with Kho 0.2 in region B (Kh 0.17) gives δ 23.42
// (θk = atan 0.17 = 9.648°, sinΔ = sin 9.648° / sin 30° = 0.3352, Δ = 19.58°, tanδ = 0.5
// sin 29.23° / (1 - 0.5 cos 29.23°) = 0.4331); chosen the building standard, Kh is the 0.2
// typed and δ 25.68. The computed δ and KA are withdrawn at the choice; a typed δ stays.
TEST(DeltaByItsButton, FollowsTheDesignStandardChosenAfterIt) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, fixture::Wall::InclinedRear);
    Form3& c = backToConditions(run.prog);
    confirmSeismicChoice(run, "opt_B");
    ASSERT_EQ(c.txt10.text(), "");
    c.cmd7.press();
    EXPECT_EQ(c.txt10.text(), "23.42");
    c.cmd6.press();
    ASSERT_FALSE(c.txt15.text().empty());
    ASSERT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;

    struct Step {
        plat::OptionButton Form3::*standard;
        const char* delta;
    };
    for (const Step& step : {Step{&Form3::opt_T, "25.68"}, Step{&Form3::opt_D, "23.42"}}) {
        (c.*step.standard).userClick();
        EXPECT_EQ(c.txt10.text(), "") << step.delta;
        EXPECT_NE(run.prog.deltaComputed, 1) << step.delta;
        EXPECT_EQ(c.txt15.text(), "") << step.delta;
        c.cmd7.press();
        EXPECT_EQ(c.txt10.text(), step.delta);
        EXPECT_EQ(run.prog.deltaComputed, 1) << step.delta;
    }
    screen_input::typeOver(c.txt10, "20");
    c.opt_T.userClick();
    EXPECT_EQ(c.txt10.text(), "20");
    EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;
}

// δ of 計算する and KA of 計算 over a box holding a number no program holds, typed there
// or left there by a file (which opens naming the box): the button writes its figure there,
// and the wall goes on to the screens, the printed pages and the file of the fixture wall.
using FiguresOverTheirOwnBox = ProjectFixture;

TEST_F(FiguresOverTheirOwnBox, TheButtonsWriteOverANumberTooLarge) {
    struct Case {
        fixture::Wall wall;
        plat::TextBox Form3::*box;
        plat::CommandButton Form3::*button;
        const char* control;
        const char* refusal;  // what the opening of a file with it says
    };
    int n = 0;
    for (const Case& k : {Case{fixture::Wall::InclinedRear, &Form3::txt10, &Form3::cmd7, "txt10",
                               "安定計算時の壁面摩擦角は0以上60゜以下で入力してください。"},
                          Case{fixture::Wall::HeelToeKey, &Form3::txt15, &Form3::cmd6, "txt15",
                               "主働土圧係数は0.01以上10以下で入力してください。"}}) {
        // Both go through the check once more: the second pass settles the choices that
        // only the first one leaves (the effective-area choice of a wall without cohesion).
        ProgramWithMainWindow fresh;
        fixture::enterWall(fresh.prog, k.wall);
        fixture::checkAgain(fresh.prog);
        const std::string freshFile = path("fresh" + std::to_string(++n) + ".ywd");
        saveAs(fresh.prog, fresh.svc, freshFile);
        const std::string figure = (fresh.prog.form<Form3>().*k.box).text();
        for (Road road : {Road::Screens, Road::OpenedFile}) {
            SCOPED_TRACE(std::string(k.control) + (road == Road::Screens ? " typed" : " in a file"));
            ProgramWithMainWindow run;
            if (road == Road::Screens) {
                fixture::enterWall(run.prog, k.wall);
                screen_input::typeOver(backToConditions(run.prog).*k.box, "1e999");
            } else {
                std::vector<std::string> texts = linesOf(freshFile);
                texts[fixture::fileLine("Form3", k.control) - 1] = "1e999";
                open(run.prog, run.svc, craft(texts, "over" + std::to_string(n) + ".ywd"));
                EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{k.refusal});
                EXPECT_FALSE(run.prog.hasResult());
            }
            Form3& c = run.prog.form<Form3>();
            ASSERT_EQ((c.*k.box).text(), "1e999");
            run.svc.clear();
            (c.*k.button).press();
            EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;
            EXPECT_EQ((c.*k.box).text(), figure);
            // A δ worked out again leaves KA to be worked out again too.
            if (c.txt15.text().empty()) c.cmd6.press();
            fixture::checkAgain(run.prog);
            EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;
            EXPECT_TRUE(run.prog.checkCurrent());
            EXPECT_EQ(snapshot::differences(snapshot::contents(run.prog), snapshot::contents(fresh.prog)), kSame);
            EXPECT_EQ(snapshot::differences(snapshot::printedReport(run.prog, run.svc),
                                            snapshot::printedReport(fresh.prog, fresh.svc)),
                      kSame);
            const std::string saved = path("run" + std::to_string(n) + (road == Road::Screens ? "s" : "f") + ".ywd");
            saveAs(run.prog, run.svc, saved);
            EXPECT_EQ(snapshot::differences(linesOf(saved), linesOf(freshFile)), kSame);
        }
    }
}

// Files of the earlier program, which read the cohesion box under either choice and kept a
// δ or KA of its buttons after the boxes they came from were revised.
class EarlierFigures : public ProjectFixture {
protected:
    // The wall entered and checked, saved, its lines.
    std::vector<std::string> savedLines(ProgramWithMainWindow& run, const std::string& name) {
        const std::string file = path(name);
        saveAs(run.prog, run.svc, file);
        return linesOf(file);
    }
    void setLine(std::vector<std::string>& texts, const char* form, const char* control, const std::string& text) {
        texts[fixture::fileLine(form, control) - 1] = text;
    }
    // The texts opened in a program of their own.
    void openTexts(ProgramWithMainWindow& run, const std::vector<std::string>& texts, const std::string& name) {
        open(run.prog, run.svc, craft(texts, name));
    }
};

// The key wall with a cohesion of 20 kN/m2 "考慮する"; the same file with "しない" chosen
// opens as the same wall, and prints the cohesion.
TEST_F(EarlierFigures, ACohesionUnderNotConsideredOpensAsConsidered) {
    ProgramWithMainWindow entered;
    fixture::enterWall(entered.prog, fixture::Wall::HeelToeKey);
    const float withoutCohesion = entered.prog.slidingSafetyFactor;
    Form3& c = backToConditions(entered.prog);
    c.opt7.userClick();
    screen_input::typeOver(c.txt14, "20");
    // With the cohesion, the area it acts on is asked for.
    entered.prog.form<Form14>().opt5.setValue(true);
    fixture::checkAgain(entered.prog);
    ASSERT_TRUE(entered.svc.messages.empty()) << entered.svc.messages[0].text;
    const std::vector<std::string> considered = savedLines(entered, "considered.ywd");
    std::vector<std::string> notConsidered = considered;
    setLine(notConsidered, "Form3", "opt7", "False");
    setLine(notConsidered, "Form3", "opt8", "True");

    ProgramWithMainWindow asSaved, earlier;
    openTexts(asSaved, considered, "as-saved.ywd");
    openTexts(earlier, notConsidered, "earlier.ywd");
    EXPECT_TRUE(earlier.svc.messages.empty()) << earlier.svc.messages[0].text;
    ASSERT_TRUE(earlier.prog.checkCurrent());
    Form3& opened = earlier.prog.form<Form3>();
    EXPECT_TRUE(opened.opt7.value());
    EXPECT_EQ(opened.txt14.text(), "20");
    EXPECT_EQ(opened.txt14.borderStyle(), 1);
    EXPECT_GT(earlier.prog.slidingSafetyFactor, withoutCohesion);
    EXPECT_EQ(earlier.prog.slidingSafetyFactor, asSaved.prog.slidingSafetyFactor);
    EXPECT_EQ(snapshot::differences(snapshot::controls(earlier.prog), snapshot::controls(asSaved.prog)), kSame);
    const std::vector<std::string> report = snapshot::printedReport(earlier.prog, earlier.svc);
    EXPECT_EQ(snapshot::differences(report, snapshot::printedReport(asSaved.prog, asSaved.svc)), kSame);
    EXPECT_TRUE(printed(report, "Ｃ= 20.0 kN/m2"));
}

// A cohesion under "しない" in a file that holds no effective-area method (the earlier
// program asked for none without a cohesion): the cohesion counts, but its width is not
// chosen, so there is no sliding resistance to give. The project opens as not yet
// calculated, saves and opens again the same, and the stability check asks for the method.
TEST_F(EarlierFigures, ACohesionWithoutItsMethodOpensAsNotYetCalculated) {
    ProgramWithMainWindow entered;
    fixture::enterWall(entered.prog, fixture::Wall::HeelToeKey);
    std::vector<std::string> texts = savedLines(entered, "fixture.ywd");
    setLine(texts, "Form3", "txt14", "5");
    setLine(texts, "Form14", "opt4", "False");
    setLine(texts, "Form14", "opt5", "False");
    ProgramWithMainWindow earlier;
    openTexts(earlier, texts, "no-method.ywd");
    EXPECT_TRUE(earlier.svc.messages.empty()) << earlier.svc.messages[0].text;
    EXPECT_TRUE(earlier.prog.form<Form3>().opt7.value());
    EXPECT_FALSE(earlier.prog.hasResult());
    EXPECT_FALSE(earlier.prog.checkCurrent());
    EXPECT_EQ(earlier.prog.slidingSafetyFactor, 0);
    EXPECT_FALSE(judgementPanel(earlier.prog.form<Form4>()).bearing.name.visible());

    const std::vector<std::string> once = savedLines(earlier, "once.ywd");
    ProgramWithMainWindow again;
    openTexts(again, once, "once-opened.ywd");
    EXPECT_EQ(snapshot::differences(savedLines(again, "twice.ywd"), once), kSame);

    earlier.svc.clear();
    earlier.svc.modalScripts.push_back([](plat::Form& dialog) { dialog.hide(); });
    fixture::checkAgain(earlier.prog);
    ASSERT_FALSE(earlier.svc.messages.empty());
    EXPECT_EQ(earlier.svc.messages[0].text, "底版の有効載荷面積に対する検討方法を選択してください。");
}

// The caption over the panel's line without the key is the panel's own: a file holding
// other words in its line opens and saves it as the program writes it.
TEST_F(EarlierFigures, TheKeylessCaptionIsThePanelsOwn) {
    ProgramWithMainWindow entered;
    fixture::enterWall(entered.prog, fixture::Wall::HeelToeKey);
    std::vector<std::string> texts = savedLines(entered, "fixture.ywd");
    const int line = fixture::fileLine("Form4", "lbl67");
    ASSERT_EQ(texts[line - 1], "突起の無い状態で");
    for (const std::string& other : {std::string("突起22222222222222222222状態で"), std::string()}) {
        texts[line - 1] = other;
        ProgramWithMainWindow opened;
        openTexts(opened, texts, "caption.ywd");
        EXPECT_EQ(opened.prog.form<Form4>().lbl67.caption(), "突起の無い状態で") << other;
        EXPECT_EQ(savedLines(opened, "again.ywd")[line - 1], "突起の無い状態で") << other;
    }
}

// A cohesion that reads as no number under "しない" opens as before: not considered.
TEST_F(EarlierFigures, AnUnreadableCohesionUnderNotConsideredStaysNotConsidered) {
    ProgramWithMainWindow entered;
    fixture::enterWall(entered.prog, fixture::Wall::HeelToeKey);
    std::vector<std::string> texts = savedLines(entered, "fixture.ywd");
    for (const char* cohesion : {"abc", "2,8", "1e999"}) {
        setLine(texts, "Form3", "txt14", cohesion);
        ProgramWithMainWindow earlier;
        openTexts(earlier, texts, "unreadable.ywd");
        EXPECT_TRUE(earlier.svc.messages.empty()) << cohesion;
        EXPECT_TRUE(earlier.prog.form<Form3>().opt8.value()) << cohesion;
        EXPECT_TRUE(earlier.prog.checkCurrent()) << cohesion;
        EXPECT_EQ(earlier.prog.slidingSafetyFactor, entered.prog.slidingSafetyFactor) << cohesion;
        EXPECT_EQ(snapshot::differences(snapshot::printedReport(earlier.prog, earlier.svc), snapshot::printedReport(entered.prog, entered.svc)), kSame)
            << cohesion;
    }
}

// The printed report page by page.
std::vector<std::vector<std::string>> printedPages(ProgramWithMainWindow& run) {
    std::vector<std::vector<std::string>> pages(1);
    if (snapshot::printedReport(run.prog, run.svc).empty()) return {};
    for (const plat::DrawOp& op : run.svc.printJobs.back()->ops()) {
        if (op.kind == plat::DrawOp::NewPage) pages.emplace_back();
        if (op.kind == plat::DrawOp::Text) pages.back().push_back(op.text);
    }
    return pages;
}

// A file whose figure of 計算する or 計算 the boxes no longer give (φ or δ revised after
// it was computed): it opens with its results, the figure as typed. The stability pages are
// those a fresh program prints for the same boxes typed in, and no page derives a figure
// other than the one used: δ is stated, and each KA is stated or derived from the boxes.
TEST_F(EarlierFigures, AStaleComputedFigureOpensAsTyped) {
    struct Case {
        const char* name;
        fixture::Wall wall;
        const char* box;  // the box revised in the file
        const char* revised;
        bool sectionKaStale;
    };
    // The road wall's δ 25.68 came from φ 30 (θk 11.31°), its KA and its section KA from
    // φ 30 too: with φ 35 none is what the buttons give. The key wall's Coulomb KA 0.297
    // came from φ 30 and δ 20; with δ 10 it gives 0.308, while its section KA (δ 15 of the
    // section) is still given.
    for (const Case& k : {Case{"δ and KA", fixture::Wall::InclinedRear, "txt8", "35", true},
                          Case{"KA", fixture::Wall::HeelToeKey, "txt10", "10", false}}) {
        ProgramWithMainWindow entered;
        fixture::enterWall(entered.prog, k.wall);
        fixture::checkAgain(entered.prog);
        std::vector<std::string> texts = savedLines(entered, std::string(k.box) + ".ywd");
        setLine(texts, "Form3", k.box, k.revised);
        Form3& before = entered.prog.form<Form3>();
        const bool deltaRevised = std::string(k.box) == "txt10";
        const std::string delta = deltaRevised ? k.revised : before.txt10.text(), ka = before.txt15.text();
        const std::string sectionKa = entered.prog.form<Form7>().txt_ka.text();

        ProgramWithMainWindow earlier;
        openTexts(earlier, texts, std::string(k.box) + "-earlier.ywd");
        EXPECT_TRUE(earlier.svc.messages.empty()) << k.name << ": " << earlier.svc.messages[0].text;
        EXPECT_TRUE(earlier.prog.checkCurrent()) << k.name;
        Form3& c = earlier.prog.form<Form3>();
        EXPECT_EQ(c.txt10.text(), delta) << k.name;
        EXPECT_EQ(c.txt15.text(), ka) << k.name;
        EXPECT_NE(earlier.prog.deltaComputed, 1) << k.name;
        EXPECT_TRUE(c.opt1.value()) << k.name;
        EXPECT_FALSE(c.opt2.value()) << k.name;
        Form7& s = earlier.prog.form<Form7>();
        EXPECT_EQ(s.txt_ka.text(), sectionKa) << k.name;
        EXPECT_EQ(s.opt1.value(), k.sectionKaStale) << k.name;

        // The fresh program: the fixture wall with the revised box, then δ and KA typed.
        ProgramWithMainWindow fresh;
        fixture::enterWall(fresh.prog, k.wall);
        Form3& f = backToConditions(fresh.prog);
        screen_input::typeOver(*static_cast<plat::TextBox*>(f.control(k.box)), k.revised);
        screen_input::typeOver(f.txt10, delta);
        screen_input::typeOver(f.txt15, ka);
        fixture::checkAgain(fresh.prog);
        ASSERT_TRUE(fresh.svc.messages.empty()) << k.name << ": " << fresh.svc.messages[0].text;
        EXPECT_EQ(earlier.prog.slidingSafetyFactor, fresh.prog.slidingSafetyFactor) << k.name;
        EXPECT_EQ(earlier.prog.sigmaMax, fresh.prog.sigmaMax) << k.name;
        const std::vector<std::vector<std::string>> pages = printedPages(earlier), freshPages = printedPages(fresh);
        ASSERT_GE(pages.size(), 5u) << k.name;
        ASSERT_GE(freshPages.size(), 5u) << k.name;
        for (std::size_t page = 0; page < 4; ++page)
            EXPECT_EQ(snapshot::differences(pages[page], freshPages[page]), kSame) << k.name << ", page " << page + 1;
        const std::vector<std::string> report = snapshot::printedReport(earlier.prog, earlier.svc);
        EXPECT_FALSE(printed(report, "∴δ=")) << k.name;
        EXPECT_FALSE(printed(report, "∴Δ=")) << k.name;
        // Coulomb's KA of the key wall is stated where its steps stood.
        if (k.wall == fixture::Wall::HeelToeKey) {
            EXPECT_TRUE(printed(report, "主働土圧係数 KA=" + ka)) << k.name;
        }
        if (k.sectionKaStale) {
            EXPECT_TRUE(printed(report, "主働土圧係数 KA=" + sectionKa)) << k.name;
        }

        // Taken through the screens again, the figures stand as typed: nothing is emptied
        // and asked for, and the wall ends as the fresh one.
        earlier.svc.clear();
        c.cmd3.press();
        EXPECT_TRUE(earlier.svc.messages.empty()) << k.name << ": " << earlier.svc.messages[0].text;
        EXPECT_EQ(c.txt10.text(), delta) << k.name;
        EXPECT_EQ(c.txt15.text(), ka) << k.name;
        fixture::checkAgain(earlier.prog);
        EXPECT_TRUE(earlier.svc.messages.empty()) << k.name << ": " << earlier.svc.messages[0].text;
        EXPECT_TRUE(earlier.prog.checkCurrent()) << k.name;
        EXPECT_EQ(earlier.prog.slidingSafetyFactor, fresh.prog.slidingSafetyFactor) << k.name;
        EXPECT_EQ(earlier.prog.sigmaMax, fresh.prog.sigmaMax) << k.name;
    }
}

// The guides of the key dialogs, worked out from the boxes of the base width, follow a
// project opened over them: a key dialog that stays loaded shows none of the wall before
// (base 3.6 m), as in a program that opened the file fresh, and "突起の計算" works out
// those of the opened wall (base 4.0 m).
using OpenedOverKeyGuides = ProjectFixture;

TEST_F(OpenedOverKeyGuides, TheGuidesOfTheWallBeforeAreWithdrawn) {
    ProgramWithMainWindow run;
    fixture::placeStability(run.prog, fixture::Wall::HeelToeKey);
    const std::string file = path("key.ywd");
    saveAs(run.prog, run.svc, file);
    Form19& key = run.prog.form<Form19>();
    auto guides = [&key] {
        return std::vector<std::string>{key.lbl1.caption(), key.lbl2.caption(), key.lbl3.caption(),
                                        key.lbl4.caption(), key.lbl5.caption()};
    };
    auto keyCalculation = [&run, &key] {
        run.svc.modalScripts.push_back([&key](plat::Form&) { key.cmd2.press(); });
        run.prog.form<Form4>().cmd5.press();
    };
    keyCalculation();
    screen_input::typeOver(run.prog.form<Form4>().txt14, "1.6");
    ASSERT_EQ(guides(), (std::vector<std::string>{"3.600", "0.360", "0.540", "1.200", "2.400"}));

    open(run.prog, run.svc, file);
    ASSERT_EQ(run.prog.find("Form19"), &key) << "the dialog stays loaded";
    EXPECT_EQ(guides(), (std::vector<std::string>{"", "", "", "", ""}));
    ProgramWithMainWindow fresh;
    open(fresh.prog, fresh.svc, file);
    EXPECT_EQ(snapshot::differences(snapshot::contents(run.prog), snapshot::contents(fresh.prog)), kSame);
    keyCalculation();
    EXPECT_EQ(guides(), (std::vector<std::string>{"4.000", "0.400", "0.600", "1.333", "2.667"}));
}

}  // namespace
