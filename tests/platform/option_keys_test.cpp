// The keyboard in an option group: the arrow keys move the focus within the group and click
// the option they reach; Tab stops once per group, at its selected option.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_form.h"

namespace {

// A box, a frame of four options, a button, and two options on the form itself.
struct GroupForm : plat::Form {
    static constexpr const char* kName = "GroupForm";
    explicit GroupForm(plat::Desktop& desktop) : plat::Form(desktop, kName, plat::FormKind::MdiChild) {
        for (plat::OptionButton* o : {&a, &b, &c, &d}) o->setContainer(frame);
        plat::setTabOrder({&box, &a, &b, &c, &d, &btn, &x, &y});
        for (plat::Control* ctl : controls()) {
            ctl->Click = [this, ctl] { log.push_back(ctl->name() + ".Click"); };
            ctl->GotFocus = [this, ctl] { log.push_back(ctl->name() + ".GotFocus"); };
            ctl->LostFocus = [this, ctl] { log.push_back(ctl->name() + ".LostFocus"); };
        }
    }
    plat::TextBox box{*this, "box"};
    plat::Frame frame{*this, "frame"};
    plat::OptionButton a{*this, "a"};
    plat::OptionButton b{*this, "b"};
    plat::OptionButton c{*this, "c"};
    plat::OptionButton d{*this, "d"};
    plat::CommandButton btn{*this, "btn"};
    plat::OptionButton x{*this, "x"};
    plat::OptionButton y{*this, "y"};
    std::vector<std::string> log;

    std::string selected() const {
        std::string out;
        for (const plat::OptionButton* o : {&a, &b, &c, &d, &x, &y})
            if (o->value()) out += o->name();
        return out;
    }
};

class OptionKeys : public ::testing::Test {
protected:
    ScriptedServices svc;
    TestDesktop desk{svc};
    GroupForm& f = desk.form<GroupForm>();
    void SetUp() override { f.show(); }
    // Selects an option and puts the focus on it, as a click does, before the key.
    void start(plat::OptionButton& o) {
        o.userClick();
        o.setFocus();
        f.log.clear();
    }
};

struct ArrowCase {
    const char* name;
    const char* from;
    plat::Arrow arrow;
    std::function<void(GroupForm&)> prepare;
    const char* to;                    // the option that has the focus and is selected after
    std::vector<std::string> events;  // from the key on
};

TEST_F(OptionKeys, ArrowsMoveToTheNeighbourThatCanTakeTheFocusAndClickIt) {
    auto nothing = [](GroupForm&) {};
    const ArrowCase cases[] = {
        {"down", "a", plat::Arrow::Down, nothing, "b", {"a.LostFocus", "b.GotFocus", "b.Click"}},
        {"right", "b", plat::Arrow::Right, nothing, "c", {"b.LostFocus", "c.GotFocus", "c.Click"}},
        {"up", "c", plat::Arrow::Up, nothing, "b", {"c.LostFocus", "b.GotFocus", "b.Click"}},
        {"left", "b", plat::Arrow::Left, nothing, "a", {"b.LostFocus", "a.GotFocus", "a.Click"}},
        {"down wraps to the first", "d", plat::Arrow::Down, nothing, "a", {"d.LostFocus", "a.GotFocus", "a.Click"}},
        {"up wraps to the last", "a", plat::Arrow::Up, nothing, "d", {"a.LostFocus", "d.GotFocus", "d.Click"}},
        {"a hidden option is passed over", "a", plat::Arrow::Down, [](GroupForm& g) { g.b.setVisible(false); }, "c",
         {"a.LostFocus", "c.GotFocus", "c.Click"}},
        {"a disabled option is passed over", "c", plat::Arrow::Up, [](GroupForm& g) { g.b.setEnabled(false); }, "a",
         {"c.LostFocus", "a.GotFocus", "a.Click"}},
        {"passed over at the wrap", "d", plat::Arrow::Down, [](GroupForm& g) { g.a.setEnabled(false); }, "b",
         {"d.LostFocus", "b.GotFocus", "b.Click"}},
        {"the last one that can: nothing", "b", plat::Arrow::Down,
         [](GroupForm& g) {
             for (plat::OptionButton* o : {&g.a, &g.c, &g.d}) o->setEnabled(false);
         },
         "b", {}},
        {"the group on the form", "x", plat::Arrow::Down, nothing, "y", {"x.LostFocus", "y.GotFocus", "y.Click"}},
        {"and its wrap stays on the form", "y", plat::Arrow::Right, nothing, "x",
         {"y.LostFocus", "x.GotFocus", "x.Click"}},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (plat::OptionButton* o : {&f.a, &f.b, &f.c, &f.d, &f.x, &f.y}) {
            o->setVisible(true);
            o->setEnabled(true);
        }
        auto& from = static_cast<plat::OptionButton&>(*f.control(c.from));
        // The other group holds a choice of its own, which the keys leave alone.
        const bool inFrame = from.container() == &f.frame;
        (inFrame ? f.x : f.d).userClick();
        start(from);
        c.prepare(f);
        EXPECT_TRUE(from.arrowKey(c.arrow)) << "an option keeps its arrow keys";
        EXPECT_EQ(f.activeControl()->name(), c.to);
        EXPECT_EQ(f.log, c.events);
        // The frame's choice, then the form's.
        const std::string frameChoice = inFrame ? c.to : "d", formChoice = inFrame ? "x" : c.to;
        EXPECT_EQ(f.selected(), frameChoice + formChoice);
    }
}

TEST_F(OptionKeys, ReachingTheSelectedOptionRunsNoClick) {
    // The program put the focus beside the choice, as an error message does.
    f.b.userClick();
    f.a.setFocus();
    f.log.clear();
    f.a.arrowKey(plat::Arrow::Down);
    EXPECT_TRUE(f.b.hasFocus());
    EXPECT_EQ(f.log, (std::vector<std::string>{"a.LostFocus", "b.GotFocus"}));
}

TEST_F(OptionKeys, WhatTheClickDoesWithTheFocusHolds) {
    start(f.a);
    f.b.Click = [this] { f.btn.setFocus(); };
    f.a.arrowKey(plat::Arrow::Down);
    EXPECT_TRUE(f.b.value());
    EXPECT_TRUE(f.btn.hasFocus());
}

TEST_F(OptionKeys, OtherControlsLeaveTheArrowsToTheToolkit) {
    for (plat::Control* c : std::initializer_list<plat::Control*>{&f.box, &f.btn}) {
        c->setFocus();
        f.log.clear();
        EXPECT_FALSE(c->arrowKey(plat::Arrow::Down)) << c->name();
        EXPECT_TRUE(f.log.empty()) << c->name();
    }
}

TEST_F(OptionKeys, TabStopsOnceAGroupAtItsSelectedOption) {
    f.c.userClick();
    f.box.setFocus();
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        f.tabNext();
        order.push_back(f.activeControl()->name());
    }
    // The group on the form has no choice: its first option is the stop.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "btn", "x", "box"}));
    f.tabNext(true);
    f.tabNext(true);
    EXPECT_EQ(f.activeControl()->name(), "btn");
    f.tabNext(true);
    EXPECT_EQ(f.activeControl()->name(), "c");
}

