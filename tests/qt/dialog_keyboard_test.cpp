// Every dialog, the program's or Qt's own, closed by each of its ways gives the keyboard
// back to the window it was opened from, with the focus where the program put it: real
// dialogs in real modal loops, closed by real clicks and keys on the offscreen platform,
// which, like a display without a window manager, hands the keyboard to no window by itself
// when one closes. Then Tab, Alt+F and an arrow key act there.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/about_box.h"
#include "app/forms.h"
#include "app/main_window.h"
#include "conditions/note_window.h"
#include "platform/qt/desktop_view.h"
#include "platform/qt/qt_services.h"
#include "qt/awaited_window.h"
#include "qt/desktop_program.h"
#include "qt/keyboard_checks.h"
#include "report/print_range_dialog.h"
#include "section/cover_dialog.h"
#include "section/section_screen.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "stability/shear_key_dialogs.h"
#include "support/fixture_walls.h"

namespace {

enum class Way { Ok, Cancel, Esc, CloseBox };

const char* wayName(Way way) {
    switch (way) {
        case Way::Ok: return "ＯＫ";
        case Way::Cancel: return "キャンセル";
        case Way::Esc: return "Esc";
        case Way::CloseBox: return "close box";
    }
    return "";
}

// The wall with heel, toe and key, every result current, on the section screen; the
// dialogs then shown for real: the program's in Qt's modal loop, Qt's own as Qt shows them.
class DialogKeyboard : public ::testing::Test, protected DesktopProgram {
protected:
    DialogKeyboard() {
        fixture::enterWall(program, fixture::Wall::HeelToeKey);
        qt.setView(&view);
        program.setServices(qt);
        view.sync();
        view.mainWindow()->activateWindow();
        settle();
    }
    ~DialogKeyboard() override { program.setServices(svc); }

    static void settle() { keyboard::settle(); }
    QWidget* dialogNamed(const char* name) {
        plat::Form* f = program.find(name);
        return f ? view.windowOf(*f) : nullptr;
    }
    // Runs `act` once, inside the modal loop of the window `find` gives, as soon as that
    // window has the keyboard; one that has not by the deadline fails the test, named.
    awaited::Window whenItHasTheKeyboard(std::string name, std::function<QWidget*()> find,
                                         std::function<void(QWidget&)> act) {
        return awaited::Window(std::move(name), std::move(find), awaited::Until::WithTheKeyboard, std::move(act),
                               &view);
    }
    awaited::Window whenItHasTheKeyboard(const char* dialog, std::function<void(QWidget&)> act) {
        return whenItHasTheKeyboard(std::string("the dialog ") + dialog,
                                    [this, dialog] { return dialogNamed(dialog); }, std::move(act));
    }
    // A command of the program, as a click or a key runs it.
    void run(const std::function<void()>& command) {
        view.dispatch(command);
        settle();
    }
    // Closes a dialog of the program by the given way.
    void close(QWidget& window, plat::CommandButton* ok, plat::CommandButton* cancel, Way way) {
        switch (way) {
            case Way::Ok: QTest::mouseClick(view.widgetOf(*ok), Qt::LeftButton); break;
            case Way::Cancel: QTest::mouseClick(view.widgetOf(*cancel), Qt::LeftButton); break;
            case Way::Esc: QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape); break;
            case Way::CloseBox: window.close(); break;
        }
    }
    // Closes a dialog of Qt's own by the given way; `ok` is its accepting button.
    static void closeQt(QDialog& dialog, QAbstractButton* ok, QAbstractButton* cancel, Way way) {
        switch (way) {
            case Way::Ok: QTest::mouseClick(ok, Qt::LeftButton); break;
            case Way::Cancel: QTest::mouseClick(cancel, Qt::LeftButton); break;
            case Way::Esc: QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape); break;
            case Way::CloseBox: dialog.close(); break;
        }
    }

    // Alt+F opens the File menu of the main window, Esc closes it.
    void expectFileMenuByKey(const std::string& where) {
        SCOPED_TRACE(where);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F, Qt::AltModifier);
        settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "Alt+F";
        EXPECT_EQ(menu, view.mainWindow()->menuBar()->actions().front()->menu());
        QTest::keyClick(menu, Qt::Key_Escape);
        settle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    void expectBackOnScreen(const std::string& where) {
        plat::Form* screen = program.activeChild();
        ASSERT_NE(screen, nullptr);
        keyboard::expectKeysAct(view, view.mainWindow(), *screen, where);
        expectFileMenuByKey(where);
    }

    plat::qt::QtServices qt;
};

