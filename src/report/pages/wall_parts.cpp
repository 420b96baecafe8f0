// The part numbers ① to ⑧ of the wall drawing on report page 2, each inside the outline of
// its part, or beside it with a leader where the part cannot hold it.
#include <algorithm>
#include <cmath>
#include <memory>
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

// The mean of an outline's corners.
Spot meanOf(const std::vector<Spot>& outline) {
    Spot mean{0, 0};
    for (const Spot& c : outline) mean = {mean.x + c.x / double(outline.size()), mean.y + c.y / double(outline.size())};
    return mean;
}

// A point a leader may start from, and how far it lies inside its part.
struct Start {
    Spot at;
    double depth;
};

// Points a leader may start from: well inside the part, as deep as a thin part allows, so
// that a leader plainly ends in it. A sliver that no point of the grid lies well inside is
// searched on finer grids, down to under half a twip, for the points deepest in it;
// failing that, its middle, or where that lies outside, the mean of its corners.
std::vector<Start> leaderStarts(const std::vector<Spot>& outline, Spot middle) {
    constexpr double kGrid = 30, kFinest = 0.4, kDepth = 45, kLeast = 3;
    // A grid finer than this many points is not searched.
    constexpr double kMostPoints = 200000;
    const Box b = boundsOf(outline);
    std::vector<Start> points;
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
    std::vector<Start> starts;
    for (const Start& p : points)
        if (p.depth > 0 && p.depth >= least) starts.push_back(p);
    // A long part has many: every few of them do.
    const size_t every = starts.size() / 30 + 1;
    std::vector<Start> kept;
    for (size_t i = 0; i < starts.size(); i += every) kept.push_back(starts[i]);
    if (kept.empty()) {
        const Spot at = inside(outline, middle) ? middle : meanOf(outline);
        kept.push_back({at, distanceToEdges(outline, at)});
    }
    return kept;
}

// How near two segments come: nought where they cross.
double segmentsApart(const Segment& a, const Segment& b) {
    if (segmentsCross(a, b)) return 0;
    return std::min({distanceToSegment({a.x1, a.y1}, b), distanceToSegment({a.x2, a.y2}, b),
                     distanceToSegment({b.x1, b.y1}, a), distanceToSegment({b.x2, b.y2}, a)});
}

// Whether a leader runs into one of the outlines or over one of its lines: across an edge,
// or nearer one than `clearance` (past a corner where another part's line meets its own
// part's, which reads as crossing it).
bool into(const Segment& leader, const std::vector<std::vector<Spot>>& outlines, double clearance) {
    const double left = std::min(leader.x1, leader.x2) - clearance, right = std::max(leader.x1, leader.x2) + clearance;
    const double top = std::min(leader.y1, leader.y2) - clearance, bottom = std::max(leader.y1, leader.y2) + clearance;
    for (const std::vector<Spot>& o : outlines)
        for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
            // Most edges lie wholly to one side of the leader.
            if (std::max(o[i].x, o[j].x) < left || std::min(o[i].x, o[j].x) > right ||
                std::max(o[i].y, o[j].y) < top || std::min(o[i].y, o[j].y) > bottom)
                continue;
            if (segmentsApart(leader, {o[j].x, o[j].y, o[i].x, o[i].y}) < clearance) return true;
        }
    return false;
}

// How far from its part a number beside it may stand, and how far along it from its middle,
// twips.
constexpr double kBesideReach = 700;
constexpr double kAlongPart = 1000;
// A leader shorter than this would not be seen; a place is joined to its part by one of
// this many shortest leaders or not at all.
constexpr double kShortestLeader = 30;
constexpr size_t kLeadersTried = 8;
// A point this far past an edge of a part lies in what meets it there.
constexpr double kJustPast = 2;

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

