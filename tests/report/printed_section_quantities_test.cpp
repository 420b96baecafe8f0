// The section pages print their quantities as the calculation holds them: the depth of
// back soil H, cos(θ＋δ), the back-soil weight W2, the surcharge arm y3 and the seismic
// moment M of the upright wall, the heel's contact length c, and the provided steel As
// and the steel ratio p of every location, read back from the printed report of every
// fixture wall (with the surcharge inertia too where the seismic method offers it) and of
// the crowded walls, each against the value worked out here in double precision from the
// singles the design keeps (bar area, spacing, soil weight, areas, depths); on one wall
// the stored values against the hand-worked, and on one whose W2 and As end in a half.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "report/pages/page_text.h"
#include "section/check_locations.h"
#include "section/section_screen.h"
#include "support/crowded_walls.h"
#include "support/fixture_walls.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"

namespace {

using page::f3;
using page::f4;

// The headings of the sections on pages 6 to 9, by location.
const std::pair<const char*, int> kHeadings[] = {
    {"１）たて壁（中央部）", CheckLocation::kWallMiddle}, {"２）たて壁（固定部）", CheckLocation::kWallFixed},
    {"３）底版（中央部）", CheckLocation::kSlabCentre},   {"４）底版（前面固定部）", CheckLocation::kSlabFront},
    {"５）底版（後面固定部）", CheckLocation::kSlabRear}, {"６）かかと版（固定部）", CheckLocation::kHeel},
    {"７）つま先版（固定部）", CheckLocation::kToe},      {"８）突起部", CheckLocation::kKey},
};

// What a location's section prints of its quantities.
struct Quantities {
    std::optional<std::string> H, cosine, W2, y3, M, c, As, p;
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

// A number as a formula prints it after an operator, its brackets taken off.
std::string unbracketed(std::string factor) {
    if (factor.size() > 2 && factor.front() == '(' && factor.back() == ')') factor = factor.substr(1, factor.size() - 2);
    return factor;
}

// The last factor before `end`: what follows the "×" before it.
std::optional<std::string> lastFactorBefore(const std::string& line, const std::string& end) {
    const size_t stop = line.find(end);
    if (stop == std::string::npos) return std::nullopt;
    const size_t times = line.rfind("×", stop);
    if (times == std::string::npos) return std::nullopt;
    return unbracketed(line.substr(times + std::string("×").size(), stop - times - std::string("×").size()));
}

std::map<int, Quantities> printedQuantities(const std::vector<std::string>& lines) {
    std::map<int, Quantities> out;
    int loc = 0;
    for (const std::string& line : lines) {
        for (const auto& [heading, at] : kHeadings)
            if (line.find(heading) != std::string::npos) loc = at;
        if (loc == 0) continue;
        Quantities& q = out[loc];
        if (line.find("PAX=1/2･KA･γ･H^2･cos(") != std::string::npos) {
            q.H = lastFactorBefore(line, "^2×");
            if (auto cosine = between(line, "^2×", "=")) q.cosine = unbracketed(*cosine);
        }
        if (auto w2 = between(line, "背面土重量 W2=", "kN/m")) q.W2 = w2;
        if (line.rfind(std::string(20, ' ') + "＋", 0) == 0) {
            if (auto y3 = lastFactorBefore(line, "}×10^5=")) q.y3 = y3;
            q.M = between(line, "}×10^5=", "Ncm/m");
        }
        if (auto c = between(line, "中立軸までの距離 c=", "m")) q.c = c;
        if (auto as = between(line, "p=As/(b･d)=", "/(1000×")) q.As = as;
        if (line.find("p=As/(b･d)=") != std::string::npos) q.p = line.substr(line.rfind(")=") + 2);
    }
    return out;
}

// The quantities of a location worked out from the singles the design keeps, in double
// precision; the stored singles H and the forces enter as they are.
double backSoilWeight(const Program& p, int loc) {
    return double(p.soilUnitWeight) * (loc == CheckLocation::kWallMiddle ? p.upperBackSoilArea : p.partArea[7]);
}
double surchargeArm(const Program& p, int loc) {
    const double hq = p.sectionSurchargeInertiaHeight;
    if (loc == CheckLocation::kWallMiddle)
        return double(p.soilDepth[loc]) * hq / (double(p.backSoilAboveSlab) + p.slabThickness);
    return hq - p.slabThickness;
}
double providedSteel(const Program& p, int loc) { return 100.0 * (1000.0 / p.designSpacing[loc]) * p.barArea[loc]; }

struct Counted {
    int H = 0, cosine = 0, W2 = 0, y3 = 0, M = 0, c = 0, As = 0;
};

// The lines of each location's section.
std::map<int, std::vector<std::string>> sectionLines(const std::vector<std::string>& lines) {
    std::map<int, std::vector<std::string>> out;
    int loc = 0;
    for (const std::string& line : lines) {
        for (const auto& [heading, at] : kHeadings)
            if (line.find(heading) != std::string::npos) loc = at;
        if (loc != 0) out[loc].push_back(line);
    }
    return out;
}

// A section names every symbol of its formulas and prints its forces in one unit form:
// the heel's c is named where its triangle prints, and no section mixes "kN" and "KN".
void expectSymbolsNamedAndUnitsAlike(const std::vector<std::string>& report) {
    for (const auto& [loc, lines] : sectionLines(report)) {
        SCOPED_TRACE("location " + std::to_string(loc));
        bool lower = false, upper = false, usesC = false, namesC = false;
        for (const std::string& line : lines) {
            lower = lower || line.find("kN") != std::string::npos;
            upper = upper || line.find("KN") != std::string::npos;
            usesC = usesC || line.find("V5･c") != std::string::npos;
            namesC = namesC || line.find("かかと版付け根から中立軸までの距離 c=") != std::string::npos;
        }
        EXPECT_FALSE(lower && upper);
        EXPECT_EQ(usesC, namesC);
    }
}

// Each printed quantity against the one worked out here.
void expectWorkedOutPrinted(const std::string& name, Program& prog, ScriptedServices& svc, Counted& counted) {
    const Program& p = prog;
    const std::vector<std::string> report = snapshot::printedReport(prog, svc);
    {
        SCOPED_TRACE(name);
        expectSymbolsNamedAndUnitsAlike(report);
    }
    for (const auto& [loc, q] : printedQuantities(report)) {
        SCOPED_TRACE(name + ", location " + std::to_string(loc));
        const bool wall = loc == CheckLocation::kWallMiddle || loc == CheckLocation::kWallFixed;
        EXPECT_EQ(q.H.has_value(), wall);
        auto expect = [](const std::optional<std::string>& printed, const std::string& workedOut, int& count) {
            if (!printed) return;
            EXPECT_EQ(*printed, workedOut);
            ++count;
        };
        if (wall) {
            // H is a single of the design: (Hw/2 − H2) at mid-height, the soil above the slab at
            // the slab; none above the soil surface.
            const float hw = num::store(double(p.rearWallUpperHeight) + p.backSoilAboveSlab);
            const float h = loc == CheckLocation::kWallMiddle ? num::store(hw / 2.0 - p.rearWallUpperHeight)
                                                                : p.backSoilAboveSlab;
            expect(q.H, f3(std::max(h, 0.0f)), counted.H);
            expect(q.cosine, f4(std::cos((double(p.rearFaceTheta) + p.deltaSection) * 3.14159 / 180)), counted.cosine);
            const double w2 = backSoilWeight(p, loc), y3 = surchargeArm(p, loc);
            expect(q.W2, f3(w2), counted.W2);
            expect(q.y3, f3(y3), counted.y3);
            // M with the inertia of the wall, the soil above it and the surcharge.
            const double h2 = p.soilDepth[loc], kh = p.seismicKh;
            const double m = h2 * p.sectionDeltaPAX[loc] / 2 + h2 * p.sectionPAX[loc] / 3 +
                             kh * p.wallWeightAbove[loc] * p.wallWeightArm[loc] + kh * w2 * p.backSoilArm[loc] +
                             kh * p.surchargeBack * y3;
            expect(q.M, page::whole(num::store(1e5 * m)), counted.M);
        }
        if (loc == CheckLocation::kHeel) {
            const double c = double(p.neutralAxisXn) - p.toeLength - p.frontWallBottomWidth - p.innerSpan -
                             p.rearWallBottomWidth;
            expect(q.c, f3(std::max(c, 0.0)), counted.c);
        }
        EXPECT_EQ(q.As.has_value(), p.designSpacing[loc] > 0);
        if (q.As) {
            const double as = providedSteel(p, loc);
            expect(q.As, f3(as), counted.As);
            EXPECT_EQ(q.p, page::nf(num::store(as / (1000.0 * (10.0 * p.effectiveDepth[loc]))), "0.00000"));
        }
    }
}

void expectWorkedOutPrinted(const std::string& name, const fixture::WallEntry& entry, Counted& counted) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, entry);
    ASSERT_TRUE(run.svc.messages.empty()) << name;
    expectWorkedOutPrinted(name, run.prog, run.svc, counted);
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

TEST(PrintedSectionQuantities, FixtureWallsPrintTheirQuantitiesAsWorkedOut) {
    Counted counted;
    for (const auto& [name, entry] : fixtureEntries()) expectWorkedOutPrinted(name, entry, counted);
    // Every wall prints H and cos(θ＋δ) at both upright-wall locations and As wherever
    // there are bars; W2, y3 and the moment with them print with the surcharge inertia.
    EXPECT_EQ(counted.H, 2 * static_cast<int>(fixtureEntries().size()));
    EXPECT_EQ(counted.cosine, counted.H);
    EXPECT_GE(counted.W2, 4);
    EXPECT_EQ(counted.y3, counted.W2);
    EXPECT_EQ(counted.M, counted.W2);
    EXPECT_GE(counted.As, 5 * static_cast<int>(fixtureEntries().size()));
}

TEST(PrintedSectionQuantities, CrowdedWallsPrintTheirQuantitiesAsWorkedOut) {
    Counted counted;
    for (const crowded::Wall& wall : crowded::walls()) expectWorkedOutPrinted(wall.name, wall.entry, counted);
    EXPECT_GE(counted.W2, 2);
}

// A road-standard seismic wall whose triangular contact pressure ends on its heel: the
// common wall with a span of 1.45 m (B = 3.45 m, the heel root at 2.85 m), a back soil of
// 6 m under 30 kN/m2 and no central fill, e = 0.695 m and Xn = 3·(B/2 − e) = 3.089 m.
fixture::WallEntry contactEndingOnTheHeel() {
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::RoadSeismic);
    entry.dimensions.changes = {{"txt14", "1.45"}, {"txt5", "6.0"}, {"txt21", "30"}, {"txt20", "0"}, {"txt4", "0.5"}};
    return entry;
}

