// The part numbers ① to ⑧ of the wall drawing on report page 2, each inside the outline of
// its part, or beside it with a leader where the part is too small to hold it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "report/pages/wall_figure.h"

namespace page {

namespace {

// The front soil's outline where its surface lies below the slab top: the wedge over the
// sloping top of the toe.
std::vector<Spot> frontSoilBelowSlabTop(const WallFigure& w, double ys) {
    const double x0 = w.X(0), y0 = w.Y(double(w.Ht) - w.tt), xt = w.X(w.Lt), yt = w.Y(double(w.Ht) - w.t);
    const double share = y0 == yt ? 0 : std::clamp((ys - y0) / (yt - y0), 0.0, 1.0);
    return {{x0, ys}, {x0 + share * (xt - x0), ys}, {x0, y0}};
}

std::vector<Spot> frontSoil(const WallFigure& w) {
    const double ys = w.oneSided ? w.Y(double(w.Ht) - w.H4) : w.Y(w.H2);
    const double slabTop = w.Y(double(w.Ht) - w.t);
    if (w.oneSided && ys > slabTop) return frontSoilBelowSlabTop(w, ys);
    std::vector<Spot> o = {{w.X(0), ys}, {w.frontSoilFaceX(), ys}, {w.X(w.Lt), slabTop}};
    if (w.Lt != 0) o.push_back({w.X(0), w.Y(double(w.Ht) - w.tt)});
    return o;
}

std::vector<Spot> backSoil(const WallFigure& w) {
    std::vector<Spot> o = {{w.backSoilFaceX(), w.Y(w.H2)}, {w.X(w.B), w.Y(w.H2)}};
    if (w.Lh != 0) o.push_back({w.X(w.B), w.Y(double(w.Ht) - w.th)});
    o.push_back({w.X(double(w.B) - w.Lh), w.Y(double(w.Ht) - w.t)});
    return o;
}

// Where the number of a part stands in the drawing's own layout: the middle of the part
// (the top left of the text is set off from it by the digit's size).
Spot partMiddle(const WallFigure& w, int part) {
    const double Ht = w.Ht, B = w.B, Lt = w.Lt, Lh = w.Lh;
    switch (part) {
        case 1: return {w.X(Lt + w.b1b / 2.0), w.Y(((Ht - w.H4 - w.H3) + (Ht - w.t)) / 2)};
        case 2: return {w.X(B - (w.b2b / 2.0 + Lh)), w.Y(Ht / 2)};
        case 3: return {w.X(Lt + w.b1b + w.L0 / 2.0), w.Y(Ht - w.t / 2.0)};
        case 4: return {w.X(B - Lh / 2), w.Y(Ht - w.th / 2.0)};
        case 5: return {w.X(Lt / 2), w.Y(Ht - w.tt / 2.0)};
        case 6: return {w.X(Lt + w.b1b + w.L0 / 2.0), w.Y(Ht - w.t - w.hc / 2.0)};
        case 7: return {w.X(B - Lh / 2), w.Y(w.H2 + w.hb / 2.0)};
        default: return {w.X(Lt / 2), w.oneSided ? w.Y(Ht - w.t - w.hf / 2.0) : w.Y(w.H2 + w.hb / 2.0)};
    }
}

// The top left of the number, off the middle of its part.
Spot numberSpot(const WallFigure& w, int part) {
    const Spot m = partMiddle(w, part);
    switch (part) {
        case 3: return {m.x - 50, m.y - 50};
        case 6: return {m.x + 100, m.y - 50};
        case 8: return {m.x - 100, m.y - 25};
        default: return {m.x - 100, m.y - 50};
    }
}

// A point inside the part for its leader: its middle, or, where that lies outside a part
// of another shape, the mean of its corners.
Spot leaderPoint(const std::vector<Spot>& outline, Spot middle) {
    if (inside(outline, middle)) return middle;
    Spot mean{0, 0};
    for (const Spot& c : outline) mean = {mean.x + c.x, mean.y + c.y};
    return {mean.x / double(outline.size()), mean.y / double(outline.size())};
}

// How far a number at a spot may move and still stand in the outline.
double reachWithin(const std::vector<Spot>& outline, Spot spot) {
    double reach = 0;
    for (const Spot& c : outline) reach = std::max({reach, std::fabs(c.x - spot.x), std::fabs(c.y - spot.y)});
    return reach;
}

Box boundsOf(const std::vector<Spot>& outline) {
    Box b{outline.front().x, outline.front().y, outline.front().x, outline.front().y};
    for (const Spot& c : outline) b = {std::min(b.left, c.x), std::min(b.top, c.y), std::max(b.right, c.x),
                                       std::max(b.bottom, c.y)};
    return b;
}

double distanceToSegment(Spot p, const Segment& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((p.x - s.x1) * dx + (p.y - s.y1) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (s.x1 + t * dx), p.y - (s.y1 + t * dy));
}

double distanceToEdges(const std::vector<Spot>& outline, Spot p) {
    double d = std::numeric_limits<double>::infinity();
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        d = std::min(d, distanceToSegment(p, {outline[j].x, outline[j].y, outline[i].x, outline[i].y}));
    return d;
}

// Points a leader may start from: well inside the part, as deep as a thin part allows, so
// that a leader plainly ends in it. A sliver that no point of the grid lies well inside is
// searched on finer grids, down to under half a twip, for the points deepest in it;
// failing that, its middle or the mean of its corners.
std::vector<Spot> leaderStarts(const std::vector<Spot>& outline, Spot middle) {
    constexpr double kGrid = 30, kFinest = 0.4, kDepth = 45, kLeast = 3;
    // A grid finer than this many points is not searched.
    constexpr double kMostPoints = 200000;
    const Box b = boundsOf(outline);
    std::vector<std::pair<Spot, double>> points;
    double deepest = 0;
    for (double grid = kGrid; grid >= kFinest; grid /= 2) {
        if ((b.right - b.left) * (b.bottom - b.top) / (grid * grid) > kMostPoints) break;
        points.clear();
        deepest = 0;
        for (double y = b.top + grid / 2; y < b.bottom; y += grid)
            for (double x = b.left + grid / 2; x < b.right; x += grid)
                if (inside(outline, {x, y})) {
                    const double depth = distanceToEdges(outline, {x, y});
                    points.push_back({{x, y}, depth});
                    deepest = std::max(deepest, depth);
                }
        if (deepest >= kLeast) break;
    }
    // Well inside, or in a sliver that no point lies well inside, as deep as it allows.
    const double least = std::min(kDepth, std::max(0.6 * deepest, std::min(deepest, kLeast)));
    std::vector<Spot> starts;
    for (const auto& [p, depth] : points)
        if (depth > 0 && depth >= least) starts.push_back(p);
    // A long part has many: every few of them do.
    const size_t every = starts.size() / 60 + 1;
    std::vector<Spot> kept;
    for (size_t i = 0; i < starts.size(); i += every) kept.push_back(starts[i]);
    if (kept.empty()) kept.push_back(leaderPoint(outline, middle));
    return kept;
}

// Where a part holds a number of ink w by h with the most room about it, its ink kept a
// line's margin off the outline: the top left of the ink. Rows of the outline every few
// twips, each giving the stretch between its outermost crossings of the outline.
std::optional<Spot> roomiestPlace(const std::vector<Spot>& outline, double w, double h) {
    constexpr double kRow = 3;
    const double m = kLineMargin + 1;
    const Box b = boundsOf(outline);
    auto across = [&](double y) -> std::optional<std::pair<double, double>> {
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Spot p = outline[i], q = outline[j];
            if ((p.y > y) == (q.y > y)) continue;
            const double x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (!(lo < hi)) return std::nullopt;
        return std::make_pair(lo, hi);
    };
    std::optional<Spot> best;
    double most = 0;
    for (double top = b.top + m; top + h + m <= b.bottom; top += kRow) {
        double lo = -std::numeric_limits<double>::infinity(), hi = -lo;
        bool held = true;
        for (double y = top - m; held; y = std::min(y + kRow, top + h + m)) {
            const auto row = across(y);
            held = row.has_value();
            if (held) {
                lo = std::max(lo, row->first);
                hi = std::min(hi, row->second);
                held = hi - lo >= w + 2 * m;
            }
            if (y >= top + h + m) break;
        }
        if (held && (!best || hi - lo > most)) {
            best = Spot{(lo + hi - w) / 2, top};
            most = hi - lo;
        }
    }
    return best;
}

// A point a leader may start from, and how far it lies inside its part.
struct Start {
    Spot at;
    double depth;
};

// Where a leader from the part starts when the label stands further off: its middle, or
// where that lies on or near its outline (a sliver of a part), the deepest start.
Spot anchorIn(const std::vector<Spot>& outline, Spot middle, const std::vector<Start>& starts) {
    const auto deepest = std::max_element(starts.begin(), starts.end(),
                                          [](const Start& a, const Start& b) { return a.depth < b.depth; });
    if (deepest == starts.end()) return leaderPoint(outline, middle);
    if (inside(outline, middle) && distanceToEdges(outline, middle) >= deepest->depth / 2) return middle;
    return deepest->at;
}

// How near two segments come: nought where they cross.
double segmentsApart(const Segment& a, const Segment& b) {
    if (segmentsCross(a, b)) return 0;
    return std::min({distanceToSegment({a.x1, a.y1}, b), distanceToSegment({a.x2, a.y2}, b),
                     distanceToSegment({b.x1, b.y1}, a), distanceToSegment({b.x2, b.y2}, a)});
}

// Whether a leader runs into another part or over one of its lines: across an edge, or
// nearer one than `clearance` (past a corner where that part's line meets its own part's,
// which reads as crossing it).
bool intoOther(const Segment& leader, const std::vector<std::vector<Spot>>& others, double clearance) {
    const double left = std::min(leader.x1, leader.x2) - clearance, right = std::max(leader.x1, leader.x2) + clearance;
    const double top = std::min(leader.y1, leader.y2) - clearance, bottom = std::max(leader.y1, leader.y2) + clearance;
    for (const std::vector<Spot>& o : others)
        for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
            // Most edges lie wholly to one side of the leader.
            if (std::max(o[i].x, o[j].x) < left || std::min(o[i].x, o[j].x) > right ||
                std::max(o[i].y, o[j].y) < top || std::min(o[i].y, o[j].y) > bottom)
                continue;
            if (segmentsApart(leader, {o[j].x, o[j].y, o[i].x, o[i].y}) < clearance) return true;
        }
    return false;
}

// How far from its part a number beside it may stand, twips; and what standing below the
// base costs, where there is room above or beside.
constexpr double kBesideReach = 700;
// A leader shorter than this would not be seen.
constexpr double kShortestLeader = 30;
constexpr double kBelowBaseCost = 5000;

}  // namespace

