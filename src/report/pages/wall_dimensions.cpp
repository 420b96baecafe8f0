// The dimensioning of the wall drawing on report page 2: dimension lines around the
// figure, then the figures in millimetres on them.
#include <algorithm>
#include <string>
#include <vector>

#include "report/pages/page_conventions.h"
#include "report/pages/wall_figure.h"

namespace page {

namespace {

// The widths of a row's figures as the figure prints them, and their height.
std::vector<double> figureWidths(const std::vector<RowLength>& lengths, double& em) {
    // The measuring surface is a recording one set to 9 pt, the size the drawing sets before it
    // places its labels. The widths therefore match the printed figures without drawing on the
    // page. The text height goes back through em.
    plat::RecordingSurface measure;
    measure.setFontSize(9);
    em = measure.textHeight();
    std::vector<double> widths;
    for (const RowLength& l : lengths) widths.push_back(measure.textWidth(l.figure));
    return widths;
}

}  // namespace

DimensionRow topRow(const WallFigure& w) {
    DimensionRow row;
    // The row runs 500 twips above the highest wall top; its ticks hang below it.
    row.lineY = w.top - 500;
    row.ticksThroughFigures = false;
    // A central caption over the walls has its leader run down through the row.
    row.keepOpen = centralCaptionLeaderWay(w);
    return row;
}

// From front to rear along the wall tops: the front wall's outer batter, then its top width, the
// clear width between the tops, the rear wall's top width, then the rear wall's outer batter. Each
// batter is listed only when it is non-zero, so o1 = 0 with o2 = 0.2 gives four entries.
std::vector<RowLength> topRowLengths(const WallFigure& w) {
    const double B = w.B, Lt = w.Lt, Lh = w.Lh;
    std::vector<RowLength> row;
    auto length = [&](float v, double from, double to) { row.push_back({millimetres(v), w.X(from), w.X(to)}); };
    if (w.o1 != 0) length(w.o1, Lt, Lt + w.o1);
    length(w.b1t, Lt + w.o1, Lt + w.o1 + w.b1t);
    length(w.Lc, Lt + w.o1 + w.b1t, Lt + w.o1 + w.b1t + w.Lc);
    // The rear wall's top is measured back from the base's rear end B, past the heel and the outer
    // batter, so it lines up with the ticks topRowLines draws.
    length(w.b2t, B - (w.o2 + Lh + w.b2t), B - (w.o2 + Lh));
    if (w.o2 != 0) length(w.o2, B - (w.o2 + Lh), B - Lh);
    return row;
}

// The result is the highest step any figure takes when the row is arranged, or 1 when the
// arrangement comes back empty. reachAboveWalls and captionOverWallsTop use it to keep the texts
// above the walls clear of these figures.
int topRowSteps(const WallFigure& w) {
    const std::vector<RowLength> lengths = topRowLengths(w);
    double em = 0;
    const std::vector<double> widths = figureWidths(lengths, em);
    const std::vector<RowPlace> places = arrangeRow(topRow(w), lengths, widths, em);
    if (places.empty()) return 1;
    int steps = 0;
    for (const RowPlace& p : places) steps = std::max(steps, p.step);
    return steps;
}

namespace {

// The parts row stands 600 and the overall width row 900 below the base line Y(Ht), so the two
// rows are 300 apart.
constexpr double kPartsLine = 600, kWidthLine = 900;

// The parts' row at its usual depth, or a step lower with a step more.
DimensionRow partsRow(const WallFigure& w, bool lower) {
    // The lower form moves down by one figure line and allows three steps instead of the default.
    DimensionRow row{w.Y(w.Ht) + kPartsLine + (lower ? kFigureLine : 0)};
    if (lower) row.steps = 3;
    return row;
}

}  // namespace

// From front to rear along the base: the toe (only when Lt is non-zero), the front wall's bottom
// width, the inner span, the rear wall's bottom width, then the heel (only when Lh is non-zero).
std::vector<RowLength> partsRowLengths(const WallFigure& w) {
    const double B = w.B, Lt = w.Lt, Lh = w.Lh;
    std::vector<RowLength> parts;
    auto part = [&](float v, double from, double to) { parts.push_back({millimetres(v), w.X(from), w.X(to)}); };
    if (w.Lt != 0) part(w.Lt, 0, Lt);
    part(w.b1b, Lt, Lt + w.b1b);
    part(w.L0, Lt + w.b1b, Lt + w.b1b + w.L0);
    part(w.b2b, B - Lh - w.b2b, B - Lh);
    if (w.Lh != 0) part(w.Lh, B - Lh, B);
    return parts;
}

// The parts row is tried at its usual depth first. Only when that arrangement is empty is the
// lower form tried. The drop is kFigureLine when the lower form yields placements, and 0 when
// neither does. fittedFigure subtracts this drop from the room it leaves under the figure.
double baseRowsDrop(const WallFigure& w) {
    const std::vector<RowLength> lengths = partsRowLengths(w);
    double em = 0;
    const std::vector<double> widths = figureWidths(lengths, em);
    if (!arrangeRow(partsRow(w, false), lengths, widths, em).empty()) return 0;
    return arrangeRow(partsRow(w, true), lengths, widths, em).empty() ? 0 : kFigureLine;
}

// Both rows move down by the same drop, so the width row stays 300 under the parts row, for
// example 600 + kFigureLine and 900 + kFigureLine. The width row spans X(0) to X(B).
BaseRows baseRows(const WallFigure& w) {
    const double drop = baseRowsDrop(w);
    BaseRows rows{partsRow(w, drop > 0), {w.Y(w.Ht) + kWidthLine + drop}, w.X(0), w.X(w.B)};
    // The overall width's figure has its row to itself, between the two lines.
    rows.width.steps = 1;
    return rows;
}

namespace {

// Holds references to the figure and the surface and lives only for one call of the free functions
// below. The lines are drawn first; the figures are placed afterwards through FigureLabels, which
// keeps them clear of those lines.
class Dimensions {
public:
    Dimensions(const WallFigure& w, plat::Surface& s) : w_(w), s_(s) {}

