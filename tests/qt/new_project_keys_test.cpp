// Alt+F, Esc, Enter, Enter with a wall open, by real keys on the offscreen platform, which
// like a display without a window manager leaves the menu bar holding the keyboard after
// the Esc: the first Enter opens the File menu on 新規作成, the second runs it. New asks
// first; its question has キャンセル as the default button, so Enter on it keeps the wall.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/main_window.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "platform/qt/desktop_view.h"
#include "platform/qt/qt_services.h"
#include "qt/desktop_program.h"
#include "qt/keyboard_checks.h"
#include "stability/dimension_screen.h"
#include "support/program_snapshot.h"

namespace {

// Runs `act` once on the message box as soon as it has the keyboard; the timer goes with
// `owner` where no box came.
void onTheQuestion(QObject* owner, std::function<void(QMessageBox&)> act) {
    auto* timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || QGuiApplication::focusWindow() != box->windowHandle()) return;
        timer->stop();
        timer->deleteLater();
        act(*box);
    });
    timer->start();
}

class NewProjectKeys : public ::testing::Test, protected DesktopProgram {
protected:
    NewProjectKeys() {
        snapshot::openThroughMenu(program, svc, std::string(MIRANOSU_FIXTURES) + "/walls/C05.ywd");
        onTheDimensions();
        qt.setView(&view);
        program.setServices(qt);
        view.sync();
        view.mainWindow()->activateWindow();
        keyboard::settle();
    }
    ~NewProjectKeys() override { program.setServices(svc); }

    // The dimension screen, where the wall is worked on.
    void onTheDimensions() {
        program.form<Form3>().cmd3.press();
        program.form<Form23>().cmd1.press();
    }

    // Alt+F, Esc, Enter, Enter; the question answered by `answer` once it shows.
    void altFEscEnterEnter(std::function<void(QMessageBox&)> answer) {
        ASSERT_NE(QGuiApplication::focusWindow(), nullptr) << "the main window has the keyboard";
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F, Qt::AltModifier);
        keyboard::settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "Alt+F";
        QTest::keyClick(menu, Qt::Key_Escape);
        keyboard::settle();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "Esc";
        // The menu bar keeps the keyboard.
        ASSERT_EQ(QApplication::focusWidget(), view.mainWindow()->menuBar()) << "the keyboard after Esc";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        keyboard::settle();
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the first Enter opens the File menu";
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->text().toStdString(), "新規作成(&N)");
        asked = false;
        onTheQuestion(view.mainWindow(), [this, answer](QMessageBox& box) {
            asked = true;
            EXPECT_EQ(box.text().toStdString(), "新規作成してもよろしいですか？");
            EXPECT_EQ(box.windowTitle().toStdString(), "確認");
            ASSERT_NE(box.defaultButton(), nullptr);
            EXPECT_EQ(box.defaultButton()->text().toStdString(), "キャンセル");
            answer(box);
        });
        QTest::keyClick(menu, Qt::Key_Return);
        keyboard::settle();
        EXPECT_TRUE(asked) << "New asks";
    }

    plat::qt::QtServices qt;
    bool asked = false;
};

TEST_F(NewProjectKeys, EnterOnTheQuestionKeepsTheWallAndOkStartsANewOne) {
    const std::vector<std::string> wall = snapshot::contents(program);
    const float sigmaMax = program.sigmaMax;
    Form4* dimensions = &program.form<Form4>();
    ASSERT_NE(sigmaMax, 0.0f);

    altFEscEnterEnter([](QMessageBox&) { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return); });
    ASSERT_EQ(program.find(Form4::kName), dimensions) << "the wall's screen stays";
    EXPECT_EQ(program.activeChild(), dimensions) << "the wall's screen is where it was";
    EXPECT_EQ(program.sigmaMax, sigmaMax);
    EXPECT_EQ(snapshot::differences(snapshot::contents(program), wall, "before"), std::vector<std::string>{});
    keyboard::expectKeysAct(view, view.mainWindow(), *dimensions, "after the question");
    if (HasFatalFailure()) return;

    altFEscEnterEnter([](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == QStringLiteral("OK")) QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_FALSE(program.hasResult());
    EXPECT_EQ(program.activeChild(), &program.form<Form3>());
    EXPECT_EQ(program.form<Form3>().txt1.text(), "");
}

}  // namespace
