// The labels of a report drawing (dimension figures, part numbers, load names), placed by
// their measured width so that none runs into another or is struck by a line of the
// drawing, and none leaves the drawing's band of the page. Each label tries its places in
// one order (FigureLabels::print): its own places, where it reads as its part's; beside
// its part, with a leader; further off, with a leader from its part.
#pragma once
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

// The geometry the placer and the tests that read its drawings share. A segment that only
// touches a rectangle's border or runs along it does not cross it, nor do two segments
// that only touch or lie on one another. A point on a polygon's border counts as inside
// on its top and left edges and outside on its bottom and right ones (a point where two
// parts meet lies in one of them).
std::vector<Segment> linesOf(const plat::RecordingSurface& drawn);
// Whether the segment runs through the inside of the rectangle.
bool crosses(const Segment& l, double left, double top, double right, double bottom);
// Whether two segments cross each other.
bool segmentsCross(const Segment& p, const Segment& q);
// Whether the point lies inside the polygon.
bool inside(const std::vector<Spot>& polygon, Spot p);
// How far a point lies from a segment, and from the nearest edge of a polygon.
double distanceToSegment(Spot p, const Segment& s);
double distanceToEdges(const std::vector<Spot>& polygon, Spot p);
// The rectangle that holds a polygon.
Box boundsOf(const std::vector<Spot>& polygon);

// A stretch of x, from its start to its end.
struct Stretch {
    double from, to;
};
// The free stretches of a row from `from` to `to`, left to right, between the stretches
// that are taken (in any order, overlapping or not), each half a twip clear of them; a
// free stretch may be a single point.
std::vector<Stretch> freeStretches(double from, double to, std::vector<Stretch> taken);

// Where a label may move from its spot: up and down (beside a vertical dimension line),
// left and right (above a horizontal one), or any way.
enum class Slide { Vertical, Horizontal, Any };

// Where a label reads as its part's: what its ink there must satisfy, and, for a label
// that stands inside an outline (a part of the wall), that outline, which is looked through
// all over for the clear place nearest the label's first spot.
struct Home {
    std::function<bool(const Box&)> holds;  // none: anywhere
    std::vector<Spot> outline;
    bool operator()(const Box& ink) const { return !holds || holds(ink); }
};
// The label's middle over the stretch from a to b of a horizontal dimension, beside the
// stretch of a vertical one, or the label wholly inside the outline of its part (an edge
// of a part that no line draws, such as the inner face of a low front wall carried up to a
// fill above its top, keeps it in too).
Home overStretch(double a, double b);
Home besideStretch(double a, double b);
Home insideOutline(std::vector<Spot> outline);

// A label and the places it may take, in the order they are tried.
struct Label {
    // Lines that read together (a caption and the value under it), each at its offset
    // from the label's position: they move as one.
    struct Line {
        std::string text;
        double dx, dy;
    };
    std::vector<Line> lines;

    // 1. Its own places: its spots, the first preferred, as they are or moved along its
    // slide, nearest first, within reach, where it reads as its part's (inside an outline,
    // anywhere in it, nearest the first spot).
    std::vector<Spot> spots;
    Slide slide = Slide::Any;
    double reach = 900;
    Home home;
    // The lines that join the label to its part at one of its own places (a figure beside
    // its length, a caption high over its load), by where its ink stands, asked with a check
    // of whether lines run clear of the other labels and leaders, so that it may choose
    // among its ways; none: it stands there alone. Where they find no way clear of the other
    // leaders, the own places are tried again letting them cross those (never a label).
    using ClearLines = std::function<bool(const std::vector<Segment>&)>;
    std::function<std::vector<Segment>(const Box&, const ClearLines&)> joinedBy;

    // 2. Beside its part, where no own place is clear: a place in an area, the areas looked
    // through in order, with the leader that joins it to its part and what the place costs
    // besides the leader's length (none: the place will not do). The cheapest clear place
    // of the first area that has one is taken, places nearer what it stands beside first.
    // Here and further off (3.) a label keeps off the hatchings and reads amiss where its
    // outline, free of the labels placed before it, would have held it.
    struct Leader {
        Segment line;
        double cost = 0;
        std::vector<Segment> more;  // drawn with the leader (an arrowhead)
        // A place that will do where nothing better is clear, but reads amiss (a part
        // number under the base where its part has room above): the figure is not right.
        bool amiss = false;
    };
    struct Beside {
        std::vector<Box> areas;
        Box of;
        std::function<std::optional<Leader>(const Box&, const ClearLines&)> join;
    };
    std::optional<Beside> beside;

    // 3. Further off, the clear place nearest a point of its part, with a leader from that
    // point or from the middle half of a dimension line; first nearby, then further and
    // across other leaders, then over the hatchings. `where`: where it may stand so and
    // still read as its part's (none: anywhere); led from elsewhere, it reads amiss.
    struct Away {
        Spot anchor;
        std::optional<Segment> stretch;
        std::function<bool(const Box&)> where;
    };
    std::optional<Away> away;
};

// One text near its spot, or further off with a leader from a point of what it names.
Label labelAt(const std::string& text, Spot spot, Spot anchor);

