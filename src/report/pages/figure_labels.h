// The labels of a report drawing (dimension figures, part numbers, load names), placed by
// their measured width so that none runs into another or is struck by a line of the
// drawing, and none leaves the drawing's band of the page. A label stands at a place of
// its own, where it reads as its part's; where none is clear it stands beside, with a
// leader line from its part.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace page {

struct Spot {
    double x, y;  // top left of the text, twips
};

struct Segment {
    double x1, y1, x2, y2;
};

// The ink of a label, twips.
struct Box {
    double left, top, right, bottom;
    double midX() const { return (left + right) / 2; }
    double midY() const { return (top + bottom) / 2; }
};

// The lines drawn on a recording surface.
std::vector<Segment> linesOf(const plat::RecordingSurface& drawn);
// Whether the segment runs through the inside of the rectangle.
bool crosses(const Segment& l, double left, double top, double right, double bottom);
// Whether two segments cross each other.
bool segmentsCross(const Segment& p, const Segment& q);
// Whether the point lies inside the polygon.
bool inside(const std::vector<Spot>& polygon, Spot p);

// Where a label may move from its spot: up and down (beside a vertical dimension line),
// left and right (above a horizontal one), or any way.
enum class Slide { Vertical, Horizontal, Any };

// A label and the places it may take.
struct Label {
    // Lines that read together (a caption and the value under it), each at its offset
    // from the label's position: they move as one.
    struct Line {
        std::string text;
        double dx, dy;
    };
    std::vector<Line> lines;
    // Its own places, the first preferred, and how far it may move from them.
    std::vector<Spot> spots;
    // Own places tried as they are, last, where none near the spots is clear (where a part
    // is just large enough for its number, the steps of a move may miss the place).
    std::vector<Spot> exactSpots;
    Slide slide = Slide::Any;
    double reach = 900;
    // Where the label still reads as its part's; none: anywhere within reach.
    std::function<bool(const Box&)> home;
    // The point of its part a leader runs from when no own place is clear; none: no leader.
    std::optional<Spot> anchor;
    // The dimension line a leader may start from instead, anywhere on its middle half.
    std::optional<Segment> stretch;
    // Where it may stand with a leader; none: anywhere clear.
    std::function<bool(const Box&)> away;
    // Beside its part, where it stands when no own place is clear, if given: an area to look
    // in, and for a place there the leader that joins the label to its part and what the
    // place costs besides the leader's length (none: the place will not do). The join is
    // asked with a check of whether lines run clear of the other labels and leaders, so
    // that it may choose among its leaders. The cheapest clear place is taken; where none
    // is clear, a place by the anchor.
    struct Beside {
        Segment leader;
        double cost;
        std::vector<Segment> more;  // drawn with the leader (an arrowhead)
        // A place that will do where nothing better is clear, but reads amiss (a part
        // number under the base where its part has room above): the figure is not right.
        bool amiss = false;
    };
    using ClearLines = std::function<bool(const std::vector<Segment>&)>;
    std::optional<Box> besideArea;
    // What it stands beside, if given: no place further from it than the cheapest leader
    // found so far is tried, the nearer first.
    std::optional<Box> besideOf;
    std::function<std::optional<Beside>(const Box&, const ClearLines&)> besideJoin;
    // The lines that join the label to its part where it stands at one of its own places
    // (a figure beside its length, a caption high over its load), by where its ink stands,
    // asked with the same check as the join beside; none: it stands there alone.
    std::function<std::vector<Segment>(const Box&, const ClearLines&)> joinedBy;
    // Where those lines find no way clear of the other leaders, they may cross them (never
    // a label): asked again with a check that lets them.
    bool joinAcrossLeaders = false;
    // A label that reads as its part's only at its own places, beside its part, or where
    // `away` allows: led there from further off, it reads amiss.
    bool strict = false;
};

// One text near its spot, or beside with a leader from a point of what it names.
Label labelAt(const std::string& text, Spot spot, Spot anchor);

