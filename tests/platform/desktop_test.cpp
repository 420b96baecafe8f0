/*
 * Tests a desktop that keeps forms by name. form<T>() builds a form hidden on first use and loads
 * it once, while find and isLoaded only look; unload drops the instance, so the next form<T>()
 * builds a fresh one. Further cases cover which child is active as forms are shown, hidden and
 * unloaded, and which control has the focus when a form comes up again. They also cover modal
 * dialogs, which return only once a script queued in ScriptedServices hides them, Esc acting as a
 * dialog's close box, decoding of message styles, and toolbar clicks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/test_form.h"

namespace {

TEST(Desktop, FormsAreCreatedOnFirstUseAndLoadOnce) {
    ScriptedServices svc;
    TestDesktop desk(svc);
    EXPECT_FALSE(desk.isLoaded("TestForm"));
    TestForm& f = desk.form<TestForm>();
    EXPECT_TRUE(desk.isLoaded("TestForm"));
    EXPECT_FALSE(f.visible()) << "created hidden";
    // Reaching the form again through form<TestForm>() gives the same instance without loading it
    // again, so loads stays 1.
    desk.form<TestForm>().t1.setText("x");
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(&desk.form<TestForm>(), &f);
}

TEST(Desktop, IsLoadedAndFindCreateNothing) {
    ScriptedServices svc;
    TestDesktop desk(svc);
    EXPECT_EQ(desk.find("TestForm"), nullptr);
    EXPECT_FALSE(desk.isLoaded("TestForm"));
    EXPECT_TRUE(desk.loadedForms().empty());
}

TEST(Desktop, UnloadReturnsTheInitialState) {
    ScriptedServices svc;
    TestDesktop desk(svc);
    TestForm& f = desk.form<TestForm>();
    f.t1.setText("12");
    f.o2.setValue(true);
    f.show();
    desk.unload("TestForm");
    EXPECT_FALSE(desk.isLoaded("TestForm"));
    TestForm& g = desk.form<TestForm>();
    EXPECT_EQ(g.t1.text(), "");
    EXPECT_FALSE(g.o2.value());
    EXPECT_FALSE(g.visible());
    // loads belongs to the new instance, so 1 here means the rebuilt form ran its own load once,
    // with none of the old state carried over.
    EXPECT_EQ(g.loads, 1);
}

TEST(Desktop, AFormMayUnloadItselfInsideItsOwnHandler) {
    ScriptedServices svc;
    TestDesktop desk(svc);
    TestForm& f = desk.form<TestForm>();
    f.btn.Click = [&] {
        f.unload();
        f.log.push_back("still running");  // the instance lives until the event is over
    };
    f.btn.press();
    EXPECT_FALSE(desk.isLoaded("TestForm"));
    // Called only after press() has returned, when the handler has made its last use of f.
    desk.collectGarbage();
}

TEST(Desktop, ActivationFollowsTheTopChild) {
    ScriptedServices svc;
    TestDesktop desk(svc);
    TestForm& f = desk.form<TestForm>();
    OtherForm& o = desk.form<OtherForm>();
    f.show();
    EXPECT_EQ(f.log.front(), "TestForm.Activate") << "activation, then the first control gets the focus";
    o.show();
    EXPECT_EQ(o.activations, 1);
    EXPECT_EQ(desk.activeChild(), &o);
    // Cleared so that only what the hide of o causes is compared.
    f.log.clear();
    o.hide();
    EXPECT_EQ(f.log, std::vector<std::string>{"TestForm.Activate"}) << "the child below becomes active";
    f.log.clear();
    f.show();
    EXPECT_TRUE(f.log.empty()) << "showing the active child again does not re-activate it";
    // o is put back on top and then unloaded, so f, the child below it, is activated once more.
    o.show();
    desk.unload("OtherForm");
    EXPECT_EQ(f.log, std::vector<std::string>{"TestForm.Activate"});
}

// A screen shown again, or brought up again by the screen over it going, has a control in
// focus: the one it kept while that is a stop and no button (most often the one that left
// the screen), else its first stop. A dialog opens again on whatever it kept.
TEST(Desktop, AScreenComesUpAgainWithAControlInFocus) {
    struct Case {
        const char* kept;
        std::function<void(TestForm&)> meanwhile;
        const char* screen;  // in focus when the screen is shown again
        const char* below;   // when it comes up from below
        const char* dialog;  // when it is a dialog opened again
    };
    // Rows are read as follows. For "btn", showing the screen again moves the focus to t1, because
    // a button is not kept, while coming up from below and opening as a dialog keep btn. For "o3"
    // with o2 set in the meantime, o3 is no longer its group's choice, so only the shown-again
    // screen falls back to t1. A t2 disabled in the meantime gives t1 in all three ways.
    const Case cases[] = {
        {"t2", [](TestForm&) {}, "t2", "t2", "t2"},
        {"chk", [](TestForm&) {}, "chk", "chk", "chk"},
        {"btn", [](TestForm&) {}, "t1", "btn", "btn"},
        {"t2", [](TestForm& f) { f.t2.setEnabled(false); }, "t1", "t1", "t1"},
        {"o3", [](TestForm& f) { f.o2.setValue(true); }, "t1", "o3", "o3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("kept ") + c.kept);
        auto keep = [&c](TestForm& f) {
            // Selecting o3 first makes it its group's choice, so the o3 row depends on its
            // meanwhile step (setting o2) to take that away.
            f.o3.setValue(true);
            f.control(c.kept)->setFocus();
            ASSERT_EQ(f.activeControl()->name(), c.kept);
        };
        {
            ScriptedServices svc;
            TestDesktop desk(svc);
            TestForm& f = desk.form<TestForm>();
            f.show();
            keep(f);
            f.hide();
            c.meanwhile(f);
            f.show();
            EXPECT_EQ(f.activeControl()->name(), c.screen) << "shown again";
        }
        {
            ScriptedServices svc;
            TestDesktop desk(svc);
            TestForm& f = desk.form<TestForm>();
            f.show();
            keep(f);
            desk.form<OtherForm>().show();
            c.meanwhile(f);
            desk.unload(OtherForm::kName);
            EXPECT_EQ(f.activeControl()->name(), c.below) << "up from below";
        }
        {
            ScriptedServices svc;
            plat::Desktop desk(svc);
            // Registered by hand so that the same TestForm is built as a Dialog; formByName then
            // yields it for the cast.
            desk.registerForm(TestForm::kName, [&desk] { return std::make_unique<TestForm>(desk, plat::FormKind::Dialog); });
            auto& d = static_cast<TestForm&>(desk.formByName(TestForm::kName));
            // Each showModal in this block gets its own queued script that hides the dialog, which
            // is what lets showModal return; the second push at the reopening serves the same
            // purpose.
            svc.modalScripts.push_back([&](plat::Form&) {
                keep(d);
                d.hide();
            });
            d.showModal();
            c.meanwhile(d);
            svc.modalScripts.push_back([](plat::Form& f) { f.hide(); });
            d.showModal();
            EXPECT_EQ(d.activeControl()->name(), c.dialog) << "a dialog opened again";
        }
    }
}

TEST(Desktop, ModalDialogBlocksUntilHidden) {
    ScriptedServices svc;
    TestDesktop desk(svc);
    TestForm& dlg = desk.form<TestForm>();
    bool sawModal = false;
    svc.modalScripts.push_back([&](plat::Form& form) {
        // Checked from inside the modal run: the form counts as modally open, and exactly one form
        // is on the modal stack.
        sawModal = form.isModalOpen() && desk.modalStack().size() == 1;
        form.hide();
    });
    dlg.showModal();
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(dlg.isModalOpen());
    EXPECT_TRUE(desk.modalStack().empty());
    EXPECT_TRUE(desk.isLoaded("TestForm")) << "hidden dialogs keep their state";
}

// Esc in a dialog with a close box is the close box, from any control and before the
// control's KeyPress; in a dialog without one, and in a screen, it is an ordinary key.
TEST(Desktop, EscInADialogIsItsCloseBox) {
    // Every control logs its KeyPress with the key code, and the close box logs and hides, so the
    // log shows which of the two received Esc.
    struct Dialog : TestForm {
        explicit Dialog(plat::Desktop& d) : TestForm(d, plat::FormKind::Dialog) {
            for (plat::Control* c : controls())
                c->KeyPress = [this, c](int& key) { log.push_back(c->name() + ".KeyPress " + std::to_string(key)); };
        }
        void closeBoxPressed() override {
            log.push_back("close box");
            hide();
        }
    };
    // Five kinds of control, each with and without a close box: ten separate desktops.
    for (const char* control : {"t1", "cb", "btn", "o1", "chk"}) {
        for (bool closeBox : {true, false}) {
            ScriptedServices svc;
            plat::Desktop desk(svc);
            desk.registerForm(TestForm::kName, [&desk] { return std::make_unique<Dialog>(desk); });
            auto& dlg = static_cast<Dialog&>(desk.formByName(TestForm::kName));
            dlg.setCloseBox(closeBox);
            dlg.t1.setText("1");
            svc.modalScripts.push_back([&dlg, control](plat::Form&) {
                dlg.log.clear();
                dlg.control(control)->keyPress(plat::kKeyEsc);
            });
            dlg.showModal();
            SCOPED_TRACE(std::string(control) + (closeBox ? " with" : " without") + " a close box");
            if (closeBox) {
                EXPECT_EQ(dlg.log, std::vector<std::string>{"close box"});
                EXPECT_FALSE(dlg.visible());
            } else {
                // 27 is the code of kKeyEsc as the handler logs it, so the key reached the control
                // unchanged.
                EXPECT_EQ(dlg.log, std::vector<std::string>{std::string(control) + ".KeyPress 27"});
            }
            // The text survives either way: closing through the close box only hides the dialog.
            EXPECT_EQ(dlg.t1.text(), "1");
        }
    }
    // A screen, unlike a dialog, passes Esc to the control's KeyPress and stays visible.
    ScriptedServices svc;
    TestDesktop desk(svc);
    TestForm& screen = desk.form<TestForm>();
    screen.show();
    int seen = 0;
    screen.t1.KeyPress = [&seen](int& key) { seen = key; };
    screen.t1.keyPress(plat::kKeyEsc);
    EXPECT_EQ(seen, plat::kKeyEsc);
    EXPECT_TRUE(screen.visible());
}

TEST(Desktop, MessageStylesDecode) {
    using plat::MessageRequest;
    using plat::MsgButtons;
    using plat::MsgIcon;
    // Flags are combined with |; kSecondDefault gives defaultButton 1, the second of OK and
    // Cancel, counted from 0.
    auto r = MessageRequest::fromStyle("t", plat::msg::kOkCancel | plat::msg::kQuestion | plat::msg::kSecondDefault, "確認");
    EXPECT_EQ(r.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(r.icon, MsgIcon::Question);
    EXPECT_EQ(r.defaultButton, 1);
    // The same flag on an OK-only box falls back to 0, since there is no second button.
    r = MessageRequest::fromStyle("t", plat::msg::kOk | plat::msg::kSecondDefault, "エラーメッセージ");
    EXPECT_EQ(r.buttons, MsgButtons::OK);
    EXPECT_EQ(r.defaultButton, 0) << "an OK-only box has one button";
    // Neither an icon flag nor a default flag is given, so the results are MsgIcon::None and
    // button 0.
    r = MessageRequest::fromStyle("t", plat::msg::kYesNo, "");
    EXPECT_EQ(r.buttons, MsgButtons::YesNo);
    EXPECT_EQ(r.icon, MsgIcon::None);
    EXPECT_EQ(r.defaultButton, 0);
    r = MessageRequest::fromStyle("t", plat::msg::kExclamation, "");
    EXPECT_EQ(r.icon, MsgIcon::Exclamation);
}

TEST(Toolbar, DisabledButtonsDeliverNoClick) {
    // Indices count from 1, the separator included.
    constexpr int kA = 1, kSeparator = 2, kB = 3, kPastTheEnd = 9;
    plat::Toolbar bar;
    bar.addButton(1, "a", "a");
    bar.addSeparator();
    bar.addButton(2, "b", "b");
    std::vector<int> clicks;
    bar.ButtonClick = [&](int i) { clicks.push_back(i); };
    // Disabled through the button at index 3, which is b, the second button added.
    bar.button(kB).enabled = false;
    bar.userClick(kB);
    bar.userClick(kA);
    bar.userClick(kSeparator);
    bar.userClick(kPastTheEnd);
    // The separator's index still reaches ButtonClick; only the disabled b and index 9, past the
    // three items, are dropped.
    EXPECT_EQ(clicks, (std::vector<int>{kA, kSeparator}));
}

}  // namespace
