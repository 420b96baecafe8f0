// The stress check of the section screen: the three entry passes of "応力度計算", the
// stresses of every location against values worked out beforehand (single precision at
// every store), the judgement's colours, texts and beeps, the allowable of large bars,
// and what the command leaves in the flag and the toolbar.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "common/numbers.h"
#include "conditions/conditions_screen.h"
#include "conditions/design_choices.h"
#include "section/section_screen.h"
#include "support/choice_input.h"
#include "support/program_fixture.h"
#include "support/scripted_services.h"

namespace {

constexpr const char* kSelectBar = "鉄筋の種類を選択してください。";
constexpr const char* kEnterSpacing = "設計上の鉄筋の間隔を入力してください。";
constexpr const char* kSpacingTooLarge = "設計の鉄筋の間隔を計算値よりも小さくしてください。";
constexpr const char* kCannotCompute = "入力された値では計算できません。";

// The inputs of one location as its required-spacing procedure leaves them.
struct Seed {
    float barArea;         // cm2
    float effectiveDepth;  // cm
    float designMoment;    // N·cm per metre
    float designShear;     // N per metre
};

// What the check of one location must show and store.
struct Expected {
    float p, k, j;
    const char* sigmaC;
    const char* sigmaS;
    const char* tau;
    float storedC, storedS, storedTau;
};

class StressCheck : public ProgramTest {
public:
    void SetUp() override {
        choose(Standard::Building, LoadCase::Normal);
        prog.allowConcrete = 8;
        prog.allowShear = 0.73f;
        prog.rebarAllowLong = 215;
        prog.rebarAllow = 215;
        s().show();
        for (ToolbarButton command : kReportCommandButtons) button(toolbar(), command).enabled = false;
        svc.clear();
    }

    Form7& s() { return prog.form<Form7>(); }
    plat::Toolbar& toolbar() { return *prog.mainToolbar(); }

    void choose(Standard standard, LoadCase load) {
        choice_input::setDesignChoices(prog, {.standard = standard, .loadCase = load});
    }

    Form7::Row row(int r) { return s().row(r); }
    static constexpr const auto& kLocations = kCheckLocationNumbers;

    void seed(int r, const Seed& v) {
        prog.barArea[r] = v.barArea;
        prog.effectiveDepth[r] = v.effectiveDepth;
        prog.designMoment[r] = v.designMoment;
        prog.designShear[r] = v.designShear;
    }

    // A row ready for the command: a bar chosen, its computed spacing shown, a design spacing typed.
    void ready(int r, const char* design, float computed = 250.7f) {
        Form7::Row w = row(r);
        w.bars.setText("  D16");
        prog.computedSpacing[r] = computed;
        w.computed.setCaption(num::format(std::floor(computed), "0"));
        w.design.setText(design);
        seed(r, {1.986f, 30.2f, 1.5e6f, 50000});
    }

    // Every row ready; the heel, the toe and the key exist.
    void readyAll() {
        prog.heelLength = 1;
        prog.toeLength = 0.8f;
        prog.keyHeight = 0.5f;
        for (int r : kLocations) ready(r, "200");
    }

    // Hides a row the way the hand-over does for an absent member.
    void hideRow(int r) {
        Form7::Row w = row(r);
        w.bars.setVisible(false);
        w.computed.setVisible(false);
        w.design.setVisible(false);
    }

    // A hidden row with no bar, no spacing and no computed spacing.
    void hideEmptyRow(int r) {
        hideRow(r);
        Form7::Row w = row(r);
        w.bars.setText("");
        w.design.setText("");
        w.computed.setCaption("");
    }

    void markCells(const char* text) {
        for (int r : kLocations)
            for (plat::Label* cell : row(r).results) cell->setCaption(text);
    }

