// The least and the most that the boxes accept still make a wall whose every figure can
// be shown and printed: no label, box or printed line carries a number of more than 15
// significant digits (Kh 1e-30 once gave a 34-digit spacing, φB 89.9999 a 15-digit
// resistance on the panel).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "support/fixture_walls.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

// The digits of the longest number in the text, leading zeros left out ("0.0100" has 3).
int longestNumber(const std::string& text) {
    int longest = 0, digits = 0;
    bool leading = true;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            if (ch != '0' || !leading) {
                leading = false;
                ++digits;
            }
        } else if (ch != '.' && ch != ',') {
            longest = std::max(longest, digits);
            digits = 0;
            leading = true;
        }
    }
    return std::max(longest, digits);
}

TEST(LongestNumber, CountsSignificantDigits) {
    EXPECT_EQ(longestNumber("Kh=0.0100"), 3);
    EXPECT_EQ(longestNumber("-429871901704192.000 and 12"), 18);
    EXPECT_EQ(longestNumber("1,234.5"), 5);
    EXPECT_EQ(longestNumber("ＯＫ"), 0);
}

struct Extreme {
    const char* name;
    fixture::Wall wall;
    // What is changed on the design-conditions screen of the entered wall.
    std::function<void(Program&, ScriptedServices&)> change;
};

// The seismic dialog opened from its button, its horizontal box set (and its vertical
// one), "ＯＫ"; δ and KA follow the new coefficients: both computed again.
void newSeismicCoefficients(Program& p, ScriptedServices& s, const char* kh, const char* kv = nullptr) {
    s.modalScripts.push_back([kh, kv](plat::Form& f) {
        auto& d = static_cast<Form25&>(f);
        d.Text1.setText(kh);
        if (kv) d.Text2.setText(kv);
        d.cmd1.press();
    });
    p.form<Form3>().cmd4.press();
    p.form<Form3>().cmd7.press();
    p.form<Form3>().cmd6.press();
}

// φB at the end of its range, μ = tan φB computed from it.
void foundationPhi(Program& p, const char* phi) {
    Form3& c = p.form<Form3>();
    c.txt11.setText(phi);
    c.opt6.setValue(false);
    c.opt6.userClick();
}

const Extreme kExtremes[] = {
    {"Kho 0.01, road", fixture::Wall::InclinedRear,
     [](Program& p, ScriptedServices& s) { newSeismicCoefficients(p, s, "0.01"); }},
    {"Kh 0.01, building", fixture::Wall::TwoSidedSeismic,
     [](Program& p, ScriptedServices& s) { newSeismicCoefficients(p, s, "0.01"); }},
    // Kv at its end: θk = atan(0.01 / 0.01) = 45° ≥ φ 30°, so δ = φ, and δ + θk = 75° stays
    // below the right angle of Mononobe-Okabe's wedge.
    {"Kho 0.01, Kv 0.99, road", fixture::Wall::InclinedRear,
     [](Program& p, ScriptedServices& s) { newSeismicCoefficients(p, s, "0.01", "0.99"); }},
    // Kh at its end: θk = atan 1 = 45° ≥ φ 30°, so δ = φ and δ + θk = 75°.
    {"Kh 1, building", fixture::Wall::TwoSidedSeismic,
     [](Program& p, ScriptedServices& s) { newSeismicCoefficients(p, s, "1"); }},
    {"φB 60°, with key", fixture::Wall::HeelToeKey, [](Program& p, ScriptedServices&) { foundationPhi(p, "60"); }},
    {"φ 60°, δ 60°", fixture::Wall::HeelToeKey,
     [](Program& p, ScriptedServices&) {
         Form3& c = p.form<Form3>();
         c.txt8.setText("60");
         c.txt10.setText("60");
         c.txt12.setText("60");
         c.cmd6.press();
     }},
    {"tiny surcharges, cohesion and μ", fixture::Wall::HeelToeKey,
     [](Program& p, ScriptedServices&) {
         Form3& c = p.form<Form3>();
         c.txt14.setText("1e-30");
         c.txt9.setText("1e-30");
         Form4& d = p.form<Form4>();
         d.txt21.setText("1e-30");
         d.txt22.setText("1e-30");
         d.txt23.setText("1e-30");
     }},
    {"KA 0.01 typed", fixture::Wall::HeelToeKey,
     [](Program& p, ScriptedServices&) {
         Form3& c = p.form<Form3>();
         c.cmd5.press();
         c.txt15.setText("0.01");
     }},
};

TEST(AcceptedExtremes, EveryFigureCanBeShownAndPrinted) {
    for (const Extreme& e : kExtremes) {
        ProgramWithMainWindow run;
        Program& p = run.prog;
        fixture::enterWall(p, e.wall);
        e.change(p, run.svc);
        fixture::checkAgain(p);
        EXPECT_TRUE(run.svc.messages.empty()) << e.name << ": " << run.svc.messages[0].text;
        ASSERT_TRUE(p.hasResult()) << e.name;
        for (const std::string& line : snapshot::contents(p))
            EXPECT_LE(longestNumber(line), 15) << e.name << ": " << line;
        const std::vector<std::string> pages = snapshot::printedReport(p, run.svc);
        EXPECT_FALSE(pages.empty()) << e.name;
        for (const std::string& line : pages) EXPECT_LE(longestNumber(line), 15) << e.name << ": " << line;
    }
}

}  // namespace

