// The figures of report pages 2 and 5 over a generated set of walls that the screens
// accept: thin and thick walls and slabs, low and tall walls, narrow and wide spans from
// 0.5 m, with and without toe, heel, fill and surcharges, in both ground shapes. On every
// one no text of a figure overlaps another or is crossed by a line, every text stays in
// its figure's band, and the row of the overall width holds its figure alone. Over walls
// of the sizes designed every day the figures also read as a checker reads them: each
// figure on its own length, each part number in its part wherever it holds it, else on a
// leader that touches no figure, none over a surcharge's hatching, each caption over its
// load.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "report/pages/page_conventions.h"
#include "report/report_pages.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "support/figure_reading.h"
#include "support/fixture_walls.h"
#include "support/page_layout.h"
#include "support/program_fixture.h"
#include "support/screen_input.h"

namespace {

// A small generator of the same walls on every run.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    template <size_t N>
    double pick(const double (&values)[N]) {
        state_ = state_ * 1664525u + 1013904223u;
        return values[(state_ >> 8) % N];
    }

private:
    std::uint32_t state_;
};

std::string text(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// One wall as typed: widths from their lower ends, heights from low to tall, spans from
// 0.5 m; the faces battered or upright, the toe and heel there or not.
screen_input::Texts generatedWall(Dice& d) {
    const double widths[] = {0.01, 0.05, 0.1, 0.15, 0.2, 0.3, 0.45, 0.8};
    const double batters[] = {0, 0, 0.02, 0.05, 0.1, 0.3};
    const double spans[] = {0.5, 0.6, 0.8, 1.2, 2.0, 4.0, 8.0};
    const double heights[] = {0.05, 0.2, 0.5, 0.8, 1.2, 2.5, 4.0, 7.0, 12.0};
    const double uppers[] = {0, 0, 0.1, 0.3, 1.0, 3.0};
    const double slabs[] = {0.01, 0.05, 0.1, 0.15, 0.2, 0.3, 0.5, 1.0};
    const double arms[] = {0, 0, 0.01, 0.1, 0.3, 0.6, 1.5, 3.0};
    const double fills[] = {0, 0.1, 0.2, 0.5, 1.5};
    const double loads[] = {0, 0, 5, 10, 20, 60};
    const double t = d.pick(slabs);
    const double H1 = t + d.pick(heights);
    const double b1t = d.pick(widths), b2t = d.pick(widths);
    const double i1 = d.pick(batters), o1 = d.pick(batters), i2 = d.pick(batters), o2 = d.pick(batters);
    const double toe = d.pick(arms), heel = d.pick(arms);
    const double toeEnd = toe == 0 ? 0 : t * 0.75, heelEnd = heel == 0 ? 0 : t * 0.75;
    const double H4 = toe == 0 ? t + d.pick(uppers) : d.pick(heights) * 0.5;
    return {{"txt3", text(d.pick(uppers) + 0.1)},  {"txt4", text(H4)},
            {"txt5", text(H1)},                    {"txt6", text(d.pick(uppers))},
            {"txt7", text(b1t)},                   {"txt8", text(i1)},
            {"txt9", text(b2t)},                   {"txt10", text(i2)},
            {"txt12", text(toe)},                  {"txt13", text(b1t + i1 + o1)},
            {"txt14", text(d.pick(spans))},        {"txt15", text(b2t + i2 + o2)},
            {"txt16", text(heel)},                 {"txt17", text(t)},
            {"txt18", text(toeEnd)},               {"txt19", text(heelEnd)},
            {"txt20", text(std::min(d.pick(fills), H1 - t))},
            {"txt21", text(d.pick(loads))},        {"txt22", text(d.pick(loads))},
            {"txt23", text(d.pick(loads))}};
}

// A wall of the sizes designed every day: 1 to 5.5 m high, walls 0.2 to 0.55 m thick at
// the top of a 0.3 to 0.6 m slab, inner spans 0.8 to 2.5 m, toe and heel 0.3 to 0.8 m or
// none, the central fill and the surcharges of any depth the walls hold. The tall walls
// with deep fills in a narrow span crowd their labels most. (Taller walls on narrow bases
// are drawn so small that the row under the base takes a third step: the crowded walls
// hold one.)
screen_input::Texts designedWall(Dice& d) {
    const double heights[] = {1.0, 1.6, 2.4, 3.2, 4.0, 4.8, 5.5};
    const double slabs[] = {0.3, 0.35, 0.4, 0.45, 0.5, 0.6};
    const double tops[] = {0.2, 0.25, 0.3, 0.35, 0.4};
    const double batters[] = {0, 0, 0.02, 0.05, 0.1};
    const double spans[] = {0.8, 0.9, 1.0, 1.1, 1.2, 1.5, 1.8, 2.5};
    const double arms[] = {0, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.8};
    const double uppers[] = {0, 0.2, 0.4, 0.6, 0.8, 1.2};
    const double parts[] = {0.1, 0.3, 0.5, 0.7, 0.9};
    const double loads[] = {0, 1, 5, 10, 15, 20, 30};
    const double H1 = d.pick(heights), t = d.pick(slabs);
    const double b1t = d.pick(tops), i1 = d.pick(batters), b2t = d.pick(tops), i2 = d.pick(batters);
    const double toe = d.pick(arms), heel = d.pick(arms);
    const double toeEnd = toe == 0 ? 0 : std::max(0.2, t * d.pick(parts)), heelEnd = heel == 0 ? 0 : std::max(0.2, t * d.pick(parts));
    const double H4 = t + 0.1 + (H1 - t - 0.1) * d.pick(parts);
    // The fill between the walls stays under the top of the lower one.
    const double fill = std::max(0.0, std::min(H1, H4) - t - 0.3) * (d.pick(parts) - 0.1);
    return {{"txt3", text(d.pick(uppers))},       {"txt4", text(H4)},
            {"txt5", text(H1)},                   {"txt6", text(d.pick(uppers))},
            {"txt7", text(b1t)},                  {"txt8", text(i1)},
            {"txt9", text(b2t)},                  {"txt10", text(i2)},
            {"txt12", text(toe)},                 {"txt13", text(b1t + i1 + d.pick(batters))},
            {"txt14", text(d.pick(spans))},       {"txt15", text(b2t + i2 + d.pick(batters))},
            {"txt16", text(heel)},                {"txt17", text(t)},
            {"txt18", text(toeEnd)},              {"txt19", text(heelEnd)},
            {"txt20", text(fill)},                {"txt21", text(d.pick(loads))},
            {"txt22", text(d.pick(loads))},       {"txt23", text(d.pick(loads))}};
}

using layout::Band;
using layout::kBands;
using layout::recordPage;

// Texts out of the band, on one another, or crossed by a line.
std::vector<std::string> faults(const plat::RecordingSurface& page, const Band& band) {
    const std::vector<plat::DrawOp> figure = layout::figureOps(page, band.bottom);
    std::vector<std::string> found = layout::collisions(layout::drawingOf(figure));
    for (const std::string& out : layout::outOfBand(figure, band)) found.push_back(out);
    return found;
}

// What a checker would object to in the figure, read from the wall's own dimensions.
std::vector<std::string> readingFaults(const Program& p, const plat::RecordingSurface& page, const Band& band) {
    const std::vector<plat::DrawOp> figure = layout::figureOps(page, band.bottom);
    return band.page == 2 ? reading::wallDrawingFaults(p, figure) : reading::baseDrawingFaults(p, figure);
}

enum class Reading { LayoutOnly, AsAChecker };

// The walls of one ground shape, entered one after another on the dimension screen.
void sweep(fixture::Wall conditions, std::uint32_t seed, int walls,
           screen_input::Texts (*generate)(Dice&) = generatedWall, Reading reading = Reading::LayoutOnly) {
    ProgramWithMainWindow w;
    fixture::enterConditions(w.prog, conditions);
    Form4& d = w.prog.form<Form4>();
    Dice dice(seed);
    int drawn = 0;
    for (int i = 0; i < walls; ++i) {
        const screen_input::Texts wall = generate(dice);
        w.svc.clear();
        fixture::enterDimensions(w.prog, {.changes = wall});
        d.cmd3.press();
        if (!w.svc.messages.empty()) continue;  // a wall the calculation refuses
        d.cmd1.press();
        if (!w.svc.messages.empty()) continue;
        ++drawn;
        const std::string described = "wall " + std::to_string(i) + " " + ::testing::PrintToString(wall);
        for (const Band& band : kBands) {
            const plat::RecordingSurface page = recordPage(w.prog, band.page);
            std::vector<std::string> found = faults(page, band);
            if (reading == Reading::AsAChecker)
                for (const std::string& f : readingFaults(w.prog, page, band)) found.push_back(f);
            EXPECT_TRUE(found.empty()) << "page " << band.page << ", " << described << "\n"
                                       << ::testing::PrintToString(found);
            // The row of the overall width holds no figure but its own.
            for (const std::string& text : layout::textsIn(page, band.bottom, layout::widthRow(w.prog, band.page)))
                EXPECT_EQ(text, page::millimetres(w.prog.baseWidth)) << "page " << band.page << ", " << described;
        }
    }
    // Most generated walls are real ones.
    EXPECT_GT(drawn, walls * 3 / 4);
}

TEST(FigureSweep, OneSidedWalls) { sweep(fixture::Wall::HeelToeKey, 11, 60); }
TEST(FigureSweep, TwoSidedWalls) { sweep(fixture::Wall::TwoSided, 29, 40); }

// The figures of the walls designed every day read as a checker reads them.
TEST(FigureSweep, DesignedOneSidedWallsReadRight) {
    sweep(fixture::Wall::HeelToeKey, 7, 30, designedWall, Reading::AsAChecker);
    sweep(fixture::Wall::RoadSeismic, 13, 30, designedWall, Reading::AsAChecker);
}
TEST(FigureSweep, DesignedTwoSidedWallsReadRight) {
    sweep(fixture::Wall::TwoSided, 17, 30, designedWall, Reading::AsAChecker);
    sweep(fixture::Wall::TwoSidedSeismic, 23, 30, designedWall, Reading::AsAChecker);
}

}  // namespace