    void expectShown(int r, const char* c, const char* sv, const char* t, const char* verdict) {
        Form7::Row w = row(r);
        EXPECT_EQ(w.results[0]->caption(), c) << "row " << r;
        EXPECT_EQ(w.results[1]->caption(), sv) << "row " << r;
        EXPECT_EQ(w.results[2]->caption(), t) << "row " << r;
        EXPECT_EQ(w.results[3]->caption(), verdict) << "row " << r;
    }
};

// ---- The entry passes ----

struct PassCase {
    const char* name;
    std::function<void(StressCheck&, Form7&, Program&)> arrange;
    const char* message;  // nullptr: the command runs through
    const char* focus;    // the control that gets the focus; nullptr: not looked at
};

class EntryPasses : public StressCheck, public ::testing::WithParamInterface<PassCase> {};

TEST_P(EntryPasses, RefuseAtTheFirstFailureAndChangeNothingElse) {
    const PassCase& c = GetParam();
    readyAll();
    c.arrange(*this, s(), prog);
    markCells("old");
    prog.rebarAllow = 300;
    prog.sectionCheckDone = 0;
    prog.projectPath = "/tmp/u.dat";
    s().cmd1.setFocus();
    svc.clear();

    s().cmd1.press();

    if (c.message) {
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, c.message);
        EXPECT_EQ(svc.messages[0], plat::MessageRequest::fromStyle(c.message, plat::msg::kOk, "エラーメッセージ"));
        EXPECT_EQ(svc.messages[0].buttons, plat::MsgButtons::OK);
        EXPECT_EQ(svc.messages[0].icon, plat::MsgIcon::None);
        EXPECT_EQ(prog.sectionCheckDoneValue(), 0);
        EXPECT_EQ(s().lbl1.caption(), "old");
        EXPECT_EQ(s().lbl40.caption(), "old");
        EXPECT_FALSE(button(toolbar(), ToolbarButton::Save).enabled);
        EXPECT_FALSE(button(toolbar(), ToolbarButton::Preview).enabled);
        EXPECT_EQ(prog.rebarAllow, 300);
        EXPECT_EQ(svc.beeps, 0);
    } else {
        EXPECT_TRUE(svc.messages.empty()) << svc.messages[0].text;
        EXPECT_EQ(prog.sectionCheckDoneValue(), 1);
        EXPECT_EQ(s().lbl4.caption(), "O.K");
        EXPECT_TRUE(button(toolbar(), ToolbarButton::Save).enabled);
        EXPECT_TRUE(button(toolbar(), ToolbarButton::Preview).enabled);
    }
    if (c.focus) {
        plat::Control* focused = s().activeControl();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->name(), c.focus);
        if (auto* box = dynamic_cast<plat::TextBox*>(focused); box && c.message) {
            // The refused text is selected, so the correction replaces it.
            EXPECT_EQ(box->selStart(), 0);
            EXPECT_EQ(box->selText(), box->text());
        }
    }
}

