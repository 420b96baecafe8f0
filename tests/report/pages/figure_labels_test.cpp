// The placing of the labels of a report drawing: a label at its own place where that is
// clear, else beside with a leader from its part; the figures of a row of dimensions over
// their lengths, or beside them on the same line with leaders.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/pages/dimension_figures.h"
#include "report/pages/figure_labels.h"
#include "support/page_layout.h"

namespace {

using page::FigureLabels;
using page::Label;
using page::RowLength;
using page::RowPlace;
using page::Segment;
using page::Spot;

// A 9 pt surface: a digit 90 twips wide, a line of type 180 high.
class FigureLabelsTest : public ::testing::Test {
protected:
    FigureLabelsTest() { surface.setFont("ＭＳ 明朝", 9); }

    const plat::DrawOp* text(const std::string& t) const {
        for (const plat::DrawOp& op : surface.ops())
            if (op.kind == plat::DrawOp::Text && op.text == t) return &op;
        return nullptr;
    }
    std::vector<plat::DrawOp> lines() const { return layout::drawingOf(surface.ops()).lines; }

    plat::RecordingSurface surface;
};

// A part 400 twips square whose number ("③", 180 wide) has room: it stands at its spot.
TEST_F(FigureLabelsTest, ANumberWithRoomInItsPartStandsAtItsSpotWithoutALeader) {
    const std::vector<Spot> part = {{1000, 1000}, {1400, 1000}, {1400, 1400}, {1000, 1400}};
    std::vector<Segment> outline;
    for (size_t i = 0; i < part.size(); ++i) {
        const Spot a = part[i], b = part[(i + 1) % part.size()];
        outline.push_back({a.x, a.y, b.x, b.y});
    }
    FigureLabels labels(surface, outline, 0, 5000);
    Label l = page::labelAt("③", {1110, 1110}, {1200, 1200});
    l.home = page::insideOutline(part);
    labels.print(l);
    ASSERT_NE(text("③"), nullptr);
    EXPECT_EQ(text("③")->x1, 1110);
    EXPECT_EQ(text("③")->y1, 1110);
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(labels.complete());
}

// A part 100 twips wide cannot hold its number: the number stands outside, clear of the
// part's lines, with a leader from the part's middle that stops short of its ink.
TEST_F(FigureLabelsTest, ANumberTooBigForItsPartStandsBesideWithALeader) {
    const std::vector<Spot> part = {{1000, 1000}, {1100, 1000}, {1100, 3000}, {1000, 3000}};
    const std::vector<Segment> outline = {{1000, 1000, 1000, 3000}, {1100, 1000, 1100, 3000}};
    FigureLabels labels(surface, outline, 0, 5000);
    Label l = page::labelAt("②", {960, 1960}, {1050, 2000});
    l.home = page::insideOutline(part);
    labels.print(l);
    ASSERT_EQ(lines().size(), 1u);
    const plat::DrawOp leader = lines().front();
    EXPECT_EQ(leader.x1, 1050);
    EXPECT_EQ(leader.y1, 2000);
    const layout::Drawing drawn = layout::drawingOf(surface.ops());
    ASSERT_EQ(drawn.texts.size(), 1u);
    const layout::Box ink = drawn.texts.front();
    EXPECT_TRUE(ink.right < 1000 || ink.left > 1100) << layout::describe(ink);
    EXPECT_FALSE(layout::crosses(leader, ink));
    // The leader's free end is next to the ink: within the room kept from a line.
    const double dx = std::max({ink.left - leader.x2, 0.0, leader.x2 - ink.right});
    const double dy = std::max({ink.top - leader.y2, 0.0, leader.y2 - ink.bottom});
    EXPECT_LE(std::hypot(dx, dy), page::kLineMargin + 6);
    EXPECT_TRUE(labels.complete());
}

// A leader runs past every label printed before it, and a label printed after it keeps
// clear of the leader.
TEST_F(FigureLabelsTest, LeadersRunPastOtherLabelsAndLaterLabelsKeepOffThem) {
    const std::vector<Segment> wall = {{1000, 0, 1000, 4000}, {1100, 0, 1100, 4000}};
    FigureLabels labels(surface, wall, 0, 4000);
    const std::vector<Spot> part = {{1000, 0}, {1100, 0}, {1100, 4000}, {1000, 4000}};
    for (const char* number : {"①", "②", "③"}) {
        Label l = page::labelAt(number, {960, 1960}, {1050, 2000});
        l.home = page::insideOutline(part);
        labels.print(l);
    }
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_TRUE(layout::collisions(layout::drawingOf(surface.ops())).empty())
        << ::testing::PrintToString(layout::collisions(layout::drawingOf(surface.ops())));
    EXPECT_TRUE(labels.complete());
}

// A band too small for any text: the label stands at its spot and the figure is not
// complete, so that its drawing can be laid out again.
TEST_F(FigureLabelsTest, ALabelWithNoClearPlaceLeavesTheFigureIncomplete) {
    FigureLabels labels(surface, {}, 1000, 1100);
    labels.print(page::labelAt("W1", {500, 1000}, {520, 1050}));
    ASSERT_NE(text("W1"), nullptr);
    EXPECT_EQ(text("W1")->x1, 500);
    EXPECT_FALSE(labels.complete());
}

// A label printed after the overall width keeps out of its row, wherever it would stand.
TEST_F(FigureLabelsTest, TheRowOfTheOverallWidthHoldsItsFigureAlone) {
    FigureLabels labels(surface, {}, 0, 5000);
    page::BaseRows rows{{1600}, {1900}, 1000, 3000};
    rows.width.steps = 1;
    page::printWidthRow(labels, rows, "2,000");
    labels.print(page::labelAt("V3", {1900, 1710}, {1950, 1650}));
    const layout::Box inRow{1000, 1600, 3000, 1900, ""};
    std::vector<std::string> found;
    for (const layout::Box& b : layout::drawingOf(surface.ops()).texts)
        if (layout::overlap(b, inRow)) found.push_back(b.text);
    EXPECT_EQ(found, std::vector<std::string>{"2,000"});
    EXPECT_NE(text("V3"), nullptr);
}

// The figures of a row, 90 twips a digit, 180 high: over their lengths where these hold
// them (their width and 26 twips either side between ticks that rise through them), else
// beside, outside the length's tick, 26 + 60 twips off it where the others let them.
TEST(ArrangeRow, FiguresStandOverTheirLengthsOrBesideThemOnTheSameLine) {
    struct Case {
        const char* what;
        std::vector<RowLength> lengths;
        std::vector<RowPlace> places;
    };
    const std::vector<Case> cases = {
        {"room for both", {{"300", 0, 400}, {"1,000", 400, 1000}}, {{200, 0, 0}, {700, 0, 0}}},
        // 270 + 2 × 26 > 300: "300" stands left of the row's end, its middle 26 + 60 + 135
        // from it.
        {"a short end", {{"300", 0, 300}, {"1,200", 300, 1500}}, {{-221, 0, -1}, {900, 0, 0}}},
        // Two short neighbours: one left beyond the end, one right, in the span beside it,
        // 26 + 60 + 135 from its tick.
        {"short neighbours",
         {{"300", 0, 300}, {"300", 300, 600}, {"1,400", 600, 2000}},
         {{-221, 0, -1}, {821, 0, 1}, {1300, 0, 0}}},
        // Three short lengths: the first and last beyond the ends, the middle one a step
        // up over the first, whose leader it would otherwise cross.
        {"three short",
         {{"200", 0, 200}, {"200", 200, 400}, {"200", 400, 600}},
         {{-221, 0, -1}, {-221, 1, -1}, {821, 0, 1}}},
        // A length of 0 mm prints nothing and takes no room.
        {"an empty figure", {{"300", 0, 400}, {"", 400, 400}, {"300", 400, 800}}, {{200, 0, 0}, {400, 0, 0}, {600, 0, 0}}},
    };
    plat::RecordingSurface measure;
    measure.setFont("ＭＳ 明朝", 9);
    page::DimensionRow row{1000};
    row.minX = -2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> widths;
        for (const RowLength& l : c.lengths) widths.push_back(measure.textWidth(l.figure));
        const std::vector<RowPlace> places = page::arrangeRow(row, c.lengths, widths, measure.textHeight());
        ASSERT_EQ(places.size(), c.places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(places[i].middle, c.places[i].middle, 1e-6) << i;
            EXPECT_EQ(places[i].step, c.places[i].step) << i;
            EXPECT_EQ(places[i].side, c.places[i].side) << i;
        }
    }
}

