// Choices made as the engineer makes them: an option of a group chosen by a click or by an
// arrow key from its neighbour, on a screen or in a dialog, and the screens between them
// passed by their own buttons.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "common/program.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "platform/controls.h"
#include "section/section_screen.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "support/scripted_services.h"

namespace trips {

// Where a group is: a screen, or a dialog opened by a button of the screen under it and
// left by its "ＯＫ".
enum class Place { Conditions, Shape, Dimensions, Form14, Form21, Form25 };

inline plat::OptionButton& option(Program& p, const char* form, const char* name) {
    return static_cast<plat::OptionButton&>(*p.formByName(form).control(name));
}

// The arrow that takes the focus from one option to its neighbour in the group.
inline plat::Arrow towards(plat::OptionButton& from, plat::OptionButton& to) {
    const std::vector<plat::OptionButton*> group = from.group();
    const auto n = group.size();
    std::size_t at = 0;
    while (group[at] != &from) ++at;
    if (group[(at + 1) % n] == &to) return plat::Arrow::Down;
    EXPECT_EQ(group[(at + n - 1) % n], &to) << from.name() << " and " << to.name() << " are no neighbours";
    return plat::Arrow::Up;
}

inline void choose(plat::OptionButton& from, plat::OptionButton& to, bool arrowKey) {
    if (!arrowKey) return to.userClick();
    from.setFocus();
    from.arrowKey(towards(from, to));
}

inline const char* formOf(Place place) {
    switch (place) {
        case Place::Conditions: return Form3::kName;
        case Place::Shape: return Form23::kName;
        case Place::Dimensions: return Form4::kName;
        case Place::Form14: return Form14::kName;
        case Place::Form21: return Form21::kName;
        case Place::Form25: return Form25::kName;
    }
    return "";
}

// The input screen a place is on, in the order the engineer goes: 1 the design
// conditions, 2 the ground shape, 3 the dimensions.
inline int screenOf(Place place) {
    switch (place) {
        case Place::Conditions:
        case Place::Form25: return 1;
        case Place::Shape: return 2;
        case Place::Dimensions:
        case Place::Form14:
        case Place::Form21: return 3;
    }
    return 0;
}

// The input screen in front: 1 to 3 as screenOf, 4 the section screen.
inline int screenInFront(Program& p) {
    const char* forms[] = {Form3::kName, Form23::kName, Form4::kName, Form7::kName};
    for (int at = 4; at >= 1; --at) {
        const plat::Form* form = p.find(forms[at - 1]);
        if (form && form->visible()) return at;
    }
    return 0;
}

// From the screen in front to the given one by the screens' own buttons: back by "<", on
// by "地盤の形状 >" and "寸法の入力 >" (which check their screens as they go).
inline void reach(Program& p, int screen) {
    for (int front = screenInFront(p); front != screen; front = screenInFront(p)) {
        ASSERT_NE(front, 0) << "no screen in front";
        switch (front) {
            case 4: p.form<Form7>().cmd3.press(); break;
            case 3: (screen < 3 ? p.form<Form4>().cmd2 : p.form<Form4>().cmd1).press(); break;
            case 2: (screen < 2 ? p.form<Form23>().cmd2 : p.form<Form23>().cmd1).press(); break;
            case 1: p.form<Form3>().cmd3.press(); break;
        }
        const int now = screenInFront(p);
        ASSERT_TRUE(screen < front ? now < front : now > front) << "the way from screen " << front << " was refused";
    }
}

// The option of the place's group chosen from its neighbour, the dialog of a dialog's
// place opened by its button and left by its "ＯＫ".
inline void chooseAt(Program& p, ScriptedServices& s, Place place, const char* from, const char* to,
                     bool arrowKey = false) {
    reach(p, screenOf(place));
    const char* form = formOf(place);
    auto choice = [&p, form, from, to, arrowKey] {
        plat::OptionButton& option1 = option(p, form, from);
        plat::OptionButton& option2 = option(p, form, to);
        ASSERT_TRUE(option1.value()) << form << "." << from;
        choose(option1, option2, arrowKey);
        ASSERT_TRUE(option2.value()) << form << "." << to;
    };
    if (screenOf(place) == 1 && place != Place::Form25) return choice();
    if (place == Place::Shape || place == Place::Dimensions) return choice();
    s.modalScripts.push_back([choice](plat::Form& dialog) {
        choice();
        static_cast<plat::CommandButton&>(*dialog.control("cmd1")).press();
    });
    (place == Place::Form25 ? p.form<Form3>().cmd4 : p.form<Form4>().cmd4).press();
    ASSERT_TRUE(s.modalScripts.empty());
}

}  // namespace trips
