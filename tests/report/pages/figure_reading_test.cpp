// The drawings of pages 2 and 5 in the printed report of every fixture wall and of every
// crowded wall, read as a checker reads them
// (support/figure_reading.h): each dimension figure over its own length on its own line or
// joined to it by a leader, never on the overall width's line or under it; each part number
// in its part wherever the part holds it beside the figures in it, else on a leader that
// ends in it, runs into no other part and touches no figure, under the base only where
// nothing above or beside will do, never over a surcharge's hatching nor led through it;
// each surcharge caption over its load; no text on another or crossed by a line, and every
// text between the page's heading and the text under the figure.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "report/pages/wall_figure.h"
#include "support/crowded_walls.h"
#include "support/figure_reading.h"
#include "support/fixture_walls.h"
#include "support/page_layout.h"
#include "support/print_run.h"
#include "support/program_fixture.h"

namespace {

struct PrintedWall {
    std::string name;
    std::function<void(Program&)> enter;
};

std::vector<PrintedWall> printedWalls() {
    std::vector<PrintedWall> walls;
    for (fixture::Wall wall : fixture::kAllWalls)
        walls.push_back({fixture::name(wall), [wall](Program& p) { fixture::enterWall(p, wall); }});
    for (const crowded::Wall& wall : crowded::walls())
        walls.push_back({wall.name, [&wall](Program& p) { crowded::enterWall(p, wall); }});
    return walls;
}

void PrintTo(const PrintedWall& wall, std::ostream* os) { *os << wall.name; }

class FigureReading : public ::testing::TestWithParam<PrintedWall> {};

TEST_P(FigureReading, EveryFigureNumberAndCaptionOfPagesTwoAndFiveReadsAsItsOwn) {
    ProgramWithMainWindow w;
    GetParam().enter(w.prog);
    ASSERT_EQ(w.prog.sectionCheckDoneValue(), 1) << ::testing::PrintToString(w.svc.messageTexts());
    w.svc.printerAnswers.push_back(true);
    printWholeReport(w.prog, w.svc);
    ASSERT_EQ(w.svc.printJobs.size(), 1u);
    const auto sheets = layout::sheetsOf(*w.svc.printJobs.front());
    ASSERT_GE(sheets.size(), 5u);
    const auto figure2 = layout::figureOps(sheets[1], layout::kBands[0].bottom);
    const auto figure5 = layout::figureOps(sheets[4], layout::kBands[1].bottom);
    const auto page2 = reading::wallDrawingFaults(w.prog, figure2);
    EXPECT_TRUE(page2.empty()) << "page 2:\n" << ::testing::PrintToString(page2);
    const auto page5 = reading::baseDrawingFaults(w.prog, figure5);
    EXPECT_TRUE(page5.empty()) << "page 5:\n" << ::testing::PrintToString(page5);
    // Between the heading and the text under the figure.
    EXPECT_TRUE(layout::outOfBand(figure2, layout::kBands[0]).empty());
    EXPECT_TRUE(layout::outOfBand(figure5, layout::kBands[1]).empty());
}

// Two walls of unusual part sizes opened from their files: a heel of 50.6 m, the figure
// drawn to the page's width and every part too small for its number. Their figures hold
// every text clear of the others and of the lines, within their bands.
TEST(UnusualPartSizes, EveryTextOfPagesTwoAndFiveStandsClear) {
    for (const char* file : {"slow-wall-drawing-1.ywd", "slow-wall-drawing-2.ywd"}) {
        SCOPED_TRACE(file);
        ProgramWithMainWindow w;
        w.svc.fileAnswers.push_back(std::string(MIRANOSU_FIXTURES) + "/" + file);
        w.main->FileOpen();
        ASSERT_EQ(w.prog.sectionCheckDoneValue(), 1);
        for (const layout::Band& band : layout::kBands) {
            const auto figure = layout::figureOps(layout::recordPage(w.prog, band.page), band.bottom);
            const auto found = layout::collisions(layout::drawingOf(figure));
            EXPECT_TRUE(found.empty()) << "page " << band.page << ": " << ::testing::PrintToString(found);
            EXPECT_TRUE(layout::outOfBand(figure, band).empty()) << "page " << band.page;
        }
    }
}

// The reader objects to a part number outside a part that holds it, to one over a
// surcharge's hatching or led through it, and to a leader that touches a figure: the
// drawing of the wall with heel, toe and key (a slab 2 m wide and 0.4 m thick under a fill
// of 1.5 m and a central surcharge) with one of its numbers moved.
class FigureReader : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::placeStability(w.prog, fixture::Wall::HeelToeKey);
        figure = layout::figureOps(layout::recordPage(w.prog, 2), layout::kBands[0].bottom);
    }
    // The number of a part moved so that its ink's top left stands at (x, y), with a
    // leader from (fromX, fromY).
    std::vector<plat::DrawOp> moved(const char* number, double x, double y, double fromX, double fromY) const {
        std::vector<plat::DrawOp> ops = figure;
        for (plat::DrawOp& op : ops)
            if (op.kind == plat::DrawOp::Text && op.text == number) {
                op.x1 = x;
                op.y1 = y - 18;  // the ink of 9 pt type starts a tenth of its height down
            }
        plat::DrawOp leader(plat::DrawOp::Line);
        leader.x1 = fromX;
        leader.y1 = fromY;
        leader.x2 = x + 90;
        leader.y2 = y - 30;
        ops.push_back(leader);
        return ops;
    }
    bool reads(const std::vector<plat::DrawOp>& ops, const std::string& fault) const {
        for (const std::string& f : reading::wallDrawingFaults(w.prog, ops))
            if (f.find(fault) != std::string::npos) return true;
        return false;
    }
    const plat::DrawOp* text(const std::string& t) const {
        for (const plat::DrawOp& op : figure)
            if (op.kind == plat::DrawOp::Text && op.text == t) return &op;
        return nullptr;
    }

    ProgramWithMainWindow w;
    std::vector<plat::DrawOp> figure;
};

