// The wall section of report page 2 as its drawing and table name it: the symbols of
// the section (m, single precision as the stability run left them), the ground shape,
// and the page position of a point of the section at the drawing's scale.
#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "common/program.h"
#include "platform/surface.h"
#include "report/pages/dimension_figures.h"

namespace page {

struct WallFigure {
    explicit WallFigure(const Program& program);

    // Page x of a point x m from the toe end, page y of a point d m below the rear wall's top.
    double X(double x) const;
    double Y(double d) const;

    // Faces of the walls above the slab: heights and the derived points of the surfaces.
    double frontHeight() const;  // hf + H3
    double rearHeight() const;   // hb + H2
    double backSoilFaceX() const;   // Xs: rear wall's outer face at the back soil level
    double frontSoilFaceX() const;  // Xf: front wall's outer face at the front soil level
    double fillFrontX() const;      // Xc1, Xc2: the inner faces at the central fill level
    double fillRearX() const;

    const Program& p;
    bool oneSided, twoSided;
    float H1, H2, H3, H4, Ht, B, Lt, Lh;
    float b1t, b1b, i1, o1, b2t, b2b, i2, o2, L0, Lc;
    float t, tt, th, dt, dh, hc, hb, hf, q1, q2, q3;
    float s;  // figureScale, m per 1000 twips
    // The depth of the highest wall top below the rear wall's top (negative where the
    // front wall is the taller), and the page y where that top is drawn.
    double dTop = 0;
    double top = 2600;
};

// A surcharge block with its load as the drawing draws it: its ends and its hatching from
// x `from` to `to`, standing on its surface, its top 10 twips a kN/m2 higher (page y).
struct SurchargeBlock {
    enum Kind { Back, Central, Front } kind;
    double from, to, surface, top;
    float q;
};
// The blocks of the surcharges that are not 0: back, central, front.
std::vector<SurchargeBlock> loadedBlocks(const WallFigure& w);

// The figure as the drawing draws it, at the scale its step before it set (figureScale).
WallFigure drawnFigure(const Program& p);

// Steps of the wall drawing (Form4.KEIJYOU) that have files of their own: the dimension
// lines, then the figures written on them: those of the rows over the walls and under the
// base, and the labels of those of the columns beside and inside the figure.
void drawDimensionLines(const WallFigure& w, plat::Surface& s);
void drawRowFigures(const WallFigure& w, plat::Surface& s, FigureLabels& labels);
std::vector<Label> columnFigures(const WallFigure& w, plat::Surface& s, const FigureLabels& labels);

// The row of dimensions over the walls: its line and lengths, left to right, and how many
// steps above the line its figures reach (0: all stand on it).
DimensionRow topRow(const WallFigure& w);
std::vector<RowLength> topRowLengths(const WallFigure& w);
int topRowSteps(const WallFigure& w);

// The rows under the base: the parts' line (toe, walls, span, heel) and the overall
// width's line under it. The parts' figures stand in two steps between the base and their
// line, 600 twips under it; where the figure is drawn so small that they need a third
// step, both lines run a step lower.
BaseRows baseRows(const WallFigure& w);
std::vector<RowLength> partsRowLengths(const WallFigure& w);
// How much lower than usual the rows under the base run (0, or a step).
double baseRowsDrop(const WallFigure& w);

// Whether the central surcharge's caption stands over both walls, above the row of
// dimensions over them, too wide to stand between them; and where its leader may then run
// down through that row, page x from and to.
bool centralCaptionOverWalls(const WallFigure& w);
std::optional<std::pair<double, double>> centralCaptionLeaderWay(const WallFigure& w);

// The outline of a part (1 to 8) on the page, whose number stands inside it.
std::vector<Spot> partOutline(const WallFigure& w, int part);
// The number of a part (1 to 8) as the drawing and the table print it.
const char* partDigit(int part);
// The numbers of the parts `now`, in that order, of the parts drawn, each inside its
// outline or beside it with a leader, outside the other parts; low in their parts, if
// asked, to leave their middles to the figures printed after them.
void printPartNumbers(const WallFigure& w, const std::vector<int>& drawn, const std::vector<int>& now,
                      FigureLabels& labels, bool low = false);

}  // namespace page
