// A project saved and opened in a new program revises as the program that saved it: the
// same steps after the save end with the same screens, words, file and pages. What the
// section KA, the key's row and the worked-out figures rest on is taken from the opened
// boxes as the saving program had it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/choice_trips.h"
#include "common/messages.h"
#include "project/project_fixture.h"
#include "support/file_lines.h"
#include "support/fixture_walls.h"
#include "support/fresh_comparison.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

using snapshot::differences;
const std::vector<std::string> kSame;

// The wall finished, then what the engineer did before saving; it ends on the design
// conditions, where an opened project starts.
struct Revision {
    const char* name;
    std::function<void(Program&)> build;
    std::function<void(Program&)> revise;
    // Checked in the reopened program after the revision, against figures known beforehand;
    // the words it said are given too.
    std::function<void(Program&, const std::vector<std::string>& said)> expect;
};

void PrintTo(const Revision& r, std::ostream* os) { *os << r.name; }

// The building wall with KA typed on the design conditions: 0.333, handed over as 0.33.
void conditionKaTyped(Program& p) {
    fixture::enterWall(p, fixture::Wall::HeelToeKey);
    fixture::typeKaOnTheConditions(p, "0.333");
    fixture::onToTheSections(p);
    fixture::chooseBars(p);
    fixture::checkSections(p);
    fixture::backToConditions(p);
}

// The road wall (D1, KA by 計算, handed over as 0.536) with the section KA typed 0.46.
void sectionKaTyped(Program& p) {
    fixture::enterWall(p, fixture::Wall::InclinedRear);
    screen_input::typeOver(p.form<Form7>().txt_ka, "0.46");
    fixture::chooseBars(p);
    fixture::checkSections(p);
    fixture::backToConditions(p);
}

// On to the sections, the rows chosen where they are empty, and the stress check.
void designAgain(Program& p) {
    fixture::onToTheSections(p);
    Form7& s = p.form<Form7>();
    if (s.cbo1.text().empty()) fixture::chooseBars(p);
    fixture::checkSections(p);
}

// The building wall with its key near the heel end (B1 3.5 m, D 0.3 m of B 4.0 m), then the
// span made 0.5 m shorter: the key lies beyond the base of 3.5 m, and the rows wait. A slab
// thickness beyond any number leaves the opening no calculation to take the key from.
void keyBeyondTheBase(Program& p) {
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::HeelToeKey);
    entry.dimensions.key = fixture::KeyEntry{"0.3", "3.5", "0.3"};
    fixture::enterWall(p, entry);
    p.form<Form7>().cmd3.press();
    screen_input::typeOver(p.form<Form4>().txt14, "1.5");
    screen_input::typeOver(p.form<Form4>().txt17, "1e39");
    p.form<Form4>().cmd2.press();
    p.form<Form23>().cmd2.press();
}

// The key dialog by "突起の計算" (on the box a rule refuses, where one does): the key's
// position typed, then "計算".
void keyPositionTyped(Program& p, const char* position) {
    auto& svc = static_cast<ScriptedServices&>(p.services());
    svc.modalScripts.push_back([position](plat::Form& dialog) {
        auto& key = static_cast<ShearKeyDialog&>(dialog);
        screen_input::typeOver(key.txt2, position);
        key.cmd1.press();
    });
    p.form<Form4>().cmd5.press();
}

const Revision kRevisions[] = {
    {"ConditionKaTypedAnew", conditionKaTyped,
     [](Program& p) {
         screen_input::typeOver(p.form<Form3>().txt15, "0.35");
         designAgain(p);
     },
     [](Program& p, const std::vector<std::string>& said) {
         EXPECT_EQ(said, std::vector<std::string>{});
         EXPECT_EQ(p.form<Form7>().txt_ka.text(), "0.35");
         EXPECT_TRUE(p.form<Form7>().opt1.value());
     }},
    {"ConditionKaComputedAnew", conditionKaTyped,
     [](Program& p) {
         p.form<Form3>().cmd6.press();
         designAgain(p);
     },
     [](Program& p, const std::vector<std::string>& said) {
         EXPECT_EQ(said, std::vector<std::string>{});
         EXPECT_TRUE(p.form<Form7>().opt2.value());
         EXPECT_NE(p.form<Form7>().txt_ka.text(), "0.33");
     }},
    {"SectionKaTypedThenPhiChanged", sectionKaTyped,
     [](Program& p) {
         Form3& c = p.form<Form3>();
         screen_input::typeOver(c.txt8, "32");
         c.cmd7.press();
         c.cmd6.press();
         designAgain(p);
     },
     [](Program& p, const std::vector<std::string>& said) {
         const std::string given = p.form<Form7>().txt_ka.text();
         EXPECT_NE(given, "0.46");
         EXPECT_EQ(said, std::vector<std::string>{replacedKaMessage("0.46", given)});
         EXPECT_TRUE(p.form<Form7>().opt2.value());
     }},
    {"SectionKaTypedNothingChanged", sectionKaTyped, fixture::onToTheSections,
     [](Program& p, const std::vector<std::string>& said) {
         EXPECT_EQ(said, std::vector<std::string>{});
         EXPECT_EQ(p.form<Form7>().txt_ka.text(), "0.46");
         EXPECT_TRUE(p.form<Form7>().opt1.value());
         EXPECT_NE(p.form<Form7>().lbl4.caption(), "");
         EXPECT_TRUE(p.checkCurrent());
     }},
    {"KeyBeyondTheBasePutBack", keyBeyondTheBase,
     [](Program& p) {
         p.form<Form3>().cmd3.press();
         p.form<Form23>().cmd1.press();
         screen_input::typeOver(p.form<Form4>().txt17, "0.4");
         // Moved into the base as it stands, then the base and the key put back.
         keyPositionTyped(p, "2.0");
         screen_input::typeOver(p.form<Form4>().txt14, "2.0");
         keyPositionTyped(p, "3.5");
         p.form<Form4>().cmd3.press();
         p.form<Form4>().cmd1.press();
         fixture::checkSections(p);
     },
     [](Program& p, const std::vector<std::string>&) {
         const Form7& s = p.form<Form7>();
         EXPECT_EQ(s.cbo10.text(), "D16,D19");
         EXPECT_NE(s.txt10.text(), "");
         EXPECT_NE(s.lbl40.caption(), "");
         EXPECT_TRUE(p.checkCurrent());
     }},
};