const PassCase kPassCases[] = {
    {"AllComplete", [](StressCheck&, Form7&, Program&) {}, nullptr, "cmd1"},
    {"EmptyBarWithEverySpacingFilled", [](StressCheck&, Form7& f, Program&) { f.cbo5.setText(""); }, kSelectBar,
     "cbo5"},
    {"FirstEmptyBarInRowOrder",
     [](StressCheck&, Form7& f, Program&) {
         f.cbo7.setText("");
         f.cbo2.setText("");
     },
     kSelectBar, "cbo2"},
    {"BarBeforeSpacing",
     [](StressCheck&, Form7& f, Program&) {
         f.txt1.setText("");
         f.cbo10.setText("");
     },
     kSelectBar, "cbo10"},
    {"HiddenRowWithoutBarOrSpacingIsPassedOver",
     [](StressCheck& t, Form7&, Program& p) {
         p.heelLength = 0;
         t.hideEmptyRow(8);
     },
     nullptr, "cmd1"},
    {"EmptySpacing", [](StressCheck&, Form7& f, Program&) { f.txt6.setText(""); }, kEnterSpacing, "txt6"},
    {"SpacingThatIsNoNumber", [](StressCheck&, Form7& f, Program&) { f.txt2.setText("abc"); },
     "たて壁 Ｂ 固定部の設計上の鉄筋の間隔は数値で入力してください。", "txt2"},
    {"ZeroSpacing", [](StressCheck&, Form7& f, Program&) { f.txt9.setText("0"); },
     "つま先版 Ｇ 固定部の設計上の鉄筋の間隔は10以上1000mm以下で入力してください。", "txt9"},
    {"NegativeSpacing", [](StressCheck&, Form7& f, Program&) { f.txt5.setText("-100"); },
     "底版 Ｃ 中央部の設計上の鉄筋の間隔は10以上1000mm以下で入力してください。", "txt5"},
    // Box by box in the order of the rows: a spacing that is no number before a later empty one.
    {"NoNumberBeforeALaterEmptySpacing",
     [](StressCheck&, Form7& f, Program&) {
         f.txt2.setText("2,8");
         f.txt10.setText("");
     },
     "たて壁 Ｂ 固定部の設計上の鉄筋の間隔は数値で入力してください。", "txt2"},
    {"SpacingAboveComputedByAFraction",
     [](StressCheck& t, Form7&, Program&) { t.ready(7, "216", 215.7f); },
     kSpacingTooLarge, "txt7"},
    {"FirstTooLargeSpacingInRowOrder",
     [](StressCheck& t, Form7&, Program&) {
         t.ready(10, "300", 215.7f);
         t.ready(2, "216", 215.7f);
     },
     kSpacingTooLarge, "txt2"},
    {"SpacingBelowComputedButAboveItsWholePart", [](StressCheck& t, Form7&, Program&) { t.ready(7, "215.5", 215.7f); },
     nullptr, "cmd1"},
    {"SpacingEqualToComputed", [](StressCheck& t, Form7&, Program&) { t.ready(6, "215.7", 215.7f); }, nullptr,
     "cmd1"},
    {"NoThirtyCentimetreLimit", [](StressCheck& t, Form7&, Program&) { t.ready(1, "350", 350); }, nullptr, "cmd1"},
    // A row that holds its bar and shows no spacing waits for one (an opened project): without
    // a stability result to compute it from, the step that gives one is named.
    {"RowWithoutComputedSpacingWaitsForAStabilityResult",
     [](StressCheck& t, Form7& f, Program& p) {
         t.ready(5, "200", 100);
         f.lbl_re.setCaption("");
         (void)p;
     },
     "安定性の検討をしてください。", nullptr},
    // The heel gone, its hidden row takes no part: its spacing is neither read nor compared.
    {"HiddenRowOfAMemberGoneIsNotCompared",
     [](StressCheck& t, Form7&, Program& p) {
         t.ready(8, "200", 150);
         t.hideRow(8);
         p.heelLength = 0;
     },
     nullptr, "cmd1"},
};

