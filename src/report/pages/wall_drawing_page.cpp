// Form4.KEIJYOU: the head of report page 2, the chapter heading and the scaled drawing
// of the wall section with its soils, surcharges, dimensions and part numbers.
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "conditions/design_choices.h"
#include "report/pages/page_conventions.h"
#include "report/pages/page_writers.h"
#include "report/pages/self_weight.h"
#include "report/pages/wall_figure.h"

namespace page {

WallFigure::WallFigure(const Program& program) : p(program) {
    const DesignChoices choices = designChoices(p);
    oneSided = choices.oneSided();
    twoSided = choices.symmetric();
    H1 = p.backSoilHeight;
    H2 = p.rearWallUpperHeight;
    H3 = p.frontWallUpperHeight;
    H4 = p.frontSoilHeight;
    Ht = num::store(double(H1) + H2);
    B = p.baseWidth;
    Lt = p.toeLength;
    Lh = p.heelLength;
    b1t = p.frontWallTopWidth;
    b1b = p.frontWallBottomWidth;
    i1 = p.frontWallInnerBatter;
    o1 = p.frontWallOuterBatter;
    b2t = p.rearWallTopWidth;
    b2b = p.rearWallBottomWidth;
    i2 = p.rearWallInnerBatter;
    o2 = p.rearWallOuterBatter;
    L0 = p.innerSpan;
    Lc = p.topClearWidth;
    t = p.slabThickness;
    tt = p.toeEndThickness;
    th = p.heelEndThickness;
    dt = p.toeTaper;
    dh = p.heelTaper;
    hc = p.centralFillDepth;
    hb = p.backSoilAboveSlab;
    hf = p.frontSoilAboveSlab;
    q1 = p.surchargeBack;
    q2 = p.surchargeCentre;
    q3 = p.surchargeFront;
    // A front wall taller than the rear one has its top above the rear wall's: the figure
    // then reaches from the front wall's top down.
    const float frontTop = num::store(double(Ht) - H4 - H3);
    if (frontTop < -0.0005f) dTop = frontTop;
    const double height = double(Ht) - dTop;
    // A low wall keeps the scale of a 1 m wall; a taller one fills the same height.
    s = height <= 1 ? 0.35f : num::store(0.35 * height);
}

double WallFigure::X(double x) const { return num::finite(2850 + num::div(1000 * x, s)); }
double WallFigure::Y(double d) const { return num::finite(top + num::div(1000 * (d - dTop), s)); }
double WallFigure::frontHeight() const { return double(hf) + H3; }
double WallFigure::rearHeight() const { return double(hb) + H2; }
double WallFigure::backSoilFaceX() const {
    return X(double(B) - (double(o2) + Lh) + num::div(double(o2) * H2, rearHeight()));
}
double WallFigure::frontSoilFaceX() const {
    if (twoSided) return X(Lt + num::div(double(o1) * hb, rearHeight()));
    return X(Lt + num::div(double(o1) * hf, frontHeight()));
}
double WallFigure::fillFrontX() const { return X(double(Lt) + b1b - num::div(double(i1) * hc, frontHeight())); }
double WallFigure::fillRearX() const {
    return X(double(B) - (double(b2b) + Lh - num::div(double(i2) * hc, rearHeight())));
}

std::vector<SurchargeBlock> loadedBlocks(const WallFigure& w) {
    std::vector<SurchargeBlock> blocks;
    auto block = [&](SurchargeBlock::Kind kind, double from, double to, double surface, float q) {
        blocks.push_back({kind, from, to, surface, surface - 10.0 * q, q});
    };
    const double xs = w.backSoilFaceX();
    if (w.q1 != 0) block(SurchargeBlock::Back, xs, xs + 1200, w.Y(w.H2), w.q1);
    if (w.q2 != 0) block(SurchargeBlock::Central, w.fillFrontX(), w.fillRearX(), w.Y(double(w.Ht) - w.t - w.hc), w.q2);
    if (w.q3 != 0) {
        const double xt = w.X(w.Lt), xf = w.frontSoilFaceX();
        // Over a front soil below the slab top, on the slab top, hatched 700 twips out.
        if (w.oneSided && w.t > w.H4) block(SurchargeBlock::Front, xt - 700, xf, w.Y(double(w.Ht) - w.t), w.q3);
        else if (w.oneSided) block(SurchargeBlock::Front, xt - 1200, xf, w.Y(double(w.Ht) - w.H4), w.q3);
        else if (w.twoSided) block(SurchargeBlock::Front, xt - 1200, xf, w.Y(w.H2), w.q3);
    }
    return blocks;
}

}  // namespace page

