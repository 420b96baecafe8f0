// The main window on the offscreen platform: caption, menus, toolbar, child screens,
// the About box and the two ways to end the program.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/forms.h"
#include "app/about_box.h"
#include "app/main_window.h"
#include "common/numbers.h"
#include "common/program.h"
#include "conditions/conditions_screen.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "platform/qt/desktop_view.h"
#include "qt/desktop_program.h"
#include "support/scripted_services.h"

namespace {

// Test fixture over the shown main window. Each test drives Qt objects directly (triggering
// actions, sending events) and checks both the Qt widgets and the program's forms.
class MainWindowView : public ::testing::Test, protected DesktopProgram {
protected:
    MainWindowView() {
        // Counts how often the view reports that the program has ended, so the close tests can
        // check it happens exactly once.
        view.setOnEnded([this] { ++endCalls; });
        // Brings the Qt widgets in line with the forms before any test inspects menus, toolbar or
        // windows.
        view.sync();
    }

    // Matches the menu bar text exactly, "&" accelerator included. Returns null both when no item
    // has that title and when the item is a bare command with no menu, such as "参考(&S)".
    QMenu* menuNamed(const QString& title) {
        for (QAction* a : view.mainWindow()->menuBar()->actions())
            if (a->text() == title) return a->menu();
        return nullptr;
    }
    // Takes a non-null menu and returns the first action whose text matches exactly, or null.
    QAction* actionNamed(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    // Copies the toolbar's actions in order each time it is called, so indices match the buttons'
    // places on the toolbar.
    std::vector<QAction*> toolButtons() {
        auto list = view.toolbar()->actions();
        return std::vector<QAction*>(list.begin(), list.end());
    }
    // The action of the named button: the actions stand in the toolbar's order.
    QAction* toolButton(ToolbarButton which) { return toolButtons().at(static_cast<int>(which) - 1); }

    // Incremented only by the ended callback set in the constructor.
    int endCalls = 0;
};

// Expected menu bar texts, compared with the Qt action texts as they stand, half-width katakana
// and accelerators included.
const char* const kTopMenus[] = {"ﾌｧｲﾙ(&F)", "参考(&S)", "ﾍﾙﾌﾟ(&H)"};
// Expected File menu, in order: "-" marks a separator. The tests below index it: 0 new, 5 save as,
// 7 preview, 10 exit.
const char* const kFileItems[] = {"新規作成(&N)", "開く(&O)", "閉じる(&C)", "-", "上書き保存(&V)", "名前を付けて保存(&A)", "-", "印刷イメージ(&I)", "印刷(&P)", "-", "終了(&X)"};
const char* const kVersionItem = "ﾊﾞｰｼﾞｮﾝ情報(&A)";

// At start only New and Open are enabled. Save, Preview and Print stay disabled until there is
// something to save or print.
TEST_F(MainWindowView, StartsWithCaptionMenusAndToolbar) {
    QMainWindow* w = view.mainWindow();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "ミラノス");

    auto top = w->menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    // Checks the three top-level texts in order against kTopMenus.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(top[i]->text().toStdString(), kTopMenus[i]);
    // "参考(&S)" is a command of the menu bar itself, the others open menus.
    EXPECT_NE(top[0]->menu(), nullptr);
    EXPECT_EQ(top[1]->menu(), nullptr);
    ASSERT_NE(top[2]->menu(), nullptr);
    EXPECT_EQ(top[2]->menu()->actions().at(0)->text().toStdString(), kVersionItem);

    auto items = top[0]->menu()->actions();
    ASSERT_EQ(items.size(), 11);
    for (int i = 0; i < 11; ++i) {
        if (std::string(kFileItems[i]) == "-")
            EXPECT_TRUE(items[i]->isSeparator()) << i;
        else
            EXPECT_EQ(items[i]->text().toStdString(), kFileItems[i]);
    }