INSTANTIATE_TEST_SUITE_P(StressCheck, EntryPasses, ::testing::ValuesIn(kPassCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The spacings are taken only once every box keeps its rules: a refused command leaves the
// spacings of the last check.
TEST_F(StressCheck, RefusedCommandTakesNoSpacing) {
    readyAll();
    for (int r : kLocations) prog.designSpacing[r] = 123;
    s().txt2.setText("175.5");
    s().txt7.setText("");
    s().cmd1.press();
    EXPECT_EQ(svc.messageTexts(), std::vector<std::string>{kEnterSpacing});
    EXPECT_EQ(prog.designSpacing[2], 123.0f);
    EXPECT_EQ(prog.designSpacing[10], 123.0f);
}

// ---- The check of one location ----

// Worked out from the formulas with every stored value rounded to single precision.
struct LocationCase {
    int r;
    const char* spacing;
    Seed seed;
    Expected out;
    float As;  // mm2 per metre: 100 × (1000 / spacing) × bar area
};

class Locations : public StressCheck, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(Locations, ComputeShowAndStoreTheirOwnRowOnly) {
    const LocationCase& c = GetParam();
    seed(c.r, c.seed);
    Form7::Row w = row(c.r);
    w.design.setText(c.spacing);
    s().Ouryoku(c.r);

    EXPECT_FLOAT_EQ(prog.providedSteelArea[c.r], c.As);
    EXPECT_FLOAT_EQ(prog.steelRatio[c.r], c.out.p);
    EXPECT_FLOAT_EQ(prog.neutralAxisRatio[c.r], c.out.k);
    EXPECT_FLOAT_EQ(prog.leverArmRatio[c.r], c.out.j);
    expectShown(c.r, c.out.sigmaC, c.out.sigmaS, c.out.tau, "O.K");
    for (plat::Label* cell : w.results) {
        if (cell != w.results[2] || c.r != 5) {
            EXPECT_EQ(cell->foreColor(), plat::kBlack) << cell->name();
        }
    }
    // The stresses are held as shown.
    EXPECT_EQ(prog.concreteStress[c.r], c.out.storedC);
    EXPECT_EQ(prog.rebarStress[c.r], c.out.storedS);
    if (c.r != 5) {
        EXPECT_EQ(prog.shearStress[c.r], c.out.storedTau);
    }
    EXPECT_EQ(prog.designSpacing[c.r], static_cast<float>(num::parse(c.spacing)));
    for (int other : kLocations) {
        if (other == c.r) continue;
        for (plat::Label* cell : row(other).results) EXPECT_EQ(cell->caption(), "") << cell->name();
    }
    EXPECT_EQ(svc.beeps, 0);
}

const LocationCase kLocationCases[] = {
    {1, "200", {1.986f, 30.2f, 1.5e6f, 50000},
     {0.003288079285994172f, 0.2686016857624054f, 0.9104660749435425f, "1.345", "54.938", "0.182", 1.345f, 54.938f,
      0.182f}, 993.0f},
    {2, "150", {3.871f, 42.4f, 6.2e6f, 98000},
     {0.0060864780098199844f, 0.3456576466560364f, 0.884780764579773f, "2.255", "64.041", "0.261", 2.255f, 64.041f,
      0.261f}, 2580.6667f},
    {5, "250", {2.865f, 40.05f, 2.4e6f, 0},
     {0.002861423185095191f, 0.2531950771808624f, 0.9156016111373901f, "1.291", "57.111", "――", 1.291f, 57.111f, 0}, 1146.0f},
    {6, "125", {5.067f, 38.75f, 9.1e6f, 143000},
     {0.010460902936756611f, 0.42485010623931885f, 0.858383297920227f, "3.324", "67.491", "0.430", 3.324f, 67.491f,
      0.43f}, 4053.6f},
    {7, "180", {2.4255f, 39.05f, 3.3e6f, 61000},
     {0.0034507042728364468f, 0.27412328124046326f, 0.908625602722168f, "1.738", "69.021", "0.172", 1.738f, 69.021f,
      0.172f}, 1347.5f},
    {8, "200", {1.6265f, 39.2f, 1.1e6f, 38000},
     {0.002074617426842451f, 0.2202906310558319f, 0.9265698194503784f, "0.701", "37.240", "0.105", 0.701f, 37.24f,
      0.105f}, 813.25f},
    {9, "220", {1.267f, 39.35f, 0.8e6f, 27000},
     {0.0014635554980486631f, 0.18873272836208344f, 0.9370890855789185f, "0.584", "37.671", "0.073", 0.584f, 37.671f,
      0.073f}, 575.90909f},
    {10, "100", {3.368f, 28.9f, 2.0e6f, 120000},
     {0.011653979308903217f, 0.441775918006897f, 0.8527413606643677f, "1.271", "24.096", "0.487", 1.271f, 24.096f,
      0.487f}, 3368.0f},
    // A leading number with a unit after it.
    {1, "200.5mm", {1.986f, 30.2f, 1.5e6f, 50000},
     {0.0032798796892166138f, 0.2683185040950775f, 0.9105604887008667f, "1.346", "55.069", "0.182", 1.346f, 55.069f,
      0.182f}, 990.52369f},
};

INSTANTIATE_TEST_SUITE_P(StressCheck, Locations, ::testing::ValuesIn(kLocationCases),
                         [](const auto& info) { return "Location" + std::to_string(info.param.r) + "_" +
                                                       std::to_string(info.index); });

TEST_F(StressCheck, RoadStandardTakesShearOverTheWholeDepth) {
    choose(Standard::Road, LoadCase::Normal);
    seed(2, {3.871f, 42.4f, 6.2e6f, 98000});
    s().txt2.setText("150");
    s().Ouryoku(2);
    expectShown(2, "2.255", "64.041", "0.231", "O.K");
    EXPECT_EQ(prog.shearStress[2], 0.231f);
}

TEST_F(StressCheck, WithoutAStandardShearKeepsItsEarlierValue) {
    Form3& c = prog.form<Form3>();
    c.opt_T.setValue(false);
    c.opt_D.setValue(false);
    prog.shearStress[6] = 0.8f;  // above τca = 0.73
    seed(6, {5.067f, 38.75f, 9.1e6f, 143000});
    s().txt6.setText("125");
    s().Ouryoku(6);
    expectShown(6, "3.324", "67.491", "0.800", "NG");
    EXPECT_EQ(s().lbl23.foreColor(), plat::kColour13);
    EXPECT_EQ(prog.shearStress[6], 0.8f);
    EXPECT_EQ(svc.beeps, 1);
}

TEST_F(StressCheck, SlabCentreHasNoShear) {
    seed(5, {2.865f, 40.05f, 2.4e6f, 1e9f});  // a shear that would fail anywhere else
    prog.allowShear = 0.001f;
    prog.shearStress[5] = 9;
    s().lbl19.setForeColor(plat::kColour13);
    s().txt5.setText("250");
    s().Ouryoku(5);
    expectShown(5, "1.291", "57.111", "――", "O.K");
    EXPECT_EQ(s().lbl19.foreColor(), plat::kColour13);  // its colour is not set
    EXPECT_EQ(s().lbl20.foreColor(), plat::kBlack);
    EXPECT_EQ(prog.shearStress[5], 9.0f);
    EXPECT_EQ(svc.beeps, 0);
}

// ---- Allowables: a value equal to its allowable passes ----

struct LimitCase {
    const char* name;
    float allowConcrete, rebarAllow, allowShear;
    Standard standard;
    Seed seed;
    const char* shown[4];
    bool fails[3];  // σc, σs, τc
};

class Limits : public StressCheck, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, StrictlyGreaterFailsInColour13WithOneBeep) {
    const LimitCase& c = GetParam();
    choose(c.standard, LoadCase::Seismic);  // rebarAllow as the conditions set it
    prog.allowConcrete = c.allowConcrete;
    prog.rebarAllow = c.rebarAllow;
    prog.allowShear = c.allowShear;
    seed(1, c.seed);
    s().txt1.setText("200");
    s().Ouryoku(1);

    expectShown(1, c.shown[0], c.shown[1], c.shown[2], c.shown[3]);
    const bool ng = c.fails[0] || c.fails[1] || c.fails[2];
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row(1).results[i]->foreColor(), c.fails[i] ? plat::kColour13 : plat::kBlack) << i;
    EXPECT_EQ(s().lbl4.foreColor(), ng ? plat::kColour13 : plat::kBlack);
    EXPECT_EQ(svc.beeps, ng ? 1 : 0);
}