namespace {

using page::WallFigure;

// The front soil lies below the slab top (one-sided shape only).
bool frontSoilBelowSlab(const WallFigure& w) { return w.t > w.H4; }

// The figure's band: below the heading's eight lines of 11 pt, above the text block at
// y 6700; the overall width's figure, the lowest, stands 700 twips below the base (a step
// more where the rows under it run lower), 9 pt high.
constexpr double kBandTop = 8 * 220;
constexpr double kBandBottom = 6700;
constexpr double kBelowBase = 700 + 180;
// A figure whose labels find no clear place is drawn smaller, step by step.
constexpr int kShrinkPasses = 4;
constexpr double kShrinkStep = 1.2;
// How far a surcharge caption may stand above its block without a leader, and how far it
// may move to stand clear.
constexpr double kCaptionRise = 600;
constexpr double kCaptionReach = 1500;
// How far at least a caption reaches over its load; the steps in which its leader moves
// off the caption's middle to run clear.
constexpr double kCaptionOverlap = 100;
constexpr double kCaptionLeaderStep = 15;

// The caption of a surcharge ("上載荷重" over its value in kN/m2) as the drawing measures
// it, its value line this far under its first line.
constexpr double kCaptionLine = 200;
std::vector<std::string> captionLines(const char* caption, float q) {
    return {caption, num::format(q, page::fmt::kSurchargePage3) + "kN/m2"};
}

// A caption's leader runs down from its lower edge this far in from the ends of the
// caption and of its block.
constexpr double kCaptionLeaderInset = 20;

}  // namespace

// Whether the central surcharge's caption is wider than the space between the wall tops
// and cannot rise over the lower wall either (too far up, or no room there, over the lower
// wall and over its block, under the ticks of the row over the walls, which hang to 100
// twips above the higher top), so that it stands over both walls, above the row of
// dimensions over them.
bool page::centralCaptionOverWalls(const WallFigure& w) {
    if (w.q2 == 0) return false;
    plat::RecordingSurface measure;
    measure.setFontSize(9);
    double wide = 0;
    for (const std::string& line : captionLines("上載荷重", w.q2)) wide = std::max(wide, measure.textWidth(line));
    if (1000.0 * w.Lc / w.s >= wide + 2 * page::kLineMargin) return false;
    const double blockTop = w.Y(double(w.Ht) - w.t - w.hc) - 10.0 * w.q2;
    const double lowerTop = w.Y(std::max(0.0, double(w.Ht) - w.H4 - w.H3));
    const double high = kCaptionLine + measure.textHeight();
    if (std::min(lowerTop, blockTop) - (w.top - 100) < high + 2 * page::kLineMargin) return true;
    return blockTop - lowerTop > kCaptionReach;
}

// Between the block's ends, and off the ticks of the walls' inner top corners as a leader
// keeps off a label.
std::optional<std::pair<double, double>> page::centralCaptionLeaderWay(const WallFigure& w) {
    if (!page::centralCaptionOverWalls(w)) return std::nullopt;
    const double B = w.B, Lt = w.Lt, Lh = w.Lh;
    return std::make_pair(
        std::max(w.fillFrontX() + kCaptionLeaderInset, w.X(Lt + w.o1 + w.b1t) + page::kLineMargin),
        std::min(w.fillRearX() - kCaptionLeaderInset, w.X(B - (w.o2 + Lh + w.b2t)) - page::kLineMargin));
}