    // Five buttons plus one separator.
    ASSERT_EQ(toolButtons().size(), 6u);
    EXPECT_TRUE(view.toolbar()->isVisible());
    EXPECT_TRUE(toolButton(ToolbarButton::Separator)->isSeparator());
    const struct {
        ToolbarButton which;
        bool enabled;
        const char* tooltip;
    } buttons[] = {{ToolbarButton::New, true, "[ファイル]-[新規作成]"},
                   {ToolbarButton::Open, true, "[ファイル]-[開く]"},
                   {ToolbarButton::Save, false, "[ファイル]-[上書き保存]"},
                   {ToolbarButton::Preview, false, "[ファイル]-[印刷ｲﾒｰｼﾞ]"},
                   {ToolbarButton::Print, false, "[ファイル]-[印刷]"}};
    for (const auto& b : buttons) {
        QAction* action = toolButton(b.which);
        EXPECT_EQ(action->isEnabled(), b.enabled) << "button " << static_cast<int>(b.which);
        EXPECT_EQ(action->toolTip().toStdString(), b.tooltip);
        EXPECT_FALSE(action->icon().isNull());
    }
}

// Emitting aboutToShow directly runs the menu's enabling rule without opening a popup. Before it
// runs, the items keep their enabled state from construction.
TEST_F(MainWindowView, OpeningTheFileMenuRunsItsRuleBeforeItemsShow) {
    QMenu* file = menuNamed(QString::fromUtf8(kTopMenus[0]));
    ASSERT_NE(file, nullptr);
    QAction* saveAs = actionNamed(file, QString::fromUtf8(kFileItems[5]));
    QAction* preview = actionNamed(file, QString::fromUtf8(kFileItems[7]));
    ASSERT_TRUE(saveAs && preview);
    EXPECT_TRUE(saveAs->isEnabled());  // nothing computed yet, but the rule has not run
    emit file->aboutToShow();
    EXPECT_FALSE(saveAs->isEnabled());
    EXPECT_FALSE(preview->isEnabled());
    EXPECT_TRUE(actionNamed(file, QString::fromUtf8(kFileItems[0]))->isEnabled());
}

TEST_F(MainWindowView, NewShowsTheConditionsScreenTopLeftAndDisabledButtonsDeliverNothing) {
    toolButton(ToolbarButton::Save)->trigger();  // disabled: no click
    // No Form3 loaded proves the disabled Save button ran no command.
    EXPECT_EQ(program.find("Form3"), nullptr);
    toolButton(ToolbarButton::New)->trigger();
    auto* form3 = static_cast<Form3*>(program.find("Form3"));
    ASSERT_NE(form3, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(view.windowOf(*form3));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(view.mdiArea()->activeSubWindow(), sub);
    // Form sizes are in twips, 15 to a pixel. For example, a form 9000 twips wide gives a
    // subwindow 600 pixels wide.
    EXPECT_EQ(sub->size(), QSize(form3->width() / 15, form3->height() / 15));
    // New leaves the focus on the first box of the conditions screen.
    EXPECT_TRUE(form3->txt1.hasFocus());

    // A second New replaces the screen; the old window goes with the old form.
    QPointer<QWidget> old = sub;
    svc.answers.push_back(plat::MsgResult::OK);  // the open project goes
    toolButton(ToolbarButton::New)->trigger();
    // The old subwindow is only scheduled for deletion, so posted deferred deletes must be
    // delivered before the QPointer can read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    auto* fresh = static_cast<Form3*>(program.find("Form3"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(view.mdiArea()->activeSubWindow(), view.windowOf(*fresh));
    // The MDI area holds exactly one subwindow per loaded MDI child form; a leftover window from
    // the replaced form would break this count.
    int children = 0;
    for (plat::Form* f : program.loadedForms()) children += f->kind() == plat::FormKind::MdiChild;
    EXPECT_EQ(view.mdiArea()->subWindowList().size(), children);
}

// The bar's second item is a bare command. Triggering it hides the toolbar, disables itself and
// the File menu, and leaves the active child screen shown.
TEST_F(MainWindowView, ReferenceMenuHidesTheToolbarAndDisablesTheMenus) {
    QAction* reference = view.mainWindow()->menuBar()->actions().at(1);
    reference->trigger();
    EXPECT_FALSE(view.toolbar()->isVisible());
    EXPECT_FALSE(reference->isEnabled());
    EXPECT_FALSE(view.mainWindow()->menuBar()->actions().at(0)->isEnabled());
    ASSERT_NE(program.activeChild(), nullptr);
    EXPECT_TRUE(view.windowOf(*program.activeChild())->isVisible());
}

TEST_F(MainWindowView, AboutBoxIsAFixedDialogWithTheProductCaption) {
    auto& about = program.form<Form13>();
    // The test looks at the dialog while it is open, which a modal loop would not allow.
    about.show();  // shown without its modal loop, so the test can look at it
    view.sync();
    auto* dlg = qobject_cast<QDialog*>(view.windowOf(about));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle().toStdString(), "ミラノス");
    // Equal minimum and maximum sizes mean the box cannot be resized.
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
    EXPECT_FALSE(dlg->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // Its "ＯＫ" unloads it; the window goes away with it.
    QPointer<QWidget> window = dlg;
    about.cmd1.press();
    view.sync();
    // As above, the window only goes once deferred deletes are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.find("Form13"), nullptr);
    EXPECT_TRUE(window.isNull());
}

// Scripted answers are used in order. The first close is answered No and refused; the second is
// answered Yes and ends the program.
TEST_F(MainWindowView, CloseBoxAsksOnceAndEndsTheProgram) {
    svc.answers.push_back(plat::MsgResult::No);
    QCloseEvent refuse;
    QApplication::sendEvent(view.mainWindow(), &refuse);
    EXPECT_FALSE(program.ended());
    EXPECT_TRUE(view.mainWindow()->isVisible());
    ASSERT_EQ(svc.messages.size(), 1u);
    // The close-box question has an empty title, unlike the Exit command's "確認".
    EXPECT_EQ(svc.messages[0].title, "");

    svc.answers.push_back(plat::MsgResult::Yes);
    QCloseEvent accept;
    QApplication::sendEvent(view.mainWindow(), &accept);
    EXPECT_TRUE(program.ended());
    // Each close asked once: two closes, two messages, and one end notification.
    EXPECT_EQ(svc.messages.size(), 2u);
    EXPECT_EQ(endCalls, 1);
    // Ending the program hides the main window.
    EXPECT_FALSE(view.mainWindow()->isVisible());
}

// Exit asks only its own "確認" question. The close that ending causes asks nothing more.
TEST_F(MainWindowView, ExitFromTheMenuAsksOnlyItsOwnQuestion) {
    QMenu* file = menuNamed(QString::fromUtf8(kTopMenus[0]));
    svc.answers.push_back(plat::MsgResult::Yes);
    actionNamed(file, QString::fromUtf8(kFileItems[10]))->trigger();
    EXPECT_TRUE(program.ended());
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].title, "確認");
    EXPECT_EQ(endCalls, 1);
    // Anything after the end asks nothing.
    QCloseEvent again;
    // A close event after the end adds no message.
    QApplication::sendEvent(view.mainWindow(), &again);
    EXPECT_EQ(svc.messages.size(), 1u);
}

}  // namespace

