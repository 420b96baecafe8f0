// A number below zero that follows an operator stands in brackets on every page of the
// printed report ("3.0×(-2.033)", never "3.0×-2.033"), so that its sign never runs into
// the operator before it: on every fixture wall, and on the crowded walls, some of which
// make such numbers (a resultant outside a narrow base under cohesion, a mid-height
// section above the back soil).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support/crowded_walls.h"
#include "support/fixture_walls.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"

namespace {

const char* const kOperators[] = {"×", "＋", "－", "/", "･", "+", "-", "^", "÷"};
const char* const kMinus[] = {"-", "－"};

bool startsWith(const std::string& text, size_t at, const std::string& piece) {
    return text.compare(at, piece.size(), piece) == 0;
}
bool digitAt(const std::string& text, size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// Whether the line has an operator directly before a number with its minus sign. The
// arrow "----->" is no number.
bool operatorBeforeNegative(const std::string& line) {
    for (const std::string op : kOperators)
        for (size_t at = line.find(op); at != std::string::npos; at = line.find(op, at + 1))
            for (const std::string minus : kMinus)
                if (startsWith(line, at + op.size(), minus) && digitAt(line, at + op.size() + minus.size()))
                    return true;
    return false;
}

// Whether the line has a bracketed negative number after an operator: "×(-2.033)".
bool bracketedNegative(const std::string& line) {
    for (const std::string op : kOperators)
        for (size_t at = line.find(op); at != std::string::npos; at = line.find(op, at + 1))
            if (startsWith(line, at + op.size(), "(-") && digitAt(line, at + op.size() + 2)) return true;
    return false;
}

struct Printed {
    std::string wall;
    std::vector<std::string> lines;
};

Printed print(const std::string& name, const fixture::WallEntry& entry) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, entry);
    EXPECT_TRUE(run.svc.messages.empty()) << name << ": " << ::testing::PrintToString(run.svc.messageTexts());
    Printed printed{name, snapshot::printedReport(run.prog, run.svc)};
    EXPECT_FALSE(printed.lines.empty()) << name << ": nothing printed";
    return printed;
}

void expectBracketed(const Printed& printed) {
    for (const std::string& line : printed.lines)
        EXPECT_FALSE(operatorBeforeNegative(line)) << printed.wall << ":\n" << line;
}

TEST(FormulaOperands, TheScanFindsWhatItLooksFor) {
    EXPECT_TRUE(operatorBeforeNegative("RH=C･A'＋ΣV･μ=3.0×-4.052＋80.700×0.577=34.408kN/m"));
    EXPECT_TRUE(operatorBeforeNegative("=(1.600/2)－-2.026=2.826"));
    EXPECT_TRUE(operatorBeforeNegative("＋9.509×0.2＋-3.284×0.2"));
    EXPECT_TRUE(operatorBeforeNegative("cos^2(30.00ﾟ－－1.02ﾟ)"));
    EXPECT_FALSE(operatorBeforeNegative("RH=C･A'＋ΣV･μ=3.0×(-4.052)＋80.700×0.577=34.408kN/m"));
    EXPECT_FALSE(operatorBeforeNegative("A'=B-2e=1.600－2×2.826=-4.052m2/m"));
    EXPECT_FALSE(operatorBeforeNegative("配筋 D16-249@  -----> ∴ D16-200@  とする"));
    EXPECT_TRUE(bracketedNegative("3.0×(-4.052)＋"));
    EXPECT_FALSE(bracketedNegative("=-4.052m2/m"));
}

TEST(FormulaOperands, FixtureWallsBracketEveryNegativeOperand) {
    for (fixture::Wall wall : fixture::kAllWalls) expectBracketed(print(fixture::name(wall), fixture::entryOf(wall)));
}

TEST(FormulaOperands, CrowdedWallsBracketEveryNegativeOperand) {
    std::vector<std::string> bracketed, walls;
    for (const crowded::Wall& wall : crowded::walls()) {
        const Printed printed = print(wall.name, wall.entry);
        expectBracketed(printed);
        for (const std::string& line : printed.lines) {
            if (!bracketedNegative(line)) continue;
            bracketed.push_back(line);
            if (std::find(walls.begin(), walls.end(), wall.name) == walls.end()) walls.push_back(wall.name);
        }
    }
    // The table makes negative operands, so the scan above met some: the effective area
    // of the resultant outside its base among them, in the sliding resistance without a
    // key and in the safety factor with one, and the eccentricity after its minus.
    EXPECT_GE(walls.size(), 2u) << ::testing::PrintToString(bracketed);
    for (const char* piece : {"RH=C･A'＋ΣV･μ=3.0×(-", "=(3.0×(-", "/2)－(-"})
        EXPECT_TRUE(std::any_of(bracketed.begin(), bracketed.end(),
                                [&](const std::string& line) { return line.find(piece) != std::string::npos; }))
            << piece << "\n" << ::testing::PrintToString(bracketed);
}

}  // namespace