constexpr Way kWays[] = {Way::Ok, Way::Cancel, Way::Esc, Way::CloseBox};

// The dialogs of the program that the sections and dimensions open, each by a click on its
// button: the rebar covers (変更), the check methods (安定性の検討方法), the key (突起の計算),
// the note on the back surcharge.
// Closed, the focus is where the program puts it: "安定性の検討" after the check methods'
// and the key's ＯＫ, else the button that opened the dialog.
TEST_F(DialogKeyboard, EachDialogOfTheProgramClosedEachWay) {
    struct Opened {
        const char* name;
        std::function<plat::CommandButton&(Program&)> opener;
        std::function<plat::CommandButton*(plat::Form&)> ok, cancel;
        const char* afterOk;  // the control in focus after ＯＫ; the opener when none
    };
    const Opened dialogs[] = {
        {Form22::kName, [](Program& p) -> plat::CommandButton& { return p.form<Form7>().cmd6; },
         [](plat::Form& f) { return &static_cast<Form22&>(f).cmd1; },
         [](plat::Form& f) { return &static_cast<Form22&>(f).cmd2; }, nullptr},
        {Form14::kName, [](Program& p) -> plat::CommandButton& { return p.form<Form4>().cmd4; },
         [](plat::Form& f) { return &static_cast<Form14&>(f).cmd1; },
         [](plat::Form& f) { return &static_cast<Form14&>(f).cmd2; }, "cmd3"},
        {Form19::kName, [](Program& p) -> plat::CommandButton& { return p.form<Form4>().cmd5; },
         [](plat::Form& f) { return &static_cast<Form19&>(f).cmd1; },
         [](plat::Form& f) { return &static_cast<Form19&>(f).cmd2; }, "cmd3"},
        {Form27::kName, [](Program& p) -> plat::CommandButton& { return p.form<Form4>().cmd6; },
         [](plat::Form& f) { return &static_cast<Form27&>(f).cmd1; }, nullptr, nullptr},
    };
    for (const Opened& d : dialogs) {
        for (Way way : kWays) {
            if (way == Way::Cancel && !d.cancel) continue;  // a note has only its 閉じる
            const std::string where = std::string(d.name) + " by " + wayName(way);
            // The covers from the section screen; the others from the dimension screen.
            if (d.name != std::string(Form22::kName) && program.activeChild() != &program.form<Form4>())
                run([this] { program.form<Form7>().cmd3.press(); });
            const awaited::Window dialog = whenItHasTheKeyboard(d.name, [this, &d, way](QWidget& window) {
                plat::Form& f = *program.find(d.name);
                close(window, d.ok(f), d.cancel ? d.cancel(f) : nullptr, way);
            });
            plat::CommandButton& opener = d.opener(program);
            QTest::mouseClick(view.widgetOf(opener), Qt::LeftButton);
            settle();
            ASSERT_FALSE(program.find(d.name) && program.find(d.name)->visible()) << where;
            ASSERT_NE(program.activeChild()->activeControl(), nullptr) << where;
            EXPECT_EQ(program.activeChild()->activeControl()->name(),
                      way == Way::Ok && d.afterOk ? d.afterOk : opener.name())
                << where;
            expectBackOnScreen(where);
            if (HasFatalFailure()) return;
        }
    }
}