class FigureLabels {
public:
    // lines: every line of the drawing; top and bottom: the drawing's band on the page.
    FigureLabels(plat::Surface& s, std::vector<Segment> lines, double top, double bottom);

    // Prints the label in the current font at the first of its places (above) that is
    // clear. A label that finds none stands at its first spot, and the figure is not
    // complete.
    void print(const Label& label);
    // Prints the label at a clear place of its own, if there is one; false where there is
    // none, and nothing is printed.
    bool printAtOwnPlace(const Label& label);

    // Keeps every label printed after this out of an area (a row that holds one figure).
    void reserve(const Box& area) { reserved_.push_back(area); }
    // Keeps every label that stands off its own places off a surcharge's hatched block, and
    // its leader out of it (below).
    void keepOff(const Box& hatching) { hatchings_.push_back(hatching); }

    // Whether every label found a clear place.
    bool complete() const { return complete_; }
    // How many labels stand where they read amiss (above), and whether none does and every
    // label found a clear place.
    int amiss() const { return amiss_; }
    bool right() const { return complete_ && amiss_ == 0; }
    // The labels (their first lines) that stand outside an outline that would hold them but
    // for the labels placed before them.
    const std::vector<std::string>& crowdedOut() const { return crowdedOut_; }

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
    // Whether the ink keeps its room from every line, and from every other label unless
    // asked not to look at them.
    bool clear(const Box& b, bool ofLabels = true) const;
    bool fits(const Ink& ink, Spot at, bool ofLabels = true) const;
    struct Place {
        Spot at;
        std::vector<Segment> leaders;
        bool amiss = false;
    };
    std::optional<Place> ownPlace(const Label& label, const Ink& ink, bool acrossLeaders) const;
    std::optional<Spot> nearestInOutline(const Label& label, const Ink& ink, bool ofLabels) const;
    std::vector<double> rowsIn(const Box& bounds, double h, double want, bool ofLabels) const;
    std::vector<Stretch> takenInRow(double lo, double hi, double top, double bottom, double w, bool ofLabels) const;
    std::optional<Place> placeBeside(const Label& label, const Ink& ink) const;
    std::optional<Place> placeBesideIn(const Label& label, const Ink& ink, const Box& area) const;
    // How a place with a leader is looked for: how far off, whether its leader may cross
    // other leaders, whether only where the label may stand with a leader, and whether off
    // the hatchings.
    struct Search {
        double reach;
        bool acrossLeaders;
        bool onlyWhere;
        bool offHatchings;
    };
    std::optional<Place> placeAway(const Label& label, const Ink& ink, Spot anchor, const Search& search) const;
    bool leaderClear(const Segment& leader, bool acrossLeaders) const;
    bool joinsClear(const std::vector<Segment>& leaders, const Box& own, bool acrossLeaders = false) const;
    bool offHatchings(const Box& ink, const std::vector<Segment>& leaders) const;
    int linesCrossed(const Segment& leader) const;
    bool covered(Spot p) const;
    Spot freeAnchor(const Label& label) const;
    void put(const Label& label, Spot at, const std::vector<Segment>& leaders = {});

    void addLine(const Segment& line);
    // The cells of the page a rectangle reaches into, columns c0 to c1 and rows r0 to r1,
    // the outermost holding everything beyond the page.
    struct Cells {
        size_t c0, c1, r0, r1;
    };
    Cells cellsOf(double left, double top, double right, double bottom) const;
    // Each line that may reach into a rectangle (once for each cell it shares with it);
    // stops at the first for which `f` is true, and says whether there was one.
    template <class F>
    bool anyLineNear(double left, double top, double right, double bottom, F f) const {
        const Cells c = cellsOf(left, top, right, bottom);
        for (size_t r = c.r0; r <= c.r1; ++r)
            for (size_t col = c.c0; col <= c.c1; ++col)
                for (size_t i : cells_[r * kCells + col])
                    if (f(lines_[i])) return true;
        return false;
    }

    plat::Surface& s_;
    std::vector<Segment> lines_;
    // The lines by the cells of the page they reach into (their indices in lines_): a box
    // tried looks only at the lines of its own cells.
    static constexpr double kCellSize = 240;
    static constexpr size_t kCells = 64;
    std::vector<std::vector<size_t>> cells_ = std::vector<std::vector<size_t>>(kCells * kCells);
    std::vector<Box> placed_;
    std::vector<Box> reserved_;
    std::vector<Box> hatchings_;
    std::vector<Segment> leaders_;
    double top_, bottom_;
    bool complete_ = true;
    int amiss_ = 0;
    std::vector<std::string> crowdedOut_;
};

// Space kept between a label and the line it stands beside, twips.
inline constexpr double kLabelGap = 40;
// Room kept between the ink of a label and a line, and between two labels, twips.
inline constexpr double kLineMargin = 25;
inline constexpr double kLabelMargin = 45;

// The leader from a point to a label's ink: it stops short of the ink by the room kept
// between a label and a line.
Segment leaderTo(Spot from, const Box& ink);

// A surcharge's hatched block, which a label off its own places keeps off: one that stood
// in it or just over it, as high as a line of its caption, or was led through it, would
// read as naming the surcharge.
inline constexpr double kOverHatching = 200;

}  // namespace page
