// The shear key through the screens: it lies under the base in either standard's dialog,
// a change of the base that leaves it outside is named by the next check, "突起の計算"
// computes nothing from a box that breaks its rules, and the guides follow the boxes of
// the base width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stability/dimension_screen.h"
#include "stability/shear_key_dialogs.h"
#include "support/fixture_walls.h"
#include "support/program_fixture.h"
#include "support/screen_input.h"

namespace {

using screen_input::typeInto;

// What a key dialog shows after its refusal.
struct Left {
    std::string focused;
    bool visible = false;
};

// The wall of the standard with a key and the span that makes its base B wide: the building
// wall 4.35 m (span 2.35), the road wall 3.6 m (span 1.6), toe 0.5, walls 0.45, heel 0.6.
void enterKeyWall(Program& p, bool building) {
    const fixture::Wall wall = building ? fixture::Wall::HeelToeKey : fixture::Wall::RoadSeismic;
    fixture::enterConditions(p, wall);
    fixture::enterDimensions(p, wall);
    Form4& d = p.form<Form4>();
    d.txt14.setText(building ? "2.35" : "1.6");
    if (!building) d.opt6.userClick();
}

struct BeyondCase {
    const char* name;
    bool building;
    const char* position;
    const char* width;
    const char* message;  // nullptr: accepted
    const char* box;
};

// Each dialog measures the key from the toe end to its front face; the key and its width end
// short of the heel end. The range is worked out from B; the middle-third guide is advice.
const BeyondCase kBeyondCases[] = {
    {"road L1 5", false, "5", "0.4", "突起の位置は0または0.01以上3.2m以下で入力してください。", "txt2"},
    {"road far face past the heel", false, "3.3", "0.4", "突起の位置は0または0.01以上3.2m以下で入力してください。",
     "txt2"},
    {"road far face at the heel end", false, "3.2", "0.4", nullptr, ""},
    {"road wider than the base", false, "1.5", "4", "突起の巾は0.01以上2.1m以下で入力してください。", "txt3"},
    {"building B1 6", true, "6", "0.5", "突起の位置は0または0.01以上3.85m以下で入力してください。", "txt2"},
    // Position and width each within B, together past it: the position is named, with the
    // room the width leaves (the width is typed first, along the dialog's Enter order).
    {"building together past the heel", true, "1.5", "3", "突起の位置は0または0.01以上1.35m以下で入力してください。",
     "txt2"},
    {"building far face at the heel end", true, "3.85", "0.5", nullptr, ""},
    {"building at the toe end", true, "0", "0.5", nullptr, ""},
    {"building outside the middle third", true, "0.2", "0.4", nullptr, ""},
};

TEST(KeyUnderTheBase, EachDialogRefusesAKeyBeyondTheBaseNamingTheBoxAndItsRange) {
    for (const BeyondCase& c : kBeyondCases) {
        ProgramWithMainWindow run;
        Program& p = run.prog;
        enterKeyWall(p, c.building);
        Form4& d = p.form<Form4>();
        ShearKeyDialog& key =
            c.building ? static_cast<ShearKeyDialog&>(p.form<Form19>()) : static_cast<ShearKeyDialog&>(p.form<Form26>());
        run.svc.clear();
        Left left;
        run.svc.modalScripts.push_back([&](plat::Form&) {
            typeInto(key.txt1, "0.4");
            typeInto(key.txt2, c.position);
            typeInto(key.txt3, c.width);
            key.cmd1.press();
            left.visible = key.visible();
            left.focused = key.activeControl() ? key.activeControl()->name() : "";
            if (key.visible()) key.cmd2.press();
        });
        d.cmd5.press();  // 突起の計算
        ASSERT_EQ(run.svc.modals, std::vector<std::string>{key.name()}) << c.name;
        if (!c.message) {
            EXPECT_TRUE(run.svc.messages.empty()) << c.name << ": " << run.svc.messageTexts().at(0);
            EXPECT_FALSE(left.visible) << c.name;
            d.cmd3.press();
            EXPECT_TRUE(p.hasResult()) << c.name << ": " << run.svc.messageTexts()[0];
            continue;
        }
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_TRUE(left.visible) << c.name;
        EXPECT_EQ(left.focused, c.box) << c.name;
        // Left there by キャンセル, the key reaches no judgement: the check names it again.
        run.svc.clear();
        d.cmd3.press();
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(run.svc.modals, std::vector<std::string>{key.name()}) << c.name;
        EXPECT_FALSE(p.hasResult()) << c.name;
    }
}

// The key fitted a base of 4.0 m; the heel shortened to 0.2 m leaves 3.6 m, and the key at
// 3.5 m, 0.3 m wide, reaches past it. The next check names the key's position with its new
// range and opens the dialog on it, its guides those of the new base.
TEST(KeyUnderTheBase, ADimensionEditThatLeavesTheKeyOutsideIsNamedAtTheNextCheck) {
    ProgramWithMainWindow run;
    Program& p = run.prog;
    fixture::placeStability(p, fixture::Wall::HeelToeKey);
    Form4& d = p.form<Form4>();
    Form19& key = p.form<Form19>();
    key.txt2.setText("3.5");
    d.cmd3.press();
    ASSERT_TRUE(p.hasResult()) << run.svc.messageTexts()[0];

    typeInto(d.txt16, "0.2");
    run.svc.clear();
    Left left;
    std::string base;
    run.svc.modalScripts.push_back([&](plat::Form&) {
        left.focused = key.activeControl() ? key.activeControl()->name() : "";
        base = key.lbl1.caption();
        key.cmd2.press();
    });
    d.cmd3.press();
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{"突起の位置は0または0.01以上3.3m以下で入力してください。"});
    EXPECT_EQ(run.svc.modals, std::vector<std::string>{"Form19"});
    EXPECT_EQ(left.focused, "txt2");
    EXPECT_EQ(base, "3.600");
    EXPECT_FALSE(p.hasResult());

