// A box of blanks (one or two half-width blanks, a full-width one) shows nothing, and is an
// empty box for every rule that asks for a value: on finished walls, each box that takes
// part is refused as when it is emptied, named the same and left with the focus in it, and
// nothing is computed from it. Typed back to what it held, the wall ends as it was saved.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "project/project_file.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "stability/judgement_panel.h"
#include "section/cover_dialog.h"
#include "section/section_screen.h"
#include "stability/shear_key_dialogs.h"
#include "support/file_lines.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

std::string wallFile(const std::string& id) { return std::string(MIRANOSU_FIXTURES) + "/walls/" + id + ".ywd"; }

// Where the box is typed into, and the command that reads it.
enum class Road {
    Conditions,  // the design conditions, "地盤の形状 >"
    Seismic,     // the seismic dialog of the design conditions, its "ＯＫ"
    Dimensions,  // the dimension screen, "安定性の検討"
    Key,         // the key dialog through "突起の計算", its "計算"
    Methods,     // the seismic check-method dialog through its button, its "ＯＫ"
    Covers,      // the cover dialog of the section screen, its "ＯＫ"
    Sections,    // the section screen, "応力度計算"
};

struct BoxCase {
    const char* wall;
    const char* form;
    const char* control;
    Road road;
};

// The boxes on walls where each counts: C05 is a building seismic wall (K2) with cohesion,
// a typed μ, a key and the surcharge inertia; C02 a building normal wall with a key whose
// back surcharge makes it NG for e; C11 a road seismic wall (D1) with the road key.
const BoxCase kBoxes[] = {
    {"C05", "Form3", "txt8", Road::Conditions},    // φ
    {"C05", "Form3", "txt10", Road::Conditions},   // δ of the stability calculation
    {"C05", "Form3", "txt12", Road::Conditions},   // δ of the section calculation
    {"C05", "Form3", "txt14", Road::Conditions},   // C
    {"C05", "Form3", "txt11", Road::Conditions},   // φB
    {"C05", "Form3", "txt9", Road::Conditions},    // μ
    {"C05", "Form25", "Text1", Road::Seismic},     // Kh
    {"C05", "Form25", "Text2", Road::Seismic},     // Kv
    {"C11", "Form25", "Text1", Road::Seismic},     // Kho
    {"C02", "Form4", "txt6", Road::Dimensions},    // H2
    {"C02", "Form4", "txt3", Road::Dimensions},    // H3
    {"C02", "Form4", "txt4", Road::Dimensions},    // H4
    {"C02", "Form4", "txt8", Road::Dimensions},    // the front wall's inner batter
    {"C02", "Form4", "txt10", Road::Dimensions},   // the rear wall's inner batter
    {"C02", "Form4", "txt20", Road::Dimensions},   // the central fill depth
    {"C02", "Form4", "txt21", Road::Dimensions},   // the back surcharge
    {"C02", "Form4", "txt22", Road::Dimensions},   // the centre surcharge
    {"C02", "Form19", "txt1", Road::Key},          // the building key's height
    {"C02", "Form19", "txt2", Road::Key},          // its position
    {"C11", "Form26", "txt1", Road::Key},          // the road key's height
    {"C11", "Form26", "txt2", Road::Key},          // its position
    {"C05", "Form21", "txt1", Road::Methods},      // the surcharge inertia's height
    {"C11", "Form21", "txt1", Road::Methods},
    // The section design's own boxes.
    {"C01", "Form22", "txt1", Road::Covers},       // the upright walls' cover
    {"C01", "Form7", "txt5", Road::Sections},      // a row's design spacing
};

// A blank, two, and a full-width one as an input method types it.
const char* const kBlanks[] = {" ", "  ", "\u3000"};

plat::TextBox& boxOf(Program& p, const BoxCase& c) {
    return *static_cast<plat::TextBox*>(p.find(c.form)->control(c.control));
}

// The text typed over the box's own, as the user types it; nothing at all empties it.
void type(plat::TextBox& box, const std::string& text) {
    if (text.empty())
        screen_input::typeInto(box, "");
    else
        screen_input::typeOver(box, text);
}

// From the design conditions on to the dimension screen.
void toDimensions(Program& p) {
    p.form<Form3>().cmd3.press();
    p.form<Form23>().cmd1.press();
}

// A dialog's box typed into while the dialog is open, then its button.
void typeInDialog(ProgramWithMainWindow& run, const BoxCase& c, const std::string& text,
                  const std::function<void()>& open) {
    run.svc.modalScripts.push_back([&run, &c, text](plat::Form& dialog) {
        if (dialog.name() != c.form) return;
        type(boxOf(run.prog, c), text);
        static_cast<plat::CommandButton*>(dialog.control("cmd1"))->press();
    });
    open();
    run.svc.modalScripts.clear();
}

// The box given the text on the road's screen or dialog, and the road's command pressed.
void typeAndJudge(ProgramWithMainWindow& run, const BoxCase& c, const std::string& text) {
    Program& p = run.prog;
    switch (c.road) {
        case Road::Conditions:
            type(boxOf(p, c), text);
            run.svc.clear();
            p.form<Form3>().cmd3.press();
            return;
        case Road::Seismic:
            run.svc.clear();
            typeInDialog(run, c, text, [&p] { p.form<Form3>().cmd4.press(); });
            return;
        case Road::Dimensions:
            type(boxOf(p, c), text);
            run.svc.clear();
            p.form<Form4>().cmd3.press();
            return;
        case Road::Key:
            run.svc.clear();
            typeInDialog(run, c, text, [&p] { p.form<Form4>().cmd5.press(); });
            return;
        case Road::Methods:
            run.svc.clear();
            typeInDialog(run, c, text, [&p] { p.form<Form4>().cmd4.press(); });
            return;
        case Road::Covers:
            run.svc.clear();
            typeInDialog(run, c, text, [&p] { p.form<Form7>().cmd6.press(); });
            return;
        case Road::Sections:
            type(boxOf(p, c), text);
            run.svc.clear();
            p.form<Form7>().cmd1.press();
            return;
    }
}

