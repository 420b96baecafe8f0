// The drawings of pages 2 and 5 in the printed report of every fixture wall and of every
// crowded wall, read as a checker reads them (support/figure_reading.h): each dimension
// figure over its own length on its own line or joined to it by a leader, never on the
// overall width's line or under it; each part number in its part or on a leader that ends
// in it and runs into no other part, under the base only where nothing above or beside
// will do; each surcharge caption over its load; no text on another or crossed by a line,
// and every text between the page's heading and the text under the figure.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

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

INSTANTIATE_TEST_SUITE_P(Walls, FigureReading, ::testing::ValuesIn(printedWalls()), [](const auto& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