    // Moved back under the base, the wall is judged again.
    key.txt2.setText("3.3");
    run.svc.clear();
    d.cmd3.press();
    EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messageTexts()[0];
    EXPECT_TRUE(p.hasResult());
}

struct DimensionCase {
    const char* box;
    const char* text;
    const char* message;
};

// "突起の計算" judges the dimension screen before it computes: a box that breaks its rules
// is named, the focus put in it, and nothing is worked out from it (no engine run, no guide,
// no dialog).
TEST(KeyCalculation, ARefusedDimensionIsNamedAndNothingIsComputedFromIt) {
    const DimensionCase cases[] = {
        {"txt13", "1e17", "前壁の下端幅は0.01以上1000m以下で入力してください。"},
        {"txt13", "0.5abc", "前壁の下端幅は数値で入力してください。"},
        {"txt14", "1,2", "壁の内法幅は数値で入力してください。"},
        {"txt12", "-0.5", "つま先版の長さは0または0.01以上1000m以下で入力してください。"},
        {"txt5", "0.5abc", "寸法H1は数値で入力してください。"},
    };
    for (const DimensionCase& c : cases) {
        const std::string name = std::string(c.box) + " \"" + c.text + "\"";
        ProgramWithMainWindow run;
        Program& p = run.prog;
        fixture::placeStability(p, fixture::Wall::HeelToeKey);
        Form4& d = p.form<Form4>();
        auto& box = static_cast<plat::TextBox&>(*d.control(c.box));
        typeInto(box, c.text);
        d.cmd3.setFocus();
        p.baseWidth = 4;
        run.svc.clear();
        d.cmd5.press();
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{c.message}) << name;
        EXPECT_TRUE(run.svc.modals.empty()) << name;
        EXPECT_EQ(p.baseWidth, 4.0f) << name << ": the engine ran";
        EXPECT_TRUE(box.hasFocus()) << name;
        EXPECT_EQ(box.selText(), box.text()) << name;
        EXPECT_FALSE(p.hasResult()) << name;
        EXPECT_EQ(p.form<Form19>().lbl1.caption(), "") << name;
    }
}

