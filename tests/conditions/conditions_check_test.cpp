#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "app/forms.h"
#include "conditions/ground_shape.h"
#include "conditions_fixture.h"

namespace {

struct BoundsCase {
    const char* box;
    const char* text;
    const char* message;  // empty: the value passes
    Standard standard = Standard::Building;
};

class ConditionsCheck : public DesignConditionsTest {
protected:
    // Each case: every box filled, then one box holding the case's text, and "地盤の形状 >"
    // pressed with the focus elsewhere. A refused text gets its message, the box the focus
    // with its text selected, and the ground shape does not open; an accepted one opens it.
    void checkEachBox(std::span<const BoundsCase> cases) {
        for (const BoundsCase& c : cases) {
            const std::string name = std::string(c.box) + " \"" + c.text + "\"";
            fillAll(c.standard);
            auto& box = *static_cast<plat::TextBox*>(f().control(c.box));
            box.setText(c.text);
            f().cmd1.setFocus();
            if (prog.isLoaded("Form23")) prog.form<Form23>().hide();
            svc.clear();
            f().cmd3.press();
            if (!*c.message) {
                EXPECT_TRUE(svc.messages.empty()) << name << ": " << lastError();
                EXPECT_TRUE(prog.form<Form23>().visible()) << name;
                continue;
            }
            ASSERT_EQ(svc.messages.size(), 1u) << name;
            EXPECT_EQ(lastError(), c.message) << name;
            EXPECT_EQ(svc.messages[0].buttons, plat::MsgButtons::OK) << name;
            EXPECT_TRUE(focused(box)) << name;
            EXPECT_TRUE(allSelected(box)) << name;
            EXPECT_FALSE(prog.isLoaded("Form23") && prog.form<Form23>().visible()) << name;
        }
    }
};

struct CheckCase {
    const char* name;
    Standard standard;
    std::function<void(Form3&)> change;
    const char* message;
    const char* focus;
};

// Each case fills the screen completely, spoils one input and expects the first
// failing check's message and focus.
TEST_F(ConditionsCheck, RefusesTheFirstMissingInputInScreenOrder) {
    auto empty = [](const char* name) {
        return [name](Form3& s) { static_cast<plat::TextBox*>(s.control(name))->setText(""); };
    };
    constexpr Standard B = Standard::Building, R = Standard::Road;
    const CheckCase cases[] = {
        {"1 site", B, empty("txt1"), "築造地を入力してください。", "txt1"},
        {"2 standard", B, [](Form3& s) { s.opt_T.setValue(false); }, "材料の許容応力度の計算方法を選択してください。",
         "opt_T"},
        {"3 strength", B, empty("txt2"), "コンクリートの設計基準強度を入力してください。", "txt2"},
        {"4 road strength", R, [](Form3& s) { s.txt2.setText("20.9"); },
         "コンクリートの設計基準強度を21N/mm2以上にしてください。", "txt2"},
        {"5 rebar", B, empty("txt3"), "鉄筋の許容引張応力度を入力してください。", "txt3"},
        {"6 bearing", B, empty("txt4"), "許容地耐力度を入力してください。", "txt4"},
        {"7 soil weight", B, empty("txt5"), "土の単位体積重量を入力してください。", "txt5"},
        {"8 concrete weight", B, empty("txt6"), "鉄筋コンクリートの単位体積重量を入力してください。", "txt6"},
        {"9 backfill soil", B, [](Form3& s) { s.cbo1.setText(""); }, "土質を入力してください。", "cbo1"},
        {"10 phi building", B, empty("txt8"), "内部摩擦角を入力してください。", "txt8"},
        {"10 phi road", R, empty("txt8"), "せん断抵抗角を入力してください。", "txt8"},
        {"11 delta", B, empty("txt10"), "壁背面と土との間の壁面摩擦角を入力してください。", "txt10"},
        {"12 section delta", B, empty("txt12"), "壁背面と土との間の壁面摩擦角を入力してください。", "txt12"},
        {"13 foundation soil", B, [](Form3& s) { s.cbo2.setText(""); }, "土質を入力してください。", "cbo2"},
        {"14 cohesion", B, empty("txt14"), "土の粘着力を入力してください。", "txt14"},
        {"15 phiB", B, empty("txt11"), "内部摩擦角度を入力してください。", "txt11"},
        {"16 mu, no mode", B, empty("txt9"), "底盤の摩擦係数を入力又は計算してください。", "opt5"},
        {"16 mu, typed mode", B,
         [](Form3& s) {
             s.opt5.setValue(true);
             s.txt9.setText("");
         },
         "底盤の摩擦係数を入力又は計算してください。", "txt9"},
        {"17 KA", B, empty("txt15"), "主働土圧係数を入力又は計算してください。", "txt15"},
        {"first failure wins", B,
         [](Form3& s) {
             s.txt3.setText("");
             s.txt8.setText("");
         },
         "鉄筋の許容引張応力度を入力してください。", "txt3"},
    };
    for (const CheckCase& c : cases) {
        ScriptedServices services;
        Program program(services);
        registerForms(program);
        program.form<MDIForm1>();
        Form3& s = program.form<Form3>();
        s.show();
        DesignConditionsTest::screen = &s;
        fillAll(c.standard);
        c.change(s);
        s.cmd1.setFocus();
        services.clear();
        s.cmd3.press();
        ASSERT_EQ(services.messages.size(), 1u) << c.name;
        EXPECT_EQ(services.messages[0].text, c.message) << c.name;
        EXPECT_EQ(services.messages[0].title, "エラーメッセージ") << c.name;
        EXPECT_EQ(services.messages[0].buttons, plat::MsgButtons::OK) << c.name;
        plat::Control* focus = s.control(c.focus);
        EXPECT_EQ(s.activeControl(), focus) << c.name;
        if (focus->kind() == plat::ControlKind::TextBox) {
            EXPECT_TRUE(allSelected(*static_cast<plat::TextBox*>(focus))) << c.name;
        }
        EXPECT_FALSE(program.isLoaded("Form23") && program.form<Form23>().visible()) << c.name;
        // The values are read before the checks run.
        EXPECT_EQ(program.siteName, s.txt1.text()) << c.name;
    }
    DesignConditionsTest::screen = &prog.form<Form3>();
}

// Every box filled; one holds a value that describes no wall. The check names the
// quantity and its range, gives the box the focus with its text selected and goes no
// further; the values at the edge of each range pass.
TEST_F(ConditionsCheck, RefusesAValueNoWallHasAndNamesItsRange) {
    const BoundsCase cases[] = {
        {"txt2", "0", "コンクリートの設計基準強度は1以上1000N/mm2以下で入力してください。"},
        {"txt2", "1e30", "コンクリートの設計基準強度は1以上1000N/mm2以下で入力してください。"},
        {"txt2", "1000", ""},
        {"txt2", "1001", "コンクリートの設計基準強度は1以上1000N/mm2以下で入力してください。", Standard::Road},
        {"txt3", "-195", "鉄筋の許容引張応力度は0.01以上1000N/mm2以下で入力してください。"},
        {"txt4", "-100", "許容地耐力度は1以上10000kN/m2以下で入力してください。"},
        {"txt4", "10001", "許容地耐力度は1以上10000kN/m2以下で入力してください。"},
        {"txt4", "10000", ""},
        {"txt5", "-10", "土の単位体積重量は1以上1000kN/m3以下で入力してください。"},
        {"txt5", "abc", "土の単位体積重量は数値で入力してください。"},
        {"txt5", "0.019", "土の単位体積重量は1以上1000kN/m3以下で入力してください。"},
        {"txt5", "1e-30", "土の単位体積重量は1以上1000kN/m3以下で入力してください。"},
        {"txt5", "1", ""},
        {"txt2", "0.5", "コンクリートの設計基準強度は1以上1000N/mm2以下で入力してください。"},
        {"txt2", "1", ""},
        {"txt3", "0.01", ""},
        {"txt4", "0.5", "許容地耐力度は1以上10000kN/m2以下で入力してください。"},
        {"txt15", "1e-30", "主働土圧係数は0.01以上10以下で入力してください。"},
        {"txt15", "0.01", ""},
        {"txt6", "2400", "鉄筋コンクリートの単位体積重量は1以上1000kN/m3以下で入力してください。"},
        {"txt8", "95", "裏込め土の内部摩擦角は0以上60゜以下で入力してください。"},
        {"txt8", "60.01", "裏込め土の内部摩擦角は0以上60゜以下で入力してください。"},
        {"txt8", "-30", "裏込め土のせん断抵抗角は0以上60゜以下で入力してください。", Standard::Road},
        {"txt8", "60", ""},
        {"txt10", "-20", "安定計算時の壁面摩擦角は0以上60゜以下で入力してください。"},
        {"txt10", "60.01", "安定計算時の壁面摩擦角は0以上60゜以下で入力してください。"},
        {"txt10", "0", ""},
        {"txt12", "120", "断面計算時の壁面摩擦角は0以上60゜以下で入力してください。"},
        {"txt12", "60.01", "断面計算時の壁面摩擦角は0以上60゜以下で入力してください。"},
        {"txt12", "60", ""},
        {"txt14", "-5", "土の粘着力は0以上10000kN/m2以下で入力してください。"},
        {"txt14", "0", ""},
        {"txt11", "90", "基礎地盤の内部摩擦角は0以上60゜以下で入力してください。"},
        {"txt11", "89.9999", "基礎地盤の内部摩擦角は0以上60゜以下で入力してください。"},
        {"txt11", "60.01", "基礎地盤のせん断抵抗角は0以上60゜以下で入力してください。", Standard::Road},
        {"txt11", "60", ""},
        {"txt9", "-0.5", "底盤の摩擦係数は0以上10以下で入力してください。"},
        {"txt9", "0", ""},
        {"txt15", "-0.3", "主働土圧係数は0.01以上10以下で入力してください。"},
        {"txt15", "0", "主働土圧係数は0.01以上10以下で入力してください。"},
        {"txt15", "11", "主働土圧係数は0.01以上10以下で入力してください。"},
    };
    checkEachBox(cases);
}

TEST_F(ConditionsCheck, ShortTermRebarIsBoundedInTheSeismicCaseOnly) {
    fillAll();
    f().txt13.setText("-300");
    f().cmd3.press();
    EXPECT_TRUE(svc.messages.empty()) << lastError();  // not read in the normal case
    f().opt4.userClick();
    seismic(&Form25::opt_K1, "0.2", "0");
    fillAll();
    f().txt13.setText("-300");
    svc.clear();
    f().cmd3.press();
    EXPECT_EQ(lastError(), "短期の鉄筋の許容引張応力度は0.01以上1000N/mm2以下で入力してください。");
    EXPECT_TRUE(focused(f().txt13));
    EXPECT_TRUE(allSelected(f().txt13));
}

// Typing right after a refusal replaces the refused text: the road standard's 20 becomes
// 24, not "2420".
TEST_F(ConditionsCheck, TheCorrectionTypedAfterARefusalReplacesTheText) {
    fillAll(Standard::Road);
    f().txt2.setText("20");
    f().cmd3.press();
    ASSERT_EQ(lastError(), "コンクリートの設計基準強度を21N/mm2以上にしてください。");
    ASSERT_TRUE(focused(f().txt2));
    f().txt2.keyPress('2');
    f().txt2.keyPress('4');
    EXPECT_EQ(f().txt2.text(), "24");
    svc.clear();
    f().cmd3.press();
    EXPECT_TRUE(svc.messages.empty()) << lastError();
    EXPECT_EQ(prog.concreteStrength, 24.0f);
}

TEST_F(ConditionsCheck, MissingKaSelectsTypedInput) {
    fillAll();
    f().txt15.setText("");
    f().cmd3.press();
    EXPECT_EQ(f().txt15.borderStyle(), 1);
    EXPECT_TRUE(f().opt1.value());
    EXPECT_TRUE(focused(f().txt15));
}

// The cohesion while it is not considered, and the short-term stress of the normal case,
// take no part in the wall: whatever they hold is neither asked for, judged nor read, and
// stays as it is.
TEST_F(ConditionsCheck, ABoxThatTakesNoPartIsNeitherJudgedNorRead) {
    for (const char* text : {"", "abc", "1e999", "-5"}) {
        fillAll();
        f().opt8.setValue(true);
        f().txt14.setText(text);
        f().txt13.setText(text);
        prog.foundationCohesion = 7;
        svc.clear();
        f().cmd3.press();
        EXPECT_TRUE(svc.messages.empty()) << text << ": " << lastError();
        EXPECT_TRUE(prog.form<Form23>().visible()) << text;
        EXPECT_EQ(prog.foundationCohesion, 0.0f) << text;
        EXPECT_EQ(prog.rebarAllowShort, 0.0f) << text;
        EXPECT_EQ(f().txt14.text(), text);
        EXPECT_EQ(f().txt13.text(), text);
    }
}

// A cohesion typed while it is not considered chooses "考慮する": what is typed counts.
TEST_F(ConditionsCheck, ACohesionTypedChoosesToConsiderIt) {
    fillAll();
    f().opt8.setValue(true);
    f().txt14.setFocus();
    f().txt14.userEdit("12", 2, 0);
    EXPECT_TRUE(f().opt7.value());
    EXPECT_EQ(f().txt14.text(), "12");
    f().cmd3.press();
    EXPECT_EQ(prog.foundationCohesion, 12.0f);
}

// Blanks only, half- or full-width, are a box that shows nothing: asked for as the empty box.
TEST_F(ConditionsCheck, BlanksAreAnEmptyBox) {
    for (const char* blanks : {" ", "  ", "\u3000", "\t"}) {
        fillAll();
        f().txt14.setText(blanks);
        svc.clear();
        f().cmd3.press();
        EXPECT_EQ(svc.messageTexts(), std::vector<std::string>{"土の粘着力を入力してください。"}) << blanks;
        EXPECT_TRUE(focused(f().txt14)) << blanks;
        EXPECT_FALSE(prog.isLoaded("Form23") && prog.form<Form23>().visible()) << blanks;
    }
}

// A box whose text is more than one number is named, its text selected, whatever number
// its start reads as; full-width digits are the number they show.
TEST_F(ConditionsCheck, TextThatIsNotWhollyOneNumberIsRefused) {
    const BoundsCase cases[] = {
        {"txt9", "abc", "底盤の摩擦係数は数値で入力してください。"},
        {"txt5", "18,5", "土の単位体積重量は数値で入力してください。"},
        {"txt5", "18kN", "土の単位体積重量は数値で入力してください。"},
        {"txt2", "inf", "コンクリートの設計基準強度は数値で入力してください。"},
        {"txt2", "nan", "コンクリートの設計基準強度は数値で入力してください。"},
        // Beyond any number the program holds: named with its range, not "cannot compute".
        {"txt4", "1e999", "許容地耐力度は1以上10000kN/m2以下で入力してください。"},
        {"txt8", "３０", ""},
        {"txt6", "２４．５", ""},
        {"txt14", "０", ""},
    };
    checkEachBox(cases);
}

TEST_F(ConditionsCheck, RoadStrengthOf21Passes) {
    fillAll(Standard::Road);
    f().txt2.setText("21");
    f().cmd3.press();
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_TRUE(prog.form<Form23>().visible());
}

TEST_F(ConditionsCheck, NormalCaseNeedsNoShortTermRebarNorKaMode) {
    fillAll();
    f().txt13.setText("");
    f().cmd3.press();
    EXPECT_TRUE(svc.messages.empty());
    Form23& step = prog.form<Form23>();
    EXPECT_TRUE(step.visible());
    EXPECT_EQ(step.top(), 0);
    EXPECT_EQ(step.left(), 0);
}

TEST_F(ConditionsCheck, SeismicCaseNeedsShortTermRebar) {
    fillAll();
    seismic(&Form25::opt_K2, "0.2", "0");
    f().txt10.setText("20");
    f().txt15.setText("0.3");
    f().cmd3.press();
    EXPECT_EQ(lastError(), "短期の鉄筋の許容引張応力度を入力してください。");
    EXPECT_TRUE(focused(f().txt13));
}

TEST_F(ConditionsCheck, SeismicCaseWithoutMethodOpensTheDialogAndStops) {
    fillAll(Standard::Road);
    f().cmd2.press();
    f().txt10.setText("20");
    f().txt13.setText("300");
    f().txt15.setText("0.3");
    svc.clear();
    f().cmd3.press();
    EXPECT_EQ(svc.events, (std::vector<std::string>{"msg:地震時水平荷重の計算方法を選択してください。", "modal:Form25"}));
    Form25& dialog = prog.form<Form25>();
    EXPECT_TRUE(dialog.frm1.visible());
    EXPECT_EQ(dialog.Label7.caption(), "設計水平震度標準値 Kho=");
    EXPECT_FALSE(prog.isLoaded("Form23"));
}

TEST_F(ConditionsCheck, KhFollowsTheStandardChosenNow) {
    fillAll(Standard::Road);
    seismic(&Form25::opt_K2, "0.2", "0", &Form25::opt_B);
    ASSERT_EQ(prog.seismicKh, 0.17f);
    f().txt13.setText("300");
    // The building standard takes the dialog's number as Kh itself.
    f().opt_T.userClick();
    fillAll();
    f().txt13.setText("300");
    f().cmd3.press();
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_EQ(prog.seismicKh, 0.2f);
}

TEST_F(ConditionsCheck, KhOfTheRoadStandardNeedsARegion) {
    fillAll();
    seismic(&Form25::opt_K2, "0.2", "0");
    ASSERT_EQ(prog.seismicKh, 0.2f);
    fillAll(Standard::Road);
    f().txt13.setText("300");
    f().txt15.setText("0.3");
    svc.clear();
    f().cmd3.press();
    EXPECT_EQ(svc.events, (std::vector<std::string>{"msg:地域別補正係数を選択して下さい。", "modal:Form25"}));
    EXPECT_FALSE(prog.isLoaded("Form23"));
}

// Kho 0.2 in region B gives Kh 0.17 under the road standard; the building standard reads
// the same box as Kh 0.2: the computed KA goes with the standard's click.
TEST_F(ConditionsCheck, ComputedKaIsWithdrawnWhenKhChangesWithTheStandard) {
    fillAll(Standard::Road);
    seismic(&Form25::opt_K1, "0.2", "0", &Form25::opt_B);
    f().txt10.setText("20");
    f().txt13.setText("300");
    f().cmd6.press();
    ASSERT_TRUE(f().opt2.value());
    f().opt_T.userClick();
    EXPECT_FALSE(f().opt2.value());
    EXPECT_EQ(f().txt15.text(), "");
    fillAll();
    f().txt13.setText("300");
    f().txt15.setText("");
    svc.clear();
    f().cmd3.press();
    EXPECT_EQ(lastError(), "地震時水平荷重の計算方法又は震度が変わったため、計算で求めた主働土圧係数KAを取り消しました。"
                           "KAの「計算する」で計算し直してください。");
    EXPECT_TRUE(focused(f().cmd6));
}

// Kho 0.2 in region A gives Kh 1.0 × 0.2 = 0.2 under the road standard, the Kh the building
// standard reads in the same box: δ and KA are worked out from the same coefficients under
// either, and stand through both clicks.
TEST_F(ConditionsCheck, AStandardThatReadsTheSameKhKeepsTheComputedFigures) {
    fillAll(Standard::Road);
    seismic(&Form25::opt_K1, "0.2", "0", &Form25::opt_A);
    f().txt13.setText("300");
    f().cmd7.press();
    f().cmd6.press();
    const std::string delta = f().txt10.text(), ka = f().txt15.text();
    ASSERT_EQ(delta, "25.68");
    for (plat::OptionButton* standard : {&f().opt_T, &f().opt_D}) {
        standard->userClick();
        EXPECT_EQ(f().txt10.text(), delta);
        EXPECT_EQ(prog.deltaComputed, 1);
        EXPECT_EQ(f().txt15.text(), ka);
        EXPECT_TRUE(f().opt2.value());
    }
}

}  // namespace