// The print-range dialog closed each way; its ＯＫ leads on to the printer dialog, closed
// each way in turn (印刷 prints into a PDF file).
TEST_F(DialogKeyboard, ThePrintRangeAndThePrinterDialogClosedEachWay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qt.printer().setOutputFormat(QPrinter::PdfFormat);
    auto closeRange = [this](Way way) {
        return whenItHasTheKeyboard(Form15::kName, [this, way](QWidget& window) {
            auto& range = static_cast<Form15&>(*program.find(Form15::kName));
            if (way == Way::Ok) view.dispatch([&range] { range.opt2.userClick(); });
            close(window, &range.cmd1, &range.cmd2, way);
        });
    };
    for (Way way : {Way::Cancel, Way::Esc, Way::CloseBox}) {
        const awaited::Window range = closeRange(way);
        run([this] { program.form<MDIForm1>().Men_FPrn_Click(); });
        expectBackOnScreen(std::string("print range by ") + wayName(way));
    }
    for (Way way : kWays) {
        const QString pdf = dir.filePath(QString::fromUtf8(wayName(way)) + QStringLiteral(".pdf"));
        qt.printer().setOutputFileName(pdf);
        const awaited::Window range = closeRange(Way::Ok);
        const awaited::Window printer = whenItHasTheKeyboard(
            "the printer dialog", [] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); },
            [way](QWidget& w) {
                auto& dialog = static_cast<QPrintDialog&>(w);
                auto* buttons = dialog.findChild<QDialogButtonBox*>();
                ASSERT_NE(buttons, nullptr);
                closeQt(dialog, buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel), way);
            });
        run([this] { program.form<MDIForm1>().Men_FPrn_Click(); });
        EXPECT_EQ(QFileInfo::exists(pdf), way == Way::Ok) << wayName(way);
        expectBackOnScreen(std::string("printer dialog by ") + wayName(way));
    }
}

// The About box from the Help menu, closed by its ＯＫ, Esc and its close box.
TEST_F(DialogKeyboard, TheAboutBoxClosedEachWay) {
    for (Way way : {Way::Ok, Way::Esc, Way::CloseBox}) {
        const awaited::Window about = whenItHasTheKeyboard(Form13::kName, [this, way](QWidget& window) {
            close(window, &static_cast<Form13&>(*program.find(Form13::kName)).cmd1, nullptr, way);
        });
        run([this] { program.form<MDIForm1>().Men_FVer_Click(); });
        EXPECT_EQ(program.find(Form13::kName), nullptr);
        expectBackOnScreen(std::string("About box by ") + wayName(way));
    }
}

// The file dialog of 開く, left without a file each way.
TEST_F(DialogKeyboard, TheFileDialogLeftEachWay) {
    for (Way way : {Way::Cancel, Way::Esc, Way::CloseBox}) {
        const awaited::Window file = whenItHasTheKeyboard(
            "the file dialog", [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
            [way](QWidget& w) {
                auto& dialog = static_cast<QFileDialog&>(w);
                auto* buttons = dialog.findChild<QDialogButtonBox*>();
                ASSERT_NE(buttons, nullptr);
                closeQt(dialog, nullptr, buttons->button(QDialogButtonBox::Cancel), way);
            });
        run([this] { program.form<MDIForm1>().FileOpen(); });
        expectBackOnScreen(std::string("file dialog by ") + wayName(way));
    }
}

// A message box over a dialog gives the keyboard back to that dialog, not to the main
// window: ＯＫ of the print range with no range chosen, answered by Enter or Esc.
TEST_F(DialogKeyboard, AMessageBoxOverADialogGivesTheKeyboardBackToIt) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        const awaited::Window range = whenItHasTheKeyboard(Form15::kName, [this, key](QWidget& window) {
            auto& range = static_cast<Form15&>(*program.find(Form15::kName));
            const awaited::Window message = whenItHasTheKeyboard(
                "the message box", [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                [key](QWidget&) { QTest::keyClick(QGuiApplication::focusWindow(), key); });
            QTest::mouseClick(view.widgetOf(range.cmd1), Qt::LeftButton);
            settle();
            keyboard::expectKeysAct(view, &window, range, key == Qt::Key_Return ? "message closed by Enter" : "message closed by Esc");
            close(window, &range.cmd1, &range.cmd2, Way::Cancel);
        });
        run([this] { program.form<MDIForm1>().Men_FPrn_Click(); });
        EXPECT_EQ(program.find(Form15::kName), nullptr);
        expectBackOnScreen("print range cancelled after the message");
    }
}

}  // namespace
