// The option groups of the screens and dialogs driven by real key events on the offscreen
// platform: Tab enters a group at its choice (its first option while it has none), Down and
// Up choose the next and the previous option with a click's effects, wrapping at the ends
// and passing over an option that cannot take the focus, and Tab leaves the group.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/main_window.h"
#include "common/program.h"
#include "conditions/conditions_screen.h"
#include "platform/qt/desktop_view.h"
#include "qt/desktop_program.h"
#include "report/print_range_dialog.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "support/fixture_walls.h"
#include "support/scripted_services.h"

namespace {

// One group of a screen or dialog; `focusAfterClick` names where a click on the option
// leaves the focus (empty: on the option itself).
struct GroupCase {
    const char* name;
    const char* form;
    std::vector<const char*> options;
    const char* focusAfterClick;
};

class OptionKeys : public ::testing::Test, protected DesktopProgram {
protected:
    // The key as the keyboard sends it to whatever has Qt's focus.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods);
        QApplication::sendEvent(w, &release);
    }
    plat::OptionButton& option(plat::Form& form, const char* name) {
        return *static_cast<plat::OptionButton*>(form.control(name));
    }
    // Both the model and Qt have the focus on the control.
    void expectFocus(plat::Form& form, const std::string& name, const std::string& step) {
        ASSERT_NE(form.activeControl(), nullptr) << step;
        EXPECT_EQ(form.activeControl()->name(), name) << step;
        EXPECT_EQ(QApplication::focusWidget(), view.widgetOf(*form.control(name))) << step;
    }
    // Tab until the focus reaches the group; it comes in at `stop`.
    void tabInto(plat::Form& form, const GroupCase& c, const char* stop, const std::string& step) {
        for (int i = 0; i < 40 && !inGroup(form, c); ++i) key(Qt::Key_Tab);
        expectFocus(form, stop, step + ": Tab comes into the group");
    }
    static bool inGroup(plat::Form& form, const GroupCase& c) {
        for (const char* o : c.options)
            if (form.activeControl() == form.control(o)) return true;
        return false;
    }
    // The arrow chooses `to`: it alone of its group is selected, its Click ran once, and the
    // focus is on it or where its click puts it.
    void arrow(plat::Form& form, const GroupCase& c, int k, const char* to, const std::string& step) {
        clicks.clear();
        key(k);
        for (const char* o : c.options) EXPECT_EQ(option(form, o).value(), std::string(o) == to) << step << " " << o;
        EXPECT_EQ(clicks, std::vector<std::string>{to}) << step;
        expectFocus(form, *c.focusAfterClick ? c.focusAfterClick : to, step);
    }
    // Every Click of the group is counted, then runs as the form has it.
    void countClicks(plat::Form& form, const GroupCase& c) {
        for (const char* o : c.options) {
            plat::OptionButton& b = option(form, o);
            b.Click = [this, name = std::string(o), handler = b.Click] {
                clicks.push_back(name);
                if (handler) handler();
            };
        }
    }

    void walk(plat::Form& form, const GroupCase& c) {
        view.sync();
        QApplication::processEvents();  // the form shown and activated
        countClicks(form, c);
        const char* first = c.options.front();
        const char* second = c.options[1];
        const char* last = c.options.back();
        tabInto(form, c, first, "no choice yet");
        arrow(form, c, Qt::Key_Down, second, "Down from the first");
        tabInto(form, c, second, "after Down");
        arrow(form, c, Qt::Key_Up, first, "Up from the second");
        tabInto(form, c, first, "after Up");
        arrow(form, c, Qt::Key_Up, last, "Up from the first wraps");
        tabInto(form, c, last, "after the wrap");
        arrow(form, c, Qt::Key_Down, first, "Down from the last wraps");
        tabInto(form, c, first, "before leaving");
        leave(form, c);
        passOver(form, c);
    }