TEST(PrintedSectionQuantities, TheHeelsContactPrintsAsWorkedOut) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, contactEndingOnTheHeel());
    ASSERT_TRUE(run.svc.messages.empty());
    EXPECT_NEAR(run.prog.neutralAxisXn, 3.089, 0.001);
    Counted counted;
    expectWorkedOutPrinted("contact ending on the heel", run.prog, run.svc, counted);
    EXPECT_EQ(counted.c, 1);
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
    EXPECT_NEAR(p.surchargeArm[middle], 0.72, 1e-6);
    EXPECT_NEAR(p.surchargeArm[fixed], 1.6, 1e-6);
    // Above mid-height, K = 0.6 + 0.45 − 0.4 = 0.65, R = 0.05: W2 = 18 × (2K − R·H2/Hw −
    // R/2)·H/2 = 18 × 1.26875 × 0.45 = 10.276875. Above the slab the soil ⑦, H1' × (heel +
    // surface width)/2 + heel × taper/2 with the surface width 0.6 + 0.05 − 0.05 × 0.3/2.4 =
    // 0.64375: 18 × (2.1 × 0.621875 + 0.03) = 24.046875.
    EXPECT_NEAR(p.backSoilWeight[middle], 10.276875, 1e-5);
    EXPECT_NEAR(p.backSoilWeight[fixed], 24.046875, 1e-5);
    // As = 100 × (1000/200) × 2.4255 = 1212.75 mm2 wherever the bars stand at 200 mm.
    int at200 = 0;
    for (int loc : presentLocations(p)) {
        if (p.designSpacing[loc] != 200) continue;
        ++at200;
        EXPECT_EQ(p.barName[loc], "D16,D19") << loc;
        EXPECT_NEAR(p.providedSteelArea[loc], 1212.75, 1e-4) << loc;
    }
    EXPECT_GE(at200, 3);
}