const Seed kBase{1.986f, 30.2f, 1.5e6f, 50000};
// σc = 1.345038890838623, σs = 54.93780517578125, τc = 0.18184413015842438 (building),
// 0.16556291... (road) as stored before display.
const LimitCase kLimitCases[] = {
    {"ConcreteEqual", 1.345038890838623f, 100, 1, Standard::Building, kBase, {"1.345", "54.938", "0.182", "O.K"}, {}},
    {"ConcreteAboveByOneStep", std::nextafter(1.345038890838623f, 0.0f), 100, 1, Standard::Building, kBase,
     {"1.345", "54.938", "0.182", "NG"}, {true, false, false}},
    {"RebarEqual", 10, 54.93780517578125f, 1, Standard::Building, kBase, {"1.345", "54.938", "0.182", "O.K"}, {}},
    {"RebarAbove", 10, 54.9f, 1, Standard::Building, kBase, {"1.345", "54.938", "0.182", "NG"}, {false, true, false}},
    {"ShearEqual", 10, 100, 0.18184413015842438f, Standard::Building, kBase, {"1.345", "54.938", "0.182", "O.K"}, {}},
    {"ShearAbove", 10, 100, 0.18f, Standard::Building, kBase, {"1.345", "54.938", "0.182", "NG"}, {false, false, true}},
    // Shown and stored as 8.000, judged on 8.0004.
    {"ConcreteShownAtTheAllowable", 8, 1000, 1, Standard::Building, {1.986f, 30.2f, 8922135, 50000},
     {"8.000", "326.775", "0.182", "NG"}, {true, false, false}},
    {"EveryValueAbove", 1, 50, 0.1f, Standard::Road, kBase, {"1.345", "54.938", "0.166", "NG"}, {true, true, true}},
};