// The top of a part that stands on the slab or on the base (the slab's strips ③ ④ ⑤, the
// central fill ⑥), nudged up, and the bottom of a part that stands on the slab (the fill
// and the soils), nudged down: where another part or a surcharge's hatching lies there, a
// number cannot stand above the part without a leader across it.
std::optional<Spot> justAbove(const WallFigure& w, int part) {
    const double Ht = w.Ht, slabTop = w.Y(Ht - w.t);
    const double span = (w.X(w.Lt + w.b1b) + w.X(double(w.B) - w.Lh - w.b2b)) / 2;
    switch (part) {
        case 3: return Spot{span, slabTop - kJustPast};
        case 4: return Spot{(w.X(double(w.B) - w.Lh) + w.X(w.B)) / 2, (slabTop + w.Y(Ht - w.th)) / 2 - kJustPast};
        case 5: return Spot{w.X(w.Lt / 2.0), (slabTop + w.Y(Ht - w.tt)) / 2 - kJustPast};
        case 6: return Spot{span, w.Y(Ht - w.t - w.hc) - kJustPast};
        default: return std::nullopt;
    }
}
std::optional<Spot> justBelow(const WallFigure& w, int part) {
    const double Ht = w.Ht, slabTop = w.Y(Ht - w.t);
    switch (part) {
        case 6: return Spot{(w.X(w.Lt + w.b1b) + w.X(double(w.B) - w.Lh - w.b2b)) / 2, slabTop + kJustPast};
        case 7: return Spot{w.X(double(w.B) - w.Lh / 2.0), (slabTop + w.Y(Ht - w.th)) / 2 + kJustPast};
        case 8: return Spot{w.X(w.Lt / 2.0), (slabTop + w.Y(Ht - w.tt)) / 2 + kJustPast};
        default: return std::nullopt;
    }
}


// One part's number and the outlines that its place and its leader keep out of.
class PartNumber {
public:
    PartNumber(const WallFigure& w, int part, const std::vector<int>& parts) : part_(part), outline_(partOutline(w, part)) {
        // A leader keeps out of all other parts but one that holds this one (the wedge of
        // back soil between the virtual back face and a rear wall leaning over it, whose
        // area counts below nought, lies in the wall: only through it is it reached).
        const Spot mean = meanOf(outline_);
        const std::optional<Spot> above = justAbove(w, part), below = justBelow(w, part);
        for (int other : parts) {
            std::vector<Spot> o = partOutline(w, other);
            if (other != part && below && inside(o, *below)) beneath_ = o;
            else if (other != part && !inside(o, mean)) others_.push_back(o);
            if (other != part && above && inside(o, *above)) covered_ = true;
            all_.push_back(std::move(o));
        }
        // A surcharge's hatching covers it too.
        const std::vector<SurchargeBlock> blocks = loadedBlocks(w);
        auto inHatching = [&](Spot p) {
            return std::any_of(blocks.begin(), blocks.end(),
                               [&](const SurchargeBlock& b) { return p.x > b.from && p.x < b.to && p.y > b.top && p.y < b.surface; });
        };
        if (above && inHatching(*above)) covered_ = true;
        // Closed in where just past each of its edges but the base there is another part or
        // a hatching: its number then stands under the base or nowhere.
        base_ = w.Y(w.Ht);
        closedIn_ = true;
        for (size_t i = 0, j = outline_.size() - 1; i < outline_.size() && closedIn_; j = i++) {
            const Spot a = outline_[j], b = outline_[i];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length == 0 || (a.y == base_ && b.y == base_)) continue;
            const Spot mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            Spot past{mid.x - (b.y - a.y) / length * kJustPast, mid.y + (b.x - a.x) / length * kJustPast};
            if (inside(outline_, past)) past = {2 * mid.x - past.x, 2 * mid.y - past.y};
            closedIn_ = inHatching(past) || std::any_of(parts.begin(), parts.end(), [&](int other) {
                            return other != part && inside(partOutline(w, other), past);
                        });
        }
        withBeneath_ = others_;
        if (beneath_) withBeneath_.push_back(*beneath_);
        middle_ = partMiddle(w, part);
    }

    // low: the number stands as low in its part as it can, nearest its spot.
    Label label(const WallFigure& w, const FigureLabels& labels, bool low) const {
        Label l;
        l.lines = {{partDigit(part_), 0, 0}};
        l.spots = {numberSpot(w, part_)};
        const double em = labels.textHeight();
        if (low) l.spots.front().y = boundsOf(outline_).bottom - kLineMargin - em + em / 10;
        l.home = insideOutline(outline_);
        // Where the part cannot hold it: just outside it, in no part and not over a
        // hatching, with a short leader from well inside the part that runs into no other
        // part and through no hatching; under the base only where nothing above or beside
        // will do, its leader up through the slab under its part where that is the only way.
        // Beside a long part, near its middle.
        const Box whole = boundsOf(outline_);
        const Box bounds{std::max(whole.left, middle_.x - kAlongPart), std::max(whole.top, middle_.y - kAlongPart),
                         std::min(whole.right, middle_.x + kAlongPart), std::min(whole.bottom, middle_.y + kAlongPart)};
        const double left = bounds.left - kBesideReach, right = bounds.right + kBesideReach;
        const Box aboveBase{left, bounds.top - kBesideReach, right, base_};
        const Box underBase{left, base_, right, std::max(whole.bottom, base_) + kBesideReach + em};
        l.beside = Label::Beside{closedIn_ ? std::vector<Box>{underBase} : std::vector<Box>{aboveBase, underBase}, bounds,
                                 join()};
        // Further off only where that finds no place: it reads amiss anywhere there.
        l.away = Label::Away{anchor(), std::nullopt, [](const Box&) { return false; }};
        return l;
    }