// The road-standard seismic wall with the surcharge inertia, under a soil of 17.5 kN/m3, no
// outer batter on the rear wall (0.4 m at its foot), a heel of 0.625 m as thick as the slab
// and H1 = 2.568 m: the soil ⑦ above the slab is 0.625 × (2.568 − 0.4) = 1.355 m2, kept as
// the single 1.35500002, and W2 = 17.5 × 1.355 = 23.7125 — 23.7125003 from that single,
// which prints 23.713 (its own single, 23.7124996, would print 23.712). The fixed end gets
// D25 (5.067 cm2) at 175 mm: As = 100 × (1000/175) × 5.067 = 2895.42857, printed 2895.429
// (its single, 2895.42847, would print 2895.428).
TEST(PrintedSectionQuantities, QuantitiesEndingInAHalfPrintAsWorkedOut) {
    ProgramWithMainWindow run;
    Program& prog = run.prog;
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::RoadSeismic);
    entry.dimensions.changes = {{"txt5", "2.568"}, {"txt15", "0.4"}, {"txt16", "0.625"}, {"txt19", "0.4"}};
    entry.surchargeInertiaHeight = "2.0";
    fixture::enterConditions(prog, entry.conditions);
    Form3& conditions = prog.form<Form3>();
    conditions.txt5.setText("17.5");
    conditions.cmd6.press();  // KA
    conditions.cmd3.press();
    prog.form<Form23>().cmd1.press();
    fixture::enterDimensions(prog, entry.dimensions);
    fixture::checkStability(prog);
    fixture::openSections(prog, entry.surchargeInertiaHeight);
    fixture::chooseBars(prog);
    Form7& sections = prog.form<Form7>();
    sections.cbo2.userPick(10);  // "  D25"
    ASSERT_GE(prog.computedSpacing[CheckLocation::kWallFixed], 175);
    sections.txt2.setText("175");
    fixture::checkSections(prog);
    ASSERT_TRUE(run.svc.messages.empty());
    ASSERT_EQ(prog.partArea[7], 1.355f);

    const std::map<int, Quantities> printed = printedQuantities(snapshot::printedReport(prog, run.svc));
    const Quantities& fixed = printed.at(CheckLocation::kWallFixed);
    EXPECT_EQ(fixed.W2, "23.713");
    EXPECT_EQ(fixed.As, "2895.429");
    Counted counted;
    expectWorkedOutPrinted("W2 and As ending in a half", prog, run.svc, counted);
    EXPECT_EQ(counted.W2, 2);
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
    EXPECT_EQ(p.backSoilWeight[middle], 0.0);
    EXPECT_EQ(p.surchargeArm[middle], 0.0);
    EXPECT_EQ(p.upperBackSoilArea, 0.0f);
    EXPECT_GT(p.designMoment[middle], 0.0f);
}

}  // namespace
