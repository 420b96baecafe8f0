// The step of the label placer that finds where a label may stand in one row of its part:
// the free stretches of the row between what is taken, each half a twip clear of it. Every
// row worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "report/pages/figure_labels.h"

namespace {

using Stretches = std::vector<std::pair<double, double>>;

Stretches freeIn(double from, double to, const Stretches& taken) {
    std::vector<page::Stretch> t;
    for (const auto& [a, b] : taken) t.push_back({a, b});
    Stretches out;
    for (const page::Stretch& s : page::freeStretches(from, to, t)) out.emplace_back(s.from, s.to);
    return out;
}

TEST(FreeStretches, OfARowBetweenWhatIsTaken) {
    struct Case {
        std::string what;
        double from, to;
        Stretches taken, free;
    };
    const Case cases[] = {
        {"nothing taken", 0, 100, {}, {{0, 100}}},
        {"one in the middle", 0, 100, {{40, 60}}, {{0, 39.5}, {60.5, 100}}},
        {"over the start", 0, 100, {{-10, 20}}, {{20.5, 100}}},
        {"over the end", 0, 100, {{80, 120}}, {{0, 79.5}}},
        {"over the whole row", 0, 100, {{-5, 105}}, {}},
        {"overlapping, in any order", 0, 100, {{50, 70}, {30, 55}}, {{0, 29.5}, {70.5, 100}}},
        {"one within another", 0, 100, {{20, 80}, {30, 40}}, {{0, 19.5}, {80.5, 100}}},
        {"three, given right to left", 0, 100, {{70, 80}, {40, 50}, {10, 20}},
         {{0, 9.5}, {20.5, 39.5}, {50.5, 69.5}, {80.5, 100}}},
        {"wholly before the row", 0, 100, {{-50, -10}}, {{0, 100}}},
        {"wholly after the row", 0, 100, {{150, 200}}, {{0, 100}}},
        // What only touches an end of the row takes nothing of it.
        {"ending where the row starts", 0, 100, {{-10, 0}}, {{0, 100}}},
        {"starting where the row ends", 0, 100, {{100, 120}}, {{0, 100}}},
        // A gap of one twip leaves one point; a narrower gap, nothing.
        {"a gap of one twip", 0, 100, {{10, 20}, {21, 30}}, {{0, 9.5}, {20.5, 20.5}, {30.5, 100}}},
        {"a gap under one twip", 0, 100, {{10, 20}, {20.6, 30}}, {{0, 9.5}, {30.5, 100}}},
        {"a row of one point", 5, 5, {}, {{5, 5}}},
        {"an empty row", 5, 4, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(freeIn(c.from, c.to, c.taken), c.free) << c.what;
}

}  // namespace
