// A number beyond what the program holds ("1e39", "3.5e38", "1e999", forty digits), typed
// key by key or pasted into any box of either key dialog, with or without a counted result:
// nothing faults, the dialog leaves at the first press of キャンセル, its close box or Esc, no
// stability result nor section check counts while the number stands there, so nothing is
// offered for saving, and "計算" and "安定性の検討" name the box with its range. The same
// numbers in a project file's key lines open the same way.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "project/project_fixture.h"
#include "section/section_bounds.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "stability/shear_key_dialogs.h"
#include "stability/stability_rules.h"
#include "support/file_lines.h"
#include "support/fixture_walls.h"
#include "support/key_dialog_ways.h"
#include "support/program_fixture.h"
#include "support/screen_input.h"

namespace {

const char* const kForty = "1234567890123456789012345678901234567890";
const char* const kHuge[] = {"1e39", "3.5e38", "1e999", kForty};

// The key 0.3 m high and wide at 1.5 m from the toe end, under a base of 4.0 m: the
// position leaves 0.3 m for the width (3.7), the width what is left from 1.5 m (2.5).
struct KeyBoxCase {
    const char* box;
    const char* refusal;
};
const KeyBoxCase kBoxes[] = {
    {"txt1", "突起の高さは0または0.01以上1000m以下で入力してください。"},
    {"txt2", "突起の位置は0または0.01以上3.7m以下で入力してください。"},
    {"txt3", "突起の巾は0.01以上2.5m以下で入力してください。"},
};

// Form19 on the building wall with its key, Form26 on the road wall given the same key.
fixture::WallEntry keyWall(const char* dialog) {
    if (std::string(dialog) == Form19::kName) return fixture::entryOf(fixture::Wall::HeelToeKey);
    fixture::WallEntry road = fixture::entryOf(fixture::Wall::RoadSeismic);
    road.dimensions.key = fixture::KeyEntry{"0.3", "1.5", "0.3"};
    return road;
}

enum class Way { Typed, Pasted };
using Leave = LeaveKeyDialog;

void enter(plat::TextBox& box, const std::string& text, Way way) {
    if (way == Way::Typed)
        screen_input::typeOver(box, text);
    else
        screen_input::typeInto(box, text);
}

bool saveOffered(ProgramWithMainWindow& run) {
    run.main->Men_F_Click();
    return run.main->Men_FSav.enabled() || run.main->Men_FOvw.enabled() ||
           button(run.main->Toolbar1, ToolbarButton::Save).enabled;
}

// Nothing counts while the number stands in the box.
void expectNothingCounted(ProgramWithMainWindow& run, const std::string& name) {
    EXPECT_FALSE(run.prog.hasResult()) << name;
    EXPECT_FALSE(run.prog.checkCurrent()) << name;
    EXPECT_FALSE(saveOffered(run)) << name;
}

struct Session {
    const char* dialog;
    const KeyBoxCase& key;
    const char* value;
    Way way;
    bool counted;
    Leave leave;

    std::string name() const {
        const char* ways[] = {"typed", "pasted"};
        return std::string(dialog) + "." + key.box + " \"" + value + "\" " + ways[static_cast<int>(way)] +
               (counted ? ", result counted, " : ", no result, ") + nameOf(leave);
    }
};

// "計算" refuses the key, names its box, and キャンセル closes the dialog.
void leave(const Session& s, ShearKeyDialog& dialog, plat::TextBox& box, ScriptedServices& svc) {
    const std::string name = s.name();
    if (s.leave == Leave::Calculate) {
        EXPECT_NO_THROW(leave(dialog, Leave::Calculate)) << name;
        EXPECT_EQ(svc.messageTexts(), std::vector<std::string>{s.key.refusal}) << name;
        EXPECT_TRUE(dialog.visible()) << name;
        EXPECT_EQ(dialog.activeControl(), &box) << name;
    }
    EXPECT_NO_THROW(leave(dialog, s.leave == Leave::Calculate ? Leave::Cancel : s.leave)) << name;
    EXPECT_FALSE(dialog.visible()) << name;
    EXPECT_FALSE(dialog.isModalOpen()) << name;
}

void run(const Session& s) {
    const std::string name = s.name();
    ProgramWithMainWindow run;
    Program& p = run.prog;
    const fixture::WallEntry wall = keyWall(s.dialog);
    if (s.counted) {
        fixture::enterWall(p, wall);
        ASSERT_TRUE(p.hasResult()) << name;
        ASSERT_TRUE(p.checkCurrent()) << name;
    } else {
        fixture::enterConditions(p, wall.conditions);
        fixture::enterDimensions(p, wall.dimensions);
    }
    Form4& d = p.form<Form4>();
    auto& dialog = static_cast<ShearKeyDialog&>(p.formByName(s.dialog));
    auto& box = static_cast<plat::TextBox&>(*dialog.control(s.key.box));
    run.svc.clear();
    bool shown = false;
    run.svc.modalScripts.push_back([&](plat::Form& f) {
        shown = f.name() == s.dialog;
        // A key that differs from the worked-out one: no result stands beside it.
        EXPECT_NO_THROW(enter(box, s.value, s.way)) << name;
        EXPECT_EQ(box.text(), s.value) << name;
        expectNothingCounted(run, name);
        leave(s, dialog, box, run.svc);
    });
    // "突起の計算" opens the dialog of the standard.
    EXPECT_NO_THROW(d.cmd5.press()) << name;
    ASSERT_TRUE(shown) << name;
    expectNothingCounted(run, name);

    // "安定性の検討" names the box with its range and opens the dialog on it; キャンセル
    // closes it at once.
    run.svc.clear();
    std::string focused, text;
    run.svc.modalScripts.push_back([&](plat::Form& f) {
        if (plat::Control* active = f.activeControl()) focused = f.name() + "." + active->name();
        text = box.text();
        EXPECT_NO_THROW(dialog.cmd2.press()) << name;
        EXPECT_FALSE(dialog.visible()) << name;
    });
    EXPECT_NO_THROW(d.cmd3.press()) << name;
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{s.key.refusal}) << name;
    EXPECT_EQ(focused, std::string(s.dialog) + "." + s.key.box) << name;
    EXPECT_EQ(text, s.value) << name;
    expectNothingCounted(run, name);
}

