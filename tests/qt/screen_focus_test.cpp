// Every screen reached by each of its ways has a control with the focus, in the model and in
// Qt: the one the program names, else the one the screen kept (not the button that left it),
// else its first stop; the ground-shape screen its chosen shape. Buttons are clicked, menus
// chosen, on the offscreen platform; then the keys act on the screen.
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/main_window.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/reference_windows.h"
#include "platform/qt/desktop_view.h"
#include "qt/desktop_program.h"
#include "qt/keyboard_checks.h"
#include "report/preview_window.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "support/fixture_walls.h"

namespace {

class ScreenFocus : public ::testing::Test, protected DesktopProgram {
protected:
    ScreenFocus() {
        fixture::enterWall(program, fixture::Wall::HeelToeKey);
        view.sync();
        view.mainWindow()->activateWindow();
        keyboard::settle();
    }

    void click(plat::CommandButton& button) {
        auto* w = qobject_cast<QPushButton*>(view.widgetOf(button));
        ASSERT_NE(w, nullptr) << button.name();
        QTest::mouseClick(w, Qt::LeftButton);
        keyboard::settle();
    }
    void choose(const std::function<void(MDIForm1&)>& item) {
        view.dispatch([this, item] { item(program.form<MDIForm1>()); });
        keyboard::settle();
    }
    Form23& shape() { return program.form<Form23>(); }
    plat::OptionButton& chosenShape() { return shape().opt2.value() ? shape().opt2 : shape().opt1; }

    // The screen is on top with `expected` in focus (any of its controls when none is
    // named), in the model and in Qt.
    void expectFocus(plat::Form& screen, const plat::Control* expected, const std::string& way) {
        SCOPED_TRACE(way);
        ASSERT_EQ(program.activeChild(), &screen);
        ASSERT_EQ(QGuiApplication::focusWindow(), view.mainWindow()->windowHandle());
        const plat::Control* focused = screen.activeControl();
        ASSERT_NE(focused, nullptr) << "no control has the focus";
        EXPECT_TRUE(focused->canFocus()) << focused->name();
        if (expected) {
            EXPECT_EQ(focused->name(), expected->name());
        }
        EXPECT_EQ(QApplication::focusWidget(), view.widgetOf(*focused)) << focused->name();
    }
};

// The ground-shape screen, each way it comes up: its chosen shape has the focus, whatever
// button left it, and the arrow keys choose the other shape from there.
TEST_F(ScreenFocus, TheGroundShapeScreenComesUpOnItsChosenShape) {
    click(program.form<Form7>().cmd3);  // ‹ 寸法の入力
    click(program.form<Form4>().cmd2);  // ‹ 地盤の形状
    expectFocus(shape(), &chosenShape(), "‹ 地盤の形状");
    click(shape().cmd2);  // < 設計条件
    click(program.form<Form3>().cmd3);
    expectFocus(shape(), &chosenShape(), "地盤の形状 > again");
    click(shape().cmd1);  // 寸法の入力 >
    click(program.form<Form4>().cmd2);
    expectFocus(shape(), &chosenShape(), "‹ 地盤の形状 after 寸法の入力 >");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath(QStringLiteral("wall.ywd")).toStdString();
    svc.fileAnswers.push_back(file);
    choose([](MDIForm1& m) { m.Men_FSav_Click(); });
    svc.fileAnswers.push_back(file);
    choose([](MDIForm1& m) { m.FileOpen(); });
    expectFocus(program.form<Form3>(), &program.form<Form3>().txt1, "an opened project");
    click(program.form<Form3>().cmd3);
    expectFocus(shape(), &chosenShape(), "地盤の形状 > in an opened project");

    keyboard::expectKeysAct(view, view.mainWindow(), shape(), "the shape");
    EXPECT_TRUE(shape().opt2.value()) << "the arrow chose the other shape";
}

// The other screens, each way they come up again: by their buttons, after a preview and a
// reference window closed over them, after New and Open.
TEST_F(ScreenFocus, EveryScreenComesUpAgainWithAControlInFocus) {
    Form3& conditions = program.form<Form3>();
    Form4& dimensions = program.form<Form4>();
    Form7& sections = program.form<Form7>();
    click(sections.cmd3);
    expectFocus(dimensions, &dimensions.txt12, "‹ 寸法の入力");
    click(dimensions.cmd2);
    click(shape().cmd1);
    expectFocus(dimensions, &dimensions.txt1, "寸法の入力 > after ‹ 地盤の形状: the first stop");
    click(dimensions.cmd3);  // 安定性の検討
    click(dimensions.cmd1);  // 断面計算 >
    expectFocus(sections, nullptr, "断面計算 >");
    click(sections.cmd3);
    click(dimensions.cmd1);
    expectFocus(sections, nullptr, "断面計算 > again");

    choose([](MDIForm1& m) { m.FileImage(); });
    plat::Form* preview = program.activeChild();
    ASSERT_NE(preview, &sections);
    view.dispatch([preview] { static_cast<PreviewWindow*>(preview)->Men_Cls_Click(); });
    keyboard::settle();
    expectFocus(sections, nullptr, "the preview closed");

    choose([](MDIForm1& m) { m.Men_S_Click(); });
    click(program.form<Form10>().cmd1);  // 閉じる
    expectFocus(sections, nullptr, "the reference table closed");

    click(sections.cmd3);
    click(dimensions.cmd2);
    click(shape().cmd2);
    expectFocus(conditions, nullptr, "< 設計条件");
    keyboard::expectKeysAct(view, view.mainWindow(), conditions, "the design conditions");

    svc.answers.push_back(plat::MsgResult::OK);  // the open project goes
    choose([](MDIForm1& m) { m.FileNew(); });
    expectFocus(program.form<Form3>(), &program.form<Form3>().txt1, "New");
}

}  // namespace