private:
    // The shortest leader from a start that keeps as far off the other parts' lines as a
    // line keeps from a label (from a sliver of a part, half as far as its start keeps from
    // the part's own lines) and runs past the other labels and leaders.
    std::function<std::optional<Label::Leader>(const Box&, const Label::ClearLines&)> join() const {
        // The starts are looked for only when a number first has to stand beside its part.
        auto starts = std::make_shared<std::optional<std::vector<Start>>>();
        return [this, starts](const Box& ink, const Label::ClearLines& clear) -> std::optional<Label::Leader> {
            const Spot middle{ink.midX(), ink.midY()};
            if (std::any_of(all_.begin(), all_.end(), [&](const std::vector<Spot>& o) { return inside(o, middle); }))
                return std::nullopt;
            if (!*starts) *starts = leaderStarts(outline_, middle_);
            // Under the base, a leader up through the slab under the part, where that is
            // the only way out of it.
            const bool underBase = ink.top > base_;
            const std::vector<std::vector<Spot>>& keepOut = underBase ? others_ : withBeneath_;
            struct Candidate {
                Segment leader;
                double length, clearance;
            };
            std::vector<Candidate> candidates;
            candidates.reserve((*starts)->size());
            for (const Start& start : **starts) {
                const Segment leader = leaderTo(start.at, ink);
                const double dx = leader.x2 - leader.x1, dy = leader.y2 - leader.y1;
                const double length = std::sqrt(dx * dx + dy * dy);
                if (length >= kShortestLeader)
                    candidates.push_back({leader, length, std::min(kLineMargin, start.depth / 2)});
            }
            // The few shortest: a place that none of them reaches clear is no place beside.
            const size_t tried = std::min(candidates.size(), kLeadersTried);
            std::partial_sort(candidates.begin(), candidates.begin() + long(tried), candidates.end(),
                              [](const Candidate& a, const Candidate& b) { return a.length < b.length; });
            for (size_t i = 0; i < tried; ++i) {
                const Candidate& c = candidates[i];
                if (!into(c.leader, keepOut, c.clearance) && clear({c.leader}))
                    return Label::Leader{c.leader, 0, {}, underBase && !covered_};
            }
            return std::nullopt;
        };
    }

    // Where a leader from the part starts when the number stands further off: its middle,
    // where that lies well inside it, or the deepest start (a sliver of a part).
    Spot anchor() const {
        constexpr double kWellInside = 45;
        if (inside(outline_, middle_) && distanceToEdges(outline_, middle_) >= kWellInside) return middle_;
        const std::vector<Start> starts = leaderStarts(outline_, middle_);
        return std::max_element(starts.begin(), starts.end(), [](const Start& a, const Start& b) {
                   return a.depth < b.depth;
               })->at;
    }

    int part_;
    std::vector<Spot> outline_;
    // Every part's outline (where no number stands beside its own part); the outlines a leader keeps out of, and with them the part under this one,
    // if any, which only a leader to under the base runs through.
    std::vector<std::vector<Spot>> all_, others_, withBeneath_;
    std::optional<std::vector<Spot>> beneath_;
    // Whether another part or a hatching covers the part's top, or closes it in all round.
    bool covered_ = false, closedIn_ = false;
    double base_ = 0;
    Spot middle_{0, 0};
};

}  // namespace

const char* partDigit(int part) {
    static const char* const kDigits[] = {"", "①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧"};
    return kDigits[part];
}

void printPartNumbers(const WallFigure& w, const std::vector<int>& drawn, const std::vector<int>& now,
                      FigureLabels& labels, bool low) {
    for (int part : now) {
        const PartNumber number(w, part, drawn);
        labels.print(number.label(w, labels, low));
    }
}

}  // namespace page
