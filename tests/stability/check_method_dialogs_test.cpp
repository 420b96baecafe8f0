/*
 * Tests the two check-method dialogs, Form14 for the normal load case and Form21 for the seismic
 * case, by driving them through scripted services that run a queued script while a dialog is shown
 * modal. A test usually stands a stability result, clicks options and presses ＯＫ (cmd1) or キャンセル
 * (cmd2) inside the script, then reads back the messages, the option values, prog.sigmaMax and the
 * stored surcharge inertia height. Two parameter tables fix the order in which ＯＫ judges the
 * choices: overturning, then sliding, then effective area, then the height. Leaving without ＯＫ
 * must give back the choices and the result as they stood when the dialog opened. The last tests
 * read the choices through checkMethods, which turns option buttons into method enums.
 */
#include "stability/check_method_dialogs.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/main_window.h"
#include "conditions/conditions_screen.h"
#include "conditions/design_choices.h"
#include "conditions/seismic_dialog.h"
#include "stability/dimension_screen.h"
#include "support/choice_input.h"
#include "support/program_fixture.h"
#include "support/scripted_services.h"
#include "support/standing_results.h"

namespace {

// Expected texts, compared in full with svc.messages. kNoHeight and kHeightNoNumber are also
// compared by pointer in Form21Ok to decide where the focus should be, so the tables must use
// these very constants rather than equal strings.
const char* const kNoOverturning = "転倒に対する検討方法をチェックして下さい。";
const char* const kNoSliding = "滑動に対する検討方法をチェックして下さい。";
const char* const kNoEffectiveArea = "底版の有効載荷面積に対する検討方法をチェックして下さい。";
const char* const kNoHeight = "上載荷重の慣性力の作用位置を入力して下さい。";
const char* const kHeightNoNumber = "上載荷重の慣性力の作用位置は数値で入力してください。";

// Loading Form3 before Form4 is shown means a dialog opened through openCheckMethodDialog finds a
// conditions screen already in the normal case, which ButtonOpensTheDialogOfTheLoadCase relies on.
struct CheckMethodDialogs : ProgramTest {
    void SetUp() override {
        prog.form<Form3>();  // the design conditions come first, with their normal case
        prog.form<Form4>().show();
    }

    // Shows the dialog modal and runs `inside` while it is open.
    template <class D>
    void whileShown(std::function<void(D&)> inside) {
        // The script is queued before showModal so the scripted services can run it while the
        // dialog is modal. `inside` is captured by value, and `this` is captured to reach prog, so
        // the dialog is fetched again as its concrete type instead of casting the plat::Form
        // passed in.
        svc.modalScripts.push_back([this, inside](plat::Form&) { inside(prog.form<D>()); });
        prog.form<D>().showModal();
    }
};

// ---- Normal case ----

struct Form14Case {
    // Used as the suffix of the generated test name, so each row needs a distinct identifier-safe
    // name.
    const char* name;
    // Control names, clicked in this order through the dialog's control lookup before ＯＫ.
    std::vector<const char*> options;
    // Copied to prog.foundationCohesion before the dialog opens; zero disables the effective-area
    // choices and lifts the need for one (see ButtonPreparesTheEffectiveAreaChoiceByCohesion).
    float cohesion;
    const char* message;  // nullptr: accepted
};

class Form14Ok : public CheckMethodDialogs, public ::testing::WithParamInterface<Form14Case> {};

// An accepted ＯＫ hides the dialog and hands the focus to Form4.cmd3 while keeping every clicked
// option set; a refused one shows exactly one error box with an OK button.
TEST_P(Form14Ok, ChecksInOrder) {
    const Form14Case& c = GetParam();
    prog.foundationCohesion = c.cohesion;
    whileShown<Form14>([&](Form14& d) {
        for (const char* o : c.options) static_cast<plat::OptionButton*>(d.control(o))->userClick();
        d.cmd1.press();
    });
    // Both branches need the dialog still loaded: an accepted ＯＫ hides Form14 rather than
    // unloading it, so its choices stay readable.
    ASSERT_TRUE(prog.isLoaded("Form14"));
    Form14& d = prog.form<Form14>();
    if (c.message) {
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, c.message);
        EXPECT_EQ(svc.messages[0].title, "エラーメッセージ");
        EXPECT_EQ(svc.messages[0].buttons, plat::MsgButtons::OK);
    } else {
        EXPECT_TRUE(svc.messages.empty());
        EXPECT_FALSE(d.visible());
        EXPECT_TRUE(prog.form<Form4>().cmd3.hasFocus());
        // The choices stay in the hidden dialog.
        for (const char* o : c.options) EXPECT_TRUE(static_cast<plat::OptionButton*>(d.control(o))->value()) << o;
    }
}

