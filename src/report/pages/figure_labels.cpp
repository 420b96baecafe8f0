#include "report/pages/figure_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace page {

namespace {

// How far, in steps of how many twips, a label may move from its spot.
constexpr double kStep = 15;
constexpr double kMaxReach = 2100;
// An outline is looked through in rows this many twips apart.
constexpr double kRow = 3;
// A label away from its part stands within this distance of it, on a coarser grid, with a
// leader long enough to be seen.
constexpr double kLeaderReach = 1500;
// Where nothing is clear within that reach, a crowded figure looks twice as far, and lets
// the leader cross other leaders.
constexpr double kFarReach = 3000;
constexpr double kLeaderStep = 45;
constexpr double kShortestLeader = 60;
constexpr double kCrossingCost = 300;
// Beside its part a label is looked for on that grid, then, where it finds no clear place,
// on a finer one this far from what it stands beside (a gap that just holds the label
// falls between the coarse grid's points).
constexpr double kFineReach = 200;

using Move = std::pair<double, double>;

// The length of a stretch dx by dy (the drawings' lengths never come near overflowing).
double lengthOf(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The moves along a slide within reach, nearest first; worked out once for each kind.
const std::vector<Move>& movesAlong(Slide slide, double reach) {
    // Reaches are kept to a few, each a whole number of steps of ten.
    reach = std::min(kMaxReach, std::ceil(reach / (10 * kStep)) * 10 * kStep);
    static std::map<std::pair<Slide, double>, std::vector<Move>> known;
    std::vector<Move>& moves = known[{slide, reach}];
    if (!moves.empty()) return moves;
    const int steps = static_cast<int>(reach / kStep);
    for (int i = -steps; i <= steps; ++i) {
        if (slide == Slide::Vertical) moves.emplace_back(0, i * kStep);
        else if (slide == Slide::Horizontal) moves.emplace_back(i * kStep, 0);
        else
            for (int j = -steps; j <= steps; ++j) moves.emplace_back(i * kStep, j * kStep);
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    return moves;
}

// How far a box with its middle at (dx, dy) from a point, w wide and h high, stands from it.
double distanceOf(double dx, double dy, double w, double h) {
    return lengthOf(std::max(0.0, std::fabs(dx) - w / 2), std::max(0.0, std::fabs(dy) - h / 2));
}

// Where the middle of a label w by h stands off a point, nearest first, with its distance
// from the point: on a grid of leader steps within reach of the nearer searches, of twice
// that beyond; worked out once for each size.
struct Offset {
    double distance, dx, dy;
};
const std::vector<Offset>& offsetsAround(double w, double h, double reach) {
    static std::map<std::tuple<double, double, double>, std::vector<Offset>> known;
    std::vector<Offset>& offsets = known[{w, h, reach}];
    if (!offsets.empty()) return offsets;
    const int steps = static_cast<int>(reach / kLeaderStep);
    for (int i = -steps; i <= steps; ++i)
        for (int j = -steps; j <= steps; ++j) {
            const double dx = i * kLeaderStep, dy = j * kLeaderStep;
            const double d = distanceOf(dx, dy, w, h);
            const bool beyond = d > kLeaderReach;
            if (beyond && (i % 2 != 0 || j % 2 != 0)) continue;
            if (d >= kShortestLeader && d <= reach) offsets.push_back({d, dx, dy});
        }
    std::stable_sort(offsets.begin(), offsets.end(), [](const Offset& a, const Offset& b) { return a.distance < b.distance; });
    return offsets;
}

// How far apart two boxes stand: nought where they meet.
double apart(const Box& a, const Box& b) {
    return lengthOf(std::max({a.left - b.right, 0.0, b.left - a.right}), std::max({a.top - b.bottom, 0.0, b.top - a.bottom}));
}

}  // namespace

// Two segments cross where the ends of each lie on either side of the other.
bool segmentsCross(const Segment& p, const Segment& q) {
    auto side = [](const Segment& s, double x, double y) { return (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1); };
    return side(p, q.x1, q.y1) * side(p, q.x2, q.y2) < 0 && side(q, p.x1, p.y1) * side(q, p.x2, p.y2) < 0;
}

// Liang-Barsky clipping: the part of the segment inside the rectangle is not empty.
bool crosses(const Segment& l, double left, double top, double right, double bottom) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {l.x1 - left, right - l.x1, l.y1 - top, bottom - l.y1};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

// Even-odd rule: a ray to the right crosses the outline an odd number of times.
bool inside(const std::vector<Spot>& polygon, Spot p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Spot a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

double distanceToSegment(Spot p, const Segment& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((p.x - s.x1) * dx + (p.y - s.y1) * dy) / length2, 0.0, 1.0);
    return lengthOf(p.x - (s.x1 + t * dx), p.y - (s.y1 + t * dy));
}

double distanceToEdges(const std::vector<Spot>& polygon, Spot p) {
    double d = std::numeric_limits<double>::infinity();
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        d = std::min(d, distanceToSegment(p, {polygon[j].x, polygon[j].y, polygon[i].x, polygon[i].y}));
    return d;
}

Box boundsOf(const std::vector<Spot>& polygon) {
    Box b{polygon.front().x, polygon.front().y, polygon.front().x, polygon.front().y};
    for (const Spot& c : polygon)
        b = {std::min(b.left, c.x), std::min(b.top, c.y), std::max(b.right, c.x), std::max(b.bottom, c.y)};
    return b;
}

std::vector<Segment> linesOf(const plat::RecordingSurface& drawn) {
    std::vector<Segment> out;
    for (const plat::DrawOp& op : drawn.ops())
        if (op.kind == plat::DrawOp::Line) out.push_back({op.x1, op.y1, op.x2, op.y2});
    return out;
}

Label labelAt(const std::string& text, Spot spot, Spot anchor) {
    Label l;
    l.lines = {{text, 0, 0}};
    l.spots = {spot};
    l.away = Label::Away{anchor, std::nullopt, nullptr};
    return l;
}

Home overStretch(double a, double b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    return {[lo, hi](const Box& box) { return box.midX() >= lo && box.midX() <= hi; }, {}};
}

Home besideStretch(double a, double b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    return {[lo, hi](const Box& box) { return box.midY() >= lo && box.midY() <= hi; }, {}};
}

Home insideOutline(std::vector<Spot> outline) {
    auto holds = [outline](const Box& b) {
        return inside(outline, {b.left, b.top}) && inside(outline, {b.right, b.top}) &&
               inside(outline, {b.left, b.bottom}) && inside(outline, {b.right, b.bottom});
    };
    return {holds, std::move(outline)};
}

Segment leaderTo(Spot from, const Box& ink) {
    const double m = kLineMargin + 5;
    const double x = std::clamp(from.x, ink.left - m, ink.right + m);
    const double y = std::clamp(from.y, ink.top - m, ink.bottom + m);
    return {from.x, from.y, x, y};
}

FigureLabels::FigureLabels(plat::Surface& s, std::vector<Segment> lines, double top, double bottom)
    : s_(s), top_(top), bottom_(bottom) {
    for (const Segment& line : lines) addLine(line);
}

FigureLabels::Cells FigureLabels::cellsOf(double left, double top, double right, double bottom) const {
    auto cell = [](double v) {
        return v <= 0 ? size_t(0) : std::min(kCells - 1, size_t(v / kCellSize));
    };
    return {cell(std::min(left, right)), cell(std::max(left, right)), cell(std::min(top, bottom)),
            cell(std::max(top, bottom))};
}

void FigureLabels::addLine(const Segment& line) {
    lines_.push_back(line);
    const Cells c = cellsOf(line.x1, line.y1, line.x2, line.y2);
    for (size_t r = c.r0; r <= c.r1; ++r)
        for (size_t col = c.c0; col <= c.c1; ++col) cells_[r * kCells + col].push_back(lines_.size() - 1);
}

// The ink of a line of type lies within its em height, less a tenth at the top and bottom.
Box FigureLabels::boxAt(const std::string& text, Spot at) const {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    const double em = s_.textHeight();
    Box b;
    b.left = at.x + s_.textWidth(text.substr(0, first));
    b.right = b.left + s_.textWidth(text.substr(first, last - first + 1));
    b.top = at.y + em / 10;
    b.bottom = at.y + em - em / 10;
    return b;
}

FigureLabels::Ink FigureLabels::inkOf(const Label& label) const {
    Ink ink;
    for (const Label::Line& l : label.lines) {
        if (blank(l.text)) continue;
        const Box b = boxAt(l.text, {l.dx, l.dy});
        ink.all = ink.lines.empty() ? b
                                    : Box{std::min(ink.all.left, b.left), std::min(ink.all.top, b.top),
                                          std::max(ink.all.right, b.right), std::max(ink.all.bottom, b.bottom)};
        ink.lines.push_back(b);
    }
    return ink;
}

Box FigureLabels::Ink::at(const Box& b, Spot p) {
    return {b.left + p.x, b.top + p.y, b.right + p.x, b.bottom + p.y};
}

bool FigureLabels::clear(const Box& b, bool ofLabels) const {
    const double em = s_.textHeight();
    if (b.top - em / 10 < top_ || b.bottom + em / 10 > bottom_) return false;
    if (b.left < 0 || b.right > s_.printableWidth()) return false;
    const double left = b.left - kLineMargin, top = b.top - kLineMargin, right = b.right + kLineMargin,
                 bottom = b.bottom + kLineMargin;
    if (anyLineNear(left, top, right, bottom, [&](const Segment& line) {
            // Most lines lie wholly to one side of the box.
            if (std::max(line.x1, line.x2) <= left || std::min(line.x1, line.x2) >= right ||
                std::max(line.y1, line.y2) <= top || std::min(line.y1, line.y2) >= bottom)
                return false;
            return crosses(line, left, top, right, bottom);
        }))
        return false;
    if (!ofLabels) return true;
    for (const Box& o : placed_)
        if (b.left - kLabelMargin < o.right && o.left < b.right + kLabelMargin && b.top - kLabelMargin < o.bottom &&
            o.top < b.bottom + kLabelMargin)
            return false;
    for (const Box& o : reserved_)
        if (b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom) return false;
    return true;
}

bool FigureLabels::fits(const Ink& ink, Spot at, bool ofLabels) const {
    return std::all_of(ink.lines.begin(), ink.lines.end(), [&](const Box& b) { return clear(Ink::at(b, at), ofLabels); });
}

std::optional<FigureLabels::Place> FigureLabels::ownPlace(const Label& label, const Ink& ink, bool acrossLeaders) const {
    auto placeAt = [&](Spot at) -> std::optional<Place> {
        const Box box = Ink::at(ink.all, at);
        if (!label.home(box) || !fits(ink, at)) return std::nullopt;
        if (!label.joinedBy) return Place{at, {}};
        std::vector<Segment> leaders = label.joinedBy(
            box, [&](const std::vector<Segment>& lines) { return joinsClear(lines, box, acrossLeaders); });
        if (!joinsClear(leaders, box, acrossLeaders)) return std::nullopt;
        return Place{at, std::move(leaders)};
    };
    // Inside an outline, the nearest clear place to a few twips.
    if (!label.home.outline.empty() && !label.joinedBy) {
        const std::optional<Spot> at = nearestInOutline(label, ink, true);
        if (!at) return std::nullopt;
        return Place{*at, {}};
    }
    for (const auto& [dx, dy] : movesAlong(label.slide, label.reach))
        for (const Spot& spot : label.spots)
            if (std::optional<Place> place = placeAt({spot.x + dx, spot.y + dy})) return place;
    return std::nullopt;
}

namespace {

// The outline's stretch at a height: between its outermost crossings.
std::optional<Stretch> across(const std::vector<Spot>& outline, double y) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Spot p = outline[i], q = outline[j];
        if ((p.y > y) == (q.y > y)) continue;
        const double x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    if (!(lo < hi)) return std::nullopt;
    return Stretch{lo, hi};
}

// Where the outline holds the left edge of an ink w wide at every height from top to
// bottom: the ends and the corners of the outline between them (none where a height is
// outside it; the stretch may be empty, from past to).
std::optional<Stretch> leftEdgesHeld(const std::vector<Spot>& outline, double top, double bottom, double w) {
    Stretch held{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    auto narrow = [&](double y) {
        const std::optional<Stretch> s = across(outline, y);
        if (!s) return false;
        held.from = std::max(held.from, s->from);
        held.to = std::min(held.to, s->to - w);
        return true;
    };
    if (!narrow(top + 0.5) || !narrow(bottom - 0.5)) return std::nullopt;
    for (const Spot& c : outline)
        if (c.y > top && c.y < bottom && !narrow(c.y)) return std::nullopt;
    return held;
}

}  // namespace

std::vector<Stretch> freeStretches(double from, double to, std::vector<Stretch> taken) {
    std::sort(taken.begin(), taken.end(), [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    std::vector<Stretch> free;
    auto add = [&](double a, double b) {
        if (a <= b) free.push_back({a, b});
    };
    for (const Stretch& t : taken) {
        if (t.to <= from) continue;
        if (t.from >= to) break;
        add(from, t.from - 0.5);
        from = t.to + 0.5;
    }
    add(from, to);
    return free;
}

// The rows an outline is looked through in for a label h high, nearest the wanted top
// first: every few twips, and those where the label just keeps its room from a level line
// or another label (unless they are not looked at) above or below it (a part just high
// enough for it).
std::vector<double> FigureLabels::rowsIn(const Box& bounds, double h, double want, bool ofLabels) const {
    std::vector<double> tops = {want};
    for (double top = bounds.top; top + h <= bounds.bottom; top += kRow) tops.push_back(top);
    auto rowsBeside = [&](double above, double below) {
        for (double top : {below + 0.01, above - h - 0.01})
            if (top >= bounds.top && top + h <= bounds.bottom) tops.push_back(top);
    };
    anyLineNear(bounds.left, bounds.top - kLineMargin, bounds.right, bounds.bottom + kLineMargin, [&](const Segment& l) {
        if (l.y1 == l.y2) rowsBeside(l.y1 - kLineMargin, l.y1 + kLineMargin);
        return false;
    });
    if (ofLabels)
        for (const Box& o : placed_) rowsBeside(o.top - kLabelMargin, o.bottom + kLabelMargin);
    std::stable_sort(tops.begin(), tops.end(), [&](double a, double b) { return std::fabs(a - want) < std::fabs(b - want); });
    return tops;
}

// Where the left edge of an ink w wide, from top to bottom, stands too near what is drawn
// in the row between lo and hi: the lines running through the band the ink keeps clear,
// and the other labels beside it (unless they are not looked at).
std::vector<Stretch> FigureLabels::takenInRow(double lo, double hi, double top, double bottom, double w,
                                              bool ofLabels) const {
    std::vector<Stretch> taken;
    const double bandTop = top - kLineMargin, bandBottom = bottom + kLineMargin;
    anyLineNear(lo - kLineMargin, bandTop, hi + w + kLineMargin, bandBottom, [&](const Segment& l) {
        if (std::max(l.y1, l.y2) <= bandTop || std::min(l.y1, l.y2) >= bandBottom) return false;
        // The stretch of x the line takes within the band.
        double xa = l.x1, xb = l.x2;
        if (l.y1 != l.y2) {
            auto xAt = [&](double y) { return l.x1 + (y - l.y1) * (l.x2 - l.x1) / (l.y2 - l.y1); };
            xa = xAt(std::clamp(bandTop, std::min(l.y1, l.y2), std::max(l.y1, l.y2)));
            xb = xAt(std::clamp(bandBottom, std::min(l.y1, l.y2), std::max(l.y1, l.y2)));
        }
        taken.push_back({std::min(xa, xb) - kLineMargin - w, std::max(xa, xb) + kLineMargin});
        return false;
    });
    if (ofLabels) {
        for (const Box& o : placed_)
            if (o.bottom > top - kLabelMargin && o.top < bottom + kLabelMargin)
                taken.push_back({o.left - kLabelMargin - w, o.right + kLabelMargin});
        for (const Box& o : reserved_)
            if (o.bottom > top && o.top < bottom) taken.push_back({o.left - w, o.right});
    }
    return taken;
}

// The clear place inside the label's outline nearest its first spot, to a few twips: each
// row of the outline that holds the label's height gives the stretch of x that the outline
// holds it in, less where a line or another label stands too near (or only a line, where
// the other labels are not looked at); the place of that row nearest the spot is the one
// of the row.
std::optional<Spot> FigureLabels::nearestInOutline(const Label& label, const Ink& ink, bool ofLabels) const {
    const std::vector<Spot>& outline = label.home.outline;
    const double w = ink.all.right - ink.all.left, h = ink.all.bottom - ink.all.top;
    // Where the ink's top left had best stand.
    const Spot want{label.spots.front().x + ink.all.left, label.spots.front().y + ink.all.top};
    std::optional<Spot> best;
    double nearest = std::numeric_limits<double>::infinity();
    for (double top : rowsIn(boundsOf(outline), h, want.y, ofLabels)) {
        if (std::fabs(top - want.y) >= nearest) break;
        const double bottom = top + h;
        const std::optional<Stretch> held = leftEdgesHeld(outline, top, bottom, w);
        if (!held) continue;
        const double lo = std::max(held->from + 0.5, 0.0), hi = std::min(held->to - 0.5, s_.printableWidth() - w);
        if (lo > hi) continue;
        // Each free stretch tried at its point nearest the spot.
        for (const Stretch& free : freeStretches(lo, hi, takenInRow(lo, hi, top, bottom, w, ofLabels))) {
            const double x = std::clamp(want.x, free.from, free.to);
            const double d = std::hypot(x - want.x, top - want.y);
            const Spot at{x - ink.all.left, top - ink.all.top};
            if (d < nearest && label.home(Ink::at(ink.all, at)) && fits(ink, at, ofLabels)) {
                best = at;
                nearest = d;
            }
        }
    }
    return best;
}

// A leader runs past every other label, and across no other leader unless allowed.
bool FigureLabels::leaderClear(const Segment& leader, bool acrossLeaders) const {
    for (const Box& o : placed_)
        if (crosses(leader, o.left - kLineMargin, o.top - kLineMargin, o.right + kLineMargin, o.bottom + kLineMargin))
            return false;
    if (acrossLeaders) return true;
    return std::none_of(leaders_.begin(), leaders_.end(), [&](const Segment& other) { return segmentsCross(leader, other); });
}

// The lines that join a label to its part run past every other label and leader, and
// keep off the label's own ink.
bool FigureLabels::joinsClear(const std::vector<Segment>& leaders, const Box& own, bool acrossLeaders) const {
    return std::all_of(leaders.begin(), leaders.end(), [&](const Segment& l) {
        return leaderClear(l, acrossLeaders) && !crosses(l, own.left, own.top, own.right, own.bottom);
    });
}

bool FigureLabels::offHatchings(const Box& ink, const std::vector<Segment>& leaders) const {
    return std::none_of(hatchings_.begin(), hatchings_.end(), [&](const Box& h) {
        return (ink.left < h.right && h.left < ink.right && ink.top < h.bottom && h.top - kOverHatching < ink.bottom) ||
               std::any_of(leaders.begin(), leaders.end(),
                           [&](const Segment& l) { return crosses(l, h.left, h.top, h.right, h.bottom); });
    });
}

// Lines of the drawing that a leader runs across (not those it starts or ends on).
int FigureLabels::linesCrossed(const Segment& leader) const {
    const double dx = leader.x2 - leader.x1, dy = leader.y2 - leader.y1;
    const double length = std::hypot(dx, dy);
    if (length < 2) return 0;
    // The leader less a little at each end.
    const double ux = dx / length, uy = dy / length;
    const Segment inner{leader.x1 + ux, leader.y1 + uy, leader.x2 - ux, leader.y2 - uy};
    int n = 0;
    const Cells q = cellsOf(inner.x1, inner.y1, inner.x2, inner.y2);
    for (size_t r = q.r0; r <= q.r1; ++r)
        for (size_t c = q.c0; c <= q.c1; ++c)
            for (size_t i : cells_[r * kCells + c]) {
                // A line in several of these cells counts in the first of them only.
                const Segment& l = lines_[i];
                const Cells own = cellsOf(l.x1, l.y1, l.x2, l.y2);
                if (std::max(own.c0, q.c0) != c || std::max(own.r0, q.r0) != r) continue;
                if (segmentsCross(inner, l)) ++n;
            }
    return n;
}

bool FigureLabels::covered(Spot p) const {
    for (const Box& o : placed_)
        if (p.x > o.left - kLabelMargin && p.x < o.right + kLabelMargin && p.y > o.top - kLabelMargin &&
            p.y < o.bottom + kLabelMargin)
            return true;
    return false;
}

// The leader's start: the anchor, or where another label covers it, the nearest point of
// the part that is free.
Spot FigureLabels::freeAnchor(const Label& label) const {
    const Spot anchor = label.away->anchor;
    if (!covered(anchor)) return anchor;
    for (const auto& [dx, dy] : movesAlong(label.slide, label.reach)) {
        const Spot p{anchor.x + dx, anchor.y + dy};
        if (!label.home(Box{p.x, p.y, p.x, p.y})) continue;
        if (!covered(p)) return p;
    }
    return anchor;
}

namespace {

// The point of the middle half of a dimension's stretch nearest to a point.
Spot nearestOnMiddle(const Segment& l, Spot p) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0.5 : std::clamp(((p.x - l.x1) * dx + (p.y - l.y1) * dy) / length2, 0.25, 0.75);
    return {l.x1 + t * dx, l.y1 + t * dy};
}

}  // namespace

// The clear place nearest the anchor whose leader runs past no other label, a leader
// across a line of the drawing counting as a longer one.
std::optional<FigureLabels::Place> FigureLabels::placeAway(const Label& label, const Ink& ink, Spot anchor,
                                                           const Search& search) const {
    const Label::Away& away = *label.away;
    const double w = ink.all.right - ink.all.left, h = ink.all.bottom - ink.all.top;
    // A leader from a stretch may be shorter than the distance from its middle.
    const double slack = away.stretch ? std::hypot(away.stretch->x2 - away.stretch->x1,
                                                   away.stretch->y2 - away.stretch->y1) / 4
                                      : 0;
    std::optional<Place> best;
    double bestCost = 0;
    for (const Offset& c : offsetsAround(w, h, search.reach)) {
        if (best && c.distance - slack >= bestCost) break;
        const Spot spot{anchor.x + c.dx - ink.all.midX(), anchor.y + c.dy - ink.all.midY()};
        const Box at = Ink::at(ink.all, spot);
        if (search.onlyWhere && away.where && !away.where(at)) continue;
        const Spot start = away.stretch ? nearestOnMiddle(*away.stretch, {at.midX(), at.midY()}) : anchor;
        const Segment leader = leaderTo(start, at);
        const double length = lengthOf(leader.x2 - leader.x1, leader.y2 - leader.y1);
        if (length < kShortestLeader / 2 || (best && length >= bestCost) || !fits(ink, spot) || !leaderClear(leader, search.acrossLeaders) ||
            (search.offHatchings && !offHatchings(at, {leader})))
            continue;
        const double cost = length + kCrossingCost * linesCrossed(leader);
        if (!best || cost < bestCost) {
            best = Place{spot, {leader}};
            bestCost = cost;
        }
    }
    return best;
}

// The cheapest clear place beside the label's part, in the first of its areas that has one.
std::optional<FigureLabels::Place> FigureLabels::placeBeside(const Label& label, const Ink& ink) const {
    if (!label.beside) return std::nullopt;
    for (const Box& area : label.beside->areas)
        if (std::optional<Place> place = placeBesideIn(label, ink, area)) return place;
    return std::nullopt;
}

// The cheapest clear place of an area, on a grid, whose leader runs past every other
// label and leader, a leader across a line of the drawing counting as a longer one: the
// places nearer what the label stands beside first, none further from it than the cheapest
// leader found so far.
std::optional<FigureLabels::Place> FigureLabels::placeBesideIn(const Label& label, const Ink& ink,
                                                               const Box& area) const {
    const Label::Beside& beside = *label.beside;
    const double w = ink.all.right - ink.all.left, h = ink.all.bottom - ink.all.top;
    std::optional<Place> best;
    double bestCost = 0;
    std::vector<std::pair<double, Box>> places;
    for (double step : {kLeaderStep, kLeaderStep / 3}) {
        if (best) break;
        places.clear();
        for (double top = area.top; top + h <= area.bottom; top += step)
            for (double left = area.left; left + w <= area.right; left += step) {
                const Box box{left, top, left + w, top + h};
                const double d = apart(box, beside.of);
                if (step == kLeaderStep || d <= kFineReach) places.push_back({d, box});
            }
        std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& place : places) {
            // Named, not a structured binding: the join's lambda takes the box in.
            const double d = place.first;
            const Box& box = place.second;
            // Its leader, which stops short of the label by a line's margin, is no shorter
            // than how far the place stands from what the label stands beside, less that.
            if (best && d - kLineMargin - 5 >= bestCost) break;
            const Spot at{box.left - ink.all.left, box.top - ink.all.top};
            if (!fits(ink, at)) continue;
            const std::optional<Label::Leader> join =
                beside.join(box, [&](const std::vector<Segment>& lines) { return joinsClear(lines, box); });
            if (!join) continue;
            const Segment& leader = join->line;
            const double length = lengthOf(leader.x2 - leader.x1, leader.y2 - leader.y1);
            if (best && join->cost + length >= bestCost) continue;
            std::vector<Segment> leaders = {leader};
            leaders.insert(leaders.end(), join->more.begin(), join->more.end());
            if (!joinsClear(leaders, box) || !offHatchings(box, leaders)) continue;
            const double cost = join->cost + length + kCrossingCost * linesCrossed(leader);
            if (!best || cost < bestCost) {
                best = Place{at, std::move(leaders), join->amiss};
                bestCost = cost;
            }
        }
    }
    return best;
}

// The places of a label in their order: its own; beside its part; its own with its joins
// across other leaders; further off with a leader, nearby, then further and across other
// leaders where it may stand so, then anywhere (where it reads amiss).
void FigureLabels::print(const Label& label) {
    if (label.spots.empty()) return;
    const Ink ink = inkOf(label);
    if (ink.lines.empty()) return put(label, label.spots.front());
    if (const std::optional<Place> own = ownPlace(label, ink, false)) return put(label, own->at, own->leaders);
    // Outside an outline that would hold it but for the labels placed before it: those
    // took its room, and it reads amiss.
    const bool crowdedOut = !label.home.outline.empty() && nearestInOutline(label, ink, false);
    if (crowdedOut) crowdedOut_.push_back(label.lines.front().text);
    if (const std::optional<Place> beside = placeBeside(label, ink)) {
        if (beside->amiss || crowdedOut) ++amiss_;
        return put(label, beside->at, beside->leaders);
    }
    if (label.joinedBy)
        if (const std::optional<Place> own = ownPlace(label, ink, true)) return put(label, own->at, own->leaders);
    if (label.away) {
        const Spot anchor = label.away->stretch ? label.away->anchor : freeAnchor(label);
        const bool anywhere = !label.away->where;
        // Off the hatchings, then, where that finds nothing, over them.
        const Search searches[] = {{kLeaderReach, false, true, true}, {kFarReach, true, true, true},
                                   {kFarReach, true, false, true},    {kLeaderReach, false, true, false},
                                   {kFarReach, true, true, false},    {kFarReach, true, false, false}};
        for (const Search& search : searches) {
            if (!search.onlyWhere && anywhere) continue;
            if (const std::optional<Place> away = placeAway(label, ink, anchor, search)) {
                if (!search.onlyWhere || crowdedOut) ++amiss_;
                return put(label, away->at, away->leaders);
            }
        }
    }
    complete_ = false;
    put(label, label.spots.front());
}

bool FigureLabels::printAtOwnPlace(const Label& label) {
    if (label.spots.empty()) return false;
    const std::optional<Place> own = ownPlace(label, inkOf(label), false);
    if (own) put(label, own->at, own->leaders);
    return own.has_value();
}

void FigureLabels::put(const Label& label, Spot at, const std::vector<Segment>& leaders) {
    for (const Segment& leader : leaders) {
        s_.line(leader.x1, leader.y1, leader.x2, leader.y2);
        addLine(leader);
        leaders_.push_back(leader);
    }
    for (const Label::Line& l : label.lines) {
        const Spot here{at.x + l.dx, at.y + l.dy};
        if (!blank(l.text)) placed_.push_back(boxAt(l.text, here));
        s_.setCurrentX(here.x);
        s_.setCurrentY(here.y);
        s_.print(l.text);
    }
}

}  // namespace page