// Over the walls the ticks hang below the line: a figure wider than its length still
// stands over it, its middle over the length, moved along as its neighbour needs.
TEST(ArrangeRow, OverTheWallsAFigureMayReachOverItsNeighbours) {
    plat::RecordingSurface measure;
    measure.setFont("ＭＳ 明朝", 9);
    page::DimensionRow row{1000};
    row.ticksThroughFigures = false;
    row.minX = -2000;
    const std::vector<RowLength> lengths = {{"50", 0, 48}, {"300", 48, 334}, {"1,000", 334, 1300}};
    const std::vector<double> widths = {180, 270, 450};
    const std::vector<RowPlace> places = page::arrangeRow(row, lengths, widths, measure.textHeight());
    ASSERT_EQ(places.size(), 3u);
    // "50" at its middle, "300" (180 + 270) / 2 + 45 = 270 to the right of it, "1,000" at its middle.
    EXPECT_NEAR(places[0].middle, 24, 1e-6);
    EXPECT_NEAR(places[1].middle, 294, 1e-6);
    EXPECT_NEAR(places[2].middle, 817, 1e-6);
    for (const RowPlace& p : places) EXPECT_EQ(p.side, 0);
}

// A row that cannot hold its figures anywhere on the page: no arrangement.
TEST(ArrangeRow, NoRoomAnywhereGivesNoArrangement) {
    page::DimensionRow row{1000};
    row.minX = 0;
    row.maxX = 300;
    EXPECT_TRUE(page::arrangeRow(row, {{"300", 0, 100}, {"300", 100, 200}}, {270, 270}, 180).empty());
}