    // Tab from the chosen option goes on to the next stop of the form, out of the group.
    void leave(plat::Form& form, const GroupCase& c) {
        const std::vector<plat::Control*> stops = form.tabStops();
        auto at = std::find(stops.begin(), stops.end(), form.activeControl());
        ASSERT_NE(at, stops.end());
        plat::Control* next = (at + 1) == stops.end() ? stops.front() : *(at + 1);
        key(Qt::Key_Tab);
        expectFocus(form, next->name(), "Tab leaves the group");
        EXPECT_FALSE(inGroup(form, c)) << next->name();
    }

    // The second option disabled and, in a group of four or more, the third hidden: Down
    // from the first goes to the next one that can take the focus.
    void passOver(plat::Form& form, const GroupCase& c) {
        plat::OptionButton& second = option(form, c.options[1]);
        second.setEnabled(false);
        const bool hideThird = c.options.size() >= 4;
        if (hideThird) option(form, c.options[2]).setVisible(false);
        view.sync();
        tabInto(form, c, c.options.front(), "passing over");
        if (c.options.size() == 2) {
            // Nothing else to go to: the key stays with the option and runs nothing.
            clicks.clear();
            key(Qt::Key_Down);
            expectFocus(form, c.options.front(), "the only one left");
            EXPECT_TRUE(clicks.empty());
        } else {
            arrow(form, c, Qt::Key_Down, c.options[hideThird ? 3 : 2], "Down passes over");
        }
        second.setEnabled(true);
        if (hideThird) option(form, c.options[2]).setVisible(true);
        view.sync();
    }

    std::vector<std::string> clicks;
};

TEST_F(OptionKeys, TheDesignStandardIsChosenByTheArrows) {
    program.form<MDIForm1>().FileNew();
    // Choosing a standard puts the focus in the concrete strength, as a click does.
    const GroupCase c{"design standard", "Form3", {"opt_T", "opt_D"}, "txt2"};
    Form3& f = program.form<Form3>();
    walk(f, c);
    // The road standard by the keys: its click names the soil's angle as the road does.
    ASSERT_TRUE(f.opt_T.value());
    EXPECT_EQ(f.lbl10.caption(), "内部摩擦角：φ=");
    tabInto(f, c, "opt_T", "to the road standard");
    key(Qt::Key_Down);
    EXPECT_TRUE(f.opt_D.value());
    EXPECT_EQ(f.lbl10.caption(), "せん断抵抗角：φ=");
}

// Every group of both check-method dialogs, with the cohesion that enables the effective area.
TEST_F(OptionKeys, EveryCheckMethodIsChosenByTheArrows) {
    struct Dialog {
        fixture::Wall wall;
        std::vector<GroupCase> groups;
    };
    const Dialog dialogs[] = {
        {fixture::Wall::HeelToeKey,
         {{"normal overturning", "Form14", {"opt1", "opt2", "opt3", "opt6"}, ""},
          {"normal effective area", "Form14", {"opt4", "opt5"}, ""}}},
        {fixture::Wall::RoadSeismic,
         {{"seismic overturning", "Form21", {"opt1", "opt2", "opt3", "opt4", "opt9", "opt10"}, ""},
          {"seismic sliding", "Form21", {"opt5", "opt6"}, ""},
          {"seismic effective area", "Form21", {"opt7", "opt8"}, ""}}},
    };
    for (const Dialog& d : dialogs) {
        fixture::enterConditions(program, d.wall, "10");
        for (const GroupCase& c : d.groups) {
            SCOPED_TRACE(c.name);
            svc.modalScripts.push_back([this, &c](plat::Form& f) {
                walk(f, c);
                f.hide();
            });
            program.form<Form4>().cmd4.press();
            EXPECT_TRUE(svc.modalScripts.empty());
            // Each dialog afresh for the next group.
            program.find(c.form)->unload();
            view.sync();
        }
    }
}

TEST_F(OptionKeys, ThePrintRangeIsChosenByTheArrows) {
    // A choice puts the focus on "ＯＫ", as a click does.
    const GroupCase c{"print range", "Form15", {"opt1", "opt2", "opt3", "opt4", "opt5"}, "cmd1"};
    svc.modalScripts.push_back([this, &c](plat::Form& f) {
        walk(f, c);
        f.hide();
    });
    program.form<Form15>().showModal();
    EXPECT_TRUE(svc.modalScripts.empty());
}

}  // namespace
