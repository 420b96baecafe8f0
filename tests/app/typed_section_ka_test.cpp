// The section KA typed over the coefficient "計算する" handed over: it is a typed KA, so that
// the screen, the printed page, the saved file and the project opened again all say so. The
// road seismic wall with the inclined rear face (method D1, KA by 計算) hands over 0.536;
// the engineer types 0.46.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "project/project_fixture.h"
#include "section/section_history_fixture.h"
#include "common/messages.h"
#include "support/fixture_walls.h"
#include "support/fresh_comparison.h"
#include "support/program_snapshot.h"

namespace {

using snapshot::differences;
const std::vector<std::string> kSame;

constexpr fixture::Wall kWall = fixture::Wall::InclinedRear;
constexpr const char* kHandedOver = "0.536";
constexpr const char* kTyped = "0.46";

// The printed report page by page.
std::vector<std::vector<std::string>> printedPages(ProgramWithMainWindow& run) {
    if (snapshot::printedReport(run.prog, run.svc).empty()) return {};
    std::vector<std::vector<std::string>> pages(1);
    for (const plat::DrawOp& op : run.svc.printJobs.back()->ops()) {
        if (op.kind == plat::DrawOp::NewPage) pages.emplace_back();
        if (op.kind == plat::DrawOp::Text) pages.back().push_back(op.text);
    }
    return pages;
}

bool printed(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

const std::string kStated = std::string(12, ' ') + "主働土圧係数 KA=";

// Page 5 states the typed KA and derives none; the upright wall's earth pressure uses it.
void expectStated(const std::vector<std::vector<std::string>>& pages, const std::string& ka, const std::string& run) {
    ASSERT_GE(pages.size(), 6u) << run;
    const std::vector<std::string>& page5 = pages[4];
    EXPECT_TRUE(printed(page5, kStated + ka)) << run;
    EXPECT_FALSE(printed(page5, "ＫAE=")) << run;
    EXPECT_FALSE(printed(page5, "=" + ka + "0")) << run;
    EXPECT_TRUE(printed(pages[5], "=1/2×" + ka + "×18.0×")) << run;
}

// Page 5 derives the computed KA, ending in it, and states none.
void expectDerived(const std::vector<std::vector<std::string>>& pages, const std::string& ka, const std::string& run) {
    ASSERT_GE(pages.size(), 6u) << run;
    const std::vector<std::string>& page5 = pages[4];
    EXPECT_FALSE(printed(page5, kStated)) << run;
    EXPECT_TRUE(printed(page5, "ＫAE=")) << run;
    EXPECT_TRUE(printed(page5, "=" + ka)) << run;
}

void expectTyped(Form7& s, const std::string& ka, const std::string& run) {
    EXPECT_EQ(s.txt_ka.text(), ka) << run;
    EXPECT_TRUE(s.opt1.value()) << run;
    EXPECT_FALSE(s.opt2.value()) << run;
    // "直接入力" shows as chosen, and "計算する" leads back to the computed coefficient.
    EXPECT_TRUE(s.opt1.enabled() && s.cmd4.enabled()) << run;
    EXPECT_TRUE(s.cmd5.enabled()) << run;
    EXPECT_EQ(s.txt_ka.borderStyle(), 1) << run;
}

void expectComputed(Form7& s, const std::string& ka, const std::string& run) {
    EXPECT_EQ(s.txt_ka.text(), ka) << run;
    EXPECT_FALSE(s.opt1.value()) << run;
    EXPECT_TRUE(s.opt2.value()) << run;
    EXPECT_FALSE(s.opt1.enabled() || s.cmd4.enabled()) << run;
    EXPECT_EQ(s.txt_ka.borderStyle(), 0) << run;
}

class TypedSectionKa : public ProjectFixture {
protected:
    // The wall checked with the handed-over KA, then KA typed over it and every row that
    // lost its bar chosen again and checked.
    void typeOverAndCheck(ProgramWithMainWindow& run, const std::function<void(plat::TextBox&)>& type) {
        fixture::enterWall(run.prog, kWall);
        Form7& s = run.prog.form<Form7>();
        ASSERT_EQ(s.txt_ka.text(), kHandedOver);
        type(s.txt_ka);
        fixture::chooseBars(run.prog);
        fixture::checkSections(run.prog);
        ASSERT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        ASSERT_TRUE(run.prog.checkCurrent());
    }
};

// Typed over the handed-over coefficient, the KA is typed: page 5 states 0.46 and derives
// nothing ending elsewhere; saved and opened again, the project shows and prints the same,
// and so does a fresh program in which the KA was typed before any bar was chosen.
TEST_F(TypedSectionKa, ThePagesAreTheSameBeforeAndAfterReopening) {
    ProgramWithMainWindow run;
    typeOverAndCheck(run, [](plat::TextBox& box) { screen_input::typeOver(box, kTyped); });
    Form7& s = run.prog.form<Form7>();
    expectTyped(s, kTyped, "typed");
    const std::vector<std::vector<std::string>> pages = printedPages(run);
    expectStated(pages, kTyped, "typed");
    const std::string file = path("typed.ywd");
    saveAs(run.prog, run.svc, file);
    const std::vector<std::string> lines = linesOf(file);
    EXPECT_EQ(lines[fixture::fileLine("Form7", "opt1") - 1], "True");
    EXPECT_EQ(lines[fixture::fileLine("Form7", "opt2") - 1], "False");

    ProgramWithMainWindow reopened;
    open(reopened.prog, reopened.svc, file);
    EXPECT_EQ(reopened.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(reopened.prog.checkCurrent());
    expectTyped(reopened.prog.form<Form7>(), kTyped, "reopened");
    EXPECT_EQ(differences(snapshot::contents(reopened.prog), snapshot::contents(run.prog), "typed"), kSame);
    EXPECT_EQ(printedPages(reopened), pages);

    ProgramWithMainWindow fresh;
    fixture::placeStability(fresh.prog, kWall);
    fixture::openSections(fresh.prog);
    screen_input::typeOver(fresh.prog.form<Form7>().txt_ka, kTyped);
    fixture::chooseBars(fresh.prog);
    fixture::checkSections(fresh.prog);
    ASSERT_EQ(fresh.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(differences(snapshot::contents(run.prog), snapshot::contents(fresh.prog)), kSame);
    EXPECT_EQ(printedPages(fresh), pages);
}

// A file an earlier run saved with the typed figure under "計算する" opens as typed: the same
// screen and pages as the typed project.
TEST_F(TypedSectionKa, AFileWithTheTypedFigureUnderComputedOpensAsTyped) {
    ProgramWithMainWindow run;
    typeOverAndCheck(run, [](plat::TextBox& box) { screen_input::typeOver(box, kTyped); });
    const std::string file = path("typed.ywd");
    saveAs(run.prog, run.svc, file);
    std::vector<std::string> texts = linesOf(file);
    texts[fixture::fileLine("Form7", "opt1") - 1] = "False";
    texts[fixture::fileLine("Form7", "opt2") - 1] = "True";

    ProgramWithMainWindow earlier;
    open(earlier.prog, earlier.svc, craft(texts, "earlier.ywd"));
    EXPECT_EQ(earlier.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(earlier.prog.checkCurrent());
    expectTyped(earlier.prog.form<Form7>(), kTyped, "earlier");
    EXPECT_EQ(differences(snapshot::contents(earlier.prog), snapshot::contents(run.prog), "typed"), kSame);
    EXPECT_EQ(printedPages(earlier), printedPages(run));
}

// Every way the text of the box changes counts as typing: a paste, an undo and a redo. An
// undo that brings the handed-over figure back brings back "計算する" with it, and the page
// derives that figure again; a redo makes it typed again.
TEST_F(TypedSectionKa, APasteAnUndoAndARedoAreTypingToo) {
    ProgramWithMainWindow run;
    typeOverAndCheck(run, [](plat::TextBox& box) {
        screen_input::typeInto(box, kTyped);  // pasted
    });
    Form7& s = run.prog.form<Form7>();
    expectTyped(s, kTyped, "pasted");
    expectStated(printedPages(run), kTyped, "pasted");

    s.txt_ka.keyPress(plat::kKeyUndo);
    expectComputed(s, kHandedOver, "undone");
    // The undo is an edit too: the upright wall's rows are chosen again.
    fixture::chooseBars(run.prog);
    fixture::checkSections(run.prog);
    ASSERT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    const std::vector<std::vector<std::string>> derived = printedPages(run);
    expectDerived(derived, kHandedOver, "undone");
    const std::string file = path("undone.ywd");
    saveAs(run.prog, run.svc, file);
    ProgramWithMainWindow reopened;
    open(reopened.prog, reopened.svc, file);
    EXPECT_EQ(reopened.svc.messageTexts(), std::vector<std::string>{});
    expectComputed(reopened.prog.form<Form7>(), kHandedOver, "undone and reopened");
    EXPECT_EQ(printedPages(reopened), derived);

    s.txt_ka.keyPress(plat::kKeyRedo);
    expectTyped(s, kTyped, "redone");
}

// The computed figure typed again, key by key, is that figure: "計算する" stays, and the
// page derives it. "計算する" pressed after a typed figure computes it again.
TEST_F(TypedSectionKa, TheHandedOverFigureTypedAgainStaysComputed) {
    ProgramWithMainWindow run;
    typeOverAndCheck(run, [](plat::TextBox& box) { screen_input::typeOver(box, kHandedOver); });
    Form7& s = run.prog.form<Form7>();
    expectComputed(s, kHandedOver, "typed again");
    expectDerived(printedPages(run), kHandedOver, "typed again");

    screen_input::typeOver(s.txt_ka, kTyped);
    expectTyped(s, kTyped, "typed");
    s.cmd5.press();
    expectComputed(s, kHandedOver, "計算する");
}

// Under a KA typed on the design conditions the section KA is typed from the start: a figure
// typed there stays typed, the one a formula would give included.
TEST(TypedSectionKaMode, ATypedModeStaysTyped) {
    history::Session session;
    session.enter(history::Wall{"TypedKa", {}, "0.3"});
    session.handOver();
    Form7& s = session.sec();
    ASSERT_TRUE(s.opt1.value());
    ASSERT_FALSE(s.opt2.enabled());
    const std::optional<std::string> formula = givenSectionKa(session.prog);
    ASSERT_TRUE(formula.has_value());
    for (const std::string& typed : {std::string("0.32"), *formula}) {
        screen_input::typeOver(s.txt_ka, typed);
        EXPECT_TRUE(s.opt1.value()) << typed;
        EXPECT_FALSE(s.opt2.value()) << typed;
        EXPECT_FALSE(s.opt2.enabled()) << typed;
    }
}

// ---- Trips that change nothing the KA rests on ----

// A KA typed on the section screen over the one the hand-over gave: the road wall's 0.536
// of 計算, or 0.35 over the 0.33 typed on the design conditions of the building wall.
struct TypedOver {
    const char* name;
    fixture::Wall wall;
    const char* conditionsKa;  // typed on the design conditions; none: computed there
    const char* handedOver;
    const char* typed;
};

void PrintTo(const TypedOver& t, std::ostream* os) { *os << t.name; }

const TypedOver kTypedOver[] = {
    {"ComputedKa", kWall, nullptr, kHandedOver, kTyped},
    {"KaTypedOnTheConditions", fixture::Wall::HeelToeKey, "0.33", "0.33", "0.35"},
};

// The wall finished with the KA typed over the handed-over one: every row chosen and checked.
void finishWithTypedKa(ProgramWithMainWindow& run, const TypedOver& t) {
    fixture::enterWall(run.prog, t.wall);
    if (t.conditionsKa) {
        fixture::typeKaOnTheConditions(run.prog, t.conditionsKa);
        fixture::onToTheSections(run.prog);
        fixture::chooseBars(run.prog);
    }
    Form7& s = run.prog.form<Form7>();
    ASSERT_EQ(s.txt_ka.text(), t.handedOver);
    screen_input::typeOver(s.txt_ka, t.typed);
    fixture::chooseBars(run.prog);
    fixture::checkSections(run.prog);
    ASSERT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    ASSERT_TRUE(run.prog.checkCurrent());
    ASSERT_TRUE(s.opt1.value());
}

void expectTypedKaAndRowsStand(Form7& s, const TypedOver& t, const std::string& run) {
    EXPECT_EQ(s.txt_ka.text(), t.typed) << run;
    EXPECT_TRUE(s.opt1.value() && !s.opt2.value()) << run;
    EXPECT_EQ(s.txt_ka.borderStyle(), 1) << run;
    for (const Form7::Row& r : {s.row(1), s.row(2)}) {
        EXPECT_NE(r.bars.text(), "") << run << " row " << r.loc;
        EXPECT_NE(r.computed.caption(), "") << run << " row " << r.loc;
        EXPECT_NE(r.results[3]->caption(), "") << run << " row " << r.loc;
    }
}

class TypedKaThroughTrips : public ProjectFixture, public ::testing::WithParamInterface<TypedOver> {};

// "< 寸法の変更" and "断面計算 >", with or without the stability check again on the way: the
// typed KA, the rows built on it and the check stand, as in the program that stayed.
TEST_P(TypedKaThroughTrips, BackAndOnAgainKeepsTheTypedKaAndItsRows) {
    const TypedOver& t = GetParam();
    for (bool checkedAgain : {false, true}) {
        SCOPED_TRACE(checkedAgain ? "checked again" : "straight on");
        ProgramWithMainWindow run;
        finishWithTypedKa(run, t);
        run.prog.form<Form7>().cmd3.press();
        if (checkedAgain) run.prog.form<Form4>().cmd3.press();
        run.prog.form<Form4>().cmd1.press();
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        EXPECT_TRUE(run.prog.checkCurrent());
        expectTypedKaAndRowsStand(run.prog.form<Form7>(), t, "back and on");

        ProgramWithMainWindow fresh;
        finishWithTypedKa(fresh, t);
        expectShownAndPrintedAsFresh(run, fresh);
        saveAs(run.prog, run.svc, path("run.ywd"));
        saveAs(fresh.prog, fresh.svc, path("fresh.ywd"));
        EXPECT_EQ(differences(linesOf(path("run.ywd")), linesOf(path("fresh.ywd"))), kSame);
    }
}

// Saved, closed and opened again, the project opens on the design conditions; taken to the
// section screen by its buttons, it keeps the typed KA, the rows and the check, and shows,
// saves and prints what the program that saved it does after the same way.
TEST_P(TypedKaThroughTrips, AReopenedProjectKeepsItsTypedKaOnTheWayToTheSections) {
    const TypedOver& t = GetParam();
    ProgramWithMainWindow run;
    finishWithTypedKa(run, t);
    const std::string file = path("typed.ywd");
    saveAs(run.prog, run.svc, file);
    fixture::backToConditions(run.prog);
    fixture::onToTheSections(run.prog);
    ASSERT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    expectTypedKaAndRowsStand(run.prog.form<Form7>(), t, "the same way");
    saveAs(run.prog, run.svc, path("run.ywd"));

    ProgramWithMainWindow reopened;
    open(reopened.prog, reopened.svc, file);
    ASSERT_EQ(reopened.svc.messageTexts(), std::vector<std::string>{});
    fixture::onToTheSections(reopened.prog);
    EXPECT_EQ(reopened.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(reopened.prog.checkCurrent());
    expectTypedKaAndRowsStand(reopened.prog.form<Form7>(), t, "reopened");
    EXPECT_EQ(printedPages(reopened), printedPages(run));
    EXPECT_EQ(differences(snapshot::contents(reopened.prog), snapshot::contents(run.prog), "typed"), kSame);
    saveAs(reopened.prog, reopened.svc, path("again.ywd"));
    EXPECT_EQ(differences(linesOf(path("again.ywd")), linesOf(path("run.ywd"))), kSame);

    // A second revision of the reopened project: the same.
    reopened.prog.form<Form7>().cmd3.press();
    reopened.prog.form<Form4>().cmd1.press();
    EXPECT_EQ(reopened.svc.messageTexts(), std::vector<std::string>{});
    expectTypedKaAndRowsStand(reopened.prog.form<Form7>(), t, "revised again");
    EXPECT_TRUE(reopened.prog.checkCurrent());
}

// The KA the user typed was typed over the figure the hand-over gave; where it gives another
// (φ of the road wall 30 → 32, the building wall's KA on the design conditions 0.33 → 0.4),
// it hands the new figure over as a fresh program does, and says which typed figure it
// replaced with which. The upright wall's rows, worked out with the typed KA, go.
TEST_P(TypedKaThroughTrips, AnotherHandedOverFigureReplacesTheTypedOneWithAWord) {
    const TypedOver& t = GetParam();
    auto change = [&t](Program& p) {
        fixture::backToConditions(p);
        Form3& c = p.form<Form3>();
        if (t.conditionsKa) {
            screen_input::typeOver(c.txt15, "0.4");
        } else {
            screen_input::typeOver(c.txt8, "32");
            c.cmd7.press();  // δ "計算する"
            c.cmd6.press();  // KA "計算"
        }
        fixture::onToTheSections(p);
    };
    ProgramWithMainWindow run;
    finishWithTypedKa(run, t);
    run.svc.clear();
    change(run.prog);

    ProgramWithMainWindow fresh;
    fixture::enterWall(fresh.prog, t.wall);
    if (t.conditionsKa) {
        fixture::backToConditions(fresh.prog);
        fresh.prog.form<Form3>().cmd5.press();
    }
    change(fresh.prog);
    ASSERT_EQ(fresh.svc.messageTexts(), std::vector<std::string>{});
    const std::string given = fresh.prog.form<Form7>().txt_ka.text();
    ASSERT_NE(given, t.handedOver);

    Form7& s = run.prog.form<Form7>();
    EXPECT_EQ(s.txt_ka.text(), given);
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{replacedKaMessage(t.typed, given)});
    EXPECT_EQ(s.opt2.value(), t.conditionsKa == nullptr);
    EXPECT_EQ(s.opt1.value(), t.conditionsKa != nullptr);
    EXPECT_EQ(s.cbo1.text(), "");
    EXPECT_EQ(s.cbo2.text(), "");
    EXPECT_FALSE(run.prog.checkCurrent());
}

INSTANTIATE_TEST_SUITE_P(Walls, TypedKaThroughTrips, ::testing::ValuesIn(kTypedOver),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
