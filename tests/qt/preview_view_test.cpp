// A preview window on the offscreen platform: its menu bar replaces the main one, and its
// scroll bars move the page canvas.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/forms.h"
#include "app/main_window.h"
#include "common/program.h"
#include "platform/qt/desktop_view.h"
#include "report/preview_window.h"
#include "qt/desktop_program.h"
#include "support/scripted_services.h"
#include "support/standing_results.h"

namespace {

// Fixture for every preview test: a desktop program whose stability result stands, so the File
// menu's image command has pages to show.
class PreviewView : public ::testing::Test, protected DesktopProgram {
protected:
    // The sync after the result gives each form of the program its Qt widget before a test looks
    // one up through view.widgetOf.
    PreviewView() {
        fixture::standStabilityResult(program);  // the pages may be made
        view.sync();
    }
    // Texts of the main window's menu-bar actions, in bar order; the tests read them to see whose
    // menus the bar shows.
    QStringList menuTitles() {
        QStringList out;
        for (QAction* a : view.mainWindow()->menuBar()->actions()) out << a->text();
        return out;
    }
};

// Opening the preview puts its three menus on the main window's bar; clicking its close menu
// brings the main menus back, with the File menu first.
TEST_F(PreviewView, MenuBarFollowsTheActivePreviewWindow) {
    program.currentScreen = 1;
    view.dispatch([this] { program.form<MDIForm1>().FileImage(); });
    EXPECT_EQ(menuTitles(), (QStringList{QString::fromUtf8("次のﾍﾟｰｼﾞ(&N)"), QString::fromUtf8("印刷(&P)"),
                                         QString::fromUtf8("閉じる(&C)")}));
    view.dispatch([this] { previewWindow(program, 1).Men_Cls.userClick(); });
    EXPECT_EQ(menuTitles().first(), QString::fromUtf8("ﾌｧｲﾙ(&F)"));
}

// The Qt bar takes its maximum, page step and single step from the model's VScroll1, and a page
// step on the bar moves the model and the canvas.
TEST_F(PreviewView, ScrollBarMirrorsTheModelAndMovesTheCanvas) {
    program.currentScreen = 2;
    view.dispatch([this] { program.form<MDIForm1>().FileImage(); });
    PreviewWindow& w = previewWindow(program, 2);
    auto* bar = qobject_cast<QScrollBar*>(view.widgetOf(w.VScroll1));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->maximum(), w.VScroll1.max());
    EXPECT_EQ(bar->pageStep(), w.VScroll1.largeChange());
    EXPECT_EQ(bar->singleStep(), w.VScroll1.smallChange());
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.VScroll1.value(), w.VScroll1.largeChange());
    // The canvas sits at minus the scroll value, so a bar at largeChange lifts the page by
    // largeChange.
    EXPECT_EQ(w.Picture2.top(), -w.VScroll1.largeChange());
    QWidget* canvas = view.widgetOf(w.Picture2);
    ASSERT_NE(canvas, nullptr);
    // The canvas is a child of Picture1's widget, which frames it while it moves.
    EXPECT_EQ(canvas->parentWidget(), view.widgetOf(w.Picture1));
}