namespace {

// The top of that caption there: above the highest figures of the row over the walls.
double captionOverWallsTop(const WallFigure& w) {
    return page::topRow(w).lineY - page::kFigureLine * (page::topRowSteps(w) + 1) - page::kLabelMargin - 400;
}

// How far above the highest wall top the figure's texts reach (a negative y offset): the
// figures of the top dimension row, or a surcharge caption over its block.
double reachAboveWalls(const WallFigure& w) {
    double reach = -700 - page::topRowSteps(w) * page::kFigureLine;
    if (page::centralCaptionOverWalls(w)) reach = captionOverWallsTop(w) - w.top;
    for (const page::SurchargeBlock& b : page::loadedBlocks(w)) reach = std::min(reach, b.top - w.top - 400);
    return reach;
}

// The page y of the highest wall top at the figure's scale: a figure whose texts would
// reach into the heading moves down.
double topOf(const WallFigure& w) { return std::max(2600.0, kBandTop + page::kLabelGap - reachAboveWalls(w)); }

// The figure at the scale it is drawn on this surface: a base too wide for the page at
// the height's scale is drawn smaller, to fit; a figure whose texts would reach into the
// heading moves down, and one that would then reach the text below is drawn smaller.
// shrink: how much smaller than that it is drawn, to give its labels room.
WallFigure fittedFigure(const Program& p, const plat::Surface& s, double shrink) {
    WallFigure w(p);
    w.s = num::store(page::fittedFigureScale(w.s, w.B, s) * shrink);
    const double bottom = kBandBottom - page::kLabelGap;
    for (int pass = 0; pass < 8; ++pass) {
        w.top = topOf(w);
        const double height = w.Y(w.Ht) - w.top;
        const double room = bottom - kBelowBase - page::baseRowsDrop(w) - w.top;
        if (height <= room || !(height > 0)) break;
        w.s = num::store(double(w.s) * height / std::max(room, 500.0));
    }
    w.top = topOf(w);
    return w;
}

// Where the last hatching loop of the surcharge blocks leaves its counter: after the
// back surcharge (1 to 12), the central one (0 to 7), then the front one (0 to 12, or
// 0 to 7 over a front soil below the slab).
float hatchingCounterEnd(const WallFigure& w) {
    float end = 13;
    if (w.q2 != 0) end = 8;
    if (w.q3 != 0 && (w.oneSided || w.twoSided)) end = w.oneSided && frontSoilBelowSlab(w) ? 8 : 13;
    return end;
}

// The orders in which the labels of the figure are placed, each label taking the best
// place the labels before it leave: the first that leaves every label where it reads as
// its own is drawn.
struct LabelOrder {
    // The part numbers from ⑧ back to ①: the soils and the slab's strips, which a number
    // may have to stand beside, before the walls.
    bool numbersBackwards;
    // The parts (bits 1 to 8) whose numbers come before the figures of the columns, which
    // may stand beyond their stretches: parts that hold their numbers alone, but not beside
    // a figure of a column that runs through them (the slab or the fill between the walls
    // and their thickness).
    unsigned numbersFirst = 0;
    // As kept between the step before the drawing and the drawing.
    unsigned code() const { return (numbersBackwards ? 1u : 0u) | numbersFirst << 1; }
    static LabelOrder of(unsigned code) { return {(code & 1) != 0, code >> 1}; }
};
constexpr LabelOrder kLabelOrders[] = {{false}, {true}};

// How a drawing's labels came out: whether each found a clear place, and how many read
// amiss where they stand.
struct Outcome {
    bool complete;
    int amiss;
    // The parts whose numbers stand outside them, crowded out by the labels before them.
    unsigned crowdedOut = 0;
    bool right() const { return complete && amiss == 0; }
    // Fewer labels out of place first.
    bool betterThan(const Outcome& o) const {
        return std::make_pair(!complete, amiss) < std::make_pair(!o.complete, o.amiss);
    }
};

class WallDrawing {
public:
    WallDrawing(const Program& p, plat::Surface& s, const WallFigure& w) : p_(p), s_(s), w_(w) {}

