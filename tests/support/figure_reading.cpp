#include "support/figure_reading.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>
#include <utility>

#include "conditions/design_choices.h"
#include "report/pages/figure_labels.h"
#include "report/pages/page_conventions.h"
#include "stability/dimension_screen.h"
#include "support/page_layout.h"

namespace reading {

namespace {

using layout::Box;
using page::Spot;

// A leader's free end stands within this of the ink it names, twips.
constexpr double kLeaderEnd = 60;
// A part number's leader keeps this far off every line of another part, twips: one that
// runs over a corner where another part's line meets its own reads as crossing it. From a
// sliver of a part it keeps half as far as it starts from the part's own lines.
constexpr double kLeaderClearance = 15;
// A leader keeps this far off every text but its own, twips: one that ends against a
// figure reads as pointing at it.
constexpr double kLeaderOffTexts = 15;
// A part holds its number where the number's ink stands inside it this far off every line
// and every other text, twips: the room the drawings keep (25 from a line, 45 from a
// text) and a little more, so that a place the drawing could just miss is not asked for.
constexpr double kRoomFromLines = 28;
constexpr double kRoomFromTexts = 48;
// Over a surcharge's hatching: in its block or just above it, as high as a line of its
// caption.
constexpr double kOverHatching = 200;


double distanceTo(const Box& b, double x, double y) {
    return std::hypot(std::max({b.left - x, 0.0, x - b.right}), std::max({b.top - y, 0.0, y - b.bottom}));
}
// How near a segment comes to a box: nought where it runs into it.
double distanceTo(const Box& b, const plat::DrawOp& l) {
    if (page::crosses({l.x1, l.y1, l.x2, l.y2}, b.left, b.top, b.right, b.bottom)) return 0;
    double d = std::min(distanceTo(b, l.x1, l.y1), distanceTo(b, l.x2, l.y2));
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, l2 = dx * dx + dy * dy;
    for (const Spot c : {Spot{b.left, b.top}, Spot{b.right, b.top}, Spot{b.left, b.bottom}, Spot{b.right, b.bottom}}) {
        const double u = l2 == 0 ? 0 : std::clamp(((c.x - l.x1) * dx + (c.y - l.y1) * dy) / l2, 0.0, 1.0);
        d = std::min(d, std::hypot(c.x - (l.x1 + u * dx), c.y - (l.y1 + u * dy)));
    }
    return d;
}
double midX(const Box& b) { return (b.left + b.right) / 2; }
double midY(const Box& b) { return (b.top + b.bottom) / 2; }

// The wall's symbols (m), as the stability run stored them.
struct Wall {
    explicit Wall(const Program& p)
        : H1(p.backSoilHeight), H2(p.rearWallUpperHeight), H3(p.frontWallUpperHeight), H4(p.frontSoilHeight),
          Ht(double(p.backSoilHeight) + p.rearWallUpperHeight), B(p.baseWidth), Lt(p.toeLength), Lh(p.heelLength),
          b1t(p.frontWallTopWidth), b1b(p.frontWallBottomWidth), i1(p.frontWallInnerBatter),
          o1(p.frontWallOuterBatter), b2t(p.rearWallTopWidth), b2b(p.rearWallBottomWidth),
          i2(p.rearWallInnerBatter), o2(p.rearWallOuterBatter), L0(p.innerSpan), Lc(p.topClearWidth),
          t(p.slabThickness), tt(p.toeEndThickness), th(p.heelEndThickness), hc(p.centralFillDepth),
          hb(p.backSoilAboveSlab), hf(p.frontSoilAboveSlab), dt(p.toeTaper), dh(p.heelTaper),
          q1(p.surchargeBack), q2(p.surchargeCentre), q3(p.surchargeFront) {
        const DesignChoices c = designChoices(p);
        oneSided = c.oneSided();
        twoSided = c.symmetric();
    }
    double H1, H2, H3, H4, Ht, B, Lt, Lh, b1t, b1b, i1, o1, b2t, b2b, i2, o2, L0, Lc, t, tt, th, hc, hb, hf, dt, dh;
    double q1, q2, q3;
    bool oneSided, twoSided;
};

// Where the drawing puts a point: x m from the toe end at page x 2850, d m below the rear
// wall's top, at the scale the rear wall's top line shows: its ends stand at the rear
// wall's inner and outer top corners.
struct Scale {
    double s = 0, y0 = 0;
    double X(double x) const { return 2850 + 1000 * x / s; }
    double Y(double d) const { return y0 + 1000 * d / s; }
};

std::optional<Scale> scaleOf(const Wall& w, const std::vector<plat::DrawOp>& lines) {
    const double inner = w.B - (w.o2 + w.Lh + w.b2t), outer = w.B - (w.o2 + w.Lh);
    for (const plat::DrawOp& l : lines) {
        if (l.y1 != l.y2) continue;
        const double left = std::min(l.x1, l.x2), right = std::max(l.x1, l.x2);
        if (!(right > left) || !(left > 2850)) continue;
        const double byInner = 1000 * inner / (left - 2850), byOuter = 1000 * outer / (right - 2850);
        if (std::fabs(byInner - byOuter) < 1e-4 * byInner) return Scale{byInner, l.y1};
    }
    return std::nullopt;
}

// The horizontal lines spanning the base from end to end, lowest first: the lines of the
// overall width and of the parts' row.
std::vector<double> rowLines(const Scale& sc, const Wall& w, const std::vector<plat::DrawOp>& lines) {
    std::vector<double> ys;
    for (const plat::DrawOp& l : lines)
        if (l.y1 == l.y2 && std::fabs(std::min(l.x1, l.x2) - sc.X(0)) < 0.5 &&
            std::fabs(std::max(l.x1, l.x2) - sc.X(w.B)) < 0.5 && l.y1 > sc.Y(w.Ht))
            ys.push_back(l.y1);
    std::sort(ys.rbegin(), ys.rend());
    return ys;
}

// One dimension: its figure and where it measures, along a horizontal line at `line`
// from `a` to `b`, or along a vertical line at `line` from `a` to `b`.
struct Dimension {
    std::string what, figure;
    bool horizontal;
    double line, a, b;
};

struct Read {
    std::vector<Box> texts;
    std::vector<plat::DrawOp> lines;
    std::vector<std::string> faults;
};

// A line of the drawing with one end at the ink and the other on the dimension's line
// within its stretch.
bool joined(const Read& r, const Box& ink, const Dimension& d) {
    for (const plat::DrawOp& l : r.lines) {
        const Spot ends[2][2] = {{{l.x1, l.y1}, {l.x2, l.y2}}, {{l.x2, l.y2}, {l.x1, l.y1}}};
        for (const auto& e : ends) {
            if (distanceTo(ink, e[0].x, e[0].y) > kLeaderEnd) continue;
            const Spot q = e[1];
            if (d.horizontal && std::fabs(q.y - d.line) <= 1 && q.x >= d.a - 1 && q.x <= d.b + 1) return true;
            if (!d.horizontal && std::fabs(q.x - d.line) <= 1 && q.y >= d.a - 1 && q.y <= d.b + 1) return true;
        }
    }
    return false;
}

// Whether a text can be read as a dimension's figure: over its stretch on its line, or
// joined to the stretch by a leader, a horizontal one's near its line, above it within
// two steps.
bool readsAs(const Read& r, const Box& ink, const Dimension& d) {
    if (ink.text != d.figure) return false;
    if (d.horizontal) {
        if (ink.bottom > d.line || ink.bottom < d.line - 450) return false;
        if (midX(ink) >= d.a && midX(ink) <= d.b && ink.bottom >= d.line - 60) return true;
        return joined(r, ink, d);
    }
    const bool beside = (ink.right <= d.line && ink.right >= d.line - 100) || (ink.left >= d.line && ink.left <= d.line + 100);
    if (beside && midY(ink) >= d.a && midY(ink) <= d.b) return true;
    return joined(r, ink, d);
}

// Each dimension matched to a text of its own (Kuhn's augmenting paths), every text that
// reads as a dimension figure to a dimension.
void matchDimensions(Read& r, std::vector<Dimension> dims) {
    // A length below zero (a batter leaning outwards) keeps its sign on the drawing; its
    // stretch runs the other way.
    for (Dimension& d : dims)
        if (d.a > d.b) std::swap(d.a, d.b);
    const std::regex figure(R"(-?[0-9]{1,3}(,[0-9]{3})*)");
    std::vector<size_t> candidates;
    for (size_t i = 0; i < r.texts.size(); ++i)
        if (std::regex_match(r.texts[i].text, figure)) candidates.push_back(i);
    std::vector<long> owner(r.texts.size(), -1);
    std::function<bool(size_t, std::vector<bool>&)> assign = [&](size_t d, std::vector<bool>& seen) {
        for (size_t i : candidates) {
            if (seen[i] || !readsAs(r, r.texts[i], dims[d])) continue;
            seen[i] = true;
            if (owner[i] < 0 || assign(size_t(owner[i]), seen)) {
                owner[i] = long(d);
                return true;
            }
        }
        return false;
    };
    for (size_t d = 0; d < dims.size(); ++d) {
        if (dims[d].figure.empty()) continue;
        std::vector<bool> seen(r.texts.size(), false);
        if (!assign(d, seen))
            r.faults.push_back("the figure \"" + dims[d].figure + "\" of " + dims[d].what +
                               " stands neither over its length on its line nor joined to it by a leader");
    }
    for (size_t i : candidates)
        if (owner[i] < 0) r.faults.push_back(layout::describe(r.texts[i]) + " is the figure of no dimension");
}

Read readOf(const std::vector<plat::DrawOp>& figure) {
    const layout::Drawing d = layout::drawingOf(figure);
    Read r{d.texts, d.lines, layout::collisions(d)};
    return r;
}

// Whether a point lies inside a polygon and not within a twip of its edges.
bool within(const std::vector<Spot>& o, Spot p) { return page::inside(o, p) && page::distanceToEdges(o, p) > 1; }

// Whether no point lies a twip inside the polygon: twice its area over its perimeter (the
// radius of the circle in a triangle, near it for any sliver) under a twip. Such a part (a
// wedge of soil a hair wide where a face leans by a rounding) can only be pointed at.
bool tooThinToHoldAPoint(const std::vector<Spot>& o) {
    double area = 0, perimeter = 0;
    for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
        area += o[j].x * o[i].y - o[i].x * o[j].y;
        perimeter += std::hypot(o[i].x - o[j].x, o[i].y - o[j].y);
    }
    return perimeter == 0 || std::fabs(area) / perimeter < 1;
}

// The mean of a polygon's corners.
Spot meanOf(const std::vector<Spot>& o) {
    Spot m{0, 0};
    for (const Spot& c : o) m = {m.x + c.x / double(o.size()), m.y + c.y / double(o.size())};
    return m;
}

// The outlines of the parts ① to ⑧ on the page.
std::vector<std::vector<Spot>> partOutlines(const Wall& w, const Scale& sc) {
    auto X = [&](double x) { return sc.X(x); };
    auto Y = [&](double d) { return sc.Y(d); };
    const double Ht = w.Ht, B = w.B, Lt = w.Lt, Lh = w.Lh;
    const double frontTop = Y(Ht - w.H4 - w.H3), slabTop = Y(Ht - w.t), base = Y(Ht);
    const double frontIn = X(Lt + w.b1b), rearIn = X(B - Lh - w.b2b);
    const double fill = Y(Ht - w.t - w.hc);
    const double frontHeight = w.hf + w.H3, rearHeight = w.hb + w.H2;
    std::vector<std::vector<Spot>> parts(9);
    parts[1] = {{X(Lt + w.o1), frontTop}, {X(Lt + w.o1 + w.b1t), frontTop}, {frontIn, slabTop},
                {frontIn, base},          {X(Lt), base},                   {X(Lt), slabTop}};
    parts[2] = {{X(B - w.o2 - Lh - w.b2t), Y(0)}, {X(B - w.o2 - Lh), Y(0)}, {X(B - Lh), slabTop},
                {X(B - Lh), base},                {rearIn, base},           {rearIn, slabTop}};
    parts[3] = {{frontIn, slabTop}, {rearIn, slabTop}, {rearIn, base}, {frontIn, base}};
    parts[4] = {{X(B - Lh), slabTop}, {X(B), Y(Ht - w.th)}, {X(B), base}, {X(B - Lh), base}};
    parts[5] = {{X(0), Y(Ht - w.tt)}, {X(Lt), slabTop}, {X(Lt), base}, {X(0), base}};
    parts[6] = {{X(Lt + w.b1b - w.i1 * w.hc / frontHeight), fill},
                {X(B - Lh - w.b2b + w.i2 * w.hc / rearHeight), fill},
                {rearIn, slabTop},
                {frontIn, slabTop}};
    const double backFace = X(B - w.o2 - Lh + w.o2 * w.H2 / rearHeight);
    parts[7] = {{backFace, Y(w.H2)}, {X(B), Y(w.H2)}};
    if (Lh != 0) parts[7].push_back({X(B), Y(Ht - w.th)});
    parts[7].push_back({X(B - Lh), slabTop});
    const double soil = w.oneSided ? Y(Ht - w.H4) : Y(w.H2);
    const double frontFace =
        w.oneSided ? X(Lt + w.o1 * w.hf / frontHeight) : X(Lt + w.o1 * w.hb / rearHeight);
    if (w.oneSided && soil > slabTop) {
        // The front soil lies below the slab top: a wedge over the toe's sloping top.
        const double toeTop = Y(Ht - w.tt);
        const double share = toeTop == slabTop ? 0 : std::clamp((soil - toeTop) / (slabTop - toeTop), 0.0, 1.0);
        parts[8] = {{X(0), soil}, {X(0) + share * (X(Lt) - X(0)), soil}, {X(0), toeTop}};
    } else {
        parts[8] = {{X(0), soil}, {frontFace, soil}, {X(Lt), slabTop}};
        if (Lt != 0) parts[8].push_back({X(0), Y(Ht - w.tt)});
    }
    return parts;
}

// Whether the drawing numbers the front soil: where the stability run left it an area
// above nought. The self-weight table under the drawing, written after it, zeroes that
// area in the one-sided shape without a toe, where the front soil counted in the loads is
// the wedge over the front wall's outer batter: that wedge's area, hf high and
// o1·hf/(hf + H3) wide at its top, is the one the drawing saw.
bool frontSoilNumbered(const Program& p, const Wall& w) {
    if (!w.oneSided && !w.twoSided) return false;
    if (p.partArea[8] > 0) return true;
    if (!w.oneSided || w.Lt != 0 || dimensionChoices(p).frontSoil != FrontSoilLoad::Counted) return false;
    const double height = w.hf + w.H3;
    return height > 0 && w.o1 * w.hf / height * w.hf / 2 > 0;
}

// The parts whose numbers the drawing shows.
std::vector<int> drawnParts(const Program& p, const Wall& w) {
    std::vector<int> parts;
    for (int i = 1; i <= 7; ++i)
        if (p.partArea[i] != 0) parts.push_back(i);
    if (frontSoilNumbered(p, w)) parts.push_back(8);
    return parts;
}

// The surcharge blocks drawn with a load: from x a to b, standing on the surface at y
// `surface`, their top at y `top`.
struct Block {
    double a, b, top, surface;
};
std::vector<Block> surchargeBlocks(const Wall& w, const Scale& sc) {
    std::vector<Block> blocks;
    const double rearHeight = w.hb + w.H2, frontHeight = w.hf + w.H3;
    auto block = [&](double a, double b, double surface, double q) { blocks.push_back({a, b, surface - 10 * q, surface}); };
    const double xs = sc.X(w.B - w.o2 - w.Lh + w.o2 * w.H2 / rearHeight);
    if (w.q1 != 0) block(xs, xs + 1200, sc.Y(w.H2), w.q1);
    if (w.q2 != 0) {
        const double a = sc.X(w.Lt + w.b1b - w.i1 * w.hc / frontHeight);
        const double b = sc.X(w.B - w.Lh - w.b2b + w.i2 * w.hc / rearHeight);
        block(a, b, sc.Y(w.Ht - w.t - w.hc), w.q2);
    }
    if (w.q3 != 0 && (w.oneSided || w.twoSided)) {
        const double xf = w.oneSided ? sc.X(w.Lt + w.o1 * w.hf / frontHeight) : sc.X(w.Lt + w.o1 * w.hb / rearHeight);
        if (w.oneSided && w.t > w.H4) block(sc.X(w.Lt) - 700, xf, sc.Y(w.Ht - w.t), w.q3);
        else block(sc.X(w.Lt) - 1200, xf, w.oneSided ? sc.Y(w.Ht - w.H4) : sc.Y(w.H2), w.q3);
    }
    return blocks;
}

// The top edge of a part that stands on the slab or on the base (the slab's strips, the
// central fill), nudged up by two twips: in another part or a surcharge's hatching where
// that covers it, however thin (a fill a few centimetres deep), so that a number can
// stand neither above nor beside it without a leader across its lines.
bool coveredFromAbove(const std::vector<std::vector<Spot>>& outlines, const std::vector<int>& drawn, int part,
                      const Scale& sc, const Wall& w) {
    const double span = (sc.X(w.Lt + w.b1b) + sc.X(w.B - w.Lh - w.b2b)) / 2;
    Spot top;
    if (part == 3) top = {span, sc.Y(w.Ht - w.t)};
    else if (part == 4) top = {(sc.X(w.B - w.Lh) + sc.X(w.B)) / 2, (sc.Y(w.Ht - w.t) + sc.Y(w.Ht - w.th)) / 2};
    else if (part == 5) top = {(sc.X(0) + sc.X(w.Lt)) / 2, (sc.Y(w.Ht - w.t) + sc.Y(w.Ht - w.tt)) / 2};
    else if (part == 6) top = {span, sc.Y(w.Ht - w.t - w.hc)};
    else return false;
    const Spot above{top.x, top.y - 2};
    const std::vector<Block> blocks = surchargeBlocks(w, sc);
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](int other) { return other != part && within(outlines[size_t(other)], above); }) ||
           std::any_of(blocks.begin(), blocks.end(), [&](const Block& b) {
               return above.x > b.a && above.x < b.b && above.y > b.top && above.y < b.surface;
           });
}

