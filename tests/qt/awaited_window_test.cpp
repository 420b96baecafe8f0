// A test that awaits a window which does not come fails within seconds, naming it, and the
// windows that came in its place are left, so that the command returns and nothing hangs.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMessageBox>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/about_box.h"
#include "app/forms.h"
#include "app/main_window.h"
#include "platform/qt/qt_services.h"
#include "qt/awaited_window.h"
#include "qt/desktop_program.h"
#include "qt/keyboard_checks.h"
#include "report/current_results.h"
#include "report/print_range_dialog.h"

namespace {

using namespace std::chrono_literals;

// A fresh program on screen, its dialogs and message boxes shown for real.
class AwaitedWindow : public ::testing::Test, protected DesktopProgram {
protected:
    AwaitedWindow() {
        qt.setView(&view);
        program.setServices(qt);
        view.sync();
        view.mainWindow()->activateWindow();
        keyboard::settle();
        took.start();
    }
    ~AwaitedWindow() override { program.setServices(svc); }

    QWidget* dialogNamed(const char* name) {
        plat::Form* f = program.find(name);
        return f ? view.windowOf(*f) : nullptr;
    }
    // Awaits the print-range dialog while `command` runs.
    void awaitThePrintRange(const std::function<void()>& command) {
        const awaited::Window range("the dialog Form15", [this] { return dialogNamed(Form15::kName); },
                                    awaited::Until::WithTheKeyboard, leave, &view);
        view.dispatch(command);
    }
    // Back on the main window, no window left open over it.
    void expectLeft() {
        keyboard::settle();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(program.modalStack().empty());
    }
    // What a window awaited here that did come is left with, so that it holds nothing.
    std::function<void(QWidget&)> leave = [this](QWidget&) { awaited::leaveInFront(&view); };
    std::chrono::milliseconds elapsed() const { return std::chrono::milliseconds(took.elapsed()); }

    plat::qt::QtServices qt;
    QElapsedTimer took;
};

// 印刷 without a stability result says so in a message box instead of opening the print
// range, which the test awaits: after the deadline the wait fails, naming the dialog and
// what came instead, and leaves the message, so that 印刷 returns.
TEST_F(AwaitedWindow, ADialogInWhosePlaceAMessageComesFailsWithinSecondsNamingIt) {
    EXPECT_NONFATAL_FAILURE(awaitThePrintRange([this] { program.form<MDIForm1>().Men_FPrn_Click(); }),
                            std::string("the dialog Form15 did not come within 5000 ms; a message box \"") +
                                report::kStabilityMissingMessage + "\" was in front");
    EXPECT_GE(elapsed(), awaited::kDeadline);
    EXPECT_LT(elapsed(), awaited::kDeadline + 3s);
    EXPECT_EQ(program.find(Form15::kName), nullptr);
    expectLeft();
}

// A command that opens nothing returns at once: the wait fails as it ends.
TEST_F(AwaitedWindow, ADialogThatNeverOpensFailsAsTheWaitEnds) {
    EXPECT_NONFATAL_FAILURE(awaitThePrintRange([] {}), "the dialog Form15 did not come");
    EXPECT_LT(elapsed(), 3s);
    expectLeft();
}

// A dialog of the program in the place of the window awaited is unloaded, as its close box
// would: the About box where a message box was awaited.
TEST_F(AwaitedWindow, ADialogOfTheProgramInItsPlaceIsLeft) {
    auto awaitAMessage = [this] {
        const awaited::Window message(
            "a message box", [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
            awaited::Until::Shown, leave, &view, 500ms);
        view.dispatch([this] { program.form<MDIForm1>().Men_FVer_Click(); });
    };
    EXPECT_NONFATAL_FAILURE(awaitAMessage(),
                            "a message box did not come within 500 ms; the dialog Form13 was in front");
    EXPECT_LT(elapsed(), 3s);
    EXPECT_EQ(program.find(Form13::kName), nullptr);
    expectLeft();
}

// A window that is shown while a dialog in front of it keeps the keyboard, where the test
// would press its keys, is named as such, and the dialog is left.
TEST_F(AwaitedWindow, AWindowThatNeverGetsTheKeyboardFailsNamingIt) {
    QWidget behind;
    behind.show();
    view.mainWindow()->activateWindow();
    keyboard::settle();
    QDialog inFront(view.mainWindow());
    inFront.setWindowTitle(QStringLiteral("in front"));
    auto awaitTheKeyboard = [&] {
        const awaited::Window keys("the window behind", [&behind] { return &behind; },
                                   awaited::Until::WithTheKeyboard, leave, nullptr, 500ms);
        inFront.exec();
    };
    EXPECT_NONFATAL_FAILURE(awaitTheKeyboard(),
                            "the window behind came but did not get the keyboard within 500 ms; QDialog \"in front\" "
                            "was in front");
    EXPECT_LT(elapsed(), 3s);
    EXPECT_FALSE(inFront.isVisible());
    behind.hide();
    expectLeft();
}

}  // namespace