    // Draws the figure with its labels placed in the order given.
    Outcome draw(LabelOrder order) {
        heading();
        outline();
        soilSurfaces();
        surchargeBlocks();
        page::drawDimensionLines(w_, s_);
        s_.setFontSize(9);
        page::FigureLabels labels(s_, figureLines(), kBandTop, kBandBottom);
        for (const page::SurchargeBlock& b : page::loadedBlocks(w_)) labels.keepOff({b.from, b.top, b.to, b.surface});
        // The figures of the rows first, arranged along their lines; a central caption too
        // wide for the space between the walls next, as it stands over them with a leader
        // down between them; the figures of the columns that have room beside their
        // stretches; then the part numbers, which have to stand in or just beside their
        // parts (some before those figures, by the order); then the other figures of the
        // columns, beyond their stretches or further off with leaders; the other captions,
        // which may rise over their loads, last.
        page::drawRowFigures(w_, s_, labels);
        if (page::centralCaptionOverWalls(w_)) centralCaption(labels);
        partNumbers(labels, order, true);
        std::vector<page::Label> columns;
        for (const page::Label& l : page::columnFigures(w_, s_, labels))
            if (!labels.printAtOwnPlace(l)) columns.push_back(l);
        partNumbers(labels, order, false);
        for (const page::Label& l : columns) labels.print(l);
        surchargeTexts(labels);
        referenceLines();
        textBlock();
        unsigned crowdedOut = 0;
        for (const std::string& text : labels.crowdedOut())
            for (int part = 1; part <= 8; ++part)
                if (text == page::partDigit(part)) crowdedOut |= 1u << part;
        return {labels.complete(), labels.amiss(), crowdedOut};
    }

private:
    double X(double x) const { return w_.X(x); }
    double Y(double d) const { return w_.Y(d); }
    void line(double x1, double y1, double x2, double y2) { s_.line(x1, y1, x2, y2); }

    // Every line of the figure, the dotted ones drawn after the labels included: the
    // labels keep clear of them all.
    std::vector<page::Segment> figureLines() const {
        plat::RecordingSurface dry;
        dry.setPrintableWidth(s_.printableWidth());
        WallDrawing lines(p_, dry, w_);
        lines.outline();
        lines.soilSurfaces();
        lines.surchargeBlocks();
        page::drawDimensionLines(w_, dry);
        lines.referenceLines();
        return page::linesOf(dry);
    }

    void heading() {
        page::topOfPage(s_);
        s_.print("          § " + p_.chapterNumber + "．ＲＣ擁壁（" + p_.wallMark + "）の設計");
        s_.print("");
        if (auto suffix = page::CaseTitle(p_)) s_.print("            " + p_.chapterNumber + "－１ 荷重の計算" + *suffix);
    }

    void outline() {
        const WallFigure& w = w_;
        const double B = w.B, Lt = w.Lt, Lh = w.Lh, Ht = w.Ht;
        const double frontTop = Y(Ht - w.H4 - w.H3), slabTop = Y(Ht - w.t), base = Y(Ht);
        line(X(Lt + w.o1), frontTop, X(Lt + w.o1 + w.b1t), frontTop);
        line(X(Lt + w.o1), frontTop, X(Lt), slabTop);
        line(X(Lt + w.b1b - w.i1), frontTop, X(Lt + w.b1b), slabTop);
        line(X(B - (w.o2 + Lh + w.b2t)), Y(0), X(B - (w.o2 + Lh)), Y(0));
        line(X(B - (w.o2 + Lh + w.b2t)), Y(0), X(B - (w.o2 + Lh + w.b2t + w.i2)), slabTop);
        line(X(B - (w.o2 + Lh)), Y(0), X(B - Lh), slabTop);
        line(X(Lt + w.b1b), slabTop, X(B - (w.b2b + Lh)), slabTop);
        line(X(Lt), base, X(B - Lh), base);
        if (w.Lh != 0) {
            line(X(B - Lh), slabTop, X(B), Y(Ht - w.th));
            line(X(B), Y(Ht - w.th), X(B), base);
            line(X(B - Lh), base, X(B), base);
        } else {
            line(X(B - Lh), slabTop, X(B - Lh), base);
        }
        if (w.Lt != 0) {
            line(X(Lt), slabTop, X(0), Y(Ht - w.tt));
            line(X(0), Y(Ht - w.tt), X(0), base);
            line(X(Lt), base, X(0), base);
        } else {
            line(X(Lt), slabTop, X(Lt), base);
        }
    }