// The part under a part that stands on the slab (the slab under the central fill, the heel
// under the back soil, the toe under the front soil): the bottom edge nudged down by two
// twips lies in it. A number under the base is reached through it.
int partBeneath(const std::vector<std::vector<Spot>>& outlines, const std::vector<int>& drawn, int part,
                const Scale& sc, const Wall& w) {
    const double slabTop = sc.Y(w.Ht - w.t);
    Spot bottom;
    if (part == 6) bottom = {(sc.X(w.Lt + w.b1b) + sc.X(w.B - w.Lh - w.b2b)) / 2, slabTop};
    else if (part == 7) bottom = {sc.X(w.B - w.Lh / 2), (slabTop + sc.Y(w.Ht - w.th)) / 2};
    else if (part == 8) bottom = {sc.X(w.Lt / 2), (slabTop + sc.Y(w.Ht - w.tt)) / 2};
    else return 0;
    const Spot below{bottom.x, bottom.y + 2};
    for (int other : drawn)
        if (other != part && within(outlines[size_t(other)], below)) return other;
    return 0;
}

// Where a part holds a text of the size of `ink`, wholly inside it, as far off every line
// and every other text as the drawings keep them and a little more; the lines of `own`
// (the text's own leader) aside. Looked for every few twips.
std::optional<Spot> roomIn(const std::vector<Spot>& outline, const Box& ink, const Read& r,
                           const std::vector<const plat::DrawOp*>& own) {
    constexpr double kGrid = 5;
    const double w = ink.right - ink.left, h = ink.bottom - ink.top;
    double left = outline.front().x, top = outline.front().y, right = left, bottom = top;
    for (const Spot& c : outline) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    std::vector<const plat::DrawOp*> lines;
    for (const plat::DrawOp& l : r.lines)
        if (std::find(own.begin(), own.end(), &l) == own.end() && std::max(l.x1, l.x2) >= left - kRoomFromLines &&
            std::min(l.x1, l.x2) <= right + kRoomFromLines && std::max(l.y1, l.y2) >= top - kRoomFromLines &&
            std::min(l.y1, l.y2) <= bottom + kRoomFromLines)
            lines.push_back(&l);
    for (double y = top; y + h <= bottom; y += kGrid)
        for (double x = left; x + w <= right; x += kGrid) {
            const Box b{x, y, x + w, y + h, ink.text};
            const Spot corners[] = {{b.left, b.top}, {b.right, b.top}, {b.left, b.bottom}, {b.right, b.bottom}};
            if (!std::all_of(std::begin(corners), std::end(corners), [&](Spot c) { return within(outline, c); }))
                continue;
            const Box fromLines{b.left - kRoomFromLines, b.top - kRoomFromLines, b.right + kRoomFromLines,
                                b.bottom + kRoomFromLines, ""};
            if (std::any_of(lines.begin(), lines.end(), [&](const plat::DrawOp* l) { return layout::crosses(*l, fromLines); }))
                continue;
            const Box fromTexts{b.left - kRoomFromTexts, b.top - kRoomFromTexts, b.right + kRoomFromTexts,
                                b.bottom + kRoomFromTexts, ""};
            if (std::any_of(r.texts.begin(), r.texts.end(), [&](const Box& t) {
                    return !(t.left == ink.left && t.top == ink.top && t.text == ink.text) && layout::overlap(t, fromTexts);
                }))
                continue;
            return Spot{x, y};
        }
    return std::nullopt;
}

