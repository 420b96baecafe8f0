// Histories of a checked wall in which an input is edited and left as it was, compared with
// a fresh program given the same boxes. The figures worked out by their buttons (δ and KA),
// a typed shear key and the rows and results built on them stand while their inputs hold
// the values they were worked out from, whatever keys led there: typed again, changed and
// changed back, taken back, a method chosen and chosen back, a key dialog left by "計算",
// "キャンセル", its close box or Esc. The way forward again ("地盤の形状 >" to "断面計算 >")
// then keeps every bar, spacing and result, with nothing chosen again, and the screens and
// printed pages are the fresh program's. A real change still drops what it drops: a key
// left changed empties the key's row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "stability/judgement_panel.h"
#include "stability/shear_key_dialogs.h"
#include "support/fixture_walls.h"
#include "support/key_dialog_ways.h"
#include "support/fresh_comparison.h"
#include "support/program_fixture.h"
#include "support/screen_input.h"

namespace {

// The seismic dialog opened from its button, a method chosen, "ＯＫ".
void confirmMethod(ProgramWithMainWindow& run, plat::OptionButton Form25::*method) {
    run.svc.modalScripts.push_back([method](plat::Form& f) {
        auto& d = static_cast<Form25&>(f);
        (d.*method).userClick();
        d.cmd1.press();
    });
    run.prog.form<Form3>().cmd4.press();
}

// ---- The design conditions: δ and KA worked out by their buttons ----

struct ConditionsEdit {
    const char* name;
    // The edit on the design conditions, which leaves the inputs of δ and KA as they were.
    std::function<void(ProgramWithMainWindow&)> edit;
    // What the fresh program does on its design conditions on its way forward (the seismic
    // dialog opened and confirmed where the run opened it).
    std::function<void(ProgramWithMainWindow&)> fresh = nullptr;
};

void PrintTo(const ConditionsEdit& e, std::ostream* os) { *os << e.name; }

// The road wall whose δ and KA come from their buttons (D1, Kho 0.2, φ 30): δ 25.68.
const fixture::Wall kComputedFigures = fixture::Wall::InclinedRear;

const ConditionsEdit kConditionsEdits[] = {
    {"PhiTypedAgain", [](ProgramWithMainWindow& run) { screen_input::typeOver(run.prog.form<Form3>().txt8, "30"); }},
    {"PhiChangedAndChangedBack",
     [](ProgramWithMainWindow& run) {
         Form3& c = run.prog.form<Form3>();
         screen_input::typeOver(c.txt8, "35");
         EXPECT_EQ(c.txt10.text(), "");
         EXPECT_EQ(c.txt15.text(), "");
         screen_input::typeOver(c.txt8, "30");
     }},
    {"PhiTakenBackByUndo",
     [](ProgramWithMainWindow& run) {
         plat::TextBox& phi = run.prog.form<Form3>().txt8;
         screen_input::typeOver(phi, "35");
         phi.undo();
     }},
    {"PhiPastedOverAndPastedBack",
     [](ProgramWithMainWindow& run) {
         plat::TextBox& phi = run.prog.form<Form3>().txt8;
         screen_input::typeInto(phi, "32");
         screen_input::typeInto(phi, "30");
     }},
    {"DeltaTypedAgain", [](ProgramWithMainWindow& run) { screen_input::typeOver(run.prog.form<Form3>().txt10, "25.68"); }},
    {"KaTypedAgain",
     [](ProgramWithMainWindow& run) {
         plat::TextBox& ka = run.prog.form<Form3>().txt15;
         screen_input::typeOver(ka, std::string(ka.text()));
     }},
    {"MethodChosenAndChosenBack",
     [](ProgramWithMainWindow& run) {
         confirmMethod(run, &Form25::opt_K2);
         confirmMethod(run, &Form25::opt_D1);
     },
     [](ProgramWithMainWindow& run) { confirmMethod(run, &Form25::opt_D1); }},
};

class ConditionsLeftAsTheyWere : public ::testing::TestWithParam<ConditionsEdit> {};

TEST_P(ConditionsLeftAsTheyWere, KeepTheFiguresAndEveryRow) {
    const ConditionsEdit& e = GetParam();
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, kComputedFigures);
    ASSERT_TRUE(run.prog.checkCurrent());
    Form3& c = run.prog.form<Form3>();
    const std::string delta = c.txt10.text(), ka = c.txt15.text();
    ASSERT_EQ(delta, "25.68");
    ASSERT_TRUE(c.opt2.value());