    void soilSurfaces() {
        const WallFigure& w = w_;
        line(w.backSoilFaceX(), Y(w.H2), X(w.B) + 900, Y(w.H2));
        if (w.oneSided) {
            const double y = Y(w.Ht - w.H4);
            line(1300, y, frontSoilBelowSlab(w) ? X(0) : w.frontSoilFaceX(), y);
        } else if (w.twoSided) {
            line(1600, Y(w.H2), w.frontSoilFaceX(), Y(w.H2));
        }
        const double y = Y(double(w.Ht) - w.t - w.hc);
        line(w.fillFrontX(), y, w.fillRearX(), y);
    }

    // A surcharge q stands on its surface as a block 10·q twips high, hatched every 100 twips.
    void surchargeBlocks() {
        const WallFigure& w = w_;
        float i = 0;
        const double xs = w.backSoilFaceX(), yb = Y(w.H2), topB = yb - 10.0 * w.q1;
        line(xs, topB, xs + 1200, topB);
        line(xs, yb, xs, topB);
        for (i = 1; i <= 12; i += 1) line(xs + 100 * i, yb, xs + 100 * i, topB);

        if (w.q2 != 0) {
            const double xc1 = w.fillFrontX(), xc2 = w.fillRearX();
            const double yc = Y(double(w.Ht) - w.t - w.hc), top = yc - 10.0 * w.q2;
            line(xc1, top, xc2, top);
            for (i = 0; i <= 7; i += 1) {
                line(xc1 + 100 * i, yc, xc1 + 100 * i, top);
                line(xc2 - 100 * i, yc, xc2 - 100 * i, top);
            }
        }

        if (w.q3 != 0 && (w.oneSided || w.twoSided)) {
            double yf = Y(w.H2), left = X(w.Lt) - 1100;
            int n = 12;
            if (w.oneSided && !frontSoilBelowSlab(w)) {
                yf = Y(w.Ht - w.H4);
                left = X(w.Lt) - 1200;
            } else if (w.oneSided) {
                yf = Y(w.Ht - w.t);
                left = X(w.Lt) - 700;
                n = 7;
            }
            const double xf = w.frontSoilFaceX(), top = yf - 10.0 * w.q3;
            line(left, top, xf, top);
            for (i = 0; i <= n; i += 1) line(xf - 100 * i, yf, xf - 100 * i, top);
        }
    }

    // Each caption with its value line below it ("上載荷重", then q kN/m2), over its block
    // from x a to b whose top is at y; a caption that does not fit just over it stands
    // higher, still over its block, with a leader down to it.
    struct Block {
        double a, b, top;
    };
    void surchargeText(page::FigureLabels& labels, Block block, double x, const char* caption, double valueX, float q,
                       std::optional<double> overWalls = std::nullopt) {
        const bool fromRear = overWalls.has_value();
        const std::vector<std::string> texts = captionLines(caption, q);
        page::Label l;
        l.lines = {{texts[0], 0, 0}, {texts[1], valueX - x, kCaptionLine}};
        l.spots = {{x, block.top - 400}};
        // As far as it may rise over a lower wall, and clear of what stands on its top.
        l.reach = kCaptionReach + kCaptionRise;
        const double lo = std::min(block.a, block.b), hi = std::max(block.a, block.b), top = block.top;
        // Over the block, its first line (the value line starts with it or further right)
        // reaching over it by 100 twips at least; high over it, with a leader from the
        // block's top to the caption's lower edge.
        const double firstWidth = labels.width(texts[0].substr(0, texts[0].find_last_not_of(' ') + 1));
        auto over = [lo, hi, top, firstWidth](const page::Box& ink) {
            return ink.left + firstWidth - kCaptionOverlap >= lo && ink.left + kCaptionOverlap <= hi && ink.bottom <= top;
        };
        l.home.holds = over;
        l.joinedBy = [lo, hi, top, fromRear](const page::Box& ink, const page::Label::ClearLines& clear) {
            if (ink.bottom >= top - kCaptionRise) return std::vector<page::Segment>{};
            // Down from under the caption's middle, or as near it as runs clear; over the
            // walls, from near the rear end of the block, where the row over the walls
            // keeps its way open, leaving the rest of the space between the walls to the
            // labels in it.
            const double from = std::max(lo, ink.left) + kCaptionLeaderInset;
            const double to = std::min(hi, ink.right) - kCaptionLeaderInset;
            const double middle =
                fromRear ? std::max(from, to - page::kOpenFromEnd) : std::clamp(ink.midX(), from, to);
            auto leader = [&](double x) { return std::vector<page::Segment>{{x, top, x, ink.bottom + page::kLineMargin + 5}}; };
            for (double off = 0; off <= to - from; off += kCaptionLeaderStep)
                for (double x : {middle - off, middle + off})
                    if (x >= from && x <= to && clear(leader(x))) return leader(x);
            for (double x : {from, to})
                if (clear(leader(x))) return leader(x);
            return leader(middle);
        };
        l.away = page::Label::Away{page::Spot{(lo + hi) / 2, top}, page::Segment{lo, top, hi, top}, over};
        // Too wide for the space between the walls: over them, where the drawing keeps room,
        // its leader down through the row over them (across the row's leaders where the row
        // leaves no way past them).
        if (overWalls) {
            if (labels.printAtOwnPlace(l)) return;
            l.spots = {{x, *overWalls}};
        }
        labels.print(l);
    }

