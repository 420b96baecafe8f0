// Undo and redo in the entry boxes, driven by real key and mouse events on the offscreen
// platform: typed text, pasted text and a deleted character in a conditions box, a
// dimension box, a design spacing box and a box of the key dialog are each taken back by
// Ctrl+Z and by the edit menu's 元に戻す, and put back by Ctrl+Y, Ctrl+Shift+Z and やり直し.
// Each step that changes the text drops what depends on the box, as typing does. The text
// part of a soil list answers the same keys and menu.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/forms.h"
#include "app/main_window.h"
#include "common/program.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "platform/qt/desktop_view.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "stability/shear_key_dialogs.h"
#include "qt/awaited_window.h"
#include "qt/desktop_program.h"
#include "support/fixture_walls.h"
#include "support/scripted_services.h"
#include "support/standing_results.h"

namespace {

// A box, the screen command that brings it up, and what depends on it.
struct BoxCase {
    const char* name;
    std::function<plat::TextBox&(Program&)> box;
    // Brings the box's screen to the front; a dialog is opened by its own command instead.
    std::function<void(Program&)> bringUp;
    std::function<void(Program&)> openDialog;
    // Puts back what depends on the box, and tells whether it stands.
    std::function<void(Program&)> stand;
    std::function<bool(Program&)> stands;
    // Taken back to the text it began with, the box holds what the result was worked out
    // with: the result stands (the key of the stability result).
    bool keptAsItBegan = false;
};

void standStability(Program& p) { fixture::standStabilityResult(p); }
bool stabilityStands(Program& p) { return p.hasResult(); }

void backToDimensions(Program& p) { p.form<Form7>().cmd3.press(); }
void backToConditions(Program& p) {
    backToDimensions(p);
    p.form<Form4>().cmd2.press();
    p.form<Form23>().cmd2.press();
}

const BoxCase kBoxes[] = {
    {"ConditionsSoilWeight", [](Program& p) -> plat::TextBox& { return p.form<Form3>().txt5; }, backToConditions,
     nullptr, standStability, stabilityStands},
    {"DimensionSpan", [](Program& p) -> plat::TextBox& { return p.form<Form4>().txt14; }, backToDimensions, nullptr,
     standStability, stabilityStands},
    {"DesignSpacing", [](Program& p) -> plat::TextBox& { return p.form<Form7>().txt1; }, [](Program&) {}, nullptr,
     [](Program& p) {
         p.form<Form7>().lbl4.setCaption("O.K");
         fixture::standSectionCheck(p);
     },
     [](Program& p) { return !p.form<Form7>().lbl4.caption().empty() && p.checkCurrent(); }},
    {"KeyDialogPosition", [](Program& p) -> plat::TextBox& { return p.form<Form19>().txt2; }, backToDimensions,
     [](Program& p) { p.form<Form4>().cmd5.press(); }, standStability, stabilityStands, true},
};

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(w, k, mods); }
void type(QWidget* w, const char* chars) { QTest::keyClicks(w, QString::fromUtf8(chars)); }
// Characters that no key of the test's keyboard names, each sent as the key that types it.
void typeWords(QWidget* w, const char* chars) {
    for (QChar c : QString::fromUtf8(chars)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// A right click's menu, and the item chosen in it with the mouse. False when the item was
// greyed.
bool chooseFromMenu(QLineEdit* w, const char* caption) {
    bool enabled = false;
    const awaited::Window edit(
        "the edit menu", [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
        awaited::Until::Shown, [&](QWidget& shown) {
            auto& menu = static_cast<QMenu&>(shown);
            for (QAction* action : menu.actions()) {
                if (action->text() != QString::fromUtf8(caption)) continue;
                enabled = action->isEnabled();
                if (enabled) QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            }
            if (menu.isVisible()) menu.close();
        });
    const QPoint at = w->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
    return enabled;
}

// The wall with heel, toe and key entered to its stress check, on the screen.
struct WallOnScreen : DesktopProgram {
    WallOnScreen() {
        fixture::enterWall(program, fixture::Wall::HeelToeKey);
        view.sync();
    }
};

class BoxUndo : public ::testing::TestWithParam<BoxCase>, protected WallOnScreen {
protected:
    QLineEdit* edit(plat::TextBox& box) { return qobject_cast<QLineEdit*>(view.widgetOf(box)); }

    // One edit made, then taken back and put back every way: each way shows the text in the
    // box and on screen, and drops what depends on the box.
    void roundTrip(const BoxCase& c, plat::TextBox& box, const std::function<void(QLineEdit*)>& make,
                   const std::string& made, const std::string& what) {
        QLineEdit* w = edit(box);
        const std::string before = box.text();
        auto expectStep = [&](const std::string& text, const char* step) {
            EXPECT_EQ(box.text(), text) << what << ", " << step;
            EXPECT_EQ(w->text().toStdString(), text) << what << ", " << step;
            if (c.keptAsItBegan && text == first_)
                EXPECT_TRUE(c.stands(program)) << what << ", " << step << ": back as it began, nothing is dropped";
            else
                EXPECT_FALSE(c.stands(program)) << what << ", " << step << ": what depends on the box is dropped";
            c.stand(program);
        };
        c.stand(program);
        ASSERT_TRUE(c.stands(program));
        make(w);
        expectStep(made, "made");
        key(w, Qt::Key_Z, Qt::ControlModifier);
        expectStep(before, "Ctrl+Z");
        key(w, Qt::Key_Y, Qt::ControlModifier);
        expectStep(made, "Ctrl+Y");
        EXPECT_TRUE(chooseFromMenu(w, "元に戻す(&U)")) << what;
        expectStep(before, "元に戻す");
        EXPECT_TRUE(chooseFromMenu(w, "やり直し(&R)")) << what;
        expectStep(made, "やり直し");
        EXPECT_FALSE(chooseFromMenu(w, "やり直し(&R)")) << what << ": nothing more to put back";
        EXPECT_TRUE(c.stands(program)) << what << ": a greyed item changes nothing";
        key(w, Qt::Key_Z, Qt::ControlModifier);
        expectStep(before, "Ctrl+Z again");
        key(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        expectStep(made, "Ctrl+Shift+Z");
    }

    // Typed text over the selected value, a pasted one over it, then a deleted character.
    void exercise(const BoxCase& c) {
        plat::TextBox& box = c.box(program);
        QLineEdit* w = edit(box);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(box.hasFocus());
        ASSERT_EQ(w->selectedText().toStdString(), box.text()) << "the focus selected the whole text";
        const std::string first = box.text();
        first_ = first;
        roundTrip(c, box, [](QLineEdit* e) { type(e, "1.7"); }, "1.7", "typed");
        QApplication::clipboard()->setText("2.4");
        roundTrip(c, box,
                  [](QLineEdit* e) {
                      key(e, Qt::Key_A, Qt::ControlModifier);
                      key(e, Qt::Key_V, Qt::ControlModifier);
                  },
                  "2.4", "pasted");
        roundTrip(c, box,
                  [](QLineEdit* e) {
                      key(e, Qt::Key_Home);
                      key(e, Qt::Key_Delete);
                  },
                  ".4", "deleted");
        // Taken back to where the box began, edit by edit; then there is nothing more.
        for (int i = 0; i < 3; ++i) key(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box.text(), first);
        EXPECT_FALSE(chooseFromMenu(w, "元に戻す(&U)")) << "nothing more to take back";
        EXPECT_EQ(box.text(), first);
    }

    // The text the box held before the first edit.
    std::string first_;
};

TEST_P(BoxUndo, TypedPastedAndDeletedTextTakenBackAndPutBack) {
    const BoxCase& c = GetParam();
    c.bringUp(program);
    if (!c.openDialog) {
        plat::TextBox& box = c.box(program);
        box.setFocus();
        view.sync();
        exercise(c);
        return;
    }
    bool opened = false;
    svc.modalScripts.push_back([&](plat::Form& dialog) {
        opened = true;
        view.sync();
        auto& keyDialog = static_cast<ShearKeyDialog&>(dialog);
        // It opens at its first stop, the height, selected whole; the engineer goes on to
        // the position.
        EXPECT_TRUE(keyDialog.txt1.hasFocus());
        EXPECT_EQ(edit(keyDialog.txt1)->selectedText().toStdString(), keyDialog.txt1.text());
        c.box(program).setFocus();
        view.sync();
        exercise(c);
        keyDialog.cmd2.press();
    });
    c.openDialog(program);
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxUndo, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

class SoilListUndo : public ::testing::Test, protected WallOnScreen {};

// The backfill's soil list: a soil typed and one pasted over it are taken back and put back
// by the keys and the edit menu, the list's text following each step as it follows typing
// (which makes nothing stale); a soil the program writes starts the history afresh.
TEST_F(SoilListUndo, TypedAndPastedSoilTakenBackAndPutBack) {
    backToConditions(program);
    Form3& conditions = program.form<Form3>();
    conditions.cbo1.setFocus();
    view.sync();
    auto* combo = qobject_cast<QComboBox*>(view.widgetOf(conditions.cbo1));
    ASSERT_TRUE(combo && combo->lineEdit());
    QLineEdit* w = combo->lineEdit();
    standStability(program);
    const std::string first = conditions.cbo1.text();
    ASSERT_FALSE(first.empty());
    auto expectStep = [&](const std::string& text, const char* step) {
        EXPECT_EQ(conditions.cbo1.text(), text) << step;
        EXPECT_EQ(w->text().toStdString(), text) << step;
        EXPECT_TRUE(program.hasResult()) << step << ": a soil's words make nothing stale";
    };

    key(w, Qt::Key_A, Qt::ControlModifier);
    typeWords(w, "礫質土");
    expectStep("礫質土", "typed");
    key(w, Qt::Key_Z, Qt::ControlModifier);
    expectStep(first, "Ctrl+Z");
    key(w, Qt::Key_Y, Qt::ControlModifier);
    expectStep("礫質土", "Ctrl+Y");
    EXPECT_TRUE(chooseFromMenu(w, "元に戻す(&U)"));
    expectStep(first, "元に戻す");
    EXPECT_TRUE(chooseFromMenu(w, "やり直し(&R)"));
    expectStep("礫質土", "やり直し");
    EXPECT_FALSE(chooseFromMenu(w, "やり直し(&R)")) << "nothing more to put back";
    key(w, Qt::Key_Z, Qt::ControlModifier);
    key(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectStep("礫質土", "Ctrl+Shift+Z");

    QApplication::clipboard()->setText(QString::fromUtf8("粘性土"));
    key(w, Qt::Key_A, Qt::ControlModifier);
    key(w, Qt::Key_V, Qt::ControlModifier);
    expectStep("粘性土", "pasted");
    key(w, Qt::Key_Z, Qt::ControlModifier);
    expectStep("礫質土", "paste taken back");

    conditions.cbo1.setText("砂質土");
    view.sync();
    EXPECT_EQ(w->text().toStdString(), "砂質土");
    EXPECT_FALSE(chooseFromMenu(w, "元に戻す(&U)")) << "a soil the program writes starts afresh";
    key(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(conditions.cbo1.text(), "砂質土");
}

}  // namespace