// The wheel over the page and the paging keys scroll it, as in any page viewer.
TEST_F(PreviewView, WheelAndPagingKeysScrollThePage) {
    program.currentScreen = 2;
    view.dispatch([this] { program.form<MDIForm1>().FileImage(); });
    PreviewWindow& w = previewWindow(program, 2);
    const int small = w.VScroll1.smallChange();
    const int large = w.VScroll1.largeChange();
    ASSERT_GT(w.VScroll1.max(), large) << "an A4 page is taller than the window";
    QWidget* canvas = view.widgetOf(w.Picture2);
    ASSERT_NE(canvas, nullptr);
    // The widget around Picture1 is the one that takes the keyboard focus.
    QWidget* page = view.widgetOf(w.Picture1)->parentWidget();
    EXPECT_EQ(page->focusPolicy(), Qt::StrongFocus) << "the preview takes the keys";

    // The event is built at (100, 100) on the canvas with an angle delta of (0, delta) and no
    // pixel delta; 120 is one notch in Qt's units.
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF at(100, 100);
        QWheelEvent e(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);  // as from the mouse
        QApplication::sendEvent(canvas, &e);
    };
    // A press alone, sent straight to the canvas without going through the focus.
    auto key = [&](int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    };

    wheel(-120);  // one notch towards the user: further down the page
    EXPECT_EQ(w.VScroll1.value(), small);
    EXPECT_EQ(w.Picture2.top(), -small);
    wheel(-60);
    EXPECT_EQ(w.VScroll1.value(), small) << "half a notch waits for the other half";
    // The second half notch makes one whole notch together with the first, so the value reaches 2
    // × small.
    wheel(-60);
    EXPECT_EQ(w.VScroll1.value(), 2 * small);
    // Two notches up from 2 × small come back to 0.
    wheel(240);
    EXPECT_EQ(w.VScroll1.value(), 0);
    wheel(120);
    EXPECT_EQ(w.VScroll1.value(), 0) << "not past the top";
    // With Shift the wheel turns the sideways bar instead, by smallChange, or only to its maximum
    // where that is smaller.
    wheel(-120, Qt::ShiftModifier);
    EXPECT_EQ(w.VScroll1.value(), 0);
    EXPECT_EQ(w.HScroll1.value(), std::min(w.HScroll1.max(), w.HScroll1.smallChange())) << "Shift: sideways";

    key(Qt::Key_PageDown);
    EXPECT_EQ(w.VScroll1.value(), large);
    EXPECT_EQ(w.Picture2.top(), -large);
    // Ten more pages stop at the maximum rather than going past it.
    for (int i = 0; i < 10; ++i) key(Qt::Key_PageDown);
    EXPECT_EQ(w.VScroll1.value(), w.VScroll1.max());
    key(Qt::Key_PageUp);
    EXPECT_EQ(w.VScroll1.value(), w.VScroll1.max() - large);
    key(Qt::Key_Up);
    EXPECT_EQ(w.VScroll1.value(), w.VScroll1.max() - large - small);
    auto* bar = qobject_cast<QScrollBar*>(view.widgetOf(w.VScroll1));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), w.VScroll1.value()) << "the bar follows";
}

// The canvas is 800 px wide for the 12000-twip page, so 15 twips make a pixel. Stretched by 2, x
// 3000 lands on 6000 twips, which is column 400, and y 4000 lands on 8000 twips, which is row
// 533.3. Without the stretch the lines would fall on column 200 and row 267, so those pixels must
// stay light.
TEST_F(PreviewView, CanvasStretchesThePrintableAreaOverThePage) {
    // A page of 12000 x 16000 twips whose printable area is 6000 x 8000: everything drawn
    // lands twice as far from the corner as its coordinates say.
    svc.page = {12000, 16000, 6000.0f, 8000.0f};
    program.currentScreen = 2;
    view.dispatch([this] { program.form<MDIForm1>().FileImage(); });
    PreviewWindow& w = previewWindow(program, 2);
    view.dispatch([&w] {
        // Clearing first leaves the two lines as the only dark pixels to be checked.
        w.canvas().clear();
        w.canvas().line(3000, 0, 3000, 8000);  // 6000 twips: pixel column 400
        w.canvas().line(0, 4000, 6000, 4000);  // 8000 twips: pixel row 533
    });
    QWidget* canvas = view.widgetOf(w.Picture2);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->width(), 800);
    QImage img = canvas->grab().toImage();
    auto dark = [&img](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    // A neighbouring pixel is accepted as well, where the line's position rounds to one side or
    // the other.
    EXPECT_TRUE(dark(400, 100) || dark(399, 100));
    EXPECT_FALSE(dark(200, 100));
    EXPECT_TRUE(dark(100, 533) || dark(100, 532) || dark(100, 534));
    EXPECT_FALSE(dark(100, 267));
}

}  // namespace