namespace {

// Reports whether the control's widget accepts input-method text. A control with no widget records
// a test failure and reads as off.
bool inputMethodOn(plat::qt::DesktopView& view, plat::Control& box) {
    QWidget* w = view.widgetOf(box);
    EXPECT_NE(w, nullptr) << box.name();
    return w && w->testAttribute(Qt::WA_InputMethodEnabled);
}

// Numbers arrive as half-width digits: every numeric box of the screens has the input
// method off; the site name, the section number and the wall mark keep theirs.
TEST_F(MainWindowView, NumericBoxesOfTheScreensTakeNoInputMethodText) {
    program.form<MDIForm1>().FileNew();
    Form3& conditions = program.form<Form3>();
    view.sync();
    EXPECT_TRUE(inputMethodOn(view, conditions.txt1));
    for (plat::TextBox* box : {&conditions.txt2, &conditions.txt5, &conditions.txt8, &conditions.txt9,
                               &conditions.txt14, &conditions.txt15}) {
        EXPECT_FALSE(inputMethodOn(view, *box)) << box->name();
        // Besides the input method being off, the box hints a preference for Latin input.
        EXPECT_TRUE(view.widgetOf(*box)->inputMethodHints() & Qt::ImhPreferLatin) << box->name();
    }
    Form4& dimensions = program.form<Form4>();
    dimensions.show();
    view.sync();
    EXPECT_TRUE(inputMethodOn(view, dimensions.txt1));
    EXPECT_TRUE(inputMethodOn(view, dimensions.txt2));
    // Every text box on the dimension screen except txt1 and txt2 must have the input method off;
    // controls of other kinds are skipped.
    for (plat::Control* c : dimensions.controls()) {
        if (c->kind() != plat::ControlKind::TextBox || c == &dimensions.txt1 || c == &dimensions.txt2) continue;
        EXPECT_FALSE(inputMethodOn(view, *c)) << c->name();
    }
    Form7& sections = program.form<Form7>();
    sections.show();
    view.sync();
    for (plat::TextBox* box : {&sections.txt1, &sections.txt5, &sections.txt_ka})
        EXPECT_FALSE(inputMethodOn(view, *box)) << box->name();
}

// A full-width number pasted or typed into a box turns half-width in the box and on
// screen as it arrives, and is read as that number.
TEST_F(MainWindowView, AFullWidthNumberPastedIntoABoxReadsAsItsHalfWidthNumber) {
    program.form<MDIForm1>().FileNew();
    Form3& conditions = program.form<Form3>();
    view.sync();
    auto* edit = qobject_cast<QLineEdit*>(view.widgetOf(conditions.txt2));
    ASSERT_NE(edit, nullptr);
    // The clipboard holds a full-width "2.5".
    QApplication::clipboard()->setText(QString::fromUtf8("２．５"));
    edit->setFocus();
    // QLineEdit takes Ctrl+V as its paste shortcut, so this event pastes the clipboard into the
    // box.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QApplication::sendEvent(edit, &paste);
    view.sync();
    EXPECT_EQ(conditions.txt2.text(), "2.5");
    EXPECT_EQ(edit->text(), QString("2.5"));
    // After conversion, the box's text parses as the plain number.
    EXPECT_EQ(num::parse(conditions.txt2.text()), 2.5);
    // A keyboard that sends the full-width characters themselves.
    edit->selectAll();
    for (QChar c : QString::fromUtf8("－１０")) {
        // Key code 0 with only text, so each full-width character is converted as it arrives on
        // its own.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &key);
    }
    view.sync();
    EXPECT_EQ(conditions.txt2.text(), "-10");
    EXPECT_EQ(edit->text(), QString("-10"));
    EXPECT_EQ(num::parse(conditions.txt2.text()), -10.0);
}

// A dialog of Qt's own (the printer dialog after the print range, a message box) gives the
// keyboard back to the program when it closes, even where no window manager would: the
// next keys of the user reach the screen they are on.
TEST_F(MainWindowView, AClosedDialogOfQtsOwnGivesTheKeyboardBack) {
    // Builds the case by hand: the main window active, a bare QDialog shown and activated over it,
    // then hidden.
    program.form<MDIForm1>().FileNew();
    view.sync();
    QMainWindow* main = view.mainWindow();
    main->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main);
    QDialog dialog(main);
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    dialog.hide();
    // Several rounds of events are needed before the keyboard returns to the main window.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), main);
    // The focus goes back to the box that New put it on, so the next key reaches that screen.
    EXPECT_EQ(QApplication::focusWidget(), view.widgetOf(program.form<Form3>().txt1));
}

}  // namespace