std::vector<Spot> partOutline(const WallFigure& w, int part) {
    const double Ht = w.Ht, B = w.B, Lt = w.Lt, Lh = w.Lh;
    const double top = w.Y(Ht - w.H4 - w.H3), slabTop = w.Y(Ht - w.t), base = w.Y(Ht);
    const double frontIn = w.X(Lt + w.b1b), rearIn = w.X(B - Lh - w.b2b);
    switch (part) {
        case 1:
            return {{w.X(Lt + w.o1), top}, {w.X(Lt + w.o1 + w.b1t), top}, {frontIn, slabTop},
                    {frontIn, base},       {w.X(Lt), base},                {w.X(Lt), slabTop}};
        case 2:
            return {{w.X(B - (w.o2 + Lh + w.b2t)), w.Y(0)}, {w.X(B - (w.o2 + Lh)), w.Y(0)}, {w.X(B - Lh), slabTop},
                    {w.X(B - Lh), base},                    {rearIn, base},                 {rearIn, slabTop}};
        case 3: return {{frontIn, slabTop}, {rearIn, slabTop}, {rearIn, base}, {frontIn, base}};
        case 4: return {{w.X(B - Lh), slabTop}, {w.X(B), w.Y(Ht - w.th)}, {w.X(B), base}, {w.X(B - Lh), base}};
        case 5: return {{w.X(0), w.Y(Ht - w.tt)}, {w.X(Lt), slabTop}, {w.X(Lt), base}, {w.X(0), base}};
        case 6: {
            const double fill = w.Y(Ht - w.t - w.hc);
            return {{w.fillFrontX(), fill}, {w.fillRearX(), fill}, {rearIn, slabTop}, {frontIn, slabTop}};
        }
        case 7: return backSoil(w);
        default: return frontSoil(w);
    }
}