    // The captions of the surcharges, back, central and front; that of a central surcharge
    // too wide for the space between the walls is printed on its own, first, as it stands
    // over the walls with a leader down between them.
    void surchargeTexts(page::FigureLabels& labels) {
        const WallFigure& w = w_;
        for (const page::SurchargeBlock& b : page::loadedBlocks(w)) {
            const Block over{b.from, b.to, b.top};
            if (b.kind == page::SurchargeBlock::Back) {
                const double xq = X(w.B - (w.o2 + w.Lh)) +
                                  num::div(1000.0 * w.o2, w.s) * num::div(double(w.H2), double(w.H1) + w.H2) + 300;
                surchargeText(labels, over, xq, "上載荷重", xq, w.q1);
            } else if (b.kind == page::SurchargeBlock::Central) {
                if (!page::centralCaptionOverWalls(w)) centralCaption(labels);
            } else {
                const char* caption = w.oneSided && frontSoilBelowSlab(w) ? "上載荷重 " : "上載荷重";
                surchargeText(labels, over, X(w.Lt) - 950, caption, X(w.Lt) - 900, w.q3);
            }
        }
    }
    void centralCaption(page::FigureLabels& labels) {
        const WallFigure& w = w_;
        const double x = X(double(w.o1) + w.Lt + w.i1 + w.L0 / 2.0) - 100;
        const double top = Y(double(w.Ht) - w.t - w.hc) - 10.0 * w.q2;
        std::optional<double> overWalls;
        if (page::centralCaptionOverWalls(w)) overWalls = captionOverWallsTop(w);
        surchargeText(labels, {w.fillFrontX(), w.fillRearX(), top}, x, "上載荷重", x, w.q2, overWalls);
    }

    // The numbers of the parts drawn, those that come before the columns or the others.
    void partNumbers(page::FigureLabels& labels, LabelOrder order, bool beforeColumns) {
        const float* A = p_.partArea;
        std::vector<int> parts, now;
        for (int part = 1; part <= 7; ++part)
            if (A[part] != 0) parts.push_back(part);
        if (A[8] > 0 && (w_.oneSided || w_.twoSided)) parts.push_back(8);
        for (int part : parts)
            if (((order.numbersFirst >> part & 1) != 0) == beforeColumns) now.push_back(part);
        if (order.numbersBackwards) std::reverse(now.begin(), now.end());
        // Those before the columns low in their parts, the figures of the columns at their
        // middles.
        page::printPartNumbers(w_, parts, now, labels, beforeColumns);
    }

    void referenceLines() {
        const WallFigure& w = w_;
        const double Ht = w.Ht, B = w.B, Lt = w.Lt, Lh = w.Lh;
        s_.setDrawStyle(2);
        line(X(B), Y(Ht - w.th), X(B), Y(w.H2));
        if (p_.partArea[8] > 0 && (w.oneSided || w.twoSided))
            line(X(0), w.oneSided ? Y(Ht - w.H4) : Y(w.H2), X(0), Y(Ht - w.tt));
        if (w.Lt != 0) line(X(Lt), Y(Ht - w.t), X(Lt), Y(Ht));
        line(X(Lt + w.b1b), Y(Ht - w.t), X(Lt + w.b1b), Y(Ht));
        line(X(B - (w.b2b + Lh)), Y(Ht - w.t), X(B - (w.b2b + Lh)), Y(Ht));
        if (w.Lh != 0) line(X(B - Lh), Y(Ht), X(B - Lh), Y(Ht - w.t));
        s_.setDrawStyle(0);
    }

