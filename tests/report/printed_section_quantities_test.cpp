// The section pages print what the section design stored for each location: the depth
// of back soil H, the back-soil weight W2 and the surcharge arm y3 of the upright wall
// and the provided steel As of every location, read back from the printed report of
// every fixture wall (with the surcharge inertia too where the seismic method offers it)
// and of the crowded walls; and on one wall the stored values against the hand-worked.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "report/pages/page_text.h"
#include "section/check_locations.h"
#include "support/crowded_walls.h"
#include "support/fixture_walls.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"

namespace {

using page::f3;

// The headings of the sections on pages 6 to 9, by location.
const std::pair<const char*, int> kHeadings[] = {
    {"１）たて壁（中央部）", CheckLocation::kWallMiddle}, {"２）たて壁（固定部）", CheckLocation::kWallFixed},
    {"３）底版（中央部）", CheckLocation::kSlabCentre},   {"４）底版（前面固定部）", CheckLocation::kSlabFront},
    {"５）底版（後面固定部）", CheckLocation::kSlabRear}, {"６）かかと版（固定部）", CheckLocation::kHeel},
    {"７）つま先版（固定部）", CheckLocation::kToe},      {"８）突起部", CheckLocation::kKey},
};

// What a location's section prints of H, W2, y3 and As.
struct Quantities {
    std::optional<std::string> H, W2, y3, As;
};

// The text between `before` and the next `after` on the line, if the line holds both.
std::optional<std::string> between(const std::string& line, const std::string& before, const std::string& after) {
    const size_t start = line.find(before);
    if (start == std::string::npos) return std::nullopt;
    const size_t from = start + before.size();
    const size_t end = line.find(after, from);
    if (end == std::string::npos) return std::nullopt;
    return line.substr(from, end - from);
}

// The last factor before `end`: what follows the "×" before it, its brackets taken off.
std::optional<std::string> lastFactorBefore(const std::string& line, const std::string& end) {
    const size_t stop = line.find(end);
    if (stop == std::string::npos) return std::nullopt;
    const size_t times = line.rfind("×", stop);
    if (times == std::string::npos) return std::nullopt;
    std::string factor = line.substr(times + std::string("×").size(), stop - times - std::string("×").size());
    if (factor.size() > 2 && factor.front() == '(' && factor.back() == ')') factor = factor.substr(1, factor.size() - 2);
    return factor;
}

std::map<int, Quantities> printedQuantities(const std::vector<std::string>& lines) {
    std::map<int, Quantities> out;
    int loc = 0;
    for (const std::string& line : lines) {
        for (const auto& [heading, at] : kHeadings)
            if (line.find(heading) != std::string::npos) loc = at;
        if (loc == 0) continue;
        Quantities& q = out[loc];
        if (line.find("PAX=1/2･KA･γ･H^2･cos(") != std::string::npos) q.H = lastFactorBefore(line, "^2×");
        if (auto w2 = between(line, "背面土重量 W2=", "kN/m")) q.W2 = w2;
        if (line.rfind(std::string(20, ' ') + "＋", 0) == 0) {
            if (auto y3 = lastFactorBefore(line, "}×10^5=")) q.y3 = y3;
        }
        if (auto as = between(line, "p=As/(b･d)=", "/(1000×")) q.As = as;
    }
    return out;
}

struct Counted {
    int H = 0, W2 = 0, y3 = 0, As = 0;
};

// Each printed quantity against the stored one.
void expectStoredPrinted(const std::string& name, const fixture::WallEntry& entry, Counted& counted) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, entry);
    ASSERT_TRUE(run.svc.messages.empty()) << name;
    const Program& p = run.prog;
    for (const auto& [loc, q] : printedQuantities(snapshot::printedReport(run.prog, run.svc))) {
        SCOPED_TRACE(name + ", location " + std::to_string(loc));
        const bool wall = loc == CheckLocation::kWallMiddle || loc == CheckLocation::kWallFixed;
        EXPECT_EQ(q.H.has_value(), wall);
        auto expect = [](const std::optional<std::string>& printed, float stored, int& count) {
            if (!printed) return;
            EXPECT_EQ(*printed, f3(stored));
            ++count;
        };
        expect(q.H, p.soilDepth[loc], counted.H);
        expect(q.W2, p.backSoilWeight[loc], counted.W2);
        expect(q.y3, p.surchargeArm[loc], counted.y3);
        expect(q.As, p.providedSteelArea[loc], counted.As);
        EXPECT_EQ(q.As.has_value(), p.designSpacing[loc] > 0);
    }
}

// The fixture walls, and those whose seismic method offers the surcharge inertia with it
// at 2 m above the base underside.
std::vector<std::pair<std::string, fixture::WallEntry>> fixtureEntries() {
    std::vector<std::pair<std::string, fixture::WallEntry>> entries;
    for (fixture::Wall wall : fixture::kAllWalls) {
        entries.emplace_back(fixture::name(wall), fixture::entryOf(wall));
        if (fixture::choices(wall).seismic() && fixture::choices(wall).withHeights()) {
            fixture::WallEntry inertia = fixture::entryOf(wall);
            inertia.surchargeInertiaHeight = "2.0";
            entries.emplace_back(fixture::name(wall) + ", surcharge inertia", inertia);
        }
    }
    return entries;
}

