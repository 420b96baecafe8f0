// What choices taken away gave up, kept once: a control two choices took away comes back
// to what it showed before the first once the last is taken back, in whatever order; a
// side of a two-sided choice keeps its controls while the other side holds; a choice made
// within one side is away while the other side holds.
#include "common/kept_choices.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Controls by name, each showing a text; a choice is its change of some of them.
struct Screen {
    std::map<std::string, std::string> shown;
    KeptChoices kept;

    KeptChoices::Read read() {
        return [this](const std::string& control) { return ShownValue{shown[control]}; };
    }
    // The choice takes the controls away, setting each to what the change gives it.
    void away(const std::string& thing, const std::map<std::string, std::string>& change,
              std::optional<ChoiceSide> side = std::nullopt, std::optional<ChoiceSide> scope = std::nullopt) {
        KeptChoices::Controls before;
        for (const auto& [control, text] : change) before.emplace_back(control, ShownValue{shown[control]});
        const KeptChoices::Controls all = kept.shownNow(read());
        for (const auto& [control, text] : change) shown[control] = text;
        kept.gaveUp(thing, before, read(), nullptr, side, scope);
        std::vector<std::string> own;
        for (const auto& [control, text] : change) own.push_back(control);
        kept.settle(all, own, read());
    }
    // The choice taken back: true where its place held and it gave back.
    bool back(const std::string& thing) {
        if (!kept.isKept(thing)) return false;
        if (!kept.placeHolds(thing, read())) {
            kept.forget(thing);
            return false;
        }
        const KeptChoices::Controls all = kept.shownNow(read());
        auto [controls, also] = kept.takeBack(thing);
        std::vector<std::string> own;
        for (const auto& [control, value] : controls) {
            shown[control] = value.text;
            own.push_back(control);
        }
        kept.settle(all, own, read());
        return true;
    }
};

// Two choices take away the same control x (the area of the cohesion, kept by the cohesion
// and by the load case), besides one of their own each.
struct TwoChoices : Screen {
    TwoChoices() { shown = {{"x", "chosen"}, {"a", "10"}, {"b", "0.3"}}; }
    void aAway() { away("A", {{"x", ""}, {"a", "0"}}); }
    void bAway() { away("B", {{"x", ""}, {"b", ""}}); }
    std::map<std::string, std::string> start{{"x", "chosen"}, {"a", "10"}, {"b", "0.3"}};
};

TEST(KeptChoices, TwoChoicesTakenBackInEitherOrderGiveBackWhatWasShownBeforeTheFirst) {
    const struct {
        const char* name;
        std::vector<std::pair<char, bool>> steps;  // the choice, and whether it is taken back
    } orders[] = {
        {"crosswise", {{'A', false}, {'B', false}, {'A', true}, {'B', true}}},
        {"crosswise, the other first", {{'B', false}, {'A', false}, {'B', true}, {'A', true}}},
        {"nested", {{'A', false}, {'B', false}, {'B', true}, {'A', true}}},
        {"nested, the other outside", {{'B', false}, {'A', false}, {'A', true}, {'B', true}}},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        TwoChoices s;
        for (const auto& [choice, takenBack] : order.steps) {
            if (takenBack)
                EXPECT_TRUE(s.back(std::string(1, choice))) << choice;
            else
                choice == 'A' ? s.aAway() : s.bAway();
        }
        EXPECT_EQ(s.shown, s.start);
        EXPECT_TRUE(s.kept.controls().empty());
    }
}

TEST(KeptChoices, WhileTheOtherStillHoldsItTheControlStaysAsTheOtherLeftIt) {
    TwoChoices s;
    s.aAway();
    s.bAway();
    EXPECT_TRUE(s.back("A"));
    EXPECT_EQ(s.shown["a"], "10");
    EXPECT_EQ(s.shown["x"], "") << "B still takes it away";
    EXPECT_EQ(s.shown["b"], "");
}