class ReopenedRevision : public ProjectFixture, public ::testing::WithParamInterface<Revision> {};

TEST_P(ReopenedRevision, EndsAsInTheProgramThatSavedIt) {
    const Revision& r = GetParam();
    ProgramWithMainWindow saving;
    r.build(saving.prog);
    const std::string file = path("saved.ywd");
    saveAs(saving.prog, saving.svc, file);
    saving.svc.clear();
    r.revise(saving.prog);

    ProgramWithMainWindow reopened;
    open(reopened.prog, reopened.svc, file);
    reopened.svc.clear();
    r.revise(reopened.prog);

    EXPECT_EQ(reopened.svc.messageTexts(), saving.svc.messageTexts());
    r.expect(reopened.prog, reopened.svc.messageTexts());
    EXPECT_EQ(reopened.prog.checkCurrent(), saving.prog.checkCurrent());
    expectShownAndPrintedAsFresh(reopened, saving);
    saveAs(reopened.prog, reopened.svc, path("reopened.ywd"));
    saveAs(saving.prog, saving.svc, path("saving.ywd"));
    EXPECT_EQ(differences(linesOf(path("reopened.ywd")), linesOf(path("saving.ywd")), "saving"), kSame);
}

INSTANTIATE_TEST_SUITE_P(Revisions, ReopenedRevision, ::testing::ValuesIn(kRevisions),
                         [](const auto& info) { return std::string(info.param.name); });

// A file whose φ the screens refuse, with δ and KA worked out from the φ it held before: put
// right to that φ, the figures stand, as in the program where φ was typed away and back.
TEST_F(ReopenedRevision, ARefusedPhiPutRightGivesTheFiguresBack) {
    ProgramWithMainWindow session;
    fixture::enterWall(session.prog, fixture::Wall::InclinedRear);
    const std::string good = path("good.ywd");
    saveAs(session.prog, session.svc, good);
    fixture::backToConditions(session.prog);
    Form3& c = session.prog.form<Form3>();
    const std::string delta = c.txt10.text(), ka = c.txt15.text();
    ASSERT_FALSE(delta.empty());
    ASSERT_FALSE(ka.empty());
    screen_input::typeOver(c.txt8, "abc");
    ASSERT_EQ(c.txt10.text(), "");

    std::vector<std::string> texts = linesOf(good);
    texts[static_cast<std::size_t>(fixture::fileLine("Form3", "txt8") - 1)] = "abc";
    ProgramWithMainWindow reopened;
    open(reopened.prog, reopened.svc, craft(texts, "refused.ywd"));
    Form3& o = reopened.prog.form<Form3>();
    EXPECT_EQ(o.txt10.text(), delta);

    // Another φ first: its figures are not these, and they go.
    for (ProgramWithMainWindow* run : {&session, &reopened}) {
        Form3& screen = run->prog.form<Form3>();
        screen_input::typeOver(screen.txt8, "32");
        EXPECT_EQ(screen.txt10.text(), "");
        EXPECT_EQ(screen.txt15.text(), "");
        screen_input::typeOver(screen.txt8, "30");
        EXPECT_EQ(screen.txt10.text(), delta);
        EXPECT_EQ(screen.txt15.text(), ka);
        EXPECT_TRUE(screen.opt2.value());
        EXPECT_EQ(run->prog.deltaComputed, 1);
        run->svc.clear();
        fixture::onToTheSections(run->prog);
        fixture::checkSections(run->prog);
        EXPECT_EQ(run->svc.messageTexts(), std::vector<std::string>{});
        EXPECT_TRUE(run->prog.checkCurrent());
    }
    expectShownAndPrintedAsFresh(reopened, session);
}