TEST_F(FigureReader, ObjectsToANumberOutOfItsPlaceAndToItsLeader) {
    const page::WallFigure f = page::drawnFigure(w.prog);
    const double base = f.Y(f.Ht), slabTop = f.Y(double(f.Ht) - f.t), fill = f.Y(double(f.Ht) - f.t - f.hc);
    const double span = f.X(double(f.Lt) + f.b1b + f.L0 / 2.0);
    const page::SurchargeBlock central = page::loadedBlocks(f)[1];
    ASSERT_EQ(central.kind, page::SurchargeBlock::Central);
    const plat::DrawOp* thickness = text("400");  // the slab's, beside the column in the span
    ASSERT_NE(thickness, nullptr);
    EXPECT_TRUE(reading::wallDrawingFaults(w.prog, figure).empty())
        << ::testing::PrintToString(reading::wallDrawingFaults(w.prog, figure));
    // Under the base, its leader up into the slab, which has room for it.
    EXPECT_TRUE(reads(moved("③", span + 400, base + 100, span + 490, (slabTop + base) / 2),
                      "stands outside part 3, which has room for it"));
    // Over the central surcharge, its leader down through the hatching into the fill.
    const double over = central.top - 200;
    EXPECT_TRUE(reads(moved("⑥", central.from + 150, over, central.from + 240, (fill + slabTop) / 2),
                      "stands over the hatching of a surcharge"));
    EXPECT_TRUE(reads(moved("⑥", central.from + 150, over, central.from + 240, (fill + slabTop) / 2),
                      "leader runs through the hatching of a surcharge"));
    // Under the base, its leader ending against the slab's thickness figure.
    const double figureRight = thickness->x1 + 270;
    EXPECT_TRUE(reads(moved("③", figureRight - 90 + 5, base + 100, figureRight + 5, (slabTop + base) / 2), "touches"));
}

INSTANTIATE_TEST_SUITE_P(Walls, FigureReading, ::testing::ValuesIn(printedWalls()), [](const auto& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