// A KA or δ written by its button stands only while the boxes as they stand give it. For
// φ 30° and Kh 0.2 (Kv 0): θk = atan 0.2 = 11.31°, sin Δ = sin θk / sin φ = 0.3922,
// Δ = 23.09°, tan δ = sin φ sin(Δ + θk) / (1 − sin φ cos(Δ + θk)) = 0.4809, δ = 25.68°.
// With Kh 0.25 the same steps give δ = 28.27°: a δ of 25.68 is no longer what they give.
TEST_F(ConditionsCheck, AComputedDeltaOrKaStandsOnlyWhileTheBoxesGiveIt) {
    enum class Change { Nothing, SameKh, NewKh, PhiTyped };
    struct Case {
        const char* name;
        Change change;
        const char* asked;  // why 地盤の形状 > asks for δ; none where it goes on
    };
    const Case cases[] = {
        {"nothing changed", Change::Nothing, nullptr},
        {"Kh confirmed again unchanged", Change::SameKh, nullptr},
        {"Kh 0.25", Change::NewKh, "地震時水平荷重の計算方法又は震度が変わったため、"},
        {"φ typed over", Change::PhiTyped, "裏込め土の内部摩擦角が変わったため、"},
    };
    // The seismic dialog opened again and confirmed with this Kh.
    auto confirmKh = [this](const char* kh) {
        svc.modalScripts.push_back([kh](plat::Form& d) {
            auto& dialog = static_cast<Form25&>(d);
            dialog.Text1.setText(kh);
            dialog.cmd1.press();
        });
        f().cmd4.press();
    };
    for (const Case& c : cases) {
        fillAll();
        seismic(&Form25::opt_K1, "0.2", "0");
        f().txt13.setText("300");
        f().cmd7.press();
        ASSERT_EQ(f().txt10.text(), "25.68") << c.name;
        f().cmd6.press();
        const std::string ka = f().txt15.text();
        ASSERT_FALSE(ka.empty()) << c.name;
        switch (c.change) {
        case Change::Nothing: break;
        case Change::SameKh: confirmKh("0.2"); break;
        case Change::NewKh: confirmKh("0.25"); break;
        case Change::PhiTyped:
            f().txt8.setFocus();
            f().txt8.userEdit("32", 2, 0);
            // The computed δ and KA go with φ at once, as a computed KA always did.
            EXPECT_TRUE(f().txt10.text().empty());
            EXPECT_TRUE(f().txt15.text().empty());
            break;
        }
        svc.clear();
        if (prog.isLoaded("Form23")) prog.form<Form23>().hide();
        f().cmd3.press();
        if (!c.asked) {
            EXPECT_TRUE(svc.messages.empty()) << c.name << ": " << lastError();
            EXPECT_EQ(f().txt10.text(), "25.68") << c.name;
            EXPECT_EQ(f().txt15.text(), ka) << c.name;
            EXPECT_NEAR(prog.deltaStability, 25.68f, 1e-4) << c.name;
            EXPECT_TRUE(prog.form<Form23>().visible()) << c.name;
            continue;
        }
        EXPECT_EQ(lastError(), std::string(c.asked) +
                                   "計算で求めた安定計算時の壁面摩擦角δを取り消しました。δの「計算する」で計算し直してください。")
            << c.name;
        EXPECT_TRUE(f().txt10.text().empty()) << c.name;
        EXPECT_TRUE(f().txt15.text().empty()) << c.name << ": a KA computed with the old δ";
        EXPECT_NE(prog.deltaComputed.value_or(0), 1) << c.name;
        EXPECT_TRUE(focused(f().cmd7)) << c.name;
        EXPECT_FALSE(prog.isLoaded("Form23") && prog.form<Form23>().visible()) << c.name;
        // 計算する again gives the δ of the boxes as they stand, and the wall goes on.
        f().cmd7.press();
        f().cmd6.press();
        svc.clear();
        f().cmd3.press();
        EXPECT_TRUE(svc.messages.empty()) << c.name << ": " << lastError();
        if (c.change == Change::NewKh) {
            EXPECT_EQ(f().txt10.text(), "28.27");
        }
    }
}