    void drawLines() {
        topRowLines();
        leftColumns();
        rightColumns();
        bottomRows();
    }

    // Each figure on its own dimension line, placed by its width: above a horizontal line,
    // over the length it gives or beside it with a leader; left or right of a vertical one.
    void rowFigures(FigureLabels& labels) {
        const WallFigure& w = w_;
        // The rows under the base first, the overall width keeping its row to itself: their
        // figures are arranged along their lines together.
        const BaseRows rows = baseRows(w);
        printWidthRow(labels, rows, millimetres(w.B));
        printRow(labels, rows.parts, partsRowLengths(w));
        printRow(labels, topRow(w), topRowLengths(w));
    }

    // The labels beside the vertical dimension lines are only built here, not printed. The caller
    // prints those that fit at their own place and prints the rest later, after the part numbers.
    // Left columns stand at x 1600 and 2100, right ones at xb + 750 and xb + 1250.
    std::vector<Label> columnFigures(const FigureLabels& labels) {
        const WallFigure& w = w_;
        std::vector<Label> out;
        auto column = [&](double v, double x, Depths d, double y, bool leftFirst) {
            out.push_back(figureBesideLine(labels, millimetres(v), x, Y(d.from), Y(d.to), y, leftFirst));
        };
        const double B = w.B, Lt = w.Lt, Ht = w.Ht, H1 = w.H1, H2 = w.H2, xb = X(B);
        const double hb = w.hb, t = w.t, xc = X(Lt + w.b1b + w.L0 / 4.0);
        if (w.oneSided) {
            column(w.H3, 1600, {Ht - w.H4 - w.H3, Ht - w.H4}, Y(Ht - w.H4 - w.H3 / 2.0) - 50, true);
            column(w.H4, 1600, {Ht - w.H4, Ht}, Y(Ht - w.H4 / 2.0) - 75, true);
        }
        // The rear soil's height over the rear wall top is given only when H2 is non-zero. A
        // two-sided wall repeats it on the left column.
        if (w.H2 != 0) column(H2, xb + 1250, {0, H2}, Y(H2 / 2) - 50, false);
        if (w.H2 != 0 && w.twoSided) column(H2, 1600, {0, H2}, Y(H2 / 2) - 50, true);
        column(H1, xb + 1250, {H2, Ht}, Y(H2 + H1 / 2) - 50, true);
        if (w.twoSided) column(H1, 1600, {H2, Ht}, Y(H2 + H1 / 2) - 50, true);
        // With a heel, the right inner column runs from the back soil surface down to the heel
        // end's top. Without one, the figures for hb and t take its place.
        if (w.Lh != 0) column(hb + w.dh, xb + 750, {H2, Ht - w.th}, Y(H2 + (hb + w.dh) / 2) - 50, true);
        if (w.Lt != 0 && w.twoSided)
            column(hb + w.dt, 2100, {H2, Ht - w.tt}, Y(H2 + (hb + w.dt) / 2) - 50, true);
        if (w.Lt == 0 && w.twoSided) column(H1 - t, 2100, {H2, Ht - t}, Y(H2 + hb / 2) - 50, true);
        if (w.Lh == 0) {
            column(hb, xb + 750, {H2, H2 + hb}, Y(H2 + hb / 2) - 50, true);
            column(t, xb + 750, {Ht - t, Ht}, Y(Ht - t / 2) - 75, true);
        }
        // xc lies a quarter of the inner span in from the front wall's bottom face. The slab
        // thickness and the fill depth stand beside the line that rightColumns draws there.
        column(t, xc, {Ht - t, Ht}, Y(Ht - t / 2) - 75, true);
        if (w.Lt == 0 && w.twoSided) column(t, 2100, {Ht - t, Ht}, Y(Ht - t / 2) - 75, false);
        column(w.hc, xc, {Ht - t - w.hc, Ht - t}, Y(Ht - t - w.hc / 2.0) - 75, true);
        if (w.Lh != 0) column(w.th, xb + 750, {Ht - w.th, Ht}, Y(Ht - w.th / 2.0) - 75, true);
        if (w.Lt != 0) column(w.tt, 2100, {Ht - w.tt, Ht}, Y(Ht - w.tt / 2.0) - 75, false);
        return out;
    }

private:
    // The depths are measured down from the rear wall top and converted to page y by Y.
    struct Depths {
        double from, to;
    };


