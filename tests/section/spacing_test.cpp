// Required bar spacing of every check location on one wall, with the expected values
// worked out by hand from the design rules (single precision at every stored value).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/main_window.h"
#include "common/numbers.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "support/choice_input.h"
#include "support/design_values.h"
#include "support/program_fixture.h"
#include "support/scripted_services.h"
#include "support/standing_results.h"

namespace {

// The values every location computes after its design forces.
struct Section {
    float effectiveCover, memberThickness, effectiveDepth, leverArm, ft, requiredSteelArea;
    float requiredPerimeter;  // 0: none (the slab centre)
    float barsForArea, barsForBond, barsPerMetre, computedSpacing;
    const char* label;
};

// A one-sided wall with heel, toe and key: base 3.95 m (toe 0.5, front wall 0.4, span 2.0,
// rear wall 0.45, heel 0.6), slab 0.4 m with 0.3 m ends, rear wall 0.3 m at the top with
// 0.1 m inner batter, back soil 3.0 m above the base, wall 0.2 m above the soil.
class SpacingTest : public ProgramTest {
protected:
    void SetUp() override {
        choice_input::setDesignChoices(
            prog, {.standard = Standard::Building, .loadCase = LoadCase::Normal, .groundShape = GroundShape::OneSided});
        choice_input::setDimensionChoices(
            prog, {.frontSoil = FrontSoilLoad::Counted, .surchargeDeduction = SurchargeDeduction::None});

        fixture::setDesignValues(prog);
        prog.concreteUnitWeight = 24.5f;
        prog.deltaSection = 20;
        prog.rebarAllowLong = 215;
        prog.rebarAllow = 215;
        prog.allowBond = 1.4f;

        prog.toeLength = 0.5f;
        prog.frontWallBottomWidth = 0.4f;
        prog.innerSpan = 2.0f;
        prog.rearWallBottomWidth = 0.45f;
        prog.heelLength = 0.6f;
        prog.baseWidth = 3.95f;
        prog.slabThickness = 0.4f;
        prog.toeEndThickness = 0.3f;
        prog.heelEndThickness = 0.3f;
        prog.toeTaper = num::store(0.4f - 0.3f);
        prog.heelTaper = num::store(0.4f - 0.3f);
        prog.rearWallTopWidth = 0.3f;
        prog.rearWallInnerBatter = 0.1f;
        prog.rearWallOuterBatter = num::store(double(0.45f) - 0.3f - 0.1f);
        prog.heelPlusRearOuterBatter = num::store(double(0.6f) + prog.rearWallOuterBatter);
        prog.backSoilHeight = 3.0f;
        prog.rearWallUpperHeight = 0.2f;
        prog.backSoilAboveSlab = num::store(double(3.0f) - 0.4f);
        prog.frontSoilHeight = 1.4f;
        prog.frontSoilAboveSlab = num::store(double(1.4f) - 0.4f);
        prog.centralFillDepth = 1.0f;
        prog.surchargeBack = prog.surchargeCentre = prog.surchargeFront = 10;
        prog.keyHeight = 0.5f;
        prog.keyWidth = 0.5f;
        prog.keyPassivePressure = 100;
        reaction(0.3f);

        f().show();
        f().txt_ka.setText("0.283");
        for (ToolbarButton command : kReportCommandButtons) button(*prog.mainToolbar(), command).enabled = true;
        svc.clear();
    }

    Form7& f() { return prog.form<Form7>(); }
    void reaction(float e) {
        prog.eccentricity = e;
        prog.sigmaMax = 80;
    }
    // "地震時" withdraws the section KA and the stability result; the test's stand for the
    // ones given again. Then the method, unless None.
    void seismic(SeismicMethod method) {
        const std::string ka = f().txt_ka.text();
        const float sigmaMax = prog.sigmaMax;
        choice_input::setDesignChoices(prog, {.loadCase = LoadCase::Seismic});
        f().txt_ka.setText(ka);
        prog.sigmaMax = sigmaMax;
        choice_input::setDesignChoices(prog, {.seismicMethod = method});
    }
    bool enabled(ToolbarButton which) { return button(*prog.mainToolbar(), which).enabled; }