// Every value, typed and pasted, in each box of both dialogs, with and without a result;
// each box is left each way over its eight texts.
TEST(KeyDialogHugeValues, EachBoxOfBothDialogsRefusesThemWithoutAFault) {
    int sessions = 0;
    for (const char* dialog : {Form19::kName, Form26::kName})
        for (const KeyBoxCase& key : kBoxes)
            for (bool counted : {true, false}) {
                int text = 0;
                for (const char* value : kHuge)
                    for (Way way : {Way::Typed, Way::Pasted}) {
                        run({dialog, key, value, way, counted, kEveryWayOut[text++ % 4]});
                        ++sessions;
                    }
            }
    EXPECT_EQ(sessions, 96);
}

// Typed back to the key worked out, within the same visit, the number beyond the program
// was one more key on the way: the result and the section check stand again.
TEST(KeyDialogHugeValues, TypedBackToTheKeyTheResultStandsAgain) {
    for (const char* dialog : {Form19::kName, Form26::kName}) {
        for (const KeyBoxCase& key : kBoxes) {
            const std::string name = std::string(dialog) + "." + key.box;
            ProgramWithMainWindow run;
            Program& p = run.prog;
            fixture::enterWall(p, keyWall(dialog));
            const std::string judged = p.form<Form4>().lbl62.caption();
            auto& shown = static_cast<ShearKeyDialog&>(p.formByName(dialog));
            auto& box = static_cast<plat::TextBox&>(*shown.control(key.box));
            const std::string typed = box.text();
            run.svc.modalScripts.push_back([&](plat::Form&) {
                EXPECT_NO_THROW(screen_input::typeInto(box, "1e39")) << name;
                EXPECT_FALSE(p.hasResult()) << name;
                EXPECT_NO_THROW(screen_input::typeInto(box, typed)) << name;
                EXPECT_TRUE(p.hasResult()) << name;
                shown.cmd2.press();
            });
            p.form<Form4>().cmd5.press();
            EXPECT_TRUE(run.svc.messages.empty()) << name << ": " << run.svc.messageTexts().front();
            EXPECT_TRUE(p.hasResult()) << name;
            EXPECT_TRUE(p.checkCurrent()) << name;
            EXPECT_EQ(p.form<Form4>().lbl62.caption(), judged) << name;
        }
    }
}

// The box of the first rule broken, "" while every rule holds.
std::string brokenBox(const std::vector<BoundedBox>& rules) {
    const BoundedBox* wrong = firstBrokenRule(rules);
    return wrong ? wrong->box->form().name() + "." + wrong->box->name() + " \"" + wrong->box->text() + "\"" : "";
}

// A result counts only on boxes that keep their rules, and saving is offered only beside one.
void expectSound(ProgramWithMainWindow& run, const std::string& name) {
    Program& p = run.prog;
    if (p.hasResult()) {
        EXPECT_EQ(brokenBox(stabilityRules(p)), "") << name << ": a stability result counts";
    }
    if (p.checkCurrent()) {
        EXPECT_EQ(brokenBox(sectionRules(p)), "") << name << ": a section check counts";
    }
    if (saveOffered(run)) {
        EXPECT_TRUE(p.checkCurrent()) << name << ": saving offered";
    }
}