INSTANTIATE_TEST_SUITE_P(StressCheck, Limits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StressCheck, ValueJudgedBeforeItIsRoundedForDisplay) {
    prog.allowConcrete = 8;
    prog.rebarAllowLong = 1000;
    seed(1, {1.986f, 30.2f, 8922135, 50000});
    s().txt1.setText("200");
    s().Ouryoku(1);
    EXPECT_EQ(s().lbl1.caption(), "8.000");
    EXPECT_EQ(s().lbl1.foreColor(), plat::kColour13);
    EXPECT_EQ(prog.concreteStress[1], 8.0f);
    EXPECT_EQ(s().lbl4.caption(), "NG");
}

// ---- The allowable bar stress of large bars ----

struct LargeBarCase {
    const char* name;
    Standard standard;
    LoadCase load;
    float barArea, designMoment, rebarAllowBefore;
    const char* sigmaS;
    const char* verdict;
    float rebarAllowAfter;
};

class LargeBars : public StressCheck, public ::testing::WithParamInterface<LargeBarCase> {};

TEST_P(LargeBars, BuildingNormalCaseAllowsLargeBars195) {
    const LargeBarCase& c = GetParam();
    choose(c.standard, c.load);
    prog.allowConcrete = 20;
    prog.allowShear = 1;
    prog.rebarAllowLong = 215;
    prog.rebarAllow = c.rebarAllowBefore;
    seed(1, {c.barArea, 30.2f, c.designMoment, 50000});
    s().txt1.setText("100");
    s().Ouryoku(1);
    EXPECT_EQ(s().lbl2.caption(), c.sigmaS);
    EXPECT_EQ(s().lbl4.caption(), c.verdict);
    EXPECT_EQ(s().lbl2.foreColor(), std::string(c.verdict) == "NG" ? plat::kColour13 : plat::kBlack);
    EXPECT_EQ(prog.rebarAllow, c.rebarAllowAfter);
}

const LargeBarCase kLargeBarCases[] = {
    // σs = 200.001 with "D25,D29" (5.745 cm2): above 195.
    {"PairD25D29", Standard::Building, LoadCase::Normal, 5.745f, 2.866e7f, 215, "200.001", "NG", 195},
    // σs = 203.981 with "  D25": the long-term 215 comes back after a large bar set 195.
    {"SingleD25", Standard::Building, LoadCase::Normal, 5.067f, 2.6e7f, 195, "203.981", "O.K", 215},
    {"RoadStandardKeepsItsAllowable", Standard::Road, LoadCase::Normal, 5.745f, 2.866e7f, 215, "200.001", "O.K", 215},
    {"SeismicCaseKeepsItsAllowable", Standard::Building, LoadCase::Seismic, 5.745f, 2.866e7f, 300, "200.001", "O.K",
     300},
};