    void expectSection(int loc, const Section& s) {
        SCOPED_TRACE(loc);
        EXPECT_EQ(prog.rebarCover[loc], 60.0f);
        EXPECT_FLOAT_EQ(prog.effectiveCover[loc], s.effectiveCover);
        EXPECT_FLOAT_EQ(prog.memberThickness[loc], s.memberThickness);
        EXPECT_FLOAT_EQ(prog.effectiveDepth[loc], s.effectiveDepth);
        EXPECT_FLOAT_EQ(prog.leverArm[loc], s.leverArm);
        EXPECT_EQ(prog.rebarAllow, s.ft);
        EXPECT_FLOAT_EQ(prog.requiredSteelArea[loc], s.requiredSteelArea);
        EXPECT_FLOAT_EQ(prog.barsForArea[loc], s.barsForArea);
        if (s.requiredPerimeter != 0) {
            EXPECT_FLOAT_EQ(prog.requiredPerimeter[loc], s.requiredPerimeter);
            EXPECT_FLOAT_EQ(prog.barsForBond[loc], s.barsForBond);
        }
        EXPECT_FLOAT_EQ(prog.barsPerMetre[loc], s.barsPerMetre);
        EXPECT_FLOAT_EQ(prog.computedSpacing[loc], s.computedSpacing);
        EXPECT_EQ(f().row(loc).computed.caption(), s.label);
    }
};

// ---- KA check ----

TEST_F(SpacingTest, EmptyKaAsksForItUndoesTheChoiceAndChangesNothing) {
    f().txt_ka.setText("");
    prog.designMoment[2] = 7;
    prog.barArea[2] = 3;
    f().lbl_rb.setCaption("250");
    f().lbl5.setCaption("1.000");
    f().cbo2.userPick(4);
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, "主働土圧係数を入力してください。");
    EXPECT_EQ(svc.messages[0].title, "エラーメッセージ");
    EXPECT_EQ(svc.messages[0].buttons, plat::MsgButtons::OK);
    EXPECT_EQ(svc.messages[0].icon, plat::MsgIcon::None);
    EXPECT_EQ(f().activeControl(), &f().txt_ka);
    EXPECT_EQ(f().cbo2.text(), "");
    EXPECT_EQ(f().cbo2.listIndex(), -1);
    EXPECT_EQ(prog.designMoment[2], 7);
    EXPECT_EQ(prog.barArea[2], 3);
    EXPECT_EQ(f().lbl_rb.caption(), "250");
    EXPECT_EQ(f().lbl5.caption(), "1.000");
    EXPECT_TRUE(enabled(ToolbarButton::Save) && enabled(ToolbarButton::Preview));
}

TEST_F(SpacingTest, KaPresentRaisesNoQuestion) {
    EXPECT_TRUE(f().Tyuui());
    f().txt_ka.setText("x");  // not a number, but present
    EXPECT_TRUE(f().Tyuui());
    EXPECT_TRUE(svc.messages.empty());
}

// ---- upright wall ----

TEST_F(SpacingTest, WallMidHeightNormalCaseIsBondGoverned) {
    // The normal case adds no inertia: a height left in its box is not read.
    f().txt_1.setText("1.5");
    f().cbo1.userPick(4);  // "  D16"
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_EQ(prog.activeCoefficientSection, 0.283f);
    EXPECT_EQ(prog.sectionSurchargeInertiaHeight, 0.0f);
    EXPECT_FLOAT_EQ(prog.rearFaceTheta, 1.0230305f);
    EXPECT_FLOAT_EQ(prog.sectionPAX[1], 3.4235456f);
    EXPECT_FLOAT_EQ(prog.sectionDeltaPAX[1], 3.1699498f);
    EXPECT_FLOAT_EQ(prog.designMoment[1], 327138.78f);
    EXPECT_FLOAT_EQ(prog.designShear[1], 6593.4956f);
    EXPECT_EQ(prog.barName[1], "D16");
    EXPECT_EQ(prog.barArea[1], 1.986f);
    EXPECT_EQ(prog.barPerimeter[1], 5.0f);
    expectSection(1, {68, 37.5f, 30.7f, 26.862501f, 215, 0.56643116f, 1.7532395f, 0.28521207f, 0.3506479f,
                      0.3506479f, 2851.8638f, "2851"});
}