// "Nothing" and "OnlyArea" (only opt4) both fail on overturning, so overturning is judged before
// the area. In "CohesionWithoutArea", opt2 with cohesion 10 asks for the area, while "NoCohesion"
// (opt3, cohesion 0) passes without one. "Deduct" shows that a cohesion of 0.5 already counts. No
// row in this table expects kNoSliding.
INSTANTIATE_TEST_SUITE_P(
    Table, Form14Ok,
    ::testing::Values(Form14Case{"Nothing", {}, 0, kNoOverturning},
                      Form14Case{"OnlyArea", {"opt4"}, 10, kNoOverturning},
                      Form14Case{"CohesionWithoutArea", {"opt2"}, 10, kNoEffectiveArea},
                      Form14Case{"NoCohesion", {"opt3"}, 0, nullptr},
                      Form14Case{"Combined", {"opt6", "opt5"}, 10, nullptr},
                      Form14Case{"Deduct", {"opt1", "opt4"}, 0.5f, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Opened to look at the choices confirmed before, other choices clicked and the dialog left
// without ＯＫ: the choices and the result made with them stand. The close box (and Esc,
// which does what it does) leaves it as キャンセル does.
TEST_F(CheckMethodDialogs, LeftWithoutOkTheNormalDialogKeepsItsChoicesAndTheResult) {
    // A cohesion of 10 keeps opt4 enabled, so the earlier ＯＫ can confirm opt1 and opt4 without the
    // dialog being shown.
    prog.foundationCohesion = 10;
    prog.form<Form14>().opt1.userClick();
    prog.form<Form14>().opt4.userClick();
    prog.form<Form14>().cmd1.press();  // confirmed earlier
    // The first pass leaves with キャンセル and the second with the close box. Each pass starts from a
    // fresh standing result with lbl57 shown, so a loss in either pass is seen on its own.
    for (bool closeBox : {false, true}) {
        fixture::standStabilityResult(prog);
        prog.form<Form4>().lbl57.setVisible(true);
        // The clicks inside the script drop sigmaMax to 0, yet after leaving, both sigmaMax and
        // lbl57 are back. Leaving without ＯＫ therefore restores the result as well as the choices.
        svc.modalScripts.push_back([this, closeBox](plat::Form& f) {
            auto& d = static_cast<Form14&>(f);
            d.opt3.userClick();
            d.opt5.userClick();
            EXPECT_EQ(prog.sigmaMax, 0.0f) << "each choice drops the result it would change";
            EXPECT_TRUE(d.hasCloseBox());
            if (closeBox) d.userClose();
            else d.cmd2.press();
        });
        // The conditions screen is still in the normal case, so Form14 is the dialog that opens.
        openCheckMethodDialog(prog);
        Form14& d = prog.form<Form14>();
        EXPECT_FALSE(d.visible()) << closeBox;
        EXPECT_TRUE(d.opt1.value()) << closeBox;
        EXPECT_FALSE(d.opt3.value()) << closeBox;
        EXPECT_TRUE(d.opt4.value()) << closeBox;
        EXPECT_FALSE(d.opt5.value()) << closeBox;
        EXPECT_EQ(prog.sigmaMax, fixture::kStandingSigmaMax) << closeBox;
        EXPECT_TRUE(prog.form<Form4>().lbl57.visible()) << closeBox;
    }
}

// The first ＯＫ confirms opt2, opt5 and opt7, the tick and a height of 3.0 under K2, which is what
// enables the tick. Each later pass changes every one of them and leaves; the options, tick, text,
// enabled state, stored height, sigmaMax and checkCurrent must all come back.
TEST_F(CheckMethodDialogs, LeftWithoutOkTheSeismicDialogKeepsItsChoicesTickAndHeight) {
    prog.foundationCohesion = 10;
    choice_input::setDesignChoices(prog, {.loadCase = LoadCase::Seismic, .seismicMethod = SeismicMethod::K2});
    svc.modalScripts.push_back([](plat::Form& f) {
        auto& d = static_cast<Form21&>(f);
        d.opt2.userClick();
        d.opt5.userClick();
        d.opt7.userClick();
        d.chk1.userClick();
        d.txt1.setText("3.0");
        d.cmd1.press();
    });
    openCheckMethodDialog(prog);
    // The loop compares against this stored 3.0, so a failed first ＯＫ stops the test here.
    ASSERT_EQ(prog.surchargeInertiaHeight, 3.0f);
    for (bool closeBox : {false, true}) {
        fixture::standStabilityResult(prog);
        // The check state recorded here must still read as current through checkCurrent after the
        // dialog is left without ＯＫ.
        prog.countCheck();
        svc.modalScripts.push_back([closeBox](plat::Form& f) {
            auto& d = static_cast<Form21&>(f);
            d.opt10.userClick();
            d.opt6.userClick();
            d.opt8.userClick();
            d.chk1.userClick();  // unticked: the height goes
            if (closeBox) d.userClose();
            else d.cmd2.press();
        });
        openCheckMethodDialog(prog);
        Form21& d = prog.form<Form21>();
        for (plat::OptionButton* o : {&d.opt2, &d.opt5, &d.opt7}) EXPECT_TRUE(o->value()) << o->name();
        for (plat::OptionButton* o : {&d.opt10, &d.opt6, &d.opt8}) EXPECT_FALSE(o->value()) << o->name();
        EXPECT_EQ(d.chk1.value(), 1);
        EXPECT_EQ(d.txt1.text(), "3.0");
        EXPECT_TRUE(d.txt1.enabled());
        EXPECT_EQ(prog.surchargeInertiaHeight, 3.0f);
        EXPECT_EQ(prog.sigmaMax, fixture::kStandingSigmaMax);
        EXPECT_TRUE(prog.checkCurrent());
    }
    // Left without ＯＫ a dialog opened with nothing chosen shows nothing chosen again.
    prog.unload(Form21::kName);
    svc.modalScripts.push_back([](plat::Form& f) {
        auto& d = static_cast<Form21&>(f);
        d.opt1.userClick();
        d.chk1.userClick();
        d.txt1.setText("2");
        d.cmd2.press();
    });
    openCheckMethodDialog(prog);
    // Leaving without ＯＫ undid opt1, so the seismic overturning reads None again, and the tick and
    // text return to empty and disabled.
    EXPECT_EQ(checkMethods(prog).seismicOverturning, OverturningMethod::None);
    EXPECT_EQ(prog.form<Form21>().chk1.value(), 0);
    EXPECT_EQ(prog.form<Form21>().txt1.text(), "");
    EXPECT_FALSE(prog.form<Form21>().txt1.enabled());
}

// Nothing is clicked, so each キャンセル leaves the standing result untouched. Here the dialogs are
// shown directly, without openCheckMethodDialog.
TEST_F(CheckMethodDialogs, CancelWithoutAChoiceKeepsTheResult) {
    fixture::standStabilityResult(prog);
    whileShown<Form14>([](Form14& d) { d.cmd2.press(); });
    EXPECT_EQ(prog.sigmaMax, fixture::kStandingSigmaMax);
    whileShown<Form21>([](Form21& d) { d.cmd2.press(); });
    EXPECT_EQ(prog.sigmaMax, fixture::kStandingSigmaMax);
}

// ＯＫ keeps what was chosen, and what the choices dropped stays dropped.
TEST_F(CheckMethodDialogs, OkAfterAChangeLeavesTheResultDropped) {
    fixture::standStabilityResult(prog);
    svc.modalScripts.push_back([](plat::Form& f) {
        auto& d = static_cast<Form14&>(f);
        d.opt2.userClick();
        d.cmd1.press();
    });
    // After ＯＫ the result dropped by the click stays at 0. Reopening and cancelling must not bring
    // it back, because the restore point is the state at opening, which already has no result.
    openCheckMethodDialog(prog);
    EXPECT_TRUE(prog.form<Form14>().opt2.value());
    EXPECT_EQ(prog.sigmaMax, 0.0f);
    // Opened again and left without ＯＫ: nothing given back that ＯＫ let go.
    svc.modalScripts.push_back([](plat::Form& f) { static_cast<Form14&>(f).cmd2.press(); });
    openCheckMethodDialog(prog);
    EXPECT_TRUE(prog.form<Form14>().opt2.value());
    EXPECT_EQ(prog.sigmaMax, 0.0f);
}

// Covers all 16 options, 6 on Form14 and 10 on Form21. Each click alone must zero sigmaMax and
// leave the Preview button enabled, so a click drops the stability result without touching the
// toolbar. The clicks are made on dialogs that are not shown.
TEST_F(CheckMethodDialogs, EveryOptionInvalidatesOnlyTheStabilityResult) {
    Form14& normal = prog.form<Form14>();
    Form21& seismic = prog.form<Form21>();
    std::vector<plat::OptionButton*> options{&normal.opt1, &normal.opt2, &normal.opt3, &normal.opt4, &normal.opt5,
                                             &normal.opt6};
    for (plat::OptionButton* o : {&seismic.opt1, &seismic.opt2, &seismic.opt3, &seismic.opt4, &seismic.opt5,
                                  &seismic.opt6, &seismic.opt7, &seismic.opt8, &seismic.opt9, &seismic.opt10})
        options.push_back(o);
    plat::Toolbar& bar = prog.form<MDIForm1>().Toolbar1;
    for (plat::OptionButton* o : options) {
        fixture::standStabilityResult(prog);
        // Preview is re-enabled before each click so that a click which disabled it would show up
        // in the check after it.
        button(bar, ToolbarButton::Preview).enabled = true;
        o->userClick();
        EXPECT_EQ(prog.sigmaMax, 0.0f) << o->form().name() << "." << o->name();
        EXPECT_TRUE(button(bar, ToolbarButton::Preview).enabled) << o->name();
    }
}

// With cohesion 0, opening the dialog clears opt4 (set beforehand) and disables opt4, opt5 and
// lbl1; ＯＫ with opt3 then passes without any message. With cohesion 12 they are enabled again, but
// opt4 stays cleared and the confirmed opt3 is shown.
TEST_F(CheckMethodDialogs, ButtonPreparesTheEffectiveAreaChoiceByCohesion) {
    prog.form<Form14>().opt4.setValue(true);
    prog.foundationCohesion = 0;
    svc.modalScripts.push_back([](plat::Form& f) {
        auto& d = static_cast<Form14&>(f);
        EXPECT_FALSE(d.opt4.value());
        EXPECT_FALSE(d.opt4.enabled());
        EXPECT_FALSE(d.opt5.enabled());
        EXPECT_FALSE(d.lbl1.enabled());
        d.opt3.userClick();
        d.cmd1.press();
    });
    openCheckMethodDialog(prog);
    EXPECT_TRUE(svc.messages.empty());
    // svc.modals records the name of each dialog shown modal, in order.
    EXPECT_EQ(svc.modals, std::vector<std::string>{"Form14"});

    prog.foundationCohesion = 12;
    svc.modalScripts.push_back([](plat::Form& f) {
        auto& d = static_cast<Form14&>(f);
        EXPECT_TRUE(d.opt4.enabled());
        EXPECT_TRUE(d.opt5.enabled());
        EXPECT_TRUE(d.lbl1.enabled());
        EXPECT_FALSE(d.opt4.value());
        EXPECT_TRUE(d.opt3.value());  // the earlier choice is shown again
    });
    openCheckMethodDialog(prog);
    // The second script presses nothing; the count only proves that Form14 was shown modal a
    // second time.
    EXPECT_EQ(svc.modals.size(), 2u);
}

// Three calls open only two dialogs. Form3.opt4 switches to the seismic case; clearing it leaves
// neither case, and that call opens nothing.
TEST_F(CheckMethodDialogs, ButtonOpensTheDialogOfTheLoadCase) {
    openCheckMethodDialog(prog);  // a new conditions screen has the normal case
    prog.form<Form3>().opt4.setValue(true);
    openCheckMethodDialog(prog);
    prog.form<Form3>().opt4.setValue(false);
    openCheckMethodDialog(prog);  // neither case: nothing
    EXPECT_EQ(svc.modals, (std::vector<std::string>{"Form14", "Form21"}));
}

// ---- Seismic case ----

struct Form21Case {
    const char* name;
    std::vector<const char*> options;
    float cohesion;
    // True selects K2 before opening, then forces chk1 enabled, ticks it and types `height`.
    bool inertia;
    const char* height;
    const char* message;  // nullptr: accepted
    // The value expected in prog.surchargeInertiaHeight after an accepted ＯＫ; 0 when there is no
    // tick.
    float storedHeight;
};

class Form21Ok : public CheckMethodDialogs, public ::testing::WithParamInterface<Form21Case> {};

TEST_P(Form21Ok, ChecksInOrder) {
    const Form21Case& c = GetParam();
    prog.foundationCohesion = c.cohesion;
    // Seeded with 7 so that a refused ＯＫ can be seen leaving the stored height alone.
    prog.surchargeInertiaHeight = 7;
    // The surcharges' inertia is offered by the methods that add it.
    if (c.inertia) {
        choice_input::setDesignChoices(prog, {.loadCase = LoadCase::Seismic, .seismicMethod = SeismicMethod::K2});
        prog.form<Form4>().show();
    }
    whileShown<Form21>([&](Form21& d) {
        for (const char* o : c.options) static_cast<plat::OptionButton*>(d.control(o))->userClick();
        if (c.inertia) {
            // Forced on so the tick can be clicked even if opening left it disabled.
            d.chk1.setEnabled(true);
            d.chk1.userClick();
            d.txt1.setText(c.height);
        }
        // The focus is put on ＯＫ first, so a refusal that moves it can be told from one that
        // leaves it.
        d.cmd1.setFocus();
        d.cmd1.press();
        // A refusal about the height moves the focus to txt1; any other refusal leaves it on ＯＫ.
        if (c.message == kNoHeight || c.message == kHeightNoNumber) {
            EXPECT_TRUE(d.txt1.hasFocus());
        } else if (c.message) {
            EXPECT_TRUE(d.cmd1.hasFocus());
        }
    });
    Form21& d = prog.form<Form21>();
    if (c.message) {
        ASSERT_EQ(svc.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(svc.messages[0].title, "エラーメッセージ");
        EXPECT_EQ(prog.surchargeInertiaHeight, 7.0f);
    } else {
        EXPECT_TRUE(svc.messages.empty());
        EXPECT_FALSE(d.visible());
        EXPECT_TRUE(prog.isLoaded("Form21"));
        EXPECT_TRUE(prog.form<Form4>().cmd3.hasFocus());
        EXPECT_EQ(prog.surchargeInertiaHeight, c.storedHeight);
    }
}

// Order traced: "SlidingOnly" (opt5, opt7) still fails on overturning; "NoSliding" (opt9 only)
// fails on sliding; "CohesionWithoutArea" (opt1, opt6, cohesion 10) fails on the area.
// "InertiaWithoutHeight" has cohesion 0, so only the empty height is left to fail. "2.5m" is
// refused as not a number, while "2.5" is stored as 2.5. A single blank or a full-width blank
// counts as empty and gets kNoHeight.
INSTANTIATE_TEST_SUITE_P(
    Table, Form21Ok,
    ::testing::Values(
        Form21Case{"Nothing", {}, 0, false, "", kNoOverturning, 0},
        Form21Case{"SlidingOnly", {"opt5", "opt7"}, 10, false, "", kNoOverturning, 0},
        Form21Case{"NoSliding", {"opt9"}, 10, false, "", kNoSliding, 0},
        Form21Case{"CohesionWithoutArea", {"opt1", "opt6"}, 10, false, "", kNoEffectiveArea, 0},
        Form21Case{"InertiaWithoutHeight", {"opt4", "opt5"}, 0, true, "", kNoHeight, 0},
        Form21Case{"NoCohesion", {"opt10", "opt6"}, 0, false, "", nullptr, 0},
        Form21Case{"HeightWithUnit", {"opt3", "opt5", "opt8"}, 10, true, "2.5m", kHeightNoNumber, 0},
        Form21Case{"Height", {"opt3", "opt5", "opt8"}, 10, true, "2.5", nullptr, 2.5f},
        Form21Case{"BlankHeightIsAskedFor", {"opt2", "opt5"}, 0, true, " ", kNoHeight, 0},
        Form21Case{"FullWidthBlankHeightIsAskedFor", {"opt2", "opt5"}, 0, true, "\u3000", kNoHeight, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the inertia the height takes no part: whatever its box holds (a file may leave
// one there) is neither judged nor read. Nor under K1, which adds no inertia of the
// surcharges, with a tick left from another method or a file.
TEST_F(CheckMethodDialogs, AHeightThatTakesNoPartIsNeitherJudgedNorRead) {
    // The first pass has no tick. The second selects K1 and sets the tick as a loaded file might.
    // In both, "1e999", far beyond the float range, must raise no message and store a height of 0.
    for (bool tickedUnderK1 : {false, true}) {
        prog.surchargeInertiaHeight = 7;
        if (tickedUnderK1)
            choice_input::setDesignChoices(prog, {.loadCase = LoadCase::Seismic, .seismicMethod = SeismicMethod::K1});
        whileShown<Form21>([tickedUnderK1](Form21& d) {
            d.opt1.userClick();
            d.opt5.userClick();
            // setValue rather than userClick: the tick is present without the click handler
            // running.
            if (tickedUnderK1) d.chk1.setValue(1);
            d.txt1.setText("1e999");
            d.cmd1.press();
        });
        EXPECT_TRUE(svc.messages.empty()) << tickedUnderK1 << ": " << svc.messages[0].text;
        EXPECT_FALSE(prog.form<Form21>().visible()) << tickedUnderK1;
        EXPECT_EQ(prog.surchargeInertiaHeight, 0.0f) << tickedUnderK1;
    }
}

// Setting K2 does not enable the tick, because that happens when the dialog opens (see
// InertiaBoxFollowsTheSeismicMethod), so it starts disabled. Ticking enables txt1, lbl2 and lbl3;
// unticking empties txt1 and disables all three. Both clicks drop the standing result.
TEST_F(CheckMethodDialogs, InertiaBoxEnablesAndClearsItsHeight) {
    choice_input::setDesignChoices(prog, {.loadCase = LoadCase::Seismic, .seismicMethod = SeismicMethod::K2});
    Form21& d = prog.form<Form21>();
    EXPECT_FALSE(d.chk1.enabled());
    EXPECT_FALSE(d.txt1.enabled());
    d.chk1.setEnabled(true);
    fixture::standStabilityResult(prog);
    d.chk1.userClick();
    EXPECT_TRUE(d.txt1.enabled());
    EXPECT_TRUE(d.lbl2.enabled());
    EXPECT_TRUE(d.lbl3.enabled());
    EXPECT_EQ(prog.sigmaMax, 0.0f);
    d.txt1.setText("3.0");
    fixture::standStabilityResult(prog);
    d.chk1.userClick();
    EXPECT_EQ(d.txt1.text(), "");
    EXPECT_FALSE(d.txt1.enabled());
    EXPECT_FALSE(d.lbl2.enabled());
    EXPECT_FALSE(d.lbl3.enabled());
    EXPECT_EQ(prog.sigmaMax, 0.0f);
}

// The tick and 1.5 are set while no method is chosen. Opening under K2 keeps them, and ＯＫ stores
// 1.5. Opening under K1 disables and clears them but keeps the result; ＯＫ then stores 0 and Off.
// Opening under K2 again brings back the tick, the text and the 1.5.
TEST_F(CheckMethodDialogs, InertiaBoxFollowsTheSeismicMethod) {
    choice_input::setDesignChoices(prog, {.loadCase = LoadCase::Seismic});
    Form21& d = prog.form<Form21>();
    d.chk1.setEnabled(true);
    d.chk1.userClick();
    d.txt1.setText("1.5");

    choice_input::setDesignChoices(prog, {.seismicMethod = SeismicMethod::K2});
    openCheckMethodDialog(prog);
    EXPECT_TRUE(d.chk1.enabled());
    EXPECT_EQ(d.chk1.value(), 1);
    EXPECT_EQ(d.txt1.text(), "1.5");

    d.opt1.setValue(true);
    d.opt5.setValue(true);
    d.cmd1.press();
    ASSERT_EQ(prog.surchargeInertiaHeight, 1.5f);

    // K1 adds no inertia of the surcharges: the tick and its height are given up, and a
    // result, which never counted them, stands.
    choice_input::setDesignChoices(prog, {.seismicMethod = SeismicMethod::K1});
    fixture::standStabilityResult(prog);
    openCheckMethodDialog(prog);
    EXPECT_FALSE(d.chk1.enabled());
    EXPECT_EQ(d.chk1.value(), 0);
    EXPECT_EQ(d.txt1.text(), "");
    EXPECT_FALSE(d.txt1.enabled());
    EXPECT_EQ(prog.sigmaMax, fixture::kStandingSigmaMax);
    d.cmd1.press();
    EXPECT_EQ(prog.surchargeInertiaHeight, 0.0f);
    EXPECT_EQ(checkMethods(prog).surchargeInertia, SurchargeInertia::Off);

    // K2 again: they come back, and the height counts again.
    choice_input::setDesignChoices(prog, {.seismicMethod = SeismicMethod::K2});
    openCheckMethodDialog(prog);
    EXPECT_TRUE(d.chk1.enabled());
    EXPECT_EQ(d.chk1.value(), 1);
    EXPECT_EQ(d.txt1.text(), "1.5");
    EXPECT_TRUE(d.txt1.enabled());
    // The height of 1.5 counts again as soon as the dialog opens under K2, with no new ＯＫ.
    EXPECT_EQ(prog.surchargeInertiaHeight, 1.5f);
}

// A new height drops the stability result; a look at the box (a click, Enter) does not.
TEST_F(CheckMethodDialogs, HeightFieldEditInvalidatesAndEnterMovesToOk) {
    // Typing '2' is an edit and drops the result. Focus, a click and Enter are not edits and leave
    // the re-stood result in place; Enter only moves the focus to ＯＫ.
    whileShown<Form21>([this](Form21& d) {
        d.chk1.setEnabled(true);
        d.chk1.userClick();
        d.txt1.setFocus();
        fixture::standStabilityResult(prog);
        d.txt1.keyPress('2');
        EXPECT_EQ(prog.sigmaMax, 0.0f);
        fixture::standStabilityResult(prog);
        d.txt1.setFocus();
        d.txt1.Click();
        d.txt1.keyPress(plat::kKeyEnter);
        EXPECT_TRUE(d.cmd1.hasFocus());
        EXPECT_EQ(d.txt1.text(), "2");
        EXPECT_EQ(prog.sigmaMax, fixture::kStandingSigmaMax);
    });
    EXPECT_TRUE(svc.messages.empty());  // Enter is not a press of "ＯＫ"
}

// A height no number of the program can hold is asked for again instead of ending the program.
TEST_F(CheckMethodDialogs, HeightTooLargeIsAskedForAgain) {
    // Under D1 with 1.5 stored, "1e39" is above the largest float. The refusal is the range
    // message, txt1 gets the focus with its whole text selected, and the dialog stays open; キャンセル
    // then leaves 1.5 stored.
    prog.surchargeInertiaHeight = 1.5f;
    choice_input::setDesignChoices(prog, {.loadCase = LoadCase::Seismic, .seismicMethod = SeismicMethod::D1});
    whileShown<Form21>([this](Form21& d) {
        d.opt1.setValue(true);
        d.opt5.setValue(true);
        d.chk1.setEnabled(true);
        d.chk1.userClick();
        d.txt1.setText("1e39");
        d.cmd1.press();
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0],
                  plat::MessageRequest::fromStyle("上載荷重の慣性力の作用位置は0または0.01以上1000m以下で入力してください。", plat::msg::kOk,
                                                  "エラーメッセージ"));
        EXPECT_TRUE(d.txt1.hasFocus());
        EXPECT_EQ(d.txt1.selText(), "1e39");
        EXPECT_TRUE(d.visible());
        d.cmd2.press();
    });
    EXPECT_EQ(prog.surchargeInertiaHeight, 1.5f);
}

// The initial focus differs: opt1 on Form14, the ＯＫ button on Form21.
TEST_F(CheckMethodDialogs, OpensWithTheFocusOfItsTabOrder) {
    whileShown<Form14>([](Form14& d) { EXPECT_TRUE(d.opt1.hasFocus()); });
    whileShown<Form21>([](Form21& d) { EXPECT_TRUE(d.cmd1.hasFocus()); });
}

// ---- The choices in words ----

TEST_F(CheckMethodDialogs, NothingChosenWhileTheDialogsAreNotLoaded) {
    // Reading the choices with both dialogs unloaded gives None and Off everywhere, and must not
    // load either dialog.
    const CheckMethods m = checkMethods(prog);
    EXPECT_EQ(m.normalOverturning, OverturningMethod::None);
    EXPECT_EQ(m.seismicOverturning, OverturningMethod::None);
    EXPECT_EQ(m.seismicSliding, SlidingMethod::None);
    EXPECT_FALSE(m.deduction());
    EXPECT_FALSE(m.noDeduction());
    EXPECT_EQ(m.surchargeInertia, SurchargeInertia::Off);
    EXPECT_FALSE(prog.isLoaded("Form14"));
    EXPECT_FALSE(prog.isLoaded("Form21"));
}

TEST_F(CheckMethodDialogs, EachOptionReadsAsItsMethod) {
    struct Row {
        bool seismic;
        const char* option;
        OverturningMethod method;
    };
    using O = OverturningMethod;
    // Form14's opt4 and opt5 and Form21's opt5 to opt8 are not overturning choices, so they are
    // absent here; Form21's opt5, opt6 and opt8 are read below.
    const Row rows[] = {{false, "opt1", O::Factor15},      {false, "opt2", O::ResultantB3},
                        {false, "opt3", O::EccentricityB6}, {false, "opt6", O::Factor15AndB6},
                        {true, "opt1", O::Factor10},        {true, "opt2", O::Factor12},
                        {true, "opt3", O::EccentricityB2},  {true, "opt4", O::EccentricityB3},
                        {true, "opt9", O::Factor10AndB2},   {true, "opt10", O::Factor12AndB3}};
    for (const Row& r : rows) {
        plat::Form& dialog = r.seismic ? static_cast<plat::Form&>(prog.form<Form21>()) : prog.form<Form14>();
        static_cast<plat::OptionButton*>(dialog.control(r.option))->setValue(true);
        const CheckMethods m = checkMethods(prog);
        EXPECT_EQ(r.seismic ? m.seismicOverturning : m.normalOverturning, r.method) << r.option;
    }
    // Setting opt5 after opt6 changes the sliding reading from Factor12 to Factor10.
    prog.form<Form21>().opt6.setValue(true);
    EXPECT_EQ(checkMethods(prog).seismicSliding, SlidingMethod::Factor12);
    prog.form<Form21>().opt5.setValue(true);
    EXPECT_EQ(checkMethods(prog).seismicSliding, SlidingMethod::Factor10);
    // Either dialog's button counts, whatever the load case; "no deduction" in either wins.
    prog.form<Form14>().opt4.setValue(true);
    EXPECT_TRUE(checkMethods(prog).deduction());
    EXPECT_FALSE(checkMethods(prog).noDeduction());
    prog.form<Form21>().opt8.setValue(true);
    EXPECT_TRUE(checkMethods(prog).noDeduction());
    // A tick set with setValue is enough for checkMethods to read On.
    prog.form<Form21>().chk1.setValue(1);
    EXPECT_EQ(checkMethods(prog).surchargeInertia, SurchargeInertia::On);
}

}  // namespace
