// The one rule of the figures worked out from inputs, with its memory: a figure follows its
// inputs' changes, stands while they hold the values it was worked out from, and one
// withdrawn on the way is given back when they hold those values again while its box was
// not typed into.
#include "common/worked_out.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A screen of two inputs a and b, a figure F worked out from both by its button, and a
// figure G worked out from F by its own button. Each figure shows a text and knows whether
// it was worked out.
struct Screen {
    std::map<std::string, std::string> inputs{{"a", "1"}, {"b", "2"}};
    struct Shown {
        std::string text;
        bool worked = false;
    };
    std::map<std::string, Shown> boxes{{"F", {"10", true}}, {"G", {"20", true}}};
    Keeping memory;

    WorkedOutFigure figure(const std::string& box, std::vector<std::string> from) {
        WorkedOutFigure f{.box = box, .from = std::move(from)};
        f.workedOut = [this, box] { return boxes[box].worked; };
        f.withdraw = [this, box]() -> GiveBack {
            const Shown was = boxes[box];
            boxes[box] = {};
            return [this, box, was] { boxes[box] = was; };
        };
        f.inputValue = [this](const std::string& input) {
            return inputs.contains(input) ? inputs[input] : boxes[input].text;
        };
        f.text = [this, box] { return boxes[box].text; };
        return f;
    }
    std::vector<WorkedOutFigure> figures() { return {figure("F", {"a", "b"}), figure("G", {"F"})}; }

    // Both worked out by their buttons, as the inputs stand.
    void workOutBoth() {
        for (const WorkedOutFigure& f : figures()) workedOut(memory, f);
    }
    void set(const std::string& input, const std::string& value) {
        inputs[input] = value;
        followInput(figures(), input, &memory);
    }
    // The user types into a figure's box: it is a typed one, and comes back worked out
    // (mode only) when made so.
    void typeInto(const std::string& box, const std::string& text) {
        boxes[box].text = text;
        typedInto(memory, figure(box, box == "F" ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{"F"}),
                         [this, box]() -> GiveBack {
                             boxes[box].worked = false;
                             return [this, box] { boxes[box].worked = true; };
                         });
        followInput(figures(), box, &memory);
    }
    bool shows(const std::string& box, const std::string& text, bool worked) {
        return boxes[box].text == text && boxes[box].worked == worked;
    }
};

TEST(WorkedOut, AFigureWithdrawnOnTheWayComesBackWithItsInputs) {
    Screen s;
    s.workOutBoth();
    s.set("a", "3");
    EXPECT_TRUE(s.shows("F", "", false));
    EXPECT_TRUE(s.shows("G", "", false)) << "what is worked out from F follows it";
    EXPECT_EQ(withdrawnBy(s.memory, "F"), "a");
    EXPECT_EQ(withdrawnBy(s.memory, "G"), "F");
    // Another input changes and changes back on the way: nothing comes back early.
    s.set("b", "4");
    s.set("a", "1");
    EXPECT_TRUE(s.shows("F", "", false));
    s.set("b", "2");
    EXPECT_TRUE(s.shows("F", "10", true));
    EXPECT_TRUE(s.shows("G", "20", true));
    EXPECT_EQ(withdrawnBy(s.memory, "F"), std::nullopt);
    // Standing again, it follows the next change as before.
    s.set("a", "5");
    EXPECT_TRUE(s.shows("F", "", false));
}

TEST(WorkedOut, AnInputSetToTheValueItHoldsChangesNothing) {
    Screen s;
    s.workOutBoth();
    s.set("a", "1");
    EXPECT_TRUE(s.shows("F", "10", true));
    EXPECT_TRUE(s.shows("G", "20", true));
}

TEST(WorkedOut, ABoxTypedIntoAfterItsWithdrawalIsTheUsers) {
    Screen s;
    s.workOutBoth();
    s.set("a", "3");
    s.typeInto("F", "12");
    EXPECT_EQ(withdrawnBy(s.memory, "F"), std::nullopt);
    s.typeInto("F", "");
    s.set("a", "1");
    EXPECT_TRUE(s.shows("F", "", false)) << "typed into since: not given back";
}

TEST(WorkedOut, AFigureTypedBackToItsTextIsWorkedOutAgain) {
    Screen s;
    s.workOutBoth();
    s.typeInto("F", "1");
    EXPECT_TRUE(s.shows("F", "1", false));
    EXPECT_TRUE(s.shows("G", "", false)) << "G follows F's text";
    s.typeInto("F", "10");
    EXPECT_TRUE(s.shows("F", "10", true));
    EXPECT_TRUE(s.shows("G", "20", true));
    // Typed back while an input it is worked out from differs: it stays typed.
    s.typeInto("F", "1");
    s.inputs["a"] = "3";
    s.typeInto("F", "10");
    EXPECT_TRUE(s.shows("F", "10", false));
}

// Without a memory, or for a figure it never saw worked out, every change withdraws for good.
TEST(WorkedOut, AFigureNotRememberedIsWithdrawnForGood) {
    Screen s;
    s.set("a", "3");
    s.set("a", "1");
    EXPECT_TRUE(s.shows("F", "", false));
    EXPECT_EQ(withdrawnBy(s.memory, "F"), std::nullopt);
    Screen t;
    t.inputs["a"] = "3";
    followInput(t.figures(), "a");
    EXPECT_TRUE(t.shows("F", "", false));
}

}  // namespace