TEST_F(SpacingTest, WallFixedEndNormalCaseIsAreaGoverned) {
    f().cbo2.userPick(4);
    EXPECT_FLOAT_EQ(prog.sectionPAX[2], 16.071646f);
    EXPECT_FLOAT_EQ(prog.sectionDeltaPAX[2], 6.8682246f);
    EXPECT_FLOAT_EQ(prog.designMoment[2], 2285745.0f);
    EXPECT_FLOAT_EQ(prog.designShear[2], 22939.871f);
    expectSection(2, {68, 45, 38.2f, 33.425f, 215, 3.1806648f, 4.902206f, 1.6015432f, 0.9804412f, 1.6015432f,
                      624.39777f, "624"});
}

TEST_F(SpacingTest, KaIsTakenAsTheBoxShowsIt) {
    prog.activeCoefficientSection = 0.28312f;
    f().txt_ka.setText("0.283");
    f().cbo2.userPick(4);
    EXPECT_EQ(prog.activeCoefficientSection, 0.283f);
    f().txt_ka.setText("0.3 (typed)");
    f().RequiredSpacing(2);
    EXPECT_EQ(prog.activeCoefficientSection, 0.3f);
}

TEST_F(SpacingTest, SurchargeDeductionOfFiveKilonewtons) {
    prog.form<Form4>().chk1.setValue(1);  // its own invalidation empties the KA box
    f().txt_ka.setText("0.283");
    reaction(0.3f);
    prog.surchargeBack = 4;
    f().cbo2.userPick(4);
    EXPECT_EQ(prog.sectionDeltaPAX[2], 0.0f);
    EXPECT_FLOAT_EQ(prog.designMoment[2], 1392875.9f);
    EXPECT_FLOAT_EQ(prog.designShear[2], 16071.6455f);
    prog.surchargeBack = 10;
    f().RequiredSpacing(2);
    EXPECT_FLOAT_EQ(prog.sectionDeltaPAX[2], 3.4341123f);
    EXPECT_FLOAT_EQ(prog.designMoment[2], 1839310.5f);
}

struct SeismicCase {
    int loc;
    int inertia;  // Form7.chk_1
    float moment, shear;
};

class SpacingWallSeismicTest : public SpacingTest, public ::testing::WithParamInterface<SeismicCase> {};