// The wall opened, on the screen of the road.
void openOnRoad(ProgramWithMainWindow& run, const BoxCase& c) {
    snapshot::openThroughMenu(run.prog, run.svc, wallFile(c.wall));
    ASSERT_TRUE(run.prog.checkCurrent()) << c.wall;
    if (c.road == Road::Conditions || c.road == Road::Seismic) return;
    toDimensions(run.prog);
    if (c.road != Road::Covers && c.road != Road::Sections) return;
    run.prog.form<Form4>().cmd3.press();
    run.prog.form<Form4>().cmd1.press();
}

// What a refusal leaves: its messages, whether the box has the focus in its screen or
// dialog, and whether a stability result and a section check count.
struct Refusal {
    std::vector<std::string> messages;
    bool focusInBox;
    bool result;
    bool check;
    bool operator==(const Refusal&) const = default;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << ::testing::PrintToString(r.messages) << (r.focusInBox ? " focus in the box" : " focus elsewhere")
        << (r.result ? ", a result" : ", no result") << (r.check ? ", a check" : ", no check");
}

Refusal refusalOf(ProgramWithMainWindow& run, const BoxCase& c) {
    plat::TextBox& box = boxOf(run.prog, c);
    return {run.svc.messageTexts(), box.form().activeControl() == &box, run.prog.hasResult(),
            run.prog.checkCurrent()};
}

// The results as the file holds them: the judgement panel's captions (lines 57 to 76), and
// the section rows' computed spacings and stresses (lines 169 to 176 and 185 to 216).
bool resultLine(const project::LineSource& line) {
    if (line.form == "Form4") return line.control.starts_with("lbl") && line.control != "lbl33";
    return line.form == "Form7" && line.control.starts_with("lbl") && !line.control.starts_with("lbl_r") &&
           !line.control.starts_with("lbl_ng");
}

std::vector<std::string> resultsOf(Program& p) {
    std::vector<std::string> results;
    for (const project::LineSource& line : project::lines())
        if (resultLine(line)) results.push_back(project::lineText(p, line));
    return results;
}

std::vector<std::string> resultsOf(const std::vector<std::string>& file) {
    std::vector<std::string> results;
    for (const project::LineSource& line : project::lines())
        if (resultLine(line)) results.push_back(file[line.number - 1]);
    return results;
}

TEST(BlankBoxes, AreRefusedAsEmptyBoxesAndTypedBackTheWallEndsAsSaved) {
    for (const BoxCase& c : kBoxes) {
        const std::string name = std::string(c.wall) + " " + c.form + "." + c.control;
        const std::vector<std::string> saved = project::read(wallFile(c.wall)).texts;
        const std::string held = saved[fixture::fileLine(c.form, c.control) - 1];
        ASSERT_NE(held, "") << name;

        Refusal emptied;
        {
            ProgramWithMainWindow run;
            openOnRoad(run, c);
            typeAndJudge(run, c, "");
            emptied = refusalOf(run, c);
        }
        // Emptied, the box is refused with one message.
        ASSERT_EQ(emptied.messages.size(), 1u) << name;

        for (const char* blanks : kBlanks) {
            const std::string with = name + " \"" + blanks + "\"";
            ProgramWithMainWindow run;
            openOnRoad(run, c);
            typeAndJudge(run, c, blanks);
            EXPECT_EQ(refusalOf(run, c), emptied) << with;

            // Typed back, the checks give the results the saving program had. A check method
            // the stability check asks for again (the cohesion's, given up with it) is chosen
            // as saved.
            typeAndJudge(run, c, held);
            if (c.road == Road::Conditions || c.road == Road::Seismic) toDimensions(run.prog);
            run.svc.modalScripts.push_back([&run, &saved](plat::Form& dialog) {
                if (dialog.name() != Form14::kName && dialog.name() != Form21::kName) return;
                for (const project::LineSource& line : project::lines())
                    if (line.form == dialog.name()) project::apply(run.prog, line, saved[line.number - 1]);
                static_cast<plat::CommandButton*>(dialog.control("cmd1"))->press();
            });
            if (c.road != Road::Covers && c.road != Road::Sections) {
                run.svc.clear();
                run.prog.form<Form4>().cmd3.press();
                if (!run.svc.modals.empty()) run.prog.form<Form4>().cmd3.press();
                run.svc.modalScripts.clear();
                EXPECT_TRUE(run.prog.hasResult()) << with;
                run.prog.form<Form4>().cmd1.press();
            }
            run.svc.clear();
            run.prog.form<Form7>().cmd1.press();
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{}) << with;
            EXPECT_TRUE(run.prog.checkCurrent()) << with;
            EXPECT_EQ(resultsOf(run.prog), resultsOf(saved)) << with;
        }
    }
}

// The figures the table's walls end with: C05's overturning and C02's eccentricity, as saved.
TEST(BlankBoxes, TheSavedWallsHoldTheFiguresTheTableEndsWith) {
    const std::vector<std::string> c05 = project::read(wallFile("C05")).texts;
    EXPECT_EQ(c05[fixture::fileLine("Form4", "lbl53") - 1], "6.452");
    const std::vector<std::string> c02 = project::read(wallFile("C02")).texts;
    EXPECT_EQ(c02[fixture::fileLine("Form4", "lbl53") - 1], "0.562");
    EXPECT_EQ(c02[fixture::fileLine("Form4", "lbl54") - 1], "> B/6∴NG");
}

}  // namespace
