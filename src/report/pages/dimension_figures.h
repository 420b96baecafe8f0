// The dimension figures of the report drawings as labels: each on its own dimension line,
// over the length it gives, or where that length is too short for it, beside the length
// on the same line, outside its extension lines, joined to it by a short leader.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/pages/figure_labels.h"

namespace page {

// A figure stands this far above its horizontal dimension line, and a figure stepped away
// from a crowded line one more of these, twips (9 pt and a little).
inline constexpr double kFigureLine = 200;
inline constexpr double kOpenFromEnd = 40;

// Beside a vertical dimension line at x, over the stretch from y1 to y2: left of it first,
// or right of it first.
Label figureBesideLine(const FigureLabels& labels, const std::string& text, double x, double y1, double y2, double y,
                       bool leftFirst);

// One length of a row of dimensions: its figure and the stretch it gives along the line,
// page x, from < to.
struct RowLength {
    std::string figure;
    double from, to;
};

// A row of lengths along one horizontal dimension line, its figures standing above it.
struct DimensionRow {
    double lineY;
    // The ticks between the lengths rise through the figures (the rows under a base), or
    // hang on the other side of the line (the row over the walls).
    bool ticksThroughFigures = true;
    // How many steps away from the line a crowded figure may stand: 1, or 2 where the
    // space above the first step is the row's own.
    int steps = 2;
    // Where the figures may stand, page x.
    double minX = 0, maxX = 1e9;
    // Where some upright line must still run through the row clear of its figures and
    // leaders, page x from and to (the leader of a caption over the row), near the far end
    // rather (kOpenFromEnd in from it), to leave the rest of the stretch to what stands
    // under the row; where no arrangement leaves one, the row is arranged as if none were
    // asked.
    std::optional<std::pair<double, double>> keepOpen = std::nullopt;
};

// Where a figure of a row stands: the middle of its text, how many steps from the line,
// and on which side of its length (0: over it; -1 left of it, +1 right of it, joined to
// its middle by a leader).
struct RowPlace {
    double middle = 0;
    int step = 0;
    int side = 0;
};

// The places of the figures of a row, each figure as wide as given (0: an empty text,
// which takes no room): over its length where that holds it, else beside it; neighbours
// too short for their figures stand apart, one left and one right, or stepped; no figure
// on another, no leader across another figure or leader. Empty where no such
// arrangement exists.
std::vector<RowPlace> arrangeRow(const DimensionRow& row, const std::vector<RowLength>& lengths,
                                 const std::vector<double>& widths, double em);

// The leader of a figure beside its length: from the middle of the length on the line to
// the side of the figure's ink that faces it.
Segment rowLeader(const DimensionRow& row, const RowLength& length, int side, const Box& ink);
// The leader with an arrowhead at its start, where it points at the length.
std::vector<Segment> leaderWithArrowhead(const Segment& leader);

// Prints the figures of a row where they are arranged, each beside its length with its
// leader; where the row cannot be arranged, each as near its length as is clear, joined
// to it by a leader, never under the line.
void printRow(FigureLabels& labels, const DimensionRow& row, const std::vector<RowLength>& lengths);

// The rows under a base: the row of its parts, and under it the row of the overall width,
// which holds that one figure alone.
struct BaseRows {
    DimensionRow parts, width;
    double left, right;  // the ends of the base
};
// The overall width first: every label printed after it keeps out of its row.
void printWidthRow(FigureLabels& labels, const BaseRows& rows, const std::string& figure);

}  // namespace page