TEST_P(SpacingWallSeismicTest, InertiaOfWallSoilAndSurcharge) {
    const SeismicCase c = GetParam();
    seismic(SeismicMethod::K2);
    prog.partArea[7] = 1.6f;
    prog.partY[7] = 1.7f;
    f().chk_1.setValue(c.inertia);
    f().txt_1.setText("1.5");
    if (c.loc == 1)
        f().cbo1.userPick(6);
    else
        f().cbo2.userPick(6);
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_FLOAT_EQ(prog.designMoment[c.loc], c.moment);
    EXPECT_FLOAT_EQ(prog.designShear[c.loc], c.shear);
    if (c.loc == 1) {
        EXPECT_FLOAT_EQ(prog.wallWeightAbove[1], 11.57625f);
        EXPECT_FLOAT_EQ(prog.wallWeightArm[1], 0.67407405f);
        EXPECT_FLOAT_EQ(prog.upperBackSoilArea, 0.7628571f);
        EXPECT_FLOAT_EQ(prog.upperBackSoilCentroid, 0.6039215f);
        EXPECT_FLOAT_EQ(prog.backSoilArm[1], 0.6039215f);
        EXPECT_FLOAT_EQ(prog.subArea[1], 0.42f);
        EXPECT_FLOAT_EQ(prog.subArea[3], 0.01749999f);
        EXPECT_FLOAT_EQ(prog.subAreaY[1], 0.7f);
        EXPECT_FLOAT_EQ(prog.subAreaY[2], 0.46666664f);
    } else {
        EXPECT_FLOAT_EQ(prog.wallWeightAbove[2], 25.725f);
        EXPECT_FLOAT_EQ(prog.wallWeightArm[2], 1.3066666f);
        EXPECT_FLOAT_EQ(prog.backSoilArm[2], 1.3f);
        EXPECT_FLOAT_EQ(prog.subArea[1], 0.84f);
        EXPECT_FLOAT_EQ(prog.subArea[2], 0.14f);
        EXPECT_FLOAT_EQ(prog.subAreaY[3], 0.93333328f);
    }
    // What page 6 prints of the location. Hw = 0.2 + 2.6 = 2.8; H = 2.8/2 − 0.2 = 1.2 at
    // mid-height, 2.6 at the slab; θ = atan(0.05/2.8) = 1.0230°, cos(1.0230° + 20°) =
    // 0.933436. With the inertia ticked, hq 1.5: at mid-height W2 = 18 × (2·0.65 −
    // 0.05·0.2/2.8 − 0.05/2)·1.2/2 = 13.731429 and y3 = 1.2·1.5/(2.6 + 0.4) = 0.6; at the
    // slab W2 = 18 × 1.6 = 28.8 and y3 = 1.5 − 0.4 = 1.1. Unticked, neither counts.
    EXPECT_FLOAT_EQ(prog.soilDepth[c.loc], c.loc == 1 ? 1.2f : 2.6f);
    EXPECT_NEAR(prog.pressureCosine[c.loc], 0.933436, 1e-6);
    EXPECT_NEAR(prog.backSoilWeight[c.loc], !c.inertia ? 0.0 : c.loc == 1 ? 13.7314286 : 28.8, 2e-6);
    EXPECT_NEAR(prog.surchargeArm[c.loc], !c.inertia ? 0.0 : c.loc == 1 ? 0.6 : 1.1, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Loads, SpacingWallSeismicTest,
                         ::testing::Values(SeismicCase{1, 1, 769057.88f, 13655.031f},
                                           SeismicCase{1, 0, 483203.78f, 8908.7451f},
                                           SeismicCase{2, 1, 3926825.0f, 35844.871f},
                                           SeismicCase{2, 0, 2958025.0f, 28084.871f}));

TEST_F(SpacingTest, SeismicK1IsTheNormalCaseWhateverTheInertiaTick) {
    seismic(SeismicMethod::K1);
    f().chk_1.setValue(1);
    f().txt_1.setText("1.5");
    f().cbo2.userPick(4);
    EXPECT_FLOAT_EQ(prog.designMoment[2], 2285745.0f);
    EXPECT_FLOAT_EQ(prog.designShear[2], 22939.871f);
    // Seismic: the large-bar rule stays out, ft is the allowable as set.
    prog.rebarAllow = 300;
    f().cbo2.userPick(20);
    EXPECT_EQ(prog.rebarAllow, 300.0f);
}

TEST_F(SpacingTest, SeismicWithoutMethodKeepsTheForces) {
    seismic(SeismicMethod::None);
    prog.designMoment[2] = 1e6f;
    prog.designShear[2] = 2e4f;
    f().cbo2.userPick(4);
    EXPECT_EQ(prog.designMoment[2], 1e6f);
    EXPECT_EQ(prog.designShear[2], 2e4f);
    EXPECT_FLOAT_EQ(prog.wallWeightAbove[2], 25.725f);  // stored for the report all the same
}

// ---- large bars at the 5.745 threshold ----

TEST_F(SpacingTest, LargeBarsTakeTheirOwnAllowable) {
    struct Case {
        int bar;
        float ft, steelArea, spacing;
        const char* label;
    };
    for (const Case& c : {Case{10, 215, 3.21858f, 1574.2968f, "1574"}, Case{11, 195, 3.5675919f, 1610.33f, "1610"},
                          Case{12, 195, 3.5675919f, 1800.6543f, "1800"}, Case{2, 215, 3.1682243f, 399.90854f, "399"}}) {
        SCOPED_TRACE(c.bar);
        f().cbo2.userPick(c.bar);
        EXPECT_EQ(prog.rebarAllow, c.ft);
        EXPECT_FLOAT_EQ(prog.requiredSteelArea[2], c.steelArea);
        EXPECT_FLOAT_EQ(prog.computedSpacing[2], c.spacing);
        EXPECT_EQ(f().lbl_rb.caption(), c.label);
    }
    EXPECT_FLOAT_EQ(prog.effectiveCover[2], 66.5f);
    f().cbo2.userPick(20);
    EXPECT_FLOAT_EQ(prog.effectiveCover[2], 80.5f);
}

// ---- base slab ----

struct SlabCase {
    float e;
    float moment5, moment6, shear6, moment7, shear7;
    float spacing5, spacing6, spacing7;
};

class SpacingSlabTest : public SpacingTest, public ::testing::WithParamInterface<SlabCase> {};

TEST_P(SpacingSlabTest, CentreAndBothFixedEnds) {
    const SlabCase c = GetParam();
    reaction(c.e);
    f().cbo5.userPick(2);
    f().cbo6.userPick(2);
    f().cbo7.userPick(2);
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_FLOAT_EQ(prog.fixedEndC1, 12.6f);
    EXPECT_FLOAT_EQ(prog.designMoment[5], c.moment5);
    EXPECT_FLOAT_EQ(prog.designMoment[6], c.moment6);
    EXPECT_FLOAT_EQ(prog.designShear[6], c.shear6);
    EXPECT_FLOAT_EQ(prog.designMoment[7], c.moment7);
    EXPECT_FLOAT_EQ(prog.designShear[7], c.shear7);
    EXPECT_FLOAT_EQ(prog.computedSpacing[5], c.spacing5);
    EXPECT_FLOAT_EQ(prog.computedSpacing[6], c.spacing6);
    EXPECT_FLOAT_EQ(prog.computedSpacing[7], c.spacing7);
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, SpacingSlabTest,
    ::testing::Values(SlabCase{0, 703333.38f, 1406666.6f, 42200, 1406666.6f, 42200, 1130.2063f, 387.23932f, 387.23932f},
                      SlabCase{0.3f, 318530.56f, 688119.81f, 22334.289f, 519049.75f, 13880.795f, 2495.5588f,
                               731.67755f, 1177.2739f},
                      SlabCase{-0.3f, 286829.94f, 455648.53f, 11978.756f, 624718.38f, 20432.25f, 2771.3696f,
                               1364.2067f, 799.78949f}));

TEST_F(SpacingTest, SlabCentreIsAreaGovernedAndEachEndWritesOnlyItsFixedEndMoment) {
    prog.fixedEndC22 = -1;
    f().cbo6.userPick(2);  // falling reaction: the front end is under the higher ordinate
    EXPECT_FLOAT_EQ(prog.fixedEndC21, 19.481197f);
    EXPECT_EQ(prog.fixedEndC22, -1);
    EXPECT_FLOAT_EQ(prog.reactionMoment[6], 19.481197f);
    EXPECT_FLOAT_EQ(prog.reactionShear[6], 60.134289f);
    f().cbo5.userPick(2);
    EXPECT_FLOAT_EQ(prog.fixedEndC22, 17.790497f);
    EXPECT_FLOAT_EQ(prog.loadMoment[5], 6.3f);
    EXPECT_FLOAT_EQ(prog.reactionMoment[5], 9.4853058f);
    expectSection(5, {66.5f, 40, 33.35f, 29.181248f, 215, 0.50770187f, 0, 0.40071183f, 0, 0.40071183f, 2495.5588f,
                      "2495"});
}

// ---- heel, toe, key ----

// The heel and the toe under the reaction of the stability result: the load, the
// reaction and the design forces at the root, and the spacing they require.
struct CantileverCase {
    const char* name = "";
    int loc = 0;
    float e = 0;
    std::optional<float> staleXn = {};  // a contact length left from before: not looked at
    std::optional<float> xn = {};       // the contact length found
    std::optional<float> loadMoment = {}, loadShear = {};  // given together
    float reactionMoment = 0, reactionShear = 0, designMoment = 0;
    std::optional<float> designShear = {};
    float computedSpacing = 0;
    std::optional<Section> section = {};
    float contactLength = 0;  // the heel's contact beyond its root, as page 8 prints it
};

class SpacingCantileverTest : public SpacingTest, public ::testing::WithParamInterface<CantileverCase> {};

TEST_P(SpacingCantileverTest, RootForcesAndSpacing) {
    const CantileverCase& c = GetParam();
    reaction(c.e);
    if (c.staleXn) prog.neutralAxisXn = *c.staleXn;
    f().row(c.loc).bars.userPick(2);
    if (c.xn) {
        EXPECT_FLOAT_EQ(prog.neutralAxisXn, *c.xn);
    }
    if (c.loadMoment) {
        EXPECT_FLOAT_EQ(prog.loadMoment[c.loc], *c.loadMoment);
        EXPECT_FLOAT_EQ(prog.loadShear[c.loc], *c.loadShear);
    }
    EXPECT_FLOAT_EQ(prog.reactionMoment[c.loc], c.reactionMoment);
    EXPECT_FLOAT_EQ(prog.reactionShear[c.loc], c.reactionShear);
    EXPECT_FLOAT_EQ(prog.designMoment[c.loc], c.designMoment);
    if (c.designShear) {
        EXPECT_FLOAT_EQ(prog.designShear[c.loc], *c.designShear);
    }
    EXPECT_FLOAT_EQ(prog.computedSpacing[c.loc], c.computedSpacing);
    if (c.section) expectSection(c.loc, *c.section);
    EXPECT_NEAR(prog.contactLength[c.loc], c.contactLength, 1e-6);
}

const CantileverCase kCantileverCases[] = {
    {.name = "HeelWithTheWholeBaseInContact",
     .loc = 8,
     .e = 0.3f,
     .loadMoment = 11.910001f,
     .loadShear = 39.765f,
     .reactionMoment = 5.8408365f,
     .reactionShear = 20.23027f,
     .designMoment = 606916.44f,
     .designShear = 19534.729f,
     .computedSpacing = 836.53571f,
     .section = Section{66.5f, 40, 33.35f, 29.181248f, 215, 0.96735656f, 4.7816248f, 0.76350164f, 1.1954062f,
                        1.1954062f, 836.53571f, "836"}},
    {.name = "HeelWithContactEndingOnTheHeel",
     .loc = 8,
     .e = 0.8f,
     .xn = 3.525f,
     .reactionMoment = 0.020271903f,
     .reactionShear = 0.34751812f,
     .designMoment = 1188972.9f,
     .designShear = 39417.48f,
     .computedSpacing = 414.57489f,
     .contactLength = 0.175f},  // 3.525 − 0.5 − 0.4 − 2.0 − 0.45
    {.name = "HeelUnderUniformPressure",
     .loc = 8,
     .e = 0,
     .staleXn = 1,  // no contact length: not looked at
     .reactionMoment = 14.4f,
     .reactionShear = 48,
     .designMoment = 249000.08f,
     .computedSpacing = 1984.3954f},
    {.name = "ToeAlwaysTakesTheTrapezoidalReaction",
     .loc = 9,
     .e = 0.3f,
     .loadMoment = 4.6708336f,
     .loadShear = 18.7375f,
     .reactionMoment = 9.7358284f,
     .reactionShear = 38.41497f,
     .designMoment = 506499.47f,
     .designShear = 19677.471f,
     .computedSpacing = 830.4674f},
};

INSTANTIATE_TEST_SUITE_P(Reactions, SpacingCantileverTest, ::testing::ValuesIn(kCantileverCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The model gives no pressure at the heel root when the contact ends under the span:
// the heel is not designed with a V5 of an earlier wall, and its row is judged NG
// without a message.
TEST_F(SpacingTest, HeelContactEndingBeforeItsRootIsRefused) {
    reaction(1.2f);  // triangle, Xn = 2.325 m: the contact ends under the span
    prog.reactionV5 = 50;
    prog.designMoment[8] = 7;
    f().txt8.setText("200");
    f().cbo8.userPick(2);
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_TRUE(f().refusedRow(8));
    EXPECT_EQ(f().cbo8.text(), "");
    EXPECT_EQ(f().cbo8.listIndex(), -1);
    EXPECT_FALSE(f().cbo8.enabled());
    EXPECT_EQ(f().txt8.text(), "");
    EXPECT_EQ(f().lbl_rh.caption(), "");
    EXPECT_EQ(f().lbl32.caption(), "NG");
    EXPECT_EQ(prog.designMoment[8], 0.0f);  // nothing of an earlier wall stays
}

TEST_F(SpacingTest, KeyUnderPassivePressure) {
    f().cbo10.userPick(4);
    EXPECT_EQ(prog.designMoment[10], 1.25e6f);
    EXPECT_EQ(prog.designShear[10], 5e4f);
    expectSection(10, {68, 50, 43.2f, 37.8f, 215, 1.538083f, 9.448224f, 0.77446276f, 1.8896449f, 1.8896449f,
                       529.19995f, "529"});
}

// ---- what a bar choice leaves and clears ----

TEST_F(SpacingTest, ChoiceClearsItsRowOnlyAndTurnsSaveAndPreviewOff) {
    fixture::standSectionCheck(prog);
    for (plat::Label* l : {&f().lbl5, &f().lbl6, &f().lbl7, &f().lbl8, &f().lbl1, &f().lbl21}) l->setCaption("O.K");
    f().txt2.setText("200");
    f().cbo2.userPick(4);
    for (plat::Label* l : {&f().lbl5, &f().lbl6, &f().lbl7, &f().lbl8}) EXPECT_EQ(l->caption(), "");
    EXPECT_EQ(f().lbl1.caption(), "O.K");
    EXPECT_EQ(f().lbl21.caption(), "O.K");
    EXPECT_EQ(f().txt2.text(), "200");
    // The check was made with the other bar.
    EXPECT_EQ(prog.sectionCheckDoneValue(), 0);
    EXPECT_FALSE(enabled(ToolbarButton::Save));
    EXPECT_FALSE(enabled(ToolbarButton::Preview));
    EXPECT_TRUE(enabled(ToolbarButton::Print));
}

TEST_F(SpacingTest, WithoutAChosenItemTheCoverMovesButTheBarStays) {
    f().cbo2.userPick(4);
    f().cbo2.setText("");
    f().lbl_r2.setCaption("70");
    f().RequiredSpacing(2);
    EXPECT_EQ(prog.rebarCover[2], 70.0f);
    EXPECT_EQ(prog.effectiveCover[2], 68.0f);
    EXPECT_EQ(prog.barName[2], "D16");
}

// What page 6 to 9 print beside M and S goes with the row: a new design spacing takes
// the provided steel with it, an emptied row or a dropped section result all of it, so
// that nothing of an earlier design is left to print.
TEST_F(SpacingTest, PrintedQuantitiesGoWithTheirRow) {
    seismic(SeismicMethod::K2);
    prog.partArea[7] = 1.6f;
    f().chk_1.setValue(1);
    f().txt_1.setText("1.5");
    auto designed = [&](int loc) {
        f().row(loc).bars.userPick(6);
        f().row(loc).design.setText("150");
        f().Ouryoku(loc);
        EXPECT_GT(prog.soilDepth[loc], 0) << loc;
        EXPECT_GT(prog.backSoilWeight[loc], 0) << loc;
        EXPECT_GT(prog.surchargeArm[loc], 0) << loc;
        EXPECT_GT(prog.providedSteelArea[loc], 0) << loc;
    };
    auto cleared = [&](int loc) {
        EXPECT_EQ(prog.soilDepth[loc], 0.0f) << loc;
        for (const PerLocation<double>* field :
             {&prog.pressureCosine, &prog.backSoilWeight, &prog.surchargeArm, &prog.contactLength, &prog.providedSteelArea})
            EXPECT_EQ((*field)[loc], 0.0) << loc;
    };

    designed(1);
    designed(2);
    f().row(2).design.userEdit("140", 3, 0);
    EXPECT_EQ(prog.providedSteelArea[2], 0.0f);
    EXPECT_GT(prog.backSoilWeight[2], 0);
    // The inertia height enters the upright wall's forces: both rows are emptied.
    f().txt_1.userEdit("1.6", 3, 0);
    cleared(1);
    cleared(2);

    designed(1);
    f().Hihyouji_3();
    cleared(1);
}

// ---- calculation faults ----

// Nothing loads the section at mid-height: no spacing is required by strength. The bar
// stays, the label shows "――" and the spacing of an earlier bar does not stay beside it.
TEST_F(SpacingTest, NoForceAtMidHeightRequiresNoSpacing) {
    prog.rearWallUpperHeight = prog.backSoilAboveSlab;  // H = 0 at mid-height
    f().lbl_ra.setCaption("300");
    f().lbl1.setCaption("O.K");
    f().cbo1.userPick(4);
    EXPECT_EQ(prog.designMoment[1], 0.0f);
    EXPECT_EQ(prog.designShear[1], 0.0f);
    EXPECT_EQ(prog.soilDepth[1], 0.0f);
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_EQ(f().cbo1.text(), "  D16");
    EXPECT_EQ(f().lbl_ra.caption(), "――");
    EXPECT_EQ(f().lbl1.caption(), "");
    EXPECT_EQ(prog.barsPerMetre[1], 0.0f);
    EXPECT_EQ(prog.computedSpacing[1], 0.0f);
    EXPECT_FALSE(enabled(ToolbarButton::Save) || enabled(ToolbarButton::Preview));
    // Called directly (the project reader), it goes through as well.
    EXPECT_NO_THROW(f().RequiredSpacing(1));
}

}  // namespace