    double X(double x) const { return w_.X(x); }
    double Y(double d) const { return w_.Y(d); }
    void line(double x1, double y1, double x2, double y2) { s_.line(x1, y1, x2, y2); }

    // The main line runs between the outer top corners of the two walls, with ticks at those
    // corners and at the walls' inner top corners. A non-zero batter extends the line and adds a
    // tick at its foot.
    void topRowLines() {
        const WallFigure& w = w_;
        const double B = w.B, Lt = w.Lt, Lh = w.Lh;
        const double frontOuter = X(Lt + w.o1), rearOuter = X(B - (w.o2 + Lh));
        // The row runs 500 twips above the highest wall top, its ticks down to 100 above it.
        const double row = topRow(w).lineY, tick = w.top - 100;
        line(frontOuter, row, rearOuter, row);
        line(frontOuter, row, frontOuter, tick);
        line(rearOuter, row, rearOuter, tick);
        line(X(Lt + w.o1 + w.b1t), row, X(Lt + w.o1 + w.b1t), tick);
        line(X(B - (w.o2 + Lh + w.b2t)), row, X(B - (w.o2 + Lh + w.b2t)), tick);
        if (w.o1 != 0) {
            line(frontOuter, row, X(Lt), row);
            line(X(Lt), row, X(Lt), tick);
        }
        if (w.o2 != 0) {
            line(rearOuter, row, X(B - Lh), row);
            line(X(B - Lh), row, X(B - Lh), tick);
        }
    }