void readPartNumbers(Read& r, const Program& p, const Wall& w, const Scale& sc) {
    static const char* const kDigits[] = {"", "①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧"};
    const std::vector<std::vector<Spot>> outlines = partOutlines(w, sc);
    const std::vector<int> drawn = drawnParts(p, w);
    const std::vector<Block> blocks = surchargeBlocks(w, sc);
    const double base = sc.Y(w.Ht);
    for (int part = 1; part <= 8; ++part) {
        std::vector<const Box*> found;
        for (const Box& b : r.texts)
            if (b.text == kDigits[part]) found.push_back(&b);
        const bool shown = std::find(drawn.begin(), drawn.end(), part) != drawn.end();
        if (found.size() != (shown ? 1u : 0u)) {
            r.faults.push_back(std::string(kDigits[part]) + " printed " + std::to_string(found.size()) + " times");
            continue;
        }
        if (!shown) continue;
        const Box& ink = *found.front();
        const std::vector<Spot>& outline = outlines[size_t(part)];
        const std::string name = layout::describe(ink);
        const Spot corners[] = {{ink.left, ink.top}, {ink.right, ink.top}, {ink.left, ink.bottom}, {ink.right, ink.bottom}};
        const bool inPart = std::all_of(std::begin(corners), std::end(corners), [&](Spot c) { return within(outline, c); });
        // The lines from inside the part that end at the number: its leader.
        const bool thin = tooThinToHoldAPoint(outline);
        std::vector<const plat::DrawOp*> leaders;
        for (const plat::DrawOp& l : r.lines)
            for (const Spot& end : {Spot{l.x1, l.y1}, Spot{l.x2, l.y2}}) {
                const Spot other = end.x == l.x1 && end.y == l.y1 ? Spot{l.x2, l.y2} : Spot{l.x1, l.y1};
                const bool fromPart = thin ? page::distanceToEdges(outline, other) <= 1 : within(outline, other);
                if (!inPart && fromPart && distanceTo(ink, end.x, end.y) <= kLeaderEnd) {
                    leaders.push_back(&l);
                    break;
                }
            }
        if (!inPart) {
            // A leader from inside the part to the number, into no other part; from a part
            // too thin to hold a point, from its outline; into the part that holds this one,
            // where it lies in another (the wedge of back soil whose area counts below nought,
            // between the virtual back face and a rear wall leaning over it), as it must; to
            // under the base, through the part beneath it (that of a thin fill closed in by
            // the walls and a surcharge's hatching).
            const Spot mean = meanOf(outline);
            const int throughTo = ink.top > base ? partBeneath(outlines, drawn, part, sc, w) : 0;
            bool onLeader = false;
            for (const plat::DrawOp* l : leaders) {
                const bool startsAtFirst = thin ? page::distanceToEdges(outline, {l->x1, l->y1}) <= 1 : within(outline, {l->x1, l->y1});
                const Spot from = startsAtFirst ? Spot{l->x1, l->y1} : Spot{l->x2, l->y2};
                const Spot to = startsAtFirst ? Spot{l->x2, l->y2} : Spot{l->x1, l->y1};
                const double length = std::hypot(to.x - from.x, to.y - from.y);
                // From a sliver of a part, half as far as the leader starts from its own lines.
                const double clearance = std::min(kLeaderClearance, page::distanceToEdges(outline, from) / 2);
                bool intoOther = false;
                for (double u = 0; u <= length && !intoOther; u += 5) {
                    const Spot s{from.x + (to.x - from.x) * u / length, from.y + (to.y - from.y) * u / length};
                    for (int other : drawn)
                        if (other != part && other != throughTo && !page::inside(outlines[size_t(other)], mean) &&
                            (within(outlines[size_t(other)], s) || page::distanceToEdges(outlines[size_t(other)], s) < clearance))
                            intoOther = true;
                }
                if (!intoOther) onLeader = true;
            }
            if (!onLeader) r.faults.push_back(name + " neither inside part " + std::to_string(part) +
                                              " nor on a leader that ends in it and runs into or over no other part");
            // Beside its part only where the part cannot hold it beside what stands in it.
            if (const std::optional<Spot> room = roomIn(outline, ink, r, leaders))
                r.faults.push_back(name + " stands outside part " + std::to_string(part) + ", which has room for it at (" +
                                   std::to_string(int(room->x)) + ", " + std::to_string(int(room->y)) + ")");
        }
        // Its leader touches no figure on its way.
        for (const plat::DrawOp* l : leaders)
            for (const Box& t : r.texts)
                if (&t != &ink && distanceTo(t, *l) < kLeaderOffTexts)
                    r.faults.push_back(name + "'s leader " + layout::describe(*l) + " touches " + layout::describe(t));
        // Never over a surcharge's hatching, nor led through it.
        for (const Block& k : blocks) {
            const Box over{k.a, k.top - kOverHatching, k.b, k.surface, ""};
            if (layout::overlap(ink, over))
                r.faults.push_back(name + " stands over the hatching of a surcharge " + std::to_string(k.a) + " " + std::to_string(k.b) + " " + std::to_string(k.top) + " " + std::to_string(k.surface) + " ink " + std::to_string(ink.right) + " " + std::to_string(ink.bottom));
            const Box hatching{k.a, k.top, k.b, k.surface, ""};
            for (const plat::DrawOp* l : leaders)
                if (hatching.bottom > hatching.top && layout::crosses(*l, hatching))
                    r.faults.push_back(name + "'s leader runs through the hatching of a surcharge");
        }
        // Under the base only a part whose top another part or a hatching covers.
        if (ink.top > base && !coveredFromAbove(outlines, drawn, part, sc, w))
            r.faults.push_back(name + " stands under the base though its part has room above or beside");
    }
}

