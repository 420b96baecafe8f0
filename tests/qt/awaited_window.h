// A modal window that a test acts on from inside its modal loop (a dialog of the program or
// of Qt, a message box, a menu), awaited with a deadline. One that has not come by then
// fails the test, naming it, and the modal windows standing in its place are left as their
// close box or Esc would leave them (the program's unloaded), so that the command that was
// to open it returns and the test goes on instead of hanging until CI's time limit.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "platform/form.h"
#include "platform/qt/desktop_view.h"

namespace awaited {

// Ample for a dialog on a loaded machine under the sanitizers, which takes a fraction of it.
inline constexpr std::chrono::milliseconds kDeadline{5000};

// What the window must be before the test acts on it.
enum class Until { Shown, WithTheKeyboard };

// The program's dialog whose window `w` is, if any.
inline plat::Form* programDialogOf(const plat::qt::DesktopView* view, const QWidget* w) {
    if (!view || !w) return nullptr;
    for (plat::Form* f : view->desktop().modalStack())
        if (view->windowOf(*f) == w) return f;
    return nullptr;
}

// A modal window as a failure names it.
inline std::string described(const plat::qt::DesktopView* view, QWidget* w) {
    if (!w) return "no modal window";
    if (qobject_cast<QMenu*>(w)) return "a menu";
    if (const plat::Form* f = programDialogOf(view, w)) return "the dialog " + f->name();
    if (auto* box = qobject_cast<QMessageBox*>(w)) return "a message box \"" + box->text().toStdString() + "\"";
    return std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
}

// The window in front: an open menu, else the innermost modal window; none when the main
// window has the keyboard.
inline QWidget* inFront() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
}

// Leaves the window in front as its close box or Esc would; the program's dialogs, whose
// window takes no such order from outside, are unloaded through the model.
inline void leaveInFront(plat::qt::DesktopView* view) {
    QWidget* w = inFront();
    if (!w) return;
    if (plat::Form* f = programDialogOf(view, w))
        view->dispatch([view, f] { view->desktop().unload(*f); });
    else if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
}

class Window {
public:
    // Awaits the window that `find` gives once it is there, from now until the deadline,
    // and runs `act` on it once it is as `until` asks. `name` names it in a failure; `view`
    // lets the program's dialogs that stand in its place be left.
    Window(std::string name, std::function<QWidget*()> find, Until until, std::function<void(QWidget&)> act,
           plat::qt::DesktopView* view = nullptr, std::chrono::milliseconds deadline = kDeadline)
        : name_(std::move(name)), find_(std::move(find)), until_(until), act_(std::move(act)), view_(view),
          deadline_(deadline), before_(inFront()) {
        waited_.start();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    // A window that never came, while nothing else was left in its place, fails here: the
    // command that was to open it returned without it.
    ~Window() {
        timer_.stop();
        if (!came_ && !late_) ADD_FAILURE() << name_ << " did not come";
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool came() const { return came_; }

private:
    bool ready(QWidget& w) const {
        if (!w.isVisible()) return false;
        return until_ == Until::Shown || QGuiApplication::focusWindow() == w.windowHandle();
    }
    void poll() {
        if (late_) {
            // Whatever comes up while the command unwinds goes too, down to the window that
            // was in front when the wait began; then the test has the keyboard again.
            if (inFront() != before_)
                leaveInFront(view_);
            else
                timer_.stop();
            return;
        }
        QWidget* w = find_();
        if (w && ready(*w)) {
            timer_.stop();
            came_ = true;
            act_(*w);
            return;
        }
        if (waited_.elapsed() < deadline_.count()) return;
        late_ = true;
        const std::string within = " within " + std::to_string(deadline_.count()) + " ms";
        if (w && w->isVisible())
            ADD_FAILURE() << name_ << " came but did not get the keyboard" << within << "; "
                          << described(view_, inFront()) << " was in front";
        else
            ADD_FAILURE() << name_ << " did not come" << within << "; " << described(view_, inFront())
                          << " was in front";
        if (inFront() != before_) leaveInFront(view_);
    }

    std::string name_;
    std::function<QWidget*()> find_;
    Until until_;
    std::function<void(QWidget&)> act_;
    plat::qt::DesktopView* view_;
    std::chrono::milliseconds deadline_;
    QPointer<QWidget> before_;  // the window in front when the wait began, which stays
    QElapsedTimer waited_;
    QTimer timer_;
    bool came_ = false;
    bool late_ = false;
};

}  // namespace awaited