    // The column at 1600 spans from the front wall top to the base, and the column at 2100 from
    // the toe end's top to the base. Their extension lines reach x 2750. A two-sided wall
    // continues the 2100 column up to the back soil surface.
    void leftColumns() {
        const WallFigure& w = w_;
        const double Ht = w.Ht;
        const double frontTop = Y(Ht - w.H4 - w.H3), base = Y(Ht), toeTop = Y(Ht - w.tt);
        line(1600, frontTop, 1600, base);
        line(1600, frontTop, 2750, frontTop);
        line(1600, base, 2750, base);
        line(2100, toeTop, 2100, base);
        line(2100, toeTop, 2750, toeTop);
        if (w.Lt == 0 && w.twoSided) line(2100, Y(Ht - w.t), 2750, Y(Ht - w.t));
        if (w.twoSided) line(2100, toeTop, 2100, Y(w.H2));
    }

    // The extension at heel-end height falls back to the slab top when th is 0, matching the
    // figures columnFigures places.
    void rightColumns() {
        const WallFigure& w = w_;
        const double Ht = w.Ht, xb = X(w.B);
        line(xb + 1250, Y(w.H2), xb + 1250, Y(Ht));
        line(xb + 1250, Y(w.H2), xb + 150, Y(w.H2));
        line(xb + 1250, Y(Ht), xb + 150, Y(Ht));
        if (w.th != 0)
            line(xb + 750, Y(Ht - w.th), xb + 150, Y(Ht - w.th));
        else
            line(xb + 750, Y(Ht - w.t), xb + 150, Y(Ht - w.t));
        line(xb + 750, Y(w.H2), xb + 750, Y(Ht));
        if (w.H2 != 0) {
            line(xb + 1250, Y(0), xb + 1250, Y(w.H2));
            line(xb + 1250, Y(0), xb + 150, Y(0));
        }
        const double xc = X(double(w.Lt) + w.b1b + w.L0 / 4.0);
        line(xc, Y(Ht - w.t - w.hc), xc, Y(Ht));
    }

    // The rows come from baseRows so that they match the figures placed by rowFigures. The outer
    // ticks reach the width row, the inner ones only the parts row, and all of them start 200
    // below the base.
    void bottomRows() {
        const WallFigure& w = w_;
        const double B = w.B, Lt = w.Lt, Lh = w.Lh, base = Y(w.Ht);
        const BaseRows rows = baseRows(w);
        const double parts = rows.parts.lineY, width = rows.width.lineY;
        line(X(0), parts, X(B), parts);
        line(X(0), width, X(B), width);
        line(X(0), width, X(0), base + 200);
        line(X(Lt), parts, X(Lt), base + 200);
        line(X(Lt + w.b1b), parts, X(Lt + w.b1b), base + 200);
        line(X(B - Lh - w.b2b), parts, X(B - Lh - w.b2b), base + 200);
        line(X(B - Lh), parts, X(B - Lh), base + 200);
        line(X(B), width, X(B), base + 200);
    }

    const WallFigure& w_;
    plat::Surface& s_;
};

}  // namespace

// Each entry point builds its own Dimensions object, so no state is carried between drawing the
// lines and placing the figures.
void drawDimensionLines(const WallFigure& w, plat::Surface& s) { Dimensions(w, s).drawLines(); }
void drawRowFigures(const WallFigure& w, plat::Surface& s, FigureLabels& labels) { Dimensions(w, s).rowFigures(labels); }
std::vector<Label> columnFigures(const WallFigure& w, plat::Surface& s, const FigureLabels& labels) {
    return Dimensions(w, s).columnFigures(labels);
}

}  // namespace page