namespace {

// Where a formula has no value for accepted boxes, the box is named with the range that
// keeps it. Kv: a Kv just under 1 is 1 in single precision and 1 - Kv divides, so the
// dialog takes Kv up to 0.99 and names the range. The section δ of Mononobe-Okabe: with
// Kh 1, θk = atan(1 / 1) = 45.00°; the two-sided wall's rear face leans θ = 1.19°, so
// θ + δ + θk stays below 90° only for δ < 90 − 45.00 − 1.19 = 43.81, named as 43.8 (two
// decimals, down). With φ 60 a δ of 60 would take the root of a negative number.
TEST(AcceptedExtremes, WhereAFormulaEndsTheBoxIsNamed) {
    ProgramWithMainWindow run;
    Program& p = run.prog;
    fixture::enterWall(p, fixture::Wall::TwoSidedSeismic);
    Form3& c = p.form<Form3>();
    c.bringToFront();
    run.svc.clear();
    run.svc.modalScripts.push_back([&run](plat::Form& f) {
        auto& d = static_cast<Form25&>(f);
        d.Text2.setText("0.999999999");
        d.cmd1.press();
        EXPECT_EQ(run.svc.messageTexts(),
                  std::vector<std::string>{"鉛直震度は0または0.01以上0.99以下で入力してください。"});
        EXPECT_EQ(d.activeControl(), &d.Text2);
        d.Text2.setText("0");
        d.Text1.setText("1");
        d.cmd1.press();
    });
    c.cmd4.press();
    c.txt8.setText("60");
    c.txt12.setText("60");
    c.cmd7.press();
    c.cmd6.press();
    c.cmd3.press();
    p.form<Form23>().cmd1.press();
    fixture::checkStability(p);
    run.svc.clear();
    p.form<Form4>().cmd1.press();  // "断面計算 >"
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"断面計算時の壁面摩擦角は0以上43.8゜未満で入力してください。"});
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.activeControl(), &c.txt12);

    c.txt12.setText("43.79");
    run.svc.clear();
    fixture::checkAgain(p);
    EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;
    EXPECT_TRUE(p.checkCurrent());
}

}  // namespace

namespace {

// The rear wall's back face, leaning θ from the vertical by its outer batter rB − 0.3 over
// its height 2.5 − 0.4 + 0.3 = 2.4 m above the slab, carries the section's earth pressure
// only while θ + δ + θk stays below a right angle (θk 0 for Coulomb). The hand-over
// "断面計算 >" names the section δ with the range that keeps the wedge, worked out from the
// face of the wall as it is now; where not even δ = 0 keeps it, the rear wall's width at
// the slab, with the widths that leave the face lean enough:
// - Coulomb (normal case), rB 3.3: θ = atan(3.0 / 2.4) = 51.34°, δ < 90 − 51.34 = 38.65;
// - Mononobe-Okabe (K1, Kh 0.2, θk = atan 0.2 = 11.31°), rB 1.3: θ = atan(1.0 / 2.4) =
//   22.62°, δ < 90 − 11.31 − 22.62 = 56.07;
// - the same, rB 20.3: θ = atan(20 / 2.4) = 83.16° leaves no δ; θ < 89.99 − 11.31 = 78.68°
//   needs rB < 0.3 + 2.4·tan 78.68° = 0.3 + 2.4 × 4.9955 = 12.28 m.
TEST(AcceptedExtremes, WhereTheRearFaceLeavesNoWedgeTheBoxIsNamed) {
    struct Case {
        const char* name;
        fixture::Wall wall;
        const char* rearWidth;
        const char* delta;
        const char* message;
        const char* form;
        const char* box;
        const char* corrected;  // the box put right within the range named
    };
    const Case cases[] = {
        {"Coulomb", fixture::Wall::HeelToeKey, "3.3", "60", "断面計算時の壁面摩擦角は0以上38.65゜未満で入力してください。",
         "Form3", "txt12", "38.64"},
        {"Mononobe-Okabe", fixture::Wall::TwoSidedSeismic, "1.3", "60",
         "断面計算時の壁面摩擦角は0以上56.07゜未満で入力してください。", "Form3", "txt12", "56.06"},
        {"no δ at all", fixture::Wall::TwoSidedSeismic, "20.3", "0", "後壁の下端幅は0.01以上12.28m未満で入力してください。",
         "Form4", "txt15", "12.27"},
    };
    for (const Case& c : cases) {
        ProgramWithMainWindow run;
        Program& p = run.prog;
        fixture::enterWall(p, c.wall);
        Form3& conditions = p.form<Form3>();
        conditions.bringToFront();
        screen_input::typeOver(conditions.txt12, c.delta);
        auto handOver = [&] {
            run.svc.clear();
            p.form<Form3>().cmd3.press();
            p.form<Form23>().cmd1.press();
            p.form<Form4>().cmd3.press();  // 安定性の検討
            EXPECT_TRUE(run.svc.messages.empty()) << c.name << ": " << run.svc.messages[0].text;
            p.form<Form4>().cmd1.press();  // 断面計算 >
        };
        Form4& d = p.form<Form4>();
        screen_input::typeOver(d.txt9, "0.3");
        screen_input::typeOver(d.txt10, "0");
        screen_input::typeOver(d.txt15, c.rearWidth);
        handOver();
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{c.message}) << c.name;
        plat::Form& named = p.formByName(c.form);
        auto& box = static_cast<plat::TextBox&>(*named.control(c.box));
        EXPECT_TRUE(named.visible()) << c.name;
        EXPECT_TRUE(box.hasFocus()) << c.name;
        EXPECT_FALSE(p.form<Form7>().visible()) << c.name;

        screen_input::typeOver(box, c.corrected);
        handOver();
        EXPECT_TRUE(run.svc.messages.empty()) << c.name << ": " << run.svc.messages[0].text;
        EXPECT_TRUE(p.form<Form7>().visible()) << c.name;
        EXPECT_FALSE(p.form<Form7>().txt_ka.text().empty()) << c.name;
    }
}

}  // namespace