// Each caption over a surcharge block of its own, reaching over it by 100 twips at least.
void readCaptions(Read& r, const Wall& w, const Scale& sc) {
    const std::vector<Block> blocks = surchargeBlocks(w, sc);
    std::vector<const Box*> captions;
    for (const Box& b : r.texts)
        if (b.text.rfind("上載荷重", 0) == 0) captions.push_back(&b);
    if (captions.size() != blocks.size()) {
        r.faults.push_back(std::to_string(captions.size()) + " surcharge captions for " + std::to_string(blocks.size()) +
                           " loads");
        return;
    }
    // Each caption over a block of its own: tried in every order (three at most).
    std::vector<size_t> order(blocks.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    do {
        bool all = true;
        for (size_t i = 0; i < captions.size() && all; ++i) {
            const Box& c = *captions[i];
            const Block& k = blocks[order[i]];
            all = c.right - 100 >= k.a && c.left + 100 <= k.b && c.bottom <= k.top;
        }
        if (all) return;
    } while (std::next_permutation(order.begin(), order.end()));
    for (const Box* c : captions) r.faults.push_back(layout::describe(*c) + ": not every caption stands over its load");
}

// The rows under the base: the parts' lengths along the line at `parts`, the overall
// width along the line at `width`.
std::vector<Dimension> baseRows(const Wall& w, const Scale& sc, double parts, double width) {
    auto X = [&](double x) { return sc.X(x); };
    auto mm = [](double v) { return page::millimetres(v); };
    const double B = w.B, Lt = w.Lt, Lh = w.Lh;
    std::vector<Dimension> dims;
    if (Lt != 0) dims.push_back({"toe", mm(Lt), true, parts, X(0), X(Lt)});
    dims.push_back({"front wall", mm(w.b1b), true, parts, X(Lt), X(Lt + w.b1b)});
    dims.push_back({"inner span", mm(w.L0), true, parts, X(Lt + w.b1b), X(Lt + w.b1b + w.L0)});
    dims.push_back({"rear wall", mm(w.b2b), true, parts, X(B - Lh - w.b2b), X(B - Lh)});
    if (Lh != 0) dims.push_back({"heel", mm(Lh), true, parts, X(B - Lh), X(B)});
    dims.push_back({"base width", mm(B), true, width, X(0), X(B)});
    return dims;
}

// A drawing as read: its texts and lines, the wall, and the scale its rear wall's top shows.
struct Drawing {
    Read r;
    Wall w;
    Scale sc;
};
std::optional<Drawing> drawingOf(const Program& p, const std::vector<plat::DrawOp>& figure) {
    Read r = readOf(figure);
    const Wall w(p);
    const std::optional<Scale> sc = scaleOf(w, r.lines);
    if (!sc) return std::nullopt;
    return Drawing{std::move(r), w, *sc};
}

}  // namespace