    fixture::backToConditions(run.prog);
    run.svc.clear();
    e.edit(run);
    EXPECT_EQ(c.txt10.text(), delta);
    EXPECT_EQ(run.prog.deltaComputed, 1);
    EXPECT_EQ(c.txt15.text(), ka);
    EXPECT_TRUE(c.opt2.value());
    EXPECT_FALSE(c.opt1.value());
    EXPECT_EQ(c.txt15.borderStyle(), 0);
    fixture::onToTheSections(run.prog);
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(run.prog.checkCurrent()) << "every row stands, nothing chosen again";

    // The fresh program goes the same way forward once (which settles the choices that only
    // the first pass leaves, as the effective area of a wall without cohesion).
    ProgramWithMainWindow fresh;
    fixture::enterWall(fresh.prog, kComputedFigures);
    fixture::backToConditions(fresh.prog);
    if (e.fresh) e.fresh(fresh);
    fixture::onToTheSections(fresh.prog);
    ASSERT_TRUE(fresh.prog.checkCurrent());
    expectShownAndPrintedAsFresh(run, fresh);
}

INSTANTIATE_TEST_SUITE_P(Edits, ConditionsLeftAsTheyWere, ::testing::ValuesIn(kConditionsEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// The checked road wall back on its design conditions with φ 35 typed over 30.
Form3& phiChanged(ProgramWithMainWindow& run) {
    fixture::enterWall(run.prog, kComputedFigures);
    fixture::backToConditions(run.prog);
    Form3& c = run.prog.form<Form3>();
    screen_input::typeOver(c.txt8, "35");
    return c;
}

// δ withdrawn by another φ, then a KA typed that no command takes ("20"): δ's 計算する reads
// no KA and works δ out; KA's 計算する works KA out over the typed one; the wall goes on as
// the fresh program given φ 35 and both buttons.
TEST(ButtonsOverARefusedKa, WorkTheirFiguresOut) {
    ProgramWithMainWindow run;
    Form3& c = phiChanged(run);
    screen_input::typeOver(c.txt15, "20");
    run.svc.clear();
    c.cmd7.press();
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    c.cmd6.press();
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(c.opt2.value());
    fixture::checkAgain(run.prog);
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(run.prog.checkCurrent());

    ProgramWithMainWindow fresh;
    Form3& f = phiChanged(fresh);
    f.cmd7.press();
    f.cmd6.press();
    fixture::checkAgain(fresh.prog);
    ASSERT_TRUE(fresh.prog.checkCurrent());
    EXPECT_EQ(c.txt10.text(), f.txt10.text());
    EXPECT_NE(c.txt10.text(), "25.68");
    EXPECT_EQ(c.txt15.text(), f.txt15.text());
    expectShownAndPrintedAsFresh(run, fresh);
}

// δ and KA withdrawn by another φ: the next command names the input that changed, and the
// button that works each out again, with the focus on it. KA's 計算する asks for δ so too.
TEST(WithdrawnFigures, AreNamedWithTheInputThatChangedAndTheirButton) {
    ProgramWithMainWindow run;
    Form3& c = phiChanged(run);
    const std::string delta =
        "裏込め土のせん断抵抗角が変わったため、計算で求めた安定計算時の壁面摩擦角δを取り消しました。"
        "δの「計算する」で計算し直してください。";
    for (plat::CommandButton* command : {&c.cmd3, &c.cmd6}) {
        run.svc.clear();
        command->press();
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{delta});
        EXPECT_EQ(run.svc.messages.back().title, "エラーメッセージ");
        EXPECT_TRUE(c.cmd7.hasFocus());
    }
    // δ worked out for φ 35 is another δ: KA stays withdrawn, by δ.
    c.cmd7.press();
    run.svc.clear();
    c.cmd3.press();
    EXPECT_EQ(run.svc.messageTexts(),
              std::vector<std::string>{"安定計算時の壁面摩擦角が変わったため、計算で求めた主働土圧係数KAを取り消しました。"
                                       "KAの「計算する」で計算し直してください。"});
    EXPECT_TRUE(c.cmd6.hasFocus());
    // A figure typed into its box is the user's: nothing is said of a withdrawal then.
    screen_input::typeOver(c.txt15, "0.4");
    c.txt15.setText("");
    run.svc.clear();
    c.cmd3.press();
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"主働土圧係数を入力又は計算してください。"});
}

