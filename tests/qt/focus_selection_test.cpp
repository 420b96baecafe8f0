// Where the program puts the focus in a numeric box, driven by real mouse and key events on
// the offscreen platform: the box has the focus in Qt with its whole text selected, and
// what is typed replaces the text. The section KA after "断面計算 >" on a wall whose KA was
// typed, and the seismic dialog opened again on the Kh box it was left from.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "app/forms.h"
#include "app/main_window.h"
#include "common/program.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "platform/qt/desktop_view.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "qt/desktop_program.h"
#include "support/fixture_walls.h"
#include "support/scripted_services.h"

namespace {

class FocusSelection : public ::testing::Test, protected DesktopProgram {
protected:
    QLineEdit* edit(plat::TextBox& box) { return qobject_cast<QLineEdit*>(view.widgetOf(box)); }
    void click(plat::CommandButton& button) {
        auto* w = qobject_cast<QPushButton*>(view.widgetOf(button));
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();  // the screen it brings up is shown and activated
    }
    // The box has Qt's focus with the text shown selected whole.
    void expectSelectedWhole(plat::TextBox& box, const std::string& text, const char* where) {
        QLineEdit* w = edit(box);
        ASSERT_NE(w, nullptr) << where;
        EXPECT_EQ(QApplication::focusWidget(), w) << where;
        EXPECT_EQ(w->text().toStdString(), text) << where;
        EXPECT_EQ(w->selectedText().toStdString(), text) << where;
    }
};

TEST_F(FocusSelection, TheSectionKaHandedOverFromATypedKaIsReplacedByWhatIsTyped) {
    fixture::placeStability(program, fixture::Wall::HeelToeKey);
    // The KA typed on the design conditions, and the stability checked with it.
    Form3& conditions = program.form<Form3>();
    program.form<Form4>().cmd2.press();
    program.form<Form23>().cmd2.press();
    conditions.cmd5.press();
    conditions.txt15.setText("0.3");
    conditions.cmd3.press();
    program.form<Form23>().cmd1.press();
    program.form<Form4>().cmd3.press();
    ASSERT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    view.sync();

    click(program.form<Form4>().cmd1);  // "断面計算 >"
    Form7& sections = program.form<Form7>();
    expectSelectedWhole(sections.txt_ka, "0.3", "after 断面計算 >");
    QTest::keyClicks(QApplication::focusWidget(), "0.32");
    EXPECT_EQ(sections.txt_ka.text(), "0.32");
    EXPECT_EQ(edit(sections.txt_ka)->text().toStdString(), "0.32");
    // The first bar is worked out with it, refused by nothing.
    sections.cbo1.userPick(4);
    EXPECT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    EXPECT_FLOAT_EQ(program.activeCoefficientSection, 0.32f);
}

TEST_F(FocusSelection, TheSeismicDialogOpenedAgainOnKhTakesATypedKh) {
    program.form<MDIForm1>().FileNew();
    Form3& conditions = program.form<Form3>();
    conditions.opt_T.userClick();
    conditions.cmd2.press();
    svc.modalScripts.push_back([](plat::Form& f) {
        auto& dialog = static_cast<Form25&>(f);
        dialog.opt_K2.userClick();
        dialog.Text1.setText("0.2");
        dialog.Text2.setText("0");
        dialog.cmd1.press();
    });
    conditions.cmd4.press();
    // Opened again, a new Kh begun in its box, then Esc: the dialog keeps the Kh it had.
    svc.modalScripts.push_back([this](plat::Form& f) {
        auto& dialog = static_cast<Form25&>(f);
        dialog.Text1.setFocus();
        view.sync();
        QTest::keyClicks(edit(dialog.Text1), "5");
        QTest::keyClick(edit(dialog.Text1), Qt::Key_Escape);
    });
    conditions.cmd4.press();
    ASSERT_EQ(program.form<Form25>().Text1.text(), "0.2");
    svc.modalScripts.push_back([this](plat::Form& f) {
        auto& dialog = static_cast<Form25&>(f);
        view.sync();
        QApplication::processEvents();  // the dialog shown and activated
        expectSelectedWhole(dialog.Text1, "0.2", "opened again");
        QTest::keyClicks(QApplication::focusWidget(), "0.3");
        EXPECT_EQ(dialog.Text1.text(), "0.3");
        dialog.cmd1.press();
    });
    conditions.cmd4.press();
    EXPECT_TRUE(svc.modalScripts.empty());
    EXPECT_FLOAT_EQ(program.seismicKh, 0.3f);
}

}  // namespace