// Sessions of eight events on the finished key wall, drawn with a fixed seed: texts typed
// or pasted into the key boxes in visits of "突起の計算" left each way, "安定性の検討" (its
// dialog left by キャンセル), "断面計算 >", bars and "応力度計算". No event faults, and
// after each a result counts only beside boxes that keep their rules.
TEST(KeyDialogHugeValues, RandomSessionsFaultNothingAndCountNothingBesideThem) {
    const char* const texts[] = {"1e39", "3.5e38", "1e999", kForty, "0.3", "1.5", "0.4", "2"};
    std::mt19937 draw(43);
    auto pick = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    for (int session = 0; session < 40; ++session) {
        const char* dialogName = session % 2 ? Form26::kName : Form19::kName;
        ProgramWithMainWindow run;
        Program& p = run.prog;
        fixture::enterWall(p, keyWall(dialogName));
        auto& dialog = static_cast<ShearKeyDialog&>(p.formByName(dialogName));
        std::string history = dialogName;
        for (int event = 0; event < 8; ++event) {
            run.svc.clear();
            switch (pick(5)) {
                case 0:
                case 1: {
                    // A visit: a few texts into the key boxes, then 計算, キャンセル, the close box or Esc.
                    const int edits = 1 + pick(3), leaving = pick(4);
                    history += " | visit";
                    run.svc.modalScripts.push_back([&, edits, leaving](plat::Form&) {
                        plat::TextBox* boxes[] = {&dialog.txt1, &dialog.txt2, &dialog.txt3};
                        for (int i = 0; i < edits; ++i) {
                            plat::TextBox* last = boxes[pick(3)];
                            const char* text = texts[pick(8)];
                            history += " " + last->name() + "=" + text;
                            EXPECT_NO_THROW(enter(*last, text, pick(2) ? Way::Typed : Way::Pasted)) << history;
                        }
                        const Leave how = kEveryWayOut[leaving];
                        history += std::string(" ") + nameOf(how);
                        EXPECT_NO_THROW(leave(dialog, how)) << history;
                        // Refused: キャンセル leaves.
                        if (dialog.visible()) {
                            EXPECT_NO_THROW(leave(dialog, Leave::Cancel)) << history;
                        }
                        EXPECT_FALSE(dialog.visible()) << history;
                    });
                    EXPECT_NO_THROW(p.form<Form4>().cmd5.press()) << history;
                    run.svc.modalScripts.clear();
                    break;
                }
                case 2:
                    history += " | 安定性の検討";
                    run.svc.modalScripts.push_back([&](plat::Form&) { EXPECT_NO_THROW(dialog.cmd2.press()) << history; });
                    EXPECT_NO_THROW(p.form<Form4>().cmd3.press()) << history;
                    run.svc.modalScripts.clear();
                    break;
                case 3:
                    history += " | 断面計算 >";
                    EXPECT_NO_THROW(p.form<Form4>().cmd1.press()) << history;
                    break;
                default:
                    history += " | bars, 応力度計算";
                    if (p.form<Form7>().visible()) {
                        EXPECT_NO_THROW(fixture::chooseBars(p)) << history;
                        EXPECT_NO_THROW(fixture::checkSections(p)) << history;
                    }
                    break;
            }
            expectSound(run, history);
        }
    }
}

class KeyDialogHugeValuesInAFile : public ProjectFixture {};

// A key line of the file holding such a number: the opening names the box with its range,
// counts no result and offers no saving; "突起の計算" opens the dialog on the box, where an
// edit of another key box faults nothing and the close box leaves at once.
TEST_F(KeyDialogHugeValuesInAFile, OpensRefusedAndTheDialogStillWorks) {
    fixture::enterWall(prog, fixture::Wall::HeelToeKey);
    const std::string saved = path("key.ywd");
    saveAs(prog, svc, saved);
    const std::vector<std::string> good = linesOf(saved);
    for (const KeyBoxCase& key : kBoxes) {
        for (const char* value : kHuge) {
            const std::string name = std::string(key.box) + " \"" + value + "\"";
            std::vector<std::string> texts = good;
            texts[fixture::fileLine(Form19::kName, key.box) - 1] = value;
            Fresh run;
            Program& p = run.prog;
            EXPECT_NO_THROW(open(p, run.svc, craft(texts, "huge.ywd"))) << name;
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{key.refusal}) << name;
            Form19& dialog = p.form<Form19>();
            auto& box = static_cast<plat::TextBox&>(*dialog.control(key.box));
            EXPECT_EQ(box.text(), value) << name;
            expectNothingCounted(run, name);

            run.svc.clear();
            std::string focused;
            run.svc.modalScripts.push_back([&](plat::Form& f) {
                if (plat::Control* active = f.activeControl()) focused = active->name();
                plat::TextBox& other = &box == &dialog.txt3 ? dialog.txt1 : dialog.txt3;
                EXPECT_NO_THROW(screen_input::typeOver(other, other.text())) << name;
                EXPECT_NO_THROW(dialog.closeBoxPressed()) << name;
                EXPECT_FALSE(dialog.visible()) << name;
            });
            EXPECT_NO_THROW(p.form<Form4>().cmd5.press()) << name;
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{key.refusal}) << name;
            EXPECT_EQ(focused, key.box) << name;
            expectNothingCounted(run, name);
        }
    }
}

}  // namespace