// ---- The shear key dialogs ----

// A wall with a key: the building wall's (0.3, 1.5, 0.3), and the road wall's of the issue
// (0.4, 1.5, 0.25) in the road dialog.
fixture::WallEntry keyWall(bool road) {
    if (!road) return fixture::entryOf(fixture::Wall::HeelToeKey);
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::RoadSeismic);
    entry.dimensions.key = fixture::KeyEntry{"0.4", "1.5", "0.25"};
    return entry;
}

ShearKeyDialog& keyDialog(Program& p, bool road) {
    return road ? static_cast<ShearKeyDialog&>(p.form<Form26>()) : static_cast<ShearKeyDialog&>(p.form<Form19>());
}

using Leave = LeaveKeyDialog;

struct KeyEdit {
    const char* name;
    bool road;
    // What is typed in the dialog, box by box, before it is left.
    std::vector<std::pair<plat::TextBox ShearKeyDialog::*, std::string>> typed;
    Leave how;
};

void PrintTo(const KeyEdit& e, std::ostream* os) { *os << e.name; }

// "突起の計算" on the dimension screen, the boxes typed in the dialog, the dialog left.
// Typed back to the key, the dialog shows the stability result it dropped on the way again.
void editKey(ProgramWithMainWindow& run, const KeyEdit& e) {
    run.svc.modalScripts.push_back([&run, &e](plat::Form& form) {
        auto& d = static_cast<ShearKeyDialog&>(form);
        for (const auto& [box, text] : e.typed) screen_input::typeOver(d.*box, text);
        EXPECT_TRUE(run.prog.hasResult()) << "the result stands again with the key as it was";
        EXPECT_TRUE(judgementPanel(run.prog.form<Form4>()).bearing.name.visible());
        leave(d, e.how);
    });
    run.prog.form<Form4>().cmd5.press();
}

const KeyEdit kKeyEdits[] = {
    {"RoadKeyTypedAgain", true,
     {{&ShearKeyDialog::txt1, "0.4"}, {&ShearKeyDialog::txt3, "0.25"}, {&ShearKeyDialog::txt2, "1.5"}},
     Leave::Calculate},
    {"RoadPositionTypedAgainThenClosed", true, {{&ShearKeyDialog::txt2, "1.5"}}, Leave::CloseBox},
    {"RoadPositionChangedBackThenEscape", true, {{&ShearKeyDialog::txt2, "1.6"}, {&ShearKeyDialog::txt2, "1.5"}},
     Leave::Escape},
    {"BuildingKeyTypedAgainThenCancelled", false,
     {{&ShearKeyDialog::txt1, "0.3"}, {&ShearKeyDialog::txt3, "0.3"}, {&ShearKeyDialog::txt2, "1.5"}},
     Leave::Cancel},
};

// The fresh program: the same boxes, its key dialog looked at and left, checked again.
void enterLookingAtTheKey(ProgramWithMainWindow& fresh, bool road) {
    fixture::enterWall(fresh.prog, keyWall(road));
    fresh.prog.form<Form7>().cmd3.press();
    fresh.svc.modalScripts.push_back([](plat::Form& form) { static_cast<ShearKeyDialog&>(form).cmd2.press(); });
    fresh.prog.form<Form4>().cmd5.press();
    fresh.prog.form<Form4>().cmd3.press();
    fresh.prog.form<Form4>().cmd1.press();
}