TEST(KeptChoices, NestedTheInnerGivesBackThePlaceTheOuterLeft) {
    TwoChoices s;
    s.aAway();
    s.shown["x"] = "other";  // the program shows something of its own there meanwhile
    s.kept.settle({{"x", ShownValue{""}}}, {}, s.read());
    s.bAway();
    EXPECT_TRUE(s.back("B"));
    EXPECT_EQ(s.shown["x"], "other");
    EXPECT_TRUE(s.back("A"));
    EXPECT_EQ(s.shown["x"], "chosen");
}

TEST(KeptChoices, WhatTheUserTypesIntoAPlaceForgetsWhatWasKeptThere) {
    TwoChoices s;
    s.aAway();
    s.shown["a"] = "5";  // typed
    EXPECT_FALSE(s.back("A"));
    EXPECT_FALSE(s.kept.isKept("A"));
    EXPECT_EQ(s.shown["a"], "5");
    EXPECT_EQ(s.shown["x"], "");

    // Typed into a control the other holds since: the place of both is taken.
    TwoChoices t;
    t.aAway();
    t.bAway();
    t.shown["x"] = "chosen anew";
    EXPECT_TRUE(t.back("A")) << "x is B's place now";
    EXPECT_FALSE(t.back("B"));
    EXPECT_EQ(t.shown["x"], "chosen anew");
}

// The two sides of the load case keep their own input, and a choice made within one side
// (a KA typed in the normal case, kept by 計算する) is that side's.
TEST(KeptChoices, EachSideKeepsItsOwnAndAChoiceWithinASideIsThatSides) {
    const ChoiceSide normal{"load case", "normal"};
    const ChoiceSide seismic{"load case", "seismic"};
    Screen s;
    s.shown = {{"ka", "0.30"}, {"delta", "20"}};
    // 計算する in the normal case keeps the typed 0.30.
    s.away("typed KA", {{"ka", "0.297"}}, std::nullopt, normal);
    // 地震時: the normal case's input kept; nothing of the seismic case yet.
    s.away("normal", {{"ka", ""}, {"delta", ""}}, normal);
    EXPECT_FALSE(s.back("seismic"));
    s.shown = {{"ka", "0.433"}, {"delta", "15"}};  // the seismic case given
    // 常時: the seismic case kept, the normal one back.
    s.away("seismic", {{"ka", ""}, {"delta", ""}}, seismic);
    EXPECT_TRUE(s.back("normal"));
    EXPECT_EQ(s.shown["ka"], "0.297");
    EXPECT_EQ(s.shown["delta"], "20");
    // 直接入力 of the normal case: its typed KA, not held away by the seismic case's input.
    EXPECT_TRUE(s.back("typed KA"));
    EXPECT_EQ(s.shown["ka"], "0.30");
    // 地震時 again.
    s.away("normal", {{"ka", ""}, {"delta", ""}}, normal);
    EXPECT_TRUE(s.back("seismic"));
    EXPECT_EQ(s.shown["ka"], "0.433");
    EXPECT_EQ(s.shown["delta"], "15");
}

// A choice of no side (the cohesion) taken away in one load case and back in the other:
// its control of the other case's dialog comes back with that case.
TEST(KeptChoices, AChoiceTakenBackInTheOtherSideComesBackWithItsSide) {
    const ChoiceSide normal{"load case", "normal"};
    const ChoiceSide seismic{"load case", "seismic"};
    Screen s;
    s.shown = {{"area", "chosen"}, {"c", "10"}, {"kh", "0.2"}};
    s.away("cohesion", {{"area", ""}, {"c", "0"}});
    s.away("seismic", {{"area", ""}, {"kh", ""}}, seismic);  // 常時: the dialog goes
    EXPECT_FALSE(s.back("normal"));
    EXPECT_TRUE(s.back("cohesion"));  // 考慮する under 常時
    EXPECT_EQ(s.shown["c"], "10");
    EXPECT_EQ(s.shown["area"], "") << "the seismic dialog is away";
    s.away("normal", {}, normal);  // 地震時
    EXPECT_TRUE(s.back("seismic"));
    EXPECT_EQ(s.shown["area"], "chosen");
    EXPECT_EQ(s.shown["kh"], "0.2");
}

}  // namespace