// A file holding a value the screens refuse, opened and the value put right, then the
// design-condition KA revised before the first hand-over: it ends as the saving program
// ends the same revision, whether the refused box is one the section KA rests on (φ under
// a computed KA) or not (γ, the heel, a spacing): the new figure handed over, or, where the
// engineer typed the section KA, the word that it was replaced.
TEST_F(ReopenedRevision, ARefusedValuePutRightChangesNothingOfTheSectionKa) {
    struct Refused {
        const char* form;
        const char* control;
        const char* text;
        int screen;  // where it is put right: 1 the conditions, 3 the dimensions, 4 the sections
    };
    const Refused refusals[] = {
        {"Form3", "txt5", "-5", 1}, {"Form4", "txt16", "-0.5", 3}, {"Form7", "txt1", "abc", 4}, {"Form3", "txt8", "abc", 1}};
    const Revision revisions[] = {kRevisions[1], kRevisions[2]};
    int run = 0;
    for (const Revision& r : revisions)
        for (const Refused& refused : refusals) {
            const std::string n = std::to_string(++run);
            SCOPED_TRACE(std::string(r.name) + ", " + refused.form + "." + refused.control + " \"" + refused.text + "\"");
            ProgramWithMainWindow saving;
            r.build(saving.prog);
            const std::string file = path("saved-" + n + ".ywd");
            saveAs(saving.prog, saving.svc, file);
            std::vector<std::string> texts = linesOf(file);
            auto& line = texts[static_cast<std::size_t>(fixture::fileLine(refused.form, refused.control) - 1)];
            const std::string right = line;
            line = refused.text;
            // The same value typed refused and put right in the program that saved the wall.
            auto putRight = [&refused, &right](Program& p) {
                trips::reach(p, refused.screen);
                auto& box = static_cast<plat::TextBox&>(*p.formByName(refused.form).control(refused.control));
                screen_input::typeOver(box, right);
                trips::reach(p, 1);
            };
            trips::reach(saving.prog, refused.screen);
            screen_input::typeOver(static_cast<plat::TextBox&>(*saving.prog.formByName(refused.form).control(refused.control)),
                                   refused.text);
            putRight(saving.prog);
            saving.svc.clear();
            r.revise(saving.prog);

            ProgramWithMainWindow reopened;
            open(reopened.prog, reopened.svc, craft(texts, "refused-" + n + ".ywd"));
            ASSERT_EQ(reopened.svc.messages.size(), 1u);
            putRight(reopened.prog);
            reopened.svc.clear();
            r.revise(reopened.prog);

            EXPECT_EQ(reopened.svc.messageTexts(), saving.svc.messageTexts());
            r.expect(reopened.prog, reopened.svc.messageTexts());
            expectShownAndPrintedAsFresh(reopened, saving);
        }
}

// The files found at the desktop: each reopened and revised ends with the saving program's
// figure, and says what it says.
TEST_F(ReopenedRevision, TheFoundFilesReviseAsTheProgramThatSavedThem) {
    auto opened = [this](ProgramWithMainWindow& run, const char* name) {
        open(run.prog, run.svc, std::string(MIRANOSU_FIXTURES) + "/" + name);
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{}) << name;
        run.svc.clear();
    };
    {
        // KA typed 0.333 on the design conditions, handed over as 0.33; typed 0.35 after
        // opening, it is handed over as 0.35, without a word.
        ProgramWithMainWindow run;
        opened(run, "reopen-typed-condition-ka.ywd");
        screen_input::typeOver(run.prog.form<Form3>().txt15, "0.35");
        fixture::onToTheSections(run.prog);
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        EXPECT_EQ(run.prog.form<Form7>().txt_ka.text(), "0.35");
    }
    {
        // The section KA 0.41 typed over the 0.433 handed over; φ 32 with δ and KA worked
        // out again hands over 0.404 in its place, and says so.
        ProgramWithMainWindow run;
        opened(run, "reopen-typed-section-ka.ywd");
        ASSERT_EQ(run.prog.form<Form7>().txt_ka.text(), "0.41");
        Form3& c = run.prog.form<Form3>();
        screen_input::typeOver(c.txt8, "32");
        c.cmd7.press();
        c.cmd6.press();
        fixture::onToTheSections(run.prog);
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{replacedKaMessage("0.41", "0.404")});
        EXPECT_EQ(run.prog.form<Form7>().txt_ka.text(), "0.404");
    }
    {
        // Nothing changed: the typed 0.41 stands with its rows and the check.
        ProgramWithMainWindow run;
        opened(run, "reopen-typed-section-ka.ywd");
        fixture::onToTheSections(run.prog);
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        EXPECT_EQ(run.prog.form<Form7>().txt_ka.text(), "0.41");
        EXPECT_NE(run.prog.form<Form7>().lbl4.caption(), "");
        EXPECT_TRUE(run.prog.checkCurrent());
    }
}

}  // namespace
