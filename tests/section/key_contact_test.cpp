// The shear key's forces come from the passive pressure P = tan²(45° + φB/2)·(σ1 + σ2)/2,
// with σ2 the contact pressure under the key (x = B1 from the toe end) and σ1 the one at
// the far end of its wedge (x = B1 − L), both read off the line σ(x) = (|Xn| − a)·σmax/|Xn|,
// a the distance from the σmax edge. Beyond the end of the contact that line runs below
// zero; P averages it as the sliding check takes it, and the key is refused only where P
// is no pressure (P ≤ 0) or where the resultant lies outside the base, which leaves no
// contact pressure at all. First stability results placed by hand on a base of B = 4 m
// with σmax = 100 kN/m2, a wedge L = 0.5 m and φB = 30° (tan²60° = 3, so P = 1.5·(σ1 + σ2);
// the ordinates in the comments worked out by hand), then walls entered through the
// screens with the key on either side of the end of the contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/pages/page_text.h"
#include "section/check_locations.h"
#include "section/design_forces.h"
#include "section/section_history_fixture.h"
#include "section/section_refusal.h"
#include "support/crowded_walls.h"
#include "support/fixture_walls.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"

namespace {

struct KeyContactCase {
    const char* name;
    float eccentricity;
    float Xn;  // as the stability check stores it
    float keyPosition;
    float sigma1, sigma2;  // at the wedge's end and under the key, worked out by hand
    bool outsideBase;
    bool refused;
};

const KeyContactCase kCases[] = {
    // Triangle towards the toe, e = 0.75: Xn = 3·(4/2 − 0.75) = 3.75, contact over 0 ≤ x ≤ 3.75.
    // B1 3.5: σ2 = 0.25·100/3.75 = 6.667, σ1 = 0.75·100/3.75 = 20; P = 40.
    {"KeyWithinTheContact", 0.75f, 3.75f, 3.5f, 20, 6.6666665f, false, false},
    // B1 3.75, where the contact ends: σ2 = 0, σ1 = 13.333; P = 20.
    {"KeyWhereTheContactEnds", 0.75f, 3.75f, 3.75f, 13.333333f, 0, false, false},
    // B1 3.875: σ2 = −0.125·100/3.75 = −3.333 under the key, σ1 = 10: P = 10 is a pressure,
    // as the sliding check credits it.
    {"KeyJustBeyondTheContact", 0.75f, 3.75f, 3.875f, 10, -3.3333333f, false, false},
    // B1 4.0: σ2 = −6.667, σ1 = 6.667: the wedge is as far off the contact as on it, P = 0.
    {"KeyWhosePressuresCancel", 0.75f, 3.75f, 4.0f, 6.6666665f, -6.6666665f, false, true},
    // Triangle towards the heel, e = −0.75: the contact runs from the heel end over 3.75 m,
    // 0.25 ≤ x ≤ 4. B1 0.75 puts the wedge's end at x = 0.25 (a = 3.75): σ1 = 0,
    // σ2 = 0.5·100/3.75 = 13.333.
    {"WedgeEndingWhereTheContactEnds", -0.75f, 3.75f, 0.75f, 0, 13.333333f, false, false},
    // B1 0.625: the key is in contact (σ2 = 0.375·100/3.75 = 10), the wedge's end at
    // x = 0.125 is not (a = 3.875, σ1 = −3.333); P = 10.
    {"WedgeEndingJustBeyondTheContact", -0.75f, 3.75f, 0.625f, -3.3333333f, 10, false, false},
    // B1 0.3: σ2 = 0.05·100/3.75 = 1.333 and σ1 = −0.45·100/3.75 = −12: P = −16, no pressure.
    {"WedgeMostlyBeyondTheContact", -0.75f, 3.75f, 0.3f, -12, 1.3333334f, false, true},
    // Trapezoid towards the toe, e = 0.5: Xn = 2·(1 + 4/3) = 4.667. A wedge reaching past
    // the toe end (x = −0.25) takes the line beyond σmax, σ1 = 4.917·100/4.667 = 105.357,
    // σ2 = 4.417·100/4.667 = 94.643: a pressure, computed as the stability check takes it.
    {"WedgePastTheToeUnderTheLargerPressure", 0.5f, 4.6666665f, 0.25f, 105.35714f, 94.642857f, false, false},
    // Trapezoid towards the heel with σmin = 0 at the toe end, e = −B/6: Xn = 2·(1 + 1) = 4.
    // B1 0.375: the wedge's end at x = −0.125 lies 4.125 from the heel end, σ1 = −3.125,
    // σ2 = 0.375·100/4 = 9.375; P = 9.375.
    {"WedgePastTheToeWhereThePressureEnds", -0.6666667f, 4.0f, 0.375f, -3.125f, 9.375f, false, false},
    // Uniform pressure: σ1 = σ2 = σmax wherever the key stands.
    {"UniformPressure", 0, 0, 0.25f, 100, 100, false, false},
    // e = 2.5 beyond B/2: Xn = 3·(2 − 2.5) = −1.5 and σmax = 2·ΣV/{3·B·(1/2 − e/B)} < 0,
    // here −100. At B1 1.0, within |Xn| of the toe end, the line gives σ2 = −33.333 and
    // σ1 = −66.667; at B1 2.0 it gives σ2 = 33.333 and σ1 = 0, a positive P of no contact.
    {"ResultantOutsideTheBase", 2.5f, -1.5f, 1.0f, -66.666664f, -33.333332f, true, true},
    {"ResultantOutsideTheBaseKeyFurther", 2.5f, -1.5f, 2.0f, 0, 33.333332f, true, true},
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
    p.keySigma1 = c.sigma1;
    p.keySigma2 = c.sigma2;
    p.keySigma0 = num::store((double(c.sigma1) + c.sigma2) / 2);
    p.keyPassivePressure = num::store(3.0 * p.keySigma0);
}

class KeyContact : public ProgramTest, public ::testing::WithParamInterface<KeyContactCase> {};
class KeyForces : public ProgramTest {};

TEST_P(KeyContact, TheKeyIsRefusedWhereItsPassivePressureIsNone) {
    const KeyContactCase& c = GetParam();
    place(prog, c);
    EXPECT_EQ(keyHasPassivePressure(prog), !c.refused);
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

// The key's forces are not made where the key is refused: nothing of a passive pressure
// that is none reaches its design moment and shear.
TEST_F(KeyForces, ARefusedKeyGetsNone) {
    place(prog, kCases[6]);  // the wedge mostly beyond the contact, P = −16
    EXPECT_THROW(keyForces(prog, CheckLocation::kKey), SectionRefusal);
    EXPECT_EQ(prog.designMoment[CheckLocation::kKey], 0.0f);
    EXPECT_EQ(prog.designShear[CheckLocation::kKey], 0.0f);
    // The key just beyond the contact, P = 10: M = 10^5·P·H0²/2 = 10^5·10·0.09/2 = 45000,
    // S = 10^3·10·0.3 = 3000.
    place(prog, kCases[2]);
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
    bool belowZero;    // σ1 or σ2 lies beyond the end of the contact
    bool refused;
};

const KeyPlace kPlaces[] = {
    {"TowardsTheToeKeyJustWithin", false, "2.60", 2.609f, false, false},
    // The key 1.1 cm beyond the contact: σ2 < 0, but σ1 over the rest of the wedge outweighs it.
    {"TowardsTheToeKeyJustBeyond", false, "2.62", 2.609f, true, false},
    // The key 0.391 m beyond the contact, its wedge's end 0.131 m within: σ1 + σ2 < 0.
    {"TowardsTheToeWedgeMostlyBeyond", false, "3.0", 2.609f, true, true},
    {"TowardsTheHeelWedgeJustWithin", true, "1.75", 1.731f, false, false},
    // The key itself stands on the contact (σ2 > 0), its wedge's end does not (σ1 < 0).
    {"TowardsTheHeelWedgeJustBeyond", true, "1.72", 1.731f, true, false},
    // The key just on the contact, most of its wedge off it: σ0 and P are negative.
    {"TowardsTheHeelKeyJustWithinWedgeOff", true, "1.22", 1.731f, true, true},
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

// Where P is a pressure the key is designed, a pressure line a little below zero at the key
// or at its wedge's end included; where it is none the row is refused and judged, and the
// check completes all the same.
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
    EXPECT_EQ(p.keySigma1 < 0 || p.keySigma2 < 0, c.belowZero);
    EXPECT_EQ(!(p.keyPassivePressure > 0), c.refused);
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
// still leaves it no passive pressure, waiting for its bar where it now has one (its key
// just beyond the contact).
TEST(KeyEdits, ARefusedKeyIsJudgedAnewByTheNextResult) {
    const struct {
        const char* position;
        bool refused;
    } edits[] = {{"3.1", true}, {"2.62", false}};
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

// ---- The road standard's key just beyond the contact, and a key under no contact ----

// A road-standard seismic wall whose triangular contact pressure ends 1.8 cm short of its
// key: the common wall with a span of 1.45 m (B = 3.45 m), a back soil of 6.5 m under
// 40 kN/m2, no central fill, and a key 0.3 m high and 0.4 m wide at 2.2 m from the toe end.
fixture::WallEntry keyJustBeyondTheContact() {
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::RoadSeismic);
    entry.dimensions.changes = {{"txt14", "1.45"}, {"txt5", "6.5"}, {"txt21", "40"}, {"txt20", "0"}, {"txt4", "0.5"}};
    entry.dimensions.key = fixture::KeyEntry{"0.3", "2.2", "0.4"};
    return entry;
}

// The line holding `start` and the `count` lines after it.
std::vector<std::string> linesFrom(const std::vector<std::string>& report, const std::string& start, size_t count) {
    auto at = std::find_if(report.begin(), report.end(),
                           [&](const std::string& line) { return line.find(start) != std::string::npos; });
    if (at == report.end()) return {};
    return {at, std::min(report.end(), at + static_cast<std::ptrdiff_t>(count) + 1)};
}

// The key's row is designed, and the report says the same of the key on page 4, which
// credits it against sliding with the pressure line a little below zero under it, and on
// page 9, which designs it for the passive pressure made of that same line.
TEST(KeyJustBeyondTheContact, RowAndPagesFourAndNineAgree) {
    ProgramWithMainWindow run;
    fixture::enterWall(run.prog, keyJustBeyondTheContact());
    ASSERT_TRUE(run.svc.messages.empty());
    const Program& p = run.prog;
    // The stability check: e = 0.998 beyond B/6 = 0.575, so the contact runs from the toe
    // end over Xn = 3·(3.45/2 − e) = 2.182 m, under σmax = 244.586 kN/m2.
    ASSERT_FALSE(p.bearingOutsideBase);
    EXPECT_NEAR(p.eccentricity, 0.99755, 1e-5);
    EXPECT_NEAR(p.neutralAxisXn, 3 * (3.45 / 2 - p.eccentricity), 1e-5);
    EXPECT_NEAR(p.sigmaMax, 244.586, 0.001);
    // By hand from the line σ(x) = (Xn − x)·σmax/Xn, with L = 0.3·tan 60° = 0.51961:
    // σ2 at 2.2 = (2.18235 − 2.2)·244.586/2.18235 = −1.978, σ1 at 1.68039 = 56.258,
    // P = tan²60°·(σ1 + σ2)/2 = 3 × 27.140 = 81.419 kN/m2; M = 10^5·P·0.3²/2 = 366385 N·cm
    // and S = 10^3·P·0.3 = 24426 N per metre.
    EXPECT_NEAR(p.keySigma2, -1.978, 0.001);
    EXPECT_NEAR(p.keySigma1, 56.258, 0.001);
    EXPECT_NEAR(p.keyPassivePressure, 81.419, 0.001);
    EXPECT_NEAR(p.designMoment[CheckLocation::kKey], 366385, 1);
    EXPECT_NEAR(p.designShear[CheckLocation::kKey], 24426, 1);

    // Row 10 is computed and judged: D16,D19 at 200 mm, σc 0.263, σs 10.087, τc 0.074.
    const Form7& f = run.prog.form<Form7>();
    EXPECT_FALSE(f.refusedRow(CheckLocation::kKey));
    EXPECT_EQ(f.lbl_rj.caption(), "1562");
    EXPECT_EQ(f.lbl37.caption(), "0.263");
    EXPECT_EQ(f.lbl38.caption(), "10.087");
    EXPECT_EQ(f.lbl39.caption(), "0.074");
    EXPECT_EQ(f.lbl40.caption(), "O.K");

    const std::vector<std::string> report = snapshot::printedReport(run.prog, run.svc);
    // Page 4 credits the key with q3 = σ2 and L2 = Xn − L1 = −0.018 m.
    const std::vector<std::string> sliding = linesFrom(report, "せん断抵抗力 Hk=", 2);
    ASSERT_EQ(sliding.size(), 3u);
    EXPECT_EQ(sliding[1], std::string(31, ' ') + "={(244.586＋(-1.978))/2}×2.200×0.577");
    EXPECT_EQ(sliding[2], std::string(32, ' ') + "＋(-1.978/2)×(-0.018)×0.577");
    // Page 9 designs it for P of the same σ1 and σ2.
    const std::vector<std::string> key = keySection(report);
    ASSERT_GE(key.size(), 3u);
    EXPECT_EQ(key[0], std::string(18, ' ') + "P=81.419KN/m2");
    EXPECT_EQ(key[1], std::string(18, ' ') + "M=P･H0^2/2=(81.419×0.300^2/2)×10^5=366385Ncm/m");
    EXPECT_EQ(key[2], std::string(18, ' ') + "S=P･H0=(81.419×0.300)×10^3=24426N/m");
    for (const std::string& line : key) EXPECT_EQ(line.find("∴NG"), std::string::npos) << line;
}

// With the resultant outside the base there is no contact pressure to make P of: the key
// is still refused, with its reason on the row and on page 9.
TEST(KeyUnderNoContact, TheKeyIsStillRefusedWithItsReason) {
    const auto& walls = crowded::walls();
    const auto wall = std::find_if(walls.begin(), walls.end(), [](const crowded::Wall& w) {
        return std::string(w.name) == "seismic, cohesion 3.0, resultant outside a base of 1.6 m, with a key";
    });
    ASSERT_NE(wall, walls.end());
    ProgramWithMainWindow run;
    crowded::enterWall(run.prog, *wall);
    ASSERT_TRUE(run.prog.bearingOutsideBase);
    const Form7& f = run.prog.form<Form7>();
    EXPECT_TRUE(f.refusedRow(CheckLocation::kKey));
    EXPECT_EQ(f.lbl40.caption(), "NG");
    EXPECT_NE(f.lbl_ng.caption().find("Ｈ：この地盤反力の分布では断面力を計算できない"), std::string::npos)
        << f.lbl_ng.caption();
    const std::vector<std::string> key = keySection(snapshot::printedReport(run.prog, run.svc));
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(key.front(), std::string(18, ' ') + "この地盤反力の分布では断面力を計算できない  ∴NG");
    try {
        requireGroundReaction(run.prog, CheckLocation::kKey);
        ADD_FAILURE() << "not refused";
    } catch (const SectionRefusal& refusal) {
        EXPECT_EQ(std::string(refusal.what()), "突起 Ｈ 固定部の断面力は、この地盤反力の分布では計算できません。");
    }
}

}  // namespace
