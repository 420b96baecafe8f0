// Whether the keyboard is where the program puts the focus, checked with real keys on the
// offscreen platform: the window has the keyboard, Qt's focus is on the control the model
// has in focus, an arrow key reaches that control and Tab moves on to the next stop.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "platform/qt/desktop_view.h"

namespace keyboard {

// The events a step leaves behind (a window's activation, a deferred sync), handled.
inline void settle() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// Records the keys that reach a widget.
class KeysSeen : public QObject {
public:
    explicit KeysSeen(QWidget* w) {
        if (w) w->installEventFilter(this);
    }
    bool seen(int key) const { return keys_.contains(key); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) keys_.append(static_cast<QKeyEvent*>(e)->key());
        return false;
    }

private:
    QList<int> keys_;
};

// The keyboard is with `window`, on the control the model has in focus on `form`; an arrow
// key reaches that control and Tab moves on to the next stop.
inline void expectKeysAct(plat::qt::DesktopView& view, QWidget* window, plat::Form& form, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(QGuiApplication::focusWindow(), window->windowHandle()) << "the keyboard went nowhere";
    ASSERT_NE(form.activeControl(), nullptr) << "no control has the focus";
    QWidget* focused = view.widgetOf(*form.activeControl());
    ASSERT_EQ(QApplication::focusWidget(), focused) << form.activeControl()->name();
    {
        KeysSeen keys(focused);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
        EXPECT_TRUE(keys.seen(Qt::Key_Down)) << "an arrow key";
    }
    settle();
    const plat::Control* before = form.activeControl();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
    settle();
    EXPECT_NE(form.activeControl(), before) << "Tab";
    ASSERT_NE(form.activeControl(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), view.widgetOf(*form.activeControl())) << "Tab";
}

}  // namespace keyboard