class KeyLeftAsItWas : public ::testing::TestWithParam<KeyEdit> {};

TEST_P(KeyLeftAsItWas, KeepsTheKeysRowAndTheCheck) {
    const KeyEdit& e = GetParam();
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, keyWall(e.road));
    ASSERT_TRUE(run.prog.checkCurrent());
    Form7& s = run.prog.form<Form7>();
    const std::string bar = s.cbo10.text(), spacing = s.txt10.text();
    ASSERT_FALSE(bar.empty());
    s.cmd3.press();  // "< 寸法の変更"
    run.svc.clear();
    editKey(run, e);
    run.prog.form<Form4>().cmd3.press();  // "安定性の検討"
    run.prog.form<Form4>().cmd1.press();  // "断面計算 >"
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(s.cbo10.text(), bar);
    EXPECT_EQ(s.txt10.text(), spacing);
    EXPECT_TRUE(run.prog.checkCurrent());

    ProgramWithMainWindow fresh;
    enterLookingAtTheKey(fresh, e.road);
    ASSERT_TRUE(fresh.prog.checkCurrent());
    expectShownAndPrintedAsFresh(run, fresh);
}

INSTANTIATE_TEST_SUITE_P(Edits, KeyLeftAsItWas, ::testing::ValuesIn(kKeyEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// Another position left in the dialog is a real change: the key's row goes as the dialog is
// left, whichever way, and the check no longer counts. Typed back at another opening, the
// key is the one the row was worked out with: checked again and handed over, the row and
// the check stand as in a fresh program with the same boxes.
TEST(KeyLeftChanged, EmptiesTheKeysRowUntilTheKeyIsBack) {
    for (Leave how : kEveryWayOut) {
        SCOPED_TRACE(static_cast<int>(how));
        ProgramWithMainWindow run;
        fixture::enterWall(run.prog, keyWall(true));
        Form7& s = run.prog.form<Form7>();
        s.cmd3.press();
        bool dropped = false;
        run.svc.modalScripts.push_back([&](plat::Form& form) {
            auto& d = static_cast<ShearKeyDialog&>(form);
            screen_input::typeOver(d.txt2, "1.6");
            dropped = !run.prog.hasResult() && !judgementPanel(run.prog.form<Form4>()).bearing.name.visible();
            leave(d, how);
        });
        run.prog.form<Form4>().cmd5.press();
        EXPECT_TRUE(dropped) << "the result goes at the edit";
        EXPECT_EQ(s.cbo10.text(), "");
        EXPECT_EQ(s.txt10.text(), "");
        EXPECT_EQ(s.lbl40.caption(), "");
        EXPECT_NE(s.cbo1.text(), "") << "the other rows stay";
        EXPECT_FALSE(run.prog.checkCurrent());
        EXPECT_EQ(keyDialog(run.prog, true).txt2.text(), "1.6");

        run.svc.modalScripts.push_back([&](plat::Form& form) {
            auto& d = static_cast<ShearKeyDialog&>(form);
            screen_input::typeOver(d.txt2, "1.5");
            leave(d, how);
        });
        run.prog.form<Form4>().cmd5.press();
        run.prog.form<Form4>().cmd3.press();
        run.prog.form<Form4>().cmd1.press();
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        EXPECT_NE(s.cbo10.text(), "");
        EXPECT_NE(s.lbl40.caption(), "");
        EXPECT_TRUE(run.prog.checkCurrent());

        ProgramWithMainWindow fresh;
        enterLookingAtTheKey(fresh, true);
        expectShownAndPrintedAsFresh(run, fresh);
    }
}

// The key changed in one visit to its dialog and changed back in a later one, each visit
// left its own way, with or without the key's stability checked and handed over between:
// checked again and handed over, the key's row is the one it was designed as, and the check
// stands, as in a fresh program with the same boxes. Meanwhile nothing designed for the
// key before is shown or counted.
struct KeyTrip {
    const char* name;
    Leave first;
    bool checkedBetween;
    Leave second;
};

void PrintTo(const KeyTrip& t, std::ostream* os) { *os << t.name; }

const KeyTrip kKeyTrips[] = {
    {"CalculatedThenCalculatedBack", Leave::Calculate, false, Leave::Calculate},
    {"CalculatedCheckedThenCalculatedBack", Leave::Calculate, true, Leave::Calculate},
    {"CalculatedCheckedThenTypedBackAndCancelled", Leave::Calculate, true, Leave::Cancel},
    {"ClosedCheckedThenTypedBackAndClosed", Leave::CloseBox, true, Leave::CloseBox},
    {"EscapedThenTypedBackAndCalculated", Leave::Escape, false, Leave::Calculate},
    {"CancelledCheckedThenTypedBackAndEscaped", Leave::Cancel, true, Leave::Escape},
};

class KeyChangedBackInAnotherVisit : public ::testing::TestWithParam<KeyTrip> {};

TEST_P(KeyChangedBackInAnotherVisit, KeepsTheKeysRowAndTheCheck) {
    const KeyTrip& t = GetParam();
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, keyWall(true));
    Form7& s = run.prog.form<Form7>();
    const std::string bar = s.cbo10.text(), spacing = s.txt10.text();
    ASSERT_FALSE(bar.empty());
    Form4& d = run.prog.form<Form4>();
    s.cmd3.press();  // "< 寸法の変更"
    auto visit = [&](const char* position, Leave how) {
        run.svc.modalScripts.push_back([position, how](plat::Form& form) {
            auto& dialog = static_cast<ShearKeyDialog&>(form);
            screen_input::typeOver(dialog.txt2, position);
            leave(dialog, how);
        });
        d.cmd5.press();  // "突起の計算"
    };

    visit("2.0", t.first);
    EXPECT_EQ(s.cbo10.text(), "");
    EXPECT_FALSE(run.prog.checkCurrent());
    if (t.checkedBetween) {
        d.cmd3.press();
        d.cmd1.press();
        EXPECT_EQ(s.cbo10.text(), "") << "designed for the key before";
        EXPECT_EQ(s.txt10.text(), "");
        EXPECT_EQ(s.lbl40.caption(), "");
        EXPECT_FALSE(run.prog.checkCurrent());
        s.cmd3.press();
    }
    visit("1.5", t.second);
    d.cmd3.press();  // "安定性の検討"
    d.cmd1.press();  // "断面計算 >"
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(s.cbo10.text(), bar);
    EXPECT_EQ(s.txt10.text(), spacing);
    EXPECT_NE(s.lbl40.caption(), "");
    EXPECT_TRUE(run.prog.checkCurrent());

    ProgramWithMainWindow fresh;
    enterLookingAtTheKey(fresh, true);
    expectShownAndPrintedAsFresh(run, fresh);
}

INSTANTIATE_TEST_SUITE_P(Visits, KeyChangedBackInAnotherVisit, ::testing::ValuesIn(kKeyTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// A bar chosen for the key's row while another key stood takes the place of the row kept
// for the key before: the key typed back gives that row nothing back, and the hand-over
// judges the row chosen as any other.
TEST(KeyChangedBackInAnotherVisit, ARowChosenMeanwhileIsNotReplaced) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, keyWall(true));
    Form7& s = run.prog.form<Form7>();
    Form4& d = run.prog.form<Form4>();
    s.cmd3.press();
    auto visit = [&](const char* position) {
        run.svc.modalScripts.push_back([position](plat::Form& form) {
            auto& dialog = static_cast<ShearKeyDialog&>(form);
            screen_input::typeOver(dialog.txt2, position);
            dialog.cmd1.press();
        });
        d.cmd5.press();
    };
    visit("2.0");
    d.cmd3.press();
    d.cmd1.press();
    s.cbo10.userPick(2);  // "  D13"
    ASSERT_EQ(s.cbo10.text(), "  D13");
    s.cmd3.press();
    visit("1.5");
    EXPECT_EQ(s.cbo10.text(), "") << "designed for the key 2.0";
    d.cmd3.press();
    d.cmd1.press();
    EXPECT_EQ(s.cbo10.text(), "");
    EXPECT_FALSE(run.prog.checkCurrent());
}

}  // namespace