// Corrected, the same command opens the dialog with the guides of the base the boxes give.
TEST(KeyCalculation, ACorrectedDimensionOpensTheDialogWithItsGuides) {
    ProgramWithMainWindow run;
    Program& p = run.prog;
    fixture::placeStability(p, fixture::Wall::HeelToeKey);
    Form4& d = p.form<Form4>();
    typeInto(d.txt13, "1e17");
    d.cmd5.press();
    typeInto(d.txt13, "0.45");
    run.svc.clear();
    std::vector<std::string> guides;
    run.svc.modalScripts.push_back([&](plat::Form& shown) {
        auto& key = static_cast<Form19&>(shown);
        for (plat::Label* guide : {&key.lbl1, &key.lbl2, &key.lbl3, &key.lbl4, &key.lbl5})
            guides.push_back(guide->caption());
        key.cmd2.press();
    });
    d.cmd5.press();
    EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messageTexts()[0];
    EXPECT_EQ(run.svc.modals, std::vector<std::string>{"Form19"});
    // B 4.0: 10 and 15 % of it, the middle third from 1.333 to 2.667.
    EXPECT_EQ(guides, (std::vector<std::string>{"4.000", "0.400", "0.600", "1.333", "2.667"}));
}

struct GuideEdit {
    const char* box;
    const char* text;
    std::vector<std::string> guides;  // B, 0.1B, 0.15B, B/2 - B/6, B/2 + B/6
};

std::vector<std::string> guidesOf(const ShearKeyDialog& key) {
    return {key.lbl1.caption(), key.lbl2.caption(), key.lbl3.caption(), key.lbl4.caption(), key.lbl5.caption()};
}

const std::vector<std::string> kBase40{"4.000", "0.400", "0.600", "1.333", "2.667"};
const std::vector<std::string> kBase36{"3.600", "0.360", "0.540", "1.200", "2.400"};
const std::vector<std::string> kNoGuides{"", "", "", "", ""};

// The building wall with its key checked (base 4.0 m), then "突起の計算": its dialog, closed
// by キャンセル, keeps the guides.
Form19& keyCalculated(ProgramWithMainWindow& run) {
    fixture::placeStability(run.prog, fixture::Wall::HeelToeKey);
    Form19& key = run.prog.form<Form19>();
    run.svc.modalScripts.push_back([&key](plat::Form&) { key.cmd2.press(); });
    run.prog.form<Form4>().cmd5.press();
    return key;
}

// The guides stand only while the dimension boxes give them: an edit of a box the base width
// is made of works them out again at once, or withdraws them while the box gives no length.
TEST(KeyGuides, FollowEveryEditOfTheBaseWidthBoxes) {
    const GuideEdit edits[] = {
        {"txt14", "1.6", {"3.600", "0.360", "0.540", "1.200", "2.400"}},
        {"txt14", "1.6m", {"", "", "", "", ""}},
        // Put back (as undo does): the guides of the span again.
        {"txt14", "1.6", {"3.600", "0.360", "0.540", "1.200", "2.400"}},
        {"txt16", "0.3", {"3.300", "0.330", "0.495", "1.100", "2.200"}},
        {"txt12", "", {"", "", "", "", ""}},
        {"txt12", "0.2", {"3.000", "0.300", "0.450", "1.000", "2.000"}},
        // H1 is not part of the base: the guides stay.
        {"txt5", "abc", {"3.000", "0.300", "0.450", "1.000", "2.000"}},
        {"txt13", "0.95", {"3.500", "0.350", "0.525", "1.167", "2.333"}},
        {"txt15", "1e999", {"", "", "", "", ""}},
    };
    ProgramWithMainWindow run;
    Program& p = run.prog;
    Form19& key = keyCalculated(run);
    Form4& d = p.form<Form4>();
    ASSERT_EQ(key.lbl1.caption(), "4.000");
    for (const GuideEdit& e : edits) {
        typeInto(*static_cast<plat::TextBox*>(d.control(e.box)), e.text);
        EXPECT_EQ(guidesOf(key), e.guides) << e.box << " \"" << e.text << "\"";
    }
    // The road standard's dialog was never opened: no edit creates it.
    EXPECT_EQ(p.find("Form26"), nullptr);
}