// Printed: the figure of a short length beside it on the same line, with a leader from the
// middle of the length on the line to the side of its ink, an arrowhead at the line.
TEST_F(FigureLabelsTest, AFigureBesideItsLengthIsJoinedToItsMiddle) {
    const std::vector<Segment> ticks = {{2000, 800, 2000, 1000}, {2300, 800, 2300, 1000}, {3500, 800, 3500, 1000},
                                        {2000, 1000, 3500, 1000}};
    FigureLabels labels(surface, ticks, 0, 5000);
    page::printRow(labels, {1000}, {{"300", 2000, 2300}, {"1,200", 2300, 3500}});
    ASSERT_NE(text("300"), nullptr);
    EXPECT_NEAR(text("300")->x1, 2000 - 26 - 60 - 270, 1e-6);
    EXPECT_EQ(text("300")->y1, 800);
    // The leader and the two barbs of its arrowhead, 70 twips long, from the same point.
    ASSERT_EQ(lines().size(), 3u);
    const plat::DrawOp leader = lines().front();
    EXPECT_EQ(leader.x1, 2150);
    EXPECT_EQ(leader.y1, 1000);
    EXPECT_NEAR(leader.x2, 2000 - 26 - 60 + page::kLineMargin + 5, 1e-6);
    EXPECT_NEAR(leader.y2, 800 + 90, 1e-6);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(lines()[i].x1, 2150);
        EXPECT_EQ(lines()[i].y1, 1000);
        EXPECT_NEAR(std::hypot(lines()[i].x2 - 2150, lines()[i].y2 - 1000), 70, 1e-6);
    }
    EXPECT_TRUE(layout::collisions(layout::drawingOf(surface.ops())).empty());
    EXPECT_TRUE(labels.complete());
}

}  // namespace