// The program may put the focus on an option that is no stop (an error message does): Tab
// goes on from that option's place in the order.
TEST_F(OptionKeys, TabFromAnOptionBesideTheChoiceGoesOnFromItsPlace) {
    f.c.userClick();
    const struct {
        plat::OptionButton* from;
        bool backwards;
        const char* to;
    } cases[] = {{&f.a, false, "c"}, {&f.a, true, "box"}, {&f.d, false, "btn"}, {&f.d, true, "c"}};
    for (const auto& c : cases) {
        c.from->setFocus();
        f.tabNext(c.backwards);
        EXPECT_EQ(f.activeControl()->name(), c.to) << c.from->name() << (c.backwards ? " back" : "");
    }
}

TEST_F(OptionKeys, TheFirstStopOfAFormIsTheSelectedOptionOfItsFirstGroup) {
    f.box.setEnabled(false);
    f.d.userClick();
    f.hide();
    f.setActiveControl(nullptr);
    f.show();
    EXPECT_EQ(f.activeControl()->name(), "d");
}

// An option that stands for the button beside it: the user's choice runs the button's
// work in place of selecting it, so that the button decides (it may refuse); the program's
// own setting runs no such work.
TEST_F(OptionKeys, AnOptionThatStandsForItsButtonLeavesTheChoiceToIt) {
    bool refuse = false;
    f.c.Chosen = [this, &refuse] {
        f.log.push_back("c.Chosen");
        if (!refuse) f.c.setValue(true);
    };
    const struct {
        const char* name;
        std::function<void()> choose;
        bool refused;
        std::vector<std::string> events;
        const char* selected;
    } cases[] = {
        {"a click", [this] { f.c.userClick(); }, false, {"c.Chosen", "c.Click"}, "cx"},
        {"a click refused", [this] { f.c.userClick(); }, true, {"c.Chosen"}, "bx"},
        {"an arrow key", [this] { f.b.arrowKey(plat::Arrow::Down); }, false,
         {"b.LostFocus", "c.GotFocus", "c.Chosen", "c.Click"}, "cx"},
        {"an arrow key refused", [this] { f.b.arrowKey(plat::Arrow::Down); }, true,
         {"b.LostFocus", "c.GotFocus", "c.Chosen"}, "bx"},
        {"set from code", [this] { f.c.setValue(true); }, false, {"c.Click"}, "cx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.x.userClick();
        start(f.b);
        refuse = c.refused;
        c.choose();
        EXPECT_EQ(f.log, c.events);
        EXPECT_EQ(f.selected(), c.selected);
    }
    // Chosen again while selected, it runs nothing; disabled, it takes no click at all.
    f.log.clear();
    f.c.userClick();
    EXPECT_EQ(f.log, std::vector<std::string>{});
    f.b.userClick();
    f.c.setEnabled(false);
    f.log.clear();
    f.c.userClick();
    EXPECT_EQ(f.log, std::vector<std::string>{});
    EXPECT_TRUE(f.b.value());
}

}  // namespace
