// The shear key's forces come from the passive pressure P = tan²(45° + φB/2)·(σ1 + σ2)/2,
// with σ2 the contact pressure under the key (x = B1 from the toe end) and σ1 the one at
// the far end of its wedge (x = B1 − L), both read off the line σ(x) = (|Xn| − a)·σmax/|Xn|,
// a the distance from the σmax edge. Beyond the end of the contact that line is negative,
// and with the resultant outside the base there is no contact pressure at all: the key is
// then refused. First stability results placed by hand on a base of B = 4 m with σmax =
// 100 kN/m2 and a wedge L = 0.5 m (the ordinates in the comments worked out by hand), then
// walls entered through the screens with the key on either side of the end of the contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/pages/page_text.h"
#include "section/check_locations.h"
#include "section/design_forces.h"
#include "section/section_history_fixture.h"
#include "section/section_refusal.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"

namespace {

struct KeyContactCase {
    const char* name;
    float eccentricity;
    float Xn;  // as the stability check stores it
    float keyPosition;
    bool outsideBase;
    bool refused;
};

const KeyContactCase kCases[] = {
    // Triangle towards the toe, e = 0.75: Xn = 3·(4/2 − 0.75) = 3.75, contact over 0 ≤ x ≤ 3.75.
    // B1 3.5: σ2 = 0.25·100/3.75 = 6.667, σ1 = 0.75·100/3.75 = 20.
    {"KeyWithinTheContact", 0.75f, 3.75f, 3.5f, false, false},
    // B1 3.75, where the contact ends: σ2 = 0, σ1 = 13.333; P is still a pressure.
    {"KeyWhereTheContactEnds", 0.75f, 3.75f, 3.75f, false, false},
    // B1 3.875: σ2 = −0.125·100/3.75 = −3.333 under the key (σ1 = 10 would still make P
    // positive): the key stands beyond the contact.
    {"KeyJustBeyondTheContact", 0.75f, 3.75f, 3.875f, false, true},
    // Triangle towards the heel, e = −0.75: the contact runs from the heel end over 3.75 m,
    // 0.25 ≤ x ≤ 4. B1 0.75 puts the wedge's end at x = 0.25 (a = 3.75): σ1 = 0,
    // σ2 = 0.5·100/3.75 = 13.333.
    {"WedgeEndingWhereTheContactEnds", -0.75f, 3.75f, 0.75f, false, false},
    // B1 0.625: the key is in contact (σ2 = 0.375·100/3.75 = 10) but the wedge's end at
    // x = 0.125 is not (a = 3.875, σ1 = −3.333).
    {"WedgeEndingJustBeyondTheContact", -0.75f, 3.75f, 0.625f, false, true},
    // Trapezoid towards the toe, e = 0.5: Xn = 2·(1 + 4/3) = 4.667. A wedge reaching past
    // the toe end (x = −0.25) takes the line beyond σmax, σ1 = 4.917·100/4.667 = 105.357:
    // a pressure, computed as the stability check takes it.
    {"WedgePastTheToeUnderTheLargerPressure", 0.5f, 4.6666665f, 0.25f, false, false},
    // Trapezoid towards the heel with σmin = 0 at the toe end, e = −B/6: Xn = 2·(1 + 1) = 4.
    // B1 0.375: the wedge's end at x = −0.125 lies 4.125 from the heel end, σ1 = −3.125.
    {"WedgePastTheToeWhereThePressureEnds", -0.6666667f, 4.0f, 0.375f, false, true},
    // Uniform pressure: σ1 = σ2 = σmax wherever the key stands.
    {"UniformPressure", 0, 0, 0.25f, false, false},
    // e = 2.5 beyond B/2: Xn = 3·(2 − 2.5) = −1.5 and σmax = 2·ΣV/{3·B·(1/2 − e/B)} < 0,
    // here −100. At B1 1.0, within |Xn| of the toe end, the line gives σ2 = −33.333 and
    // σ1 = −66.667; at B1 2.0 it gives σ2 = 33.333 and σ1 = 0, pressures of no contact.
    {"ResultantOutsideTheBase", 2.5f, -1.5f, 1.0f, true, true},
    {"ResultantOutsideTheBaseKeyFurther", 2.5f, -1.5f, 2.0f, true, true},
};

// The stability result of a case, with a key 0.3 m high whose wedge is 0.5 m long.
void place(Program& p, const KeyContactCase& c) {
    p.baseWidth = 4;
    p.sigmaMax = c.outsideBase ? -100.0f : 100.0f;
    p.eccentricity = c.eccentricity;
    p.neutralAxisXn = c.Xn;
    p.bearingOutsideBase = c.outsideBase;
    p.keyHeight = 0.3f;
    p.keyWedgeLength = 0.5f;
    p.keyPosition = c.keyPosition;
}

class KeyContact : public ProgramTest, public ::testing::WithParamInterface<KeyContactCase> {};
class KeyForces : public ProgramTest {};

TEST_P(KeyContact, TheKeyIsRefusedWhereItsPressuresAreNoContact) {
    const KeyContactCase& c = GetParam();
    place(prog, c);
    EXPECT_EQ(keyInContact(prog), !c.refused);
    try {
        requireGroundReaction(prog, CheckLocation::kKey);
        EXPECT_FALSE(c.refused) << "not refused";
    } catch (const SectionRefusal& refusal) {
        EXPECT_TRUE(c.refused) << refusal.what();
        EXPECT_EQ(refusal.reason(), SectionRefusal::Reason::GroundReaction);
        EXPECT_EQ(std::string(refusal.what()), "突起 Ｈ 固定部の断面力は、この地盤反力の分布では計算できません。");
    }
}

INSTANTIATE_TEST_SUITE_P(Places, KeyContact, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The key's forces are not made where the key is refused: nothing of a negative passive
// pressure reaches its design moment and shear.
TEST_F(KeyForces, ARefusedKeyGetsNone) {
    place(prog, kCases[2]);  // just beyond the contact
    prog.keyPassivePressure = 10;
    EXPECT_THROW(keyForces(prog, CheckLocation::kKey), SectionRefusal);
    EXPECT_EQ(prog.designMoment[CheckLocation::kKey], 0.0f);
    EXPECT_EQ(prog.designShear[CheckLocation::kKey], 0.0f);
    // Within the contact: M = 10^5·P·H0²/2 = 10^5·10·0.09/2 = 45000, S = 10^3·10·0.3 = 3000.
    place(prog, kCases[0]);
    keyForces(prog, CheckLocation::kKey);
    EXPECT_NEAR(prog.designMoment[CheckLocation::kKey], 45000, 0.01);
    EXPECT_NEAR(prog.designShear[CheckLocation::kKey], 3000, 0.001);
}

// ---- Through the screens, on either side of the end of the contact ----

// Keys 0.3 m high and 0.4 m wide (L = 0.3·tan 60° = 0.520 m) under two triangular
// reactions. Towards the toe: the common wall under KA 3.3 without the vertical component,
// B = 4 m, whose contact ends at Xn = 3·(B/2 − e) = 2.609 m from the toe end. Towards the
// heel: the wall that the stability tests work out by hand (B = 3 m, no heel or toe, KA
// 0.2), e = −0.904 m, so Xn = 3·(1.5 − 0.904) = 1.789 m and the contact runs from the heel
// end to x = 3 − 1.789 = 1.211 m; a key further than 1.211 + 0.520 = 1.731 m from the toe
// end has its whole wedge on it.
struct KeyPlace {
    const char* name;
    bool heelSide;
    const char* position;
    float contactEnd;  // where the contact ends (towards the toe, under the key; towards the
                       // heel, under the wedge's end), m from the toe end, worked out as above
    bool refused;
};

const KeyPlace kPlaces[] = {
    {"TowardsTheToeKeyJustWithin", false, "2.60", 2.609f, false},
    {"TowardsTheToeKeyJustBeyond", false, "2.62", 2.609f, true},
    {"TowardsTheHeelWedgeJustWithin", true, "1.75", 1.731f, false},
    // The key itself stands on the contact (σ2 > 0), its wedge's end does not (σ1 < 0).
    {"TowardsTheHeelWedgeJustBeyond", true, "1.72", 1.731f, true},
    // The key just on the contact, most of its wedge off it: σ0 and P are negative.
    {"TowardsTheHeelKeyJustWithinWedgeOff", true, "1.22", 1.731f, true},
};

history::Wall wallFor(const KeyPlace& c) {
    if (!c.heelSide)
        return {.name = c.name, .dims = {}, .ka = "3.3", .keyHeight = "0.3", .verticalComponent = false,
                .keyPosition = c.position};
    return {.name = c.name,
            .dims = {{"txt3", "0.3"},  {"txt4", "0.5"},  {"txt5", "1.0"},  {"txt6", "6.0"},  {"txt7", "0.2"},
                     {"txt8", "0"},    {"txt9", "0.8"},  {"txt10", "0"},   {"txt12", "0"},   {"txt13", "0.2"},
                     {"txt15", "0.8"}, {"txt16", "0"},   {"txt17", "0.3"}, {"txt18", "0"},   {"txt19", "0"},
                     {"txt20", "0"},   {"txt21", "0"},   {"txt22", "0"},   {"txt23", "0"}},
            .ka = "0.2",
            .keyHeight = "0.3",
            .keyPosition = c.position};
}

// The printed lines of the key's section: its heading and what follows up to the end.
std::vector<std::string> keySection(const std::vector<std::string>& report) {
    auto heading = std::find(report.begin(), report.end(), std::string(14, ' ') + "８）突起部");
    if (heading == report.end()) return {};
    std::vector<std::string> lines(heading + 1, report.end());
    std::erase(lines, "");
    return lines;
}

class KeyPlaces : public ::testing::TestWithParam<KeyPlace> {};

// On the contact the key is designed as before; off it the row is refused and judged, and
// the check completes all the same. The stability result is the same either way: where the
// key is refused the ordinates it would be designed with are negative.
TEST_P(KeyPlaces, TheKeyRowFollowsTheEndOfTheContact) {
    const KeyPlace& c = GetParam();
    history::Session s;
    s.design(wallFor(c));
    Program& p = s.prog;
    const float toeSide = 3 * (p.baseWidth / 2 - p.eccentricity);
    const float heelSide = p.baseWidth - 3 * (p.baseWidth / 2 + p.eccentricity) + p.keyWedgeLength;
    EXPECT_NEAR(c.heelSide ? heelSide : toeSide, c.contactEnd, 0.001);
    EXPECT_NEAR(p.keyWedgeLength, 0.520, 0.001);

    Form7& f = s.sec();
    EXPECT_EQ(f.refusedRow(10), c.refused);
    EXPECT_EQ(p.keySigma1 < 0 || p.keySigma2 < 0, c.refused);
    for (const auto& m : s.svc.messages) EXPECT_NE(m.text, "設計の鉄筋の間隔を計算値よりも小さくしてください。");
    EXPECT_EQ(p.sectionCheckDoneValue(), 1);
    const std::vector<std::string> key = keySection(snapshot::printedReport(p, s.svc));
    ASSERT_FALSE(key.empty());
    if (c.refused) {
        EXPECT_EQ(f.lbl40.caption(), "NG");
        EXPECT_EQ(f.lbl_rj.caption(), "");
        EXPECT_EQ(key.front(), std::string(18, ' ') + "この地盤反力の分布では断面力を計算できない  ∴NG");
    } else {
        EXPECT_GT(p.keyPassivePressure, 0);
        EXPECT_GT(p.designMoment[10], 0);
        EXPECT_GT(p.computedSpacing[10], 0);
        EXPECT_NE(f.lbl_rj.caption(), "");
        EXPECT_TRUE(f.lbl40.caption() == "O.K" || f.lbl40.caption() == "NG") << f.lbl40.caption();
        EXPECT_EQ(key.front(), std::string(18, ' ') + "P=" + page::f3(p.keyPassivePressure) + "KN/m2");
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, KeyPlaces, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// Another key confirmed over the refused one empties its row: it is judged no more until
// the hand-over of the next stability result judges it anew, refused where that result
// still leaves it no contact, waiting for its bar where the key now stands on the contact.
TEST(KeyEdits, ARefusedKeyIsJudgedAnewByTheNextResult) {
    const struct {
        const char* position;
        bool refused;
    } edits[] = {{"2.62", true}, {"2.60", false}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.position);
        history::Session s;
        s.design({.name = "KeyBeyondContact", .dims = {}, .ka = "3.3", .keyHeight = "0.3", .verticalComponent = false,
                  .keyPosition = "3.0"});
        Form7& f = s.sec();
        ASSERT_TRUE(f.refusedRow(10));
        s.back();
        Form19& key = s.prog.form<Form19>();
        key.txt2.setFocus();
        key.txt2.userEdit(edit.position, 4, 0);
        key.cmd1.press();
        EXPECT_FALSE(f.refusedRow(10));
        EXPECT_EQ(f.lbl40.caption(), "");
        EXPECT_EQ(f.lbl37.caption(), "");
        EXPECT_TRUE(f.cbo10.enabled());
        EXPECT_EQ(f.lbl_ng.caption(), "Ｃ・Ｄ・Ｅ・Ｆ：この地盤反力の分布では断面力を計算できない");
        EXPECT_EQ(s.prog.sectionCheckDoneValue(), 0);
        s.stabilityCheck();
        s.handOver();
        EXPECT_EQ(f.refusedRow(10), edit.refused);
        EXPECT_EQ(f.lbl40.caption(), edit.refused ? "NG" : "");
        EXPECT_EQ(f.cbo10.enabled(), !edit.refused);
        s.sectionCheck();
        EXPECT_EQ(s.prog.sectionCheckDoneValue(), 1);
        EXPECT_EQ(f.lbl40.caption() == "NG" && f.lbl_rj.caption().empty(), edit.refused);
    }
}

}  // namespace