    void textBlock() {
        s_.setFontSize(11);
        s_.setCurrentX(0);
        s_.setCurrentY(6700);
        s_.print("                   地表面と水平面とのなす角度 β=0ﾟ");
        s_.print("                   壁背面と鉛直面とのなす角度 θ=" + num::format(p_.wallBackAngle, page::fmt::kWallBackAngle) +
                 "ﾟ（仮想背面）");
        s_.print("                   粘着力０の土圧に対しては、H=Ho=" +
                 num::format(p_.earthPressureHeight, page::fmt::kLength) + "m");
        s_.print("");
    }

    const Program& p_;
    plat::Surface& s_;
    WallFigure w_;
};

// A figure's labels placed in the order given, drawn on a surface that keeps nothing.
Outcome tryLabels(const Program& p, const plat::Surface& s, const WallFigure& w, LabelOrder order) {
    plat::RecordingSurface dry;
    dry.setPrintableWidth(s.printableWidth());
    dry.setFont(s.fontName(), s.fontSize(), s.fontBold());
    return WallDrawing(p, dry, w).draw(order);
}

// The order of the labels of a figure at its scale: the first that leaves every label
// where it reads as its own, each order tried again with the numbers that the labels before
// them crowded out of their parts before those; else the one that leaves the fewest amiss.
std::pair<LabelOrder, Outcome> labelOrder(const Program& p, const plat::Surface& s, const WallFigure& w) {
    std::optional<std::pair<LabelOrder, Outcome>> best;
    // The numbers crowded out in one order come first in the next too.
    unsigned first = 0;
    for (LabelOrder order : kLabelOrders)
        for (order.numbersFirst = first;;) {
            const Outcome o = tryLabels(p, s, w, order);
            if (o.right()) return {order, o};
            if (!best || o.betterThan(best->second)) best = {order, o};
            if ((o.crowdedOut & ~order.numbersFirst) == 0) break;
            order.numbersFirst = first |= o.crowdedOut;
        }
    return *best;
}

// The figure as it is drawn, with the order of its labels: fitted to its band, and drawn
// smaller where a label of it would not read as its own at that scale in either order;
// where none reads right, the one with the fewest labels amiss, the larger rather.
std::pair<WallFigure, LabelOrder> laidOutFigure(const Program& p, const plat::Surface& s) {
    double shrink = 1;
    std::optional<std::tuple<WallFigure, LabelOrder, Outcome>> best;
    // A figure that the page's width already draws smaller than its height would has room
    // over and under it: drawn smaller still, it only makes its parts smaller.
    const WallFigure plain(p);
    const int passes = page::fittedFigureScale(plain.s, plain.B, s) > plain.s ? 1 : kShrinkPasses;
    for (int pass = 0; pass < passes; ++pass, shrink *= kShrinkStep) {
        const WallFigure w = fittedFigure(p, s, shrink);
        const auto [order, o] = labelOrder(p, s, w);
        if (o.right()) return {w, order};
        if (!best || o.betterThan(std::get<2>(*best))) best.emplace(w, order, o);
    }
    return {std::get<0>(*best), std::get<1>(*best)};
}

}  // namespace

void report::prepareWallDrawing(Program& p, const plat::Surface& s) {
    // No heel and no outer batter on the rear wall: the back soil has no part here.
    if (page::backSoilLeftOut(p)) p.partArea[7] = 0;
    const auto [w, order] = laidOutFigure(p, s);
    p.figureScale = w.s;
    p.pageLoopCounter = hatchingCounterEnd(w);
    p.wallDrawingLabelOrder = order.code();
}

WallFigure page::drawnFigure(const Program& p) {
    WallFigure w(p);
    w.s = p.figureScale;
    w.top = topOf(w);
    return w;
}

// Drawn at the scale the step before it laid the figure out at, its labels in the order
// chosen with it.
void report::KEIJYOU(plat::Surface& s, const Program& p) {
    WallDrawing(p, s, page::drawnFigure(p)).draw(LabelOrder::of(p.wallDrawingLabelOrder));
}
