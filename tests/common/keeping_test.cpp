// The one rule of what a change gives up: a thing stands while its basis holds, and comes
// back once its basis and its place hold again.
#include "common/keeping.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Inputs a and b, and the place p the thing is shown in.
struct Inputs {
    std::map<std::string, std::string> held{{"a", "1"}, {"b", "2"}, {"p", "shown"}};
    ReadInput now() {
        return [this](const std::string& input) { return held[input]; };
    }
    void set(const std::string& input, const std::string& value) { held[input] = value; }
};

struct Scene {
    Inputs in;
    Keeping keeping;
    int givenBack = 0;

    Scene() { keeping.standsOn("thing", {{"a", "1"}, {"b", "2"}}, {{"p", "shown"}}); }
    // A change of `by` empties the place and gives the thing up.
    void giveUp(const std::string& by) {
        in.set("p", "");
        keeping.givenUp("thing", [this] { ++givenBack; }, Basis{{"p", ""}}, by);
    }
};

TEST(Keeping, AThingStandsWhileItsBasisAndPlaceHold) {
    Scene s;
    EXPECT_TRUE(s.keeping.stands("thing", s.in.now()));
    s.in.set("a", "3");
    EXPECT_FALSE(s.keeping.stands("thing", s.in.now()));
    s.in.set("a", "1");
    s.in.set("p", "typed");
    EXPECT_FALSE(s.keeping.stands("thing", s.in.now())) << "its place shows something else";
    EXPECT_FALSE(s.keeping.stands("unknown", s.in.now()));
}

// Which inputs and place hold when the rule is asked, and whether the thing comes back.
struct Case {
    const char* name;
    std::map<std::string, std::string> held;
    bool comesBack;
};

TEST(Keeping, AThingGivenUpComesBackOnlyWhenItsBasisAndPlaceHoldAgain) {
    const Case cases[] = {
        {"inputs as they were, place left as the change left it", {{"a", "1"}, {"b", "2"}, {"p", ""}}, true},
        {"an input still changed", {{"a", "3"}, {"b", "2"}, {"p", ""}}, false},
        {"the other input changed on the way", {{"a", "1"}, {"b", "4"}, {"p", ""}}, false},
        {"its place taken meanwhile", {{"a", "1"}, {"b", "2"}, {"p", "typed"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.in.set("a", "3");
        s.giveUp("a");
        EXPECT_EQ(s.keeping.givenUpBy("thing"), "a");
        for (const auto& [input, value] : c.held) s.in.set(input, value);
        EXPECT_EQ(s.keeping.giveBack("thing", s.in.now()), c.comesBack);
        EXPECT_EQ(s.givenBack, c.comesBack ? 1 : 0);
        EXPECT_EQ(s.keeping.isGivenUp("thing"), !c.comesBack);
        // Given back once, it is not given back twice.
        EXPECT_FALSE(s.keeping.giveBack("thing", s.in.now()));
        EXPECT_EQ(s.givenBack, c.comesBack ? 1 : 0);
    }
}

TEST(Keeping, WhatTheFirstChangeGaveUpIsWhatComesBack) {
    Scene s;
    s.in.set("a", "3");
    s.giveUp("a");
    int second = 0;
    s.keeping.givenUp("thing", [&] { ++second; }, Basis{{"p", ""}}, "b");
    EXPECT_EQ(s.keeping.givenUpBy("thing"), "a");
    s.in.set("a", "1");
    EXPECT_TRUE(s.keeping.giveBack("thing", s.in.now()));
    EXPECT_EQ(s.givenBack, 1);
    EXPECT_EQ(second, 0);
}

// By default a thing given up comes back once its place shows it again (a figure typed
// back to its text).
TEST(Keeping, ByDefaultItsPlaceIsThePlaceItStoodIn) {
    Scene s;
    s.in.set("p", "typed");
    s.keeping.givenUp("thing", [&] { ++s.givenBack; }, std::nullopt, "p");
    EXPECT_FALSE(s.keeping.giveBack("thing", s.in.now()));
    s.in.set("p", "shown");
    EXPECT_TRUE(s.keeping.giveBack("thing", s.in.now()));
    EXPECT_TRUE(s.keeping.stands("thing", s.in.now())) << "it stands in its place again";
}

TEST(Keeping, NothingComesBackOfAThingForgottenUnknownOrGivenUpForNothing) {
    Scene s;
    s.giveUp("a");
    s.keeping.forget("thing");
    EXPECT_FALSE(s.keeping.giveBack("thing", s.in.now()));
    EXPECT_EQ(s.keeping.basisOf("thing"), nullptr);

    Keeping unknown;
    unknown.givenUp("thing", [] {});
    EXPECT_FALSE(unknown.isGivenUp("thing"));

    Scene nothing;
    nothing.keeping.givenUp("thing", nullptr, Basis{{"p", ""}}, "a");
    EXPECT_FALSE(nothing.keeping.isGivenUp("thing"));
    EXPECT_EQ(nothing.keeping.basisOf("thing"), nullptr);
}

}  // namespace