std::vector<std::string> wallDrawingFaults(const Program& p, const std::vector<plat::DrawOp>& figure) {
    std::optional<Drawing> d = drawingOf(p, figure);
    if (!d) return {"no rear wall top drawn"};
    Read& r = d->r;
    const Wall& w = d->w;
    const Scale& sc = d->sc;
    auto X = [&](double x) { return sc.X(x); };
    auto Y = [&](double d) { return sc.Y(d); };
    auto mm = [](double v) { return page::millimetres(v); };
    const double Ht = w.Ht, B = w.B, Lt = w.Lt, Lh = w.Lh, xb = X(B);
    const double top = std::min(Y(0), Y(Ht - w.H4 - w.H3)), base = Y(Ht);
    // The rows under the base, the parts' 600 twips under it, the overall width's 900, or
    // both a step (200) lower where the parts' line is drawn there; the row over the walls,
    // 500 twips over the highest wall top.
    const bool lower = std::any_of(r.lines.begin(), r.lines.end(), [&](const plat::DrawOp& l) {
        return std::fabs(l.y1 - (base + 800)) < 1 && std::fabs(l.y2 - l.y1) < 1 &&
               std::fabs(std::min(l.x1, l.x2) - X(0)) < 2 && std::fabs(std::max(l.x1, l.x2) - xb) < 2;
    });
    std::vector<Dimension> dims = baseRows(w, sc, base + (lower ? 800 : 600), base + (lower ? 1100 : 900));
    const double topLine = top - 500;
    if (w.o1 != 0) dims.push_back({"o1", mm(w.o1), true, topLine, X(Lt), X(Lt + w.o1)});
    dims.push_back({"b1t", mm(w.b1t), true, topLine, X(Lt + w.o1), X(Lt + w.o1 + w.b1t)});
    dims.push_back({"Lc", mm(w.Lc), true, topLine, X(Lt + w.o1 + w.b1t), X(Lt + w.o1 + w.b1t + w.Lc)});
    dims.push_back({"b2t", mm(w.b2t), true, topLine, X(B - w.o2 - Lh - w.b2t), X(B - w.o2 - Lh)});
    if (w.o2 != 0) dims.push_back({"o2", mm(w.o2), true, topLine, X(B - w.o2 - Lh), X(B - Lh)});
    // The columns: at x 1600 and 2100 left, X(B) + 750 and + 1250 right, and inside the U.
    const double xc = X(Lt + w.b1b + w.L0 / 4);
    if (w.oneSided) {
        dims.push_back({"H3", mm(w.H3), false, 1600, Y(Ht - w.H4 - w.H3), Y(Ht - w.H4)});
        dims.push_back({"H4", mm(w.H4), false, 1600, Y(Ht - w.H4), base});
    }
    if (w.H2 != 0) dims.push_back({"H2", mm(w.H2), false, xb + 1250, Y(0), Y(w.H2)});
    if (w.H2 != 0 && w.twoSided) dims.push_back({"H2 left", mm(w.H2), false, 1600, Y(0), Y(w.H2)});
    dims.push_back({"H1", mm(w.H1), false, xb + 1250, Y(w.H2), base});
    if (w.twoSided) dims.push_back({"H1 left", mm(w.H1), false, 1600, Y(w.H2), base});
    if (Lh != 0) dims.push_back({"soil over the heel end", mm(w.hb + w.dh), false, xb + 750, Y(w.H2), Y(Ht - w.th)});
    if (Lt != 0 && w.twoSided)
        dims.push_back({"soil over the toe end", mm(w.hb + w.dt), false, 2100, Y(w.H2), Y(Ht - w.tt)});
    if (Lt == 0 && w.twoSided)
        dims.push_back({"front soil over the slab", mm(w.H1 - w.t), false, 2100, Y(w.H2), Y(Ht - w.t)});
    if (Lh == 0) {
        dims.push_back({"back soil over the slab", mm(w.hb), false, xb + 750, Y(w.H2), Y(w.H2 + w.hb)});
        dims.push_back({"slab at the rear end", mm(w.t), false, xb + 750, Y(Ht - w.t), base});
    }
    dims.push_back({"slab in the span", mm(w.t), false, xc, Y(Ht - w.t), base});
    if (Lt == 0 && w.twoSided) dims.push_back({"slab at the front end", mm(w.t), false, 2100, Y(Ht - w.t), base});
    dims.push_back({"central fill", mm(w.hc), false, xc, Y(Ht - w.t - w.hc), Y(Ht - w.t)});
    if (Lh != 0) dims.push_back({"heel end", mm(w.th), false, xb + 750, Y(Ht - w.th), base});
    if (Lt != 0) dims.push_back({"toe end", mm(w.tt), false, 2100, Y(Ht - w.tt), base});
    matchDimensions(r, dims);
    readPartNumbers(r, p, w, sc);
    readCaptions(r, w, sc);
    return r.faults;
}

