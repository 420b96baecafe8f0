// The geometry that the label placer and the tests reading its drawings share: whether a
// segment runs through a rectangle, whether two segments cross, whether a point or a label
// lies inside an outline, how far a point lies from a segment or an outline, and where a
// leader to a label stops. Edges, corners, lines lying on one another and points on a
// border, each worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/pages/figure_labels.h"

namespace {

using page::Segment;
using page::Spot;

// The rectangle from (10, 10) to (20, 20), the square from (0, 0) to (10, 10), and an L
// whose notch is the square's upper right quarter.
// Yes or no, as a number of the table.
double yes(bool b) { return b ? 1 : 0; }
double throughRectangle(Segment s) { return yes(page::crosses(s, 10, 10, 20, 20)); }
const std::vector<Spot> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<Spot> kEll = {{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {0, 10}};
double inSquare(Spot p) { return yes(page::inside(kSquare, p)); }

struct Case {
    std::string what;
    double got, expected;
};

TEST(FigureGeometry, SegmentsRectanglesOutlinesAndDistances) {
    const page::Home inside = page::insideOutline(kSquare);
    const page::Box ink{100, 100, 200, 150};
    const std::vector<Case> cases = {
        // A segment and a rectangle.
        {"through the middle", throughRectangle({0, 15, 30, 15}), 1},
        {"wholly inside", throughRectangle({12, 12, 18, 18}), 1},
        {"a point inside", throughRectangle({15, 15, 15, 15}), 1},
        {"from inside out", throughRectangle({15, 15, 30, 30}), 1},
        {"wholly outside", throughRectangle({0, 0, 5, 30}), 0},
        {"up to the left edge", throughRectangle({0, 15, 10, 15}), 0},
        {"along the top edge", throughRectangle({10, 10, 20, 10}), 0},
        {"along the top edge and beyond", throughRectangle({0, 10, 30, 10}), 0},
        {"along the right edge", throughRectangle({20, 0, 20, 30}), 0},
        {"past the corner, touching it", throughRectangle({0, 20, 20, 0}), 0},
        {"across the corner, a twip in", throughRectangle({0, 21, 21, 0}), 1},
        {"a diagonal", throughRectangle({0, 0, 30, 30}), 1},
        // Two segments.
        {"an X", yes(page::segmentsCross({0, 0, 10, 10}, {0, 10, 10, 0})), 1},
        {"near an end", yes(page::segmentsCross({0, 0, 10, 0}, {9, -1, 9, 1})), 1},
        {"a T, the end on the other", yes(page::segmentsCross({0, 0, 10, 0}, {5, 0, 5, 5})), 0},
        {"sharing an end", yes(page::segmentsCross({0, 0, 10, 0}, {10, 0, 10, 10})), 0},
        {"one lying on the other", yes(page::segmentsCross({0, 0, 10, 0}, {5, 0, 15, 0})), 0},
        {"parallel", yes(page::segmentsCross({0, 0, 10, 0}, {0, 1, 10, 1})), 0},
        {"short of each other", yes(page::segmentsCross({0, 0, 4, 4}, {10, 0, 6, 4})), 0},
        // A point and an outline: a point on the border is inside on the top and left edges.
        {"the middle", inSquare({5, 5}), 1},
        {"beyond an edge", inSquare({11, 5}), 0},
        {"on the left edge", inSquare({0, 5}), 1},
        {"on the top edge", inSquare({5, 0}), 1},
        {"on the right edge", inSquare({10, 5}), 0},
        {"on the bottom edge", inSquare({5, 10}), 0},
        {"the top left corner", inSquare({0, 0}), 1},
        {"the bottom right corner", inSquare({10, 10}), 0},
        {"in the notch of an L", yes(page::inside(kEll, {8, 2})), 0},
        {"in the arm of an L", yes(page::inside(kEll, {8, 8})), 1},
        // A label's ink and its part.
        {"ink inside", yes(inside({2, 2, 8, 8})), 1},
        {"ink reaching the right edge", yes(inside({2, 2, 10, 8})), 0},
        {"ink over the edge", yes(inside({-2, 2, 8, 8})), 0},
        {"ink in the notch of an L", yes(page::insideOutline(kEll)({6, 1, 9, 4})), 0},
        // Distances.
        {"to a segment, square on", page::distanceToSegment({5, 3}, {0, 0, 10, 0}), 3},
        {"to a segment, past its end", page::distanceToSegment({13, 4}, {0, 0, 10, 0}), 5},
        {"to a segment of no length", page::distanceToSegment({3, 4}, {0, 0, 0, 0}), 5},
        {"to the outline from the middle", page::distanceToEdges(kSquare, {5, 5}), 5},
        {"to the outline from a border", page::distanceToEdges(kSquare, {10, 5}), 0},
        {"to the outline from outside", page::distanceToEdges(kSquare, {13, 14}), 5},
        {"the outline's bounds", page::boundsOf(kEll).right - page::boundsOf(kEll).left, 10},
        // A leader to a label stops 30 twips short of its ink, square on or at a corner.
        {"a leader from above", page::leaderTo({150, 0}, ink).y2, 70},
        {"a leader from the left", page::leaderTo({0, 120}, ink).x2, 70},
        {"a leader from the lower right", std::hypot(page::leaderTo({300, 300}, ink).x2 - 230,
                                                     page::leaderTo({300, 300}, ink).y2 - 180),
         0},
        {"a leader from inside the margin stays a point", page::leaderTo({210, 120}, ink).x2, 210},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-9) << c.what;
}

}  // namespace