// Homes: the label's middle over the stretch from a to b of a horizontal dimension, beside
// the stretch of a vertical one, or the label wholly inside the outline of its part (an
// edge of a part that no line draws, such as the inner face of a low front wall carried up
// to a fill above its top, keeps it in too).
std::function<bool(const Box&)> overStretch(double a, double b);
std::function<bool(const Box&)> besideStretch(double a, double b);
std::function<bool(const Box&)> insideOutline(std::vector<Spot> outline);

class FigureLabels {
public:
    // lines: every line of the drawing; top and bottom: the drawing's band on the page.
    FigureLabels(plat::Surface& s, std::vector<Segment> lines, double top, double bottom);

    // Prints the label in the current font at the clear place of its own nearest to its
    // first spot; failing that at the cheapest clear place beside its part, or at the clear
    // place nearest its anchor, with a leader. A label that finds none stands at its first
    // spot, and the figure is not complete.
    void print(const Label& label);
    // Prints the label at a clear place of its own, if there is one; false where there is
    // none, and nothing is printed.
    bool printAtOwnPlace(const Label& label);

    // Keeps every label printed after this out of an area (a row that holds one figure).
    void reserve(const Box& area) { reserved_.push_back(area); }

    // Whether every label found a clear place.
    bool complete() const { return complete_; }
    // How many labels stand where they read amiss (above), and whether none does and every
    // label found a clear place.
    int amiss() const { return amiss_; }
    bool right() const { return complete_ && amiss_ == 0; }

    // Width of a text in the current font, the height of its line, and the page's width.
    double width(const std::string& text) const { return s_.textWidth(text); }
    double textHeight() const { return s_.textHeight(); }
    double pageWidth() const { return s_.printableWidth(); }

private:
    // The ink of a label's lines, and of all of them together, at (0, 0).
    struct Ink {
        std::vector<Box> lines;
        Box all{0, 0, 0, 0};
        static Box at(const Box& b, Spot p);
    };
    Box boxAt(const std::string& text, Spot at) const;
    Ink inkOf(const Label& label) const;
    bool clear(const Box& b) const;
    bool fits(const Ink& ink, Spot at) const;
    struct Place {
        Spot at;
        std::vector<Segment> leaders;
        bool amiss = false;
    };
    std::optional<Place> ownPlace(const Label& label, const Ink& ink) const;
    struct Away {
        Spot at;
        Segment leader;
    };
    // How a place with a leader is looked for: how far off, whether its leader may cross
    // other leaders, and whether only where the label may stand with a leader.
    struct Search {
        double reach;
        bool acrossLeaders;
        bool onlyAway;
    };
    std::optional<Away> placeWithLeader(const Label& label, const Ink& ink, Spot anchor, const Search& search) const;
    std::optional<Place> placeBeside(const Label& label, const Ink& ink) const;
    bool leaderClear(const Segment& leader, bool acrossLeaders) const;
    bool joinsClear(const std::vector<Segment>& leaders, const Box& own, bool acrossLeaders = false) const;
    int linesCrossed(const Segment& leader) const;
    bool covered(Spot p) const;
    Spot freeAnchor(const Label& label) const;
    void put(const Label& label, Spot at, const std::vector<Segment>& leaders = {});

    void addLine(const Segment& line);
    std::pair<size_t, size_t> columnsOf(double x1, double x2) const;

    plat::Surface& s_;
    std::vector<Segment> lines_;
    // The lines by the columns of the page they run through (their indices in lines_): a
    // box tried looks only at the lines of its own columns.
    static constexpr double kColumnWidth = 240;
    static constexpr size_t kColumns = 64;
    std::array<std::vector<size_t>, kColumns> columns_;
    std::vector<Box> placed_;
    std::vector<Box> reserved_;
    std::vector<Segment> leaders_;
    double top_, bottom_;
    bool complete_ = true;
    int amiss_ = 0;
};

// Space kept between a label and the line it stands beside, twips.
inline constexpr double kLabelGap = 40;
// Room kept between the ink of a label and a line, and between two labels, twips.
inline constexpr double kLineMargin = 25;
inline constexpr double kLabelMargin = 45;

// The leader from a point to a label's ink: it stops short of the ink by the room kept
// between a label and a line.
Segment leaderTo(Spot from, const Box& ink);

}  // namespace page
