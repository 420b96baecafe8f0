// The shear key's forces come from the passive pressure P = tan²(45° + φB/2)·(σ1 + σ2)/2,
// with σ2 the contact pressure under the key (x = B1 from the toe end) and σ1 the one at
// the far end of its wedge (x = B1 − L), both read off the line σ(x) = (|Xn| − a)·σmax/|Xn|,
// a the distance from the σmax edge. Beyond the end of the contact that line is negative,
// and with the resultant outside the base there is no contact pressure at all: the key is
// then refused. Stability results placed by hand on a base of B = 4 m with σmax = 100 kN/m2
// and a wedge L = 0.5 m; the ordinates in the comments are worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "section/check_locations.h"
#include "section/design_forces.h"
#include "section/section_refusal.h"
#include "support/program_fixture.h"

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

class KeyContact : public ProgramTest, public ::testing::WithParamInterface<KeyContactCase> {};
class KeyForces : public ProgramTest {};

TEST_P(KeyContact, TheKeyIsRefusedWhereItsPressuresAreNoContact) {
    const KeyContactCase& c = GetParam();
    prog.baseWidth = 4;
    prog.sigmaMax = c.outsideBase ? -100.0f : 100.0f;
    prog.eccentricity = c.eccentricity;
    prog.neutralAxisXn = c.Xn;
    prog.bearingOutsideBase = c.outsideBase;
    prog.keyHeight = 0.3f;
    prog.keyWedgeLength = 0.5f;
    prog.keyPosition = c.keyPosition;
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
    prog.baseWidth = 4;
    prog.sigmaMax = 100;
    prog.eccentricity = 0.75f;
    prog.neutralAxisXn = 3.75f;
    prog.keyHeight = 0.3f;
    prog.keyWedgeLength = 0.5f;
    prog.keyPosition = 3.875f;
    prog.keyPassivePressure = 10;
    EXPECT_THROW(keyForces(prog, CheckLocation::kKey), SectionRefusal);
    EXPECT_EQ(prog.designMoment[CheckLocation::kKey], 0.0f);
    EXPECT_EQ(prog.designShear[CheckLocation::kKey], 0.0f);
    // Within the contact: M = 10^5·P·H0²/2 = 10^5·10·0.09/2 = 45000, S = 10^3·10·0.3 = 3000.
    prog.keyPosition = 3.5f;
    keyForces(prog, CheckLocation::kKey);
    EXPECT_NEAR(prog.designMoment[CheckLocation::kKey], 45000, 0.01);
    EXPECT_NEAR(prog.designShear[CheckLocation::kKey], 3000, 0.001);
}

}  // namespace