std::vector<std::string> baseDrawingFaults(const Program& p, const std::vector<plat::DrawOp>& figure) {
    std::optional<Drawing> d = drawingOf(p, figure);
    if (!d) return {"no rear wall top drawn"};
    Read& r = d->r;
    const Wall& w = d->w;
    const Scale& sc = d->sc;
    auto Y = [&](double d) { return sc.Y(d); };
    auto mm = [](double v) { return page::millimetres(v); };
    // The rows hang from the reaction: the two lowest lines from end to end of the base.
    const std::vector<double> rows = rowLines(sc, w, r.lines);
    if (rows.size() < 2) return {"no rows of dimensions under the reaction"};
    std::vector<Dimension> dims = baseRows(w, sc, rows[1], rows[0]);
    const double xb = sc.X(w.B), dS = w.Ht - w.t, base = Y(w.Ht);
    dims.push_back({"slab, left", mm(w.t), false, 2100, Y(dS), base});
    dims.push_back({"back soil", mm(w.H1), false, xb + 1350, Y(w.H2), base});
    dims.push_back({"rear wall over the soil", mm(w.H2), false, xb + 1350, Y(0), Y(w.H2)});
    dims.push_back({"back soil over the slab", mm(w.hb), false, xb + 850, Y(w.H2), Y(dS)});
    dims.push_back({"slab, right", mm(w.t), false, xb + 850, Y(dS), base});
    matchDimensions(r, dims);
    return r.faults;
}

}  // namespace reading