TEST(PrintedSectionQuantities, FixtureWallsPrintWhatTheSectionDesignStored) {
    Counted counted;
    for (const auto& [name, entry] : fixtureEntries()) expectStoredPrinted(name, entry, counted);
    // Every wall prints H at both upright-wall locations and As wherever there are bars;
    // W2 and y3 print with the surcharge inertia.
    EXPECT_EQ(counted.H, 2 * static_cast<int>(fixtureEntries().size()));
    EXPECT_GE(counted.W2, 4);
    EXPECT_EQ(counted.y3, counted.W2);
    EXPECT_GE(counted.As, 5 * static_cast<int>(fixtureEntries().size()));
}

TEST(PrintedSectionQuantities, CrowdedWallsPrintWhatTheSectionDesignStored) {
    Counted counted;
    for (const crowded::Wall& wall : crowded::walls()) expectStoredPrinted(wall.name, wall.entry, counted);
    EXPECT_GE(counted.W2, 2);
}

// The road-standard seismic wall with the surcharge inertia 2 m above the base underside:
// the common wall with H1 2.5, H2 0.3, slab 0.4 with a heel end of 0.3 (H1' = 2.5 − 0.3 −
// 0.1 = 2.1, Hw = 2.4), the rear wall 0.3 at its top, 0.1 inner and 0.05 outer batter, a
// heel of 0.6, γ 18, and D16,D19 (2.4255 cm2) at 200 mm.
TEST(PrintedSectionQuantities, StoredQuantitiesOfTheRoadSeismicWallWorkedByHand) {
    ProgramWithMainWindow run;
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::RoadSeismic);
    entry.surchargeInertiaHeight = "2.0";
    fixture::enterWall(run.prog, entry);
    ASSERT_TRUE(run.svc.messages.empty());
    const Program& p = run.prog;
    constexpr int middle = CheckLocation::kWallMiddle, fixed = CheckLocation::kWallFixed;
    // H = Hw/2 − H2 = 0.9 at mid-height, H1' = 2.1 at the slab.
    EXPECT_FLOAT_EQ(p.soilDepth[middle], 0.9f);
    EXPECT_FLOAT_EQ(p.soilDepth[fixed], 2.1f);
    // y3 = H·hq/(H1' + t) = 0.9 × 2.0/2.5 = 0.72; hq − t = 1.6.
    EXPECT_FLOAT_EQ(p.surchargeArm[middle], 0.72f);
    EXPECT_FLOAT_EQ(p.surchargeArm[fixed], 1.6f);
    // Above mid-height, K = 0.6 + 0.45 − 0.4 = 0.65, R = 0.05: W2 = 18 × (2K − R·H2/Hw −
    // R/2)·H/2 = 18 × 1.26875 × 0.45 = 10.276875. Above the slab the soil ⑦, H1' × (heel +
    // surface width)/2 + heel × taper/2 with the surface width 0.6 + 0.05 − 0.05 × 0.3/2.4 =
    // 0.64375: 18 × (2.1 × 0.621875 + 0.03) = 24.046875.
    EXPECT_FLOAT_EQ(p.backSoilWeight[middle], 10.276875f);
    EXPECT_FLOAT_EQ(p.backSoilWeight[fixed], 24.046875f);
    // As = 100 × (1000/200) × 2.4255 = 1212.75 mm2 wherever the bars stand at 200 mm.
    int at200 = 0;
    for (int loc : presentLocations(p)) {
        if (p.designSpacing[loc] != 200) continue;
        ++at200;
        EXPECT_EQ(p.barName[loc], "D16,D19") << loc;
        EXPECT_FLOAT_EQ(p.providedSteelArea[loc], 1212.75f) << loc;
    }
    EXPECT_GE(at200, 3);
}

// Mid-height of the rear wall above the soil surface: no soil above the section, so in the
// seismic case with the surcharge inertia its soil weighs nothing and the surcharge acts at
// no height above it; nothing of it goes below zero.
TEST(PrintedSectionQuantities, ASectionAboveTheSoilCarriesNoSoilWeight) {
    const auto walls = crowded::walls();
    const auto above = std::find_if(walls.begin(), walls.end(), [](const crowded::Wall& w) {
        return std::string(w.name).find("above the back soil") != std::string::npos;
    });
    ASSERT_NE(above, walls.end());
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, above->entry);
    ASSERT_TRUE(run.svc.messages.empty());
    const Program& p = run.prog;
    constexpr int middle = CheckLocation::kWallMiddle;
    ASSERT_GT(p.rearWallUpperHeight, p.backSoilAboveSlab);  // Hw/2 − H2 < 0
    EXPECT_EQ(p.soilDepth[middle], 0.0f);
    EXPECT_EQ(p.backSoilWeight[middle], 0.0f);
    EXPECT_EQ(p.surchargeArm[middle], 0.0f);
    EXPECT_EQ(p.upperBackSoilArea, 0.0f);
    EXPECT_GT(p.designMoment[middle], 0.0f);
}

}  // namespace
