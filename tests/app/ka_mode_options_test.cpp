// KA's caption-less options stand for the buttons beside them: chosen by a click or by an
// arrow key, "計算する" works the figure out as its button does (checks and messages too),
// and "直接入力" does what its button does; the way is never chosen without its figure.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "conditions/conditions_screen.h"
#include "section/section_screen.h"
#include "support/fixture_walls.h"
#include "support/fresh_comparison.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

using snapshot::differences;
const std::vector<std::string> kSame;

bool printed(const std::vector<std::string>& report, const std::string& part) {
    for (const std::string& line : report)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// How the way is chosen: its option clicked, its option reached by an arrow key from the
// option chosen now, or its button pressed.
enum class Way { Click, ArrowKey, Button };
const Way kOptionWays[] = {Way::Click, Way::ArrowKey};
const char* nameOf(Way way) { return way == Way::Click ? "click" : way == Way::ArrowKey ? "arrow key" : "button"; }

void choose(Way way, plat::OptionButton& option, plat::OptionButton& other, plat::CommandButton& button) {
    switch (way) {
        case Way::Click: option.userClick(); break;
        case Way::ArrowKey:
            other.setFocus();
            // Two options: the next one, wrapping, is the other.
            other.arrowKey(plat::Arrow::Down);
            break;
        case Way::Button: button.press(); break;
    }
}

// The building wall (φ 30°, δ 20°, θ 0) back on its design conditions with KA typed 0.33.
void typedOnTheConditions(Program& p) {
    fixture::enterWall(p, fixture::Wall::HeelToeKey);
    fixture::typeKaOnTheConditions(p, "0.33");
}

// Coulomb with θ = β = 0: cos²30° / (cos20° · (1 + √(sin50° · sin30° / cos20°))²)
// = 0.75 / (0.93969 × 1.63844²) = 0.2973.
constexpr const char* kCoulomb = "0.297";

TEST(KaModeOptions, ComputedChosenOnTheConditionsWorksTheFigureOutAsItsButton) {
    ProgramWithMainWindow button;
    typedOnTheConditions(button.prog);
    choose(Way::Button, button.prog.form<Form3>().opt2, button.prog.form<Form3>().opt1,
           button.prog.form<Form3>().cmd6);
    fixture::onToTheSections(button.prog);
    fixture::chooseBars(button.prog);
    fixture::checkSections(button.prog);
    const std::vector<std::string> report = snapshot::printedReport(button.prog, button.svc);
    ASSERT_TRUE(printed(report, std::string("=") + kCoulomb));
    ASSERT_FALSE(printed(report, "=0.330"));
    ASSERT_TRUE(printed(report, "クーロンの土圧式による。"));

    for (Way way : kOptionWays) {
        SCOPED_TRACE(nameOf(way));
        ProgramWithMainWindow run;
        typedOnTheConditions(run.prog);
        Form3& c = run.prog.form<Form3>();
        choose(way, c.opt2, c.opt1, c.cmd6);
        EXPECT_EQ(c.txt15.text(), kCoulomb);
        EXPECT_TRUE(c.opt2.value());
        EXPECT_FALSE(c.opt1.value());
        EXPECT_EQ(c.txt15.borderStyle(), 0);
        // The figure changed: no stability result counts until the next check.
        EXPECT_FALSE(run.prog.hasResult());
        EXPECT_TRUE(c.cmd3.hasFocus());
        fixture::onToTheSections(run.prog);
        fixture::chooseBars(run.prog);
        fixture::checkSections(run.prog);
        EXPECT_EQ(run.svc.messageTexts(), button.svc.messageTexts());
        expectShownAndPrintedAsFresh(run, button);
    }
}

// Its checks come with it: without δ the option says what the button says and stays unchosen.
TEST(KaModeOptions, ComputedChosenWithoutDeltaIsRefusedAsByItsButton) {
    for (Way way : {Way::Click, Way::ArrowKey, Way::Button}) {
        SCOPED_TRACE(nameOf(way));
        ProgramWithMainWindow run;
        typedOnTheConditions(run.prog);
        Form3& c = run.prog.form<Form3>();
        c.txt10.setFocus();
        c.txt10.selectAll();
        c.txt10.keyPress(plat::kKeyBack);
        run.svc.clear();
        choose(way, c.opt2, c.opt1, c.cmd6);
        EXPECT_EQ(run.svc.messageTexts(),
                  std::vector<std::string>{"壁背面と土との間の壁面摩擦角を入力してください。"});
        EXPECT_TRUE(c.opt1.value());
        EXPECT_FALSE(c.opt2.value());
        EXPECT_EQ(c.txt15.text(), "0.33");
        EXPECT_TRUE(c.txt10.hasFocus());
    }
}

// "直接入力" chosen over the computed KA does what its button does: the box to type in,
// the focus in it, no stability result until the next check.
TEST(KaModeOptions, TypedChosenOnTheConditionsDoesWhatItsButtonDoes) {
    ProgramWithMainWindow button;
    fixture::enterWall(button.prog, fixture::Wall::HeelToeKey);
    fixture::backToConditions(button.prog);
    Form3& b = button.prog.form<Form3>();
    choose(Way::Button, b.opt1, b.opt2, b.cmd5);
    for (Way way : kOptionWays) {
        SCOPED_TRACE(nameOf(way));
        ProgramWithMainWindow run;
        fixture::enterWall(run.prog, fixture::Wall::HeelToeKey);
        fixture::backToConditions(run.prog);
        Form3& c = run.prog.form<Form3>();
        choose(way, c.opt1, c.opt2, c.cmd5);
        EXPECT_TRUE(c.opt1.value());
        EXPECT_EQ(c.txt15.text(), kCoulomb);
        EXPECT_EQ(c.txt15.borderStyle(), 1);
        EXPECT_TRUE(c.txt15.hasFocus());
        EXPECT_FALSE(run.prog.hasResult());
        EXPECT_EQ(differences(snapshot::controls(run.prog), snapshot::controls(button.prog), "button"), kSame);
    }
}

// On the section screen: the road wall's handed-over 0.536 typed over with 0.46, then
// "計算する" chosen by its option: the coefficient worked out again as by the button, every
// row to be chosen again, and page 5 derives the figure it prints.
TEST(KaModeOptions, ComputedChosenOnTheSectionScreenWorksTheFigureOutAsItsButton) {
    auto typedOver = [](Program& p) {
        fixture::enterWall(p, fixture::Wall::InclinedRear);
        Form7& s = p.form<Form7>();
        screen_input::typeOver(s.txt_ka, "0.46");
        fixture::chooseBars(p);
        fixture::checkSections(p);
    };
    ProgramWithMainWindow button;
    typedOver(button.prog);
    button.prog.form<Form7>().cmd5.press();
    for (Way way : kOptionWays) {
        SCOPED_TRACE(nameOf(way));
        ProgramWithMainWindow run;
        typedOver(run.prog);
        Form7& s = run.prog.form<Form7>();
        ASSERT_TRUE(s.opt1.value());
        choose(way, s.opt2, s.opt1, s.cmd5);
        EXPECT_EQ(s.txt_ka.text(), "0.536");
        EXPECT_TRUE(s.opt2.value());
        EXPECT_FALSE(s.opt1.value());
        EXPECT_FALSE(run.prog.checkCurrent());
        EXPECT_EQ(differences(snapshot::controls(run.prog), snapshot::controls(button.prog), "button"), kSame);
        fixture::chooseBars(run.prog);
        fixture::checkSections(run.prog);
        const std::vector<std::string> report = snapshot::printedReport(run.prog, run.svc);
        EXPECT_TRUE(printed(report, "=0.536"));
        EXPECT_FALSE(printed(report, "=0.460"));
    }
}

}  // namespace