namespace {

// Whether a part has room for its number above or beside it: every part but a strip of the
// slab (③, ④, ⑤) whose top another part covers (the fill, the back or the front soil),
// however thin: a leader up from the strip would cross that part's lines.
constexpr double kJustAbove = 2;
bool roomAboveOrBeside(const WallFigure& w, int part, const std::vector<int>& parts) {
    const double Ht = w.Ht, slabTop = w.Y(Ht - w.t);
    Spot top;
    if (part == 3) top = {(w.X(w.Lt + w.b1b) + w.X(double(w.B) - w.Lh - w.b2b)) / 2, slabTop};
    else if (part == 4) top = {(w.X(double(w.B) - w.Lh) + w.X(w.B)) / 2, (slabTop + w.Y(Ht - w.th)) / 2};
    else if (part == 5) top = {w.X(w.Lt / 2.0), (slabTop + w.Y(Ht - w.tt)) / 2};
    else return true;
    const Spot above{top.x, top.y - kJustAbove};
    return std::none_of(parts.begin(), parts.end(),
                        [&](int other) { return other != part && inside(partOutline(w, other), above); });
}

}  // namespace

void printPartNumbers(const WallFigure& w, const std::vector<int>& parts, FigureLabels& labels, bool backwards) {
    static const char* const kDigits[] = {"", "①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧"};
    const double base = w.Y(w.Ht);
    std::vector<int> inOrder = parts;
    if (backwards) std::reverse(inOrder.begin(), inOrder.end());
    for (int part : inOrder) {
        const std::vector<Spot> outline = partOutline(w, part);
        // The other parts a leader keeps out of: all but one that holds this part (the
        // wedge of back soil between the virtual back face and a rear wall leaning over it,
        // whose area counts below nought, lies in the wall: only through it is it reached).
        Spot mean{0, 0};
        for (const Spot& c : outline) mean = {mean.x + c.x / double(outline.size()), mean.y + c.y / double(outline.size())};
        std::vector<std::vector<Spot>> all, others;
        for (int other : parts) {
            all.push_back(partOutline(w, other));
            if (other != part && !inside(all.back(), mean)) others.push_back(all.back());
        }
        Label l;
        l.lines = {{kDigits[part], 0, 0}};
        l.spots = {numberSpot(w, part)};
        l.reach = std::min(l.reach, reachWithin(outline, l.spots.front()));
        // The ink of the number within the text set at a spot (FigureLabels measures it so).
        const double em = labels.textHeight();
        if (const std::optional<Spot> roomiest = roomiestPlace(outline, labels.width(kDigits[part]), em * 0.8))
            l.exactSpots = {{roomiest->x, roomiest->y - em / 10}};
        l.home = insideOutline(outline);
        // Where the part cannot hold it: just outside it, in no part, with a short leader
        // from well inside the part that runs into no other part; under the base only
        // where nothing above or beside will do.
        const Box bounds = boundsOf(outline);
        l.besideArea = Box{bounds.left - kBesideReach, bounds.top - kBesideReach, bounds.right + kBesideReach,
                           bounds.bottom + kBesideReach};
        l.besideOf = bounds;
        std::vector<Start> starts;
        for (const Spot& at : leaderStarts(outline, partMiddle(w, part)))
            starts.push_back({at, distanceToEdges(outline, at)});
        const bool roomAbove = roomAboveOrBeside(w, part, parts);
        l.besideJoin = [all, others, starts, base, roomAbove](const Box& ink,
                                                    const Label::ClearLines& clear) -> std::optional<Label::Beside> {
            const Spot middle{ink.midX(), ink.midY()};
            if (std::any_of(all.begin(), all.end(), [&](const std::vector<Spot>& o) { return inside(o, middle); }))
                return std::nullopt;
            // The shortest leader from a start that keeps as far off the other parts' lines
            // as a line keeps from a label, or, from a sliver of a part, half as far as its
            // start keeps from the part's own lines, and runs past the other labels and
            // leaders.
            struct Candidate {
                Segment leader;
                double length, clearance;
            };
            std::vector<Candidate> candidates;
            candidates.reserve(starts.size());
            for (const Start& start : starts) {
                const Segment leader = leaderTo(start.at, ink);
                candidates.push_back({leader, std::hypot(leader.x2 - leader.x1, leader.y2 - leader.y1),
                                      std::min(kLineMargin, start.depth / 2)});
            }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Candidate& a, const Candidate& b) { return a.length < b.length; });
            for (const Candidate& c : candidates)
                if (c.length >= kShortestLeader && !intoOther(c.leader, others, c.clearance) && clear({c.leader}))
                    return Label::Beside{c.leader, ink.top > base ? kBelowBaseCost : 0, {}, ink.top > base && roomAbove};
            return std::nullopt;
        };
        l.strict = true;
        l.anchor = anchorIn(outline, partMiddle(w, part), starts);
        labels.print(l);
    }
}

}  // namespace page