INSTANTIATE_TEST_SUITE_P(StressCheck, LargeBars, ::testing::ValuesIn(kLargeBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The command ----

TEST_F(StressCheck, CommandChecksPresentMembersEachInItsOwnRow) {
    readyAll();
    prog.heelLength = 0;
    hideEmptyRow(8);
    s().lbl29.setCaption("old");
    // The toe fails on its moment, the key passes; location 2 fails on its shear.
    seed(9, {1.986f, 30.2f, 8922135, 50000});
    seed(10, {3.368f, 28.9f, 2.0e6f, 120000});
    seed(2, {1.986f, 30.2f, 1.5e6f, 1e6f});
    s().txt10.setText("100");
    prog.rebarAllowLong = 1000;
    prog.rebarAllow = 1000;
    prog.sectionCheckDone.reset();

    s().cmd1.press();

    EXPECT_TRUE(svc.messages.empty());
    EXPECT_EQ(prog.sectionCheckDoneValue(), 1);
    expectShown(1, "1.345", "54.938", "0.182", "O.K");
    EXPECT_EQ(s().lbl4.foreColor(), plat::kBlack);
    EXPECT_EQ(s().lbl8.caption(), "NG");
    EXPECT_EQ(s().lbl7.foreColor(), plat::kColour13);
    expectShown(5, "1.345", "54.938", "――", "O.K");
    expectShown(8, "old", "", "", "");
    expectShown(9, "8.000", "326.775", "0.182", "NG");
    EXPECT_EQ(s().lbl33.foreColor(), plat::kColour13);
    EXPECT_EQ(s().lbl36.foreColor(), plat::kColour13);
    expectShown(10, "1.271", "24.096", "0.487", "O.K");
    EXPECT_EQ(s().lbl37.foreColor(), plat::kBlack);
    EXPECT_EQ(s().lbl40.foreColor(), plat::kBlack);
    EXPECT_EQ(svc.beeps, 2);  // one for each failing location
}

TEST_F(StressCheck, EachFailingLocationBeepsOnce) {
    readyAll();
    prog.allowConcrete = 1;  // every location fails on σc
    s().cmd1.press();
    EXPECT_EQ(svc.beeps, 8);
    EXPECT_EQ(prog.sectionCheckDoneValue(), 1);  // a failed judgement is no failed command
    EXPECT_TRUE(button(toolbar(), ToolbarButton::Preview).enabled);
}

TEST_F(StressCheck, ToolbarFollowsTheProjectPath) {
    readyAll();
    button(toolbar(), ToolbarButton::Print).enabled = false;
    s().cmd1.press();
    EXPECT_FALSE(button(toolbar(), ToolbarButton::Save).enabled);  // no project file yet
    EXPECT_TRUE(button(toolbar(), ToolbarButton::Preview).enabled);
    EXPECT_FALSE(button(toolbar(), ToolbarButton::Print).enabled);

    button(toolbar(), ToolbarButton::Preview).enabled = false;
    prog.projectPath = "/tmp/wall.dat";
    s().cmd1.press();
    EXPECT_TRUE(button(toolbar(), ToolbarButton::Save).enabled);
    EXPECT_TRUE(button(toolbar(), ToolbarButton::Preview).enabled);
    EXPECT_FALSE(button(toolbar(), ToolbarButton::Print).enabled);
}

TEST_F(StressCheck, RebarAllowHoldsTheLastCheckedBar) {
    readyAll();
    prog.keyHeight = 0;
    prog.rebarAllowLong = 215;
    prog.barArea[1] = 5.745f;  // the first location takes 195, the last one (toe) the long-term value
    s().cmd1.press();
    EXPECT_EQ(prog.rebarAllow, 215);
    prog.barArea[9] = 6.424f;
    s().cmd1.press();
    EXPECT_EQ(prog.rebarAllow, 195) << (svc.messages.empty() ? "" : svc.messages.back().text);
}

TEST_F(StressCheck, EmptyDesignBoxLeavesTheRowAsItWas) {
    s().lbl1.setCaption("1.000");
    s().lbl4.setCaption("O.K");
    s().lbl4.setForeColor(plat::kColour13);
    seed(1, kBase);
    s().txt1.setText("");
    s().Ouryoku(1);
    expectShown(1, "1.000", "", "", "O.K");
    EXPECT_EQ(s().lbl4.foreColor(), plat::kColour13);
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_EQ(svc.beeps, 0);
}

TEST_F(StressCheck, CommandGoesOnPastARowLeftEmpty) {
    readyAll();
    hideEmptyRow(8);  // hidden but its member exists: passed over by the entry passes
    s().lbl29.setCaption("old");
    s().cmd1.press();
    EXPECT_TRUE(svc.messages.empty());
    expectShown(8, "old", "", "", "");
    expectShown(9, "1.345", "54.938", "0.182", "O.K");
    expectShown(10, "1.345", "54.938", "0.182", "O.K");
}

TEST_F(StressCheck, CalculationFaultStopsTheCommandWithoutMarkingItDone) {
    readyAll();
    prog.effectiveDepth[6] = 0;
    s().lbl21.setCaption("old");
    prog.sectionCheckDone = 0;
    s().cmd1.press();
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, kCannotCompute);
    EXPECT_EQ(prog.sectionCheckDoneValue(), 0);
    EXPECT_FALSE(button(toolbar(), ToolbarButton::Preview).enabled);
    expectShown(5, "1.345", "54.938", "――", "O.K");  // checked before the fault
    EXPECT_EQ(s().lbl21.caption(), "old");
    EXPECT_EQ(s().lbl25.caption(), "");
    for (int r : kLocations)
        for (plat::Label* cell : row(r).results) EXPECT_EQ(cell->caption().find("nan"), std::string::npos);
}

// Spacings that no bars have, or that are more than one number, are named with the range
// and the row's location; one beyond any float as well, instead of a fault.
TEST_F(StressCheck, ASpacingNoBarsHaveIsNamedWithItsRange) {
    const std::pair<const char*, const char*> cases[] = {
        {"1e60", "たて壁 Ａ 中央部の設計上の鉄筋の間隔は10以上1000mm以下で入力してください。"},  // too large for a float
        {"1e40", "たて壁 Ａ 中央部の設計上の鉄筋の間隔は10以上1000mm以下で入力してください。"},
        {"5", "たて壁 Ａ 中央部の設計上の鉄筋の間隔は10以上1000mm以下で入力してください。"},
        {"1e-30", "たて壁 Ａ 中央部の設計上の鉄筋の間隔は10以上1000mm以下で入力してください。"},
        {"1001", "たて壁 Ａ 中央部の設計上の鉄筋の間隔は10以上1000mm以下で入力してください。"},
        {"12,5", "たて壁 Ａ 中央部の設計上の鉄筋の間隔は数値で入力してください。"},
        {"1e999", "たて壁 Ａ 中央部の設計上の鉄筋の間隔は10以上1000mm以下で入力してください。"},
    };
    for (const auto& [text, message] : cases) {
        readyAll();
        s().txt1.setText(text);
        svc.clear();
        s().cmd1.press();
        EXPECT_EQ(svc.messageTexts(), std::vector<std::string>{message}) << text;
        EXPECT_EQ(s().activeControl(), &s().txt1) << text;
        EXPECT_EQ(s().txt1.selText(), text) << text;
        EXPECT_EQ(prog.sectionCheckDoneValue(), 0) << text;
        EXPECT_EQ(s().lbl1.caption(), "") << text;  // no row is checked
    }
}

}  // namespace