// Undo and redo in a box of the base width are edits of it too: the guides of the loaded
// dialog of either standard go back and forth with the span (toe 0.5, walls 0.45, heel 0.6).
TEST(KeyGuides, FollowUndoAndRedoInABaseWidthBox) {
    for (bool building : {true, false}) {
        ProgramWithMainWindow run;
        Program& p = run.prog;
        enterKeyWall(p, building);
        Form4& d = p.form<Form4>();
        ShearKeyDialog& key =
            building ? static_cast<ShearKeyDialog&>(p.form<Form19>()) : static_cast<ShearKeyDialog&>(p.form<Form26>());
        run.svc.modalScripts.push_back([&](plat::Form&) { key.cmd2.press(); });
        d.cmd5.press();  // 突起の計算
        ASSERT_EQ(run.svc.modals, std::vector<std::string>{key.name()});
        typeInto(d.txt14, "2.0");
        typeInto(d.txt14, "1.6");
        ASSERT_EQ(guidesOf(key), kBase36) << key.name();
        d.txt14.undo();
        EXPECT_EQ(d.txt14.text(), "2.0");
        EXPECT_EQ(guidesOf(key), kBase40) << key.name() << " undone";
        d.txt14.redo();
        EXPECT_EQ(guidesOf(key), kBase36) << key.name() << " redone";
        typeInto(d.txt14, "1.6m");
        EXPECT_EQ(guidesOf(key), kNoGuides) << key.name();
        d.txt14.undo();
        EXPECT_EQ(guidesOf(key), kBase36) << key.name() << " no length undone";
    }
}

// Leaving a toe's or a heel's end thickness at 0 zeroes the length beside it, as the pair
// rule has it: the guides follow that length as one typed. B 4.0 loses the heel's 0.6
// (3.4) or the toe's 0.5 (3.5). Left empty, it zeroes nothing: the length and the guides
// stand.
TEST(KeyGuides, FollowALengthThePairRuleZeroes) {
    struct PairCase {
        const char* thickness;
        const char* length;
        std::vector<std::string> guides;
    };
    for (const PairCase& c : {PairCase{"txt19", "txt16", {"3.400", "0.340", "0.510", "1.133", "2.267"}},
                              PairCase{"txt18", "txt12", {"3.500", "0.350", "0.525", "1.167", "2.333"}}}) {
        ProgramWithMainWindow run;
        Form19& key = keyCalculated(run);
        Form4& d = run.prog.form<Form4>();
        auto& thickness = *static_cast<plat::TextBox*>(d.control(c.thickness));
        auto& length = *static_cast<plat::TextBox*>(d.control(c.length));
        const std::string typed = length.text();
        typeInto(thickness, "");
        d.txt20.setFocus();
        EXPECT_EQ(length.text(), typed) << c.length << " beside an empty box";
        EXPECT_EQ(guidesOf(key), kBase40) << c.thickness << " empty";
        typeInto(thickness, "0");
        EXPECT_EQ(guidesOf(key), kBase40) << c.thickness << ": no part of B";
        d.txt20.setFocus();
        EXPECT_EQ(length.text(), "0") << c.length;
        EXPECT_EQ(guidesOf(key), c.guides) << c.length;
    }
}

}  // namespace
