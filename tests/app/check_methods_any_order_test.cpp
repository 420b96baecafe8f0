// The finished walls played in the orders an engineer takes: the key dialog before the
// check methods are chosen, the stability check before them; the check-method dialogs
// opened to look and left without ＯＫ; the seismic method taken away and back. Each ends
// where the usual order ends: the file as the program saved it after that order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "project/project_file.h"
#include "section/section_screen.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "stability/judgement_panel.h"
#include "stability/shear_key_dialogs.h"
#include "support/fixture_walls.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

std::string wallFile(const std::string& id) { return std::string(MIRANOSU_FIXTURES) + "/walls/" + id + ".ywd"; }

// A finished wall of the fixtures, with the check methods it was saved with.
struct FinishedWall {
    const char* id;
    bool seismic;
    std::vector<const char*> methods;  // the options of its check-method dialog
    const char* inertiaHeight;         // Form21's tick and height; none: not ticked
    // The key dialog's guides from the base width B, worked out by hand (B, 0.1 B, 0.15 B,
    // B/2 - B/6, B/2 + B/6), and the σ texts of its sketch: trapezoid or triangle by
    // |e|/B against 1/6, the maximum at the toe for e ≥ 0.
    std::vector<const char*> guides;
    std::vector<std::string> sketch;
};

// C02: B 3.1, e 0.562 (a triangle, toe). C05: B 4.65, e -0.116 (a trapezoid, heel).
// C09: B 4.6, e -0.867 (a triangle, heel). C11 (road): B 3.6, e 0.655 (a triangle, toe).
const FinishedWall kC02{"C02", false, {"opt3", "opt5"}, nullptr,
                        {"3.100", "0.310", "0.465", "1.033", "2.067"}, {"σmax", "σ1", "σ2"}};
const FinishedWall kC05{"C05", true, {"opt10", "opt6", "opt7"}, "3.0",
                        {"4.650", "0.465", "0.698", "1.550", "3.100"}, {"σmax", "σmin", "σ1", "σ2"}};
const FinishedWall kC09{"C09", false, {"opt2", "opt5"}, nullptr,
                        {"4.600", "0.460", "0.690", "1.533", "3.067"}, {"σmax", "σ1", "σ2"}};
const FinishedWall kC11{"C11", true, {"opt3", "opt6", "opt8"}, "4.8",
                        {"3.600", "0.360", "0.540", "1.200", "2.400"}, {"σ1", "σ3"}};

void PrintTo(const FinishedWall& w, std::ostream* os) { *os << w.id; }

// What the usual order gave, as the opened file recomputes it.
struct Outcome {
    float sigmaMax, overturning, sliding, slidingWithKey, sumH;
    bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "σmax " << o.sigmaMax << " F " << o.overturning << " sliding " << o.sliding << " with key "
        << o.slidingWithKey << " ΣH " << o.sumH;
}
Outcome outcome(const Program& p) {
    return {p.sigmaMax, p.overturningSafetyFactor, p.slidingSafetyFactor, p.slidingSafetyFactorWithKey, p.sumH};
}

// The judgement panel as it shows: each cell's caption and whether it is shown.
std::vector<std::string> panel(Form4& d) {
    std::vector<std::string> cells;
    for (plat::Label* cell : judgementPanel(d).allCells())
        cells.push_back(cell->name() + " " + cell->caption() + (cell->visible() ? " shown" : " hidden"));
    return cells;
}

void chooseMethods(Program& p, plat::Form& dialog, const FinishedWall& w) {
    ASSERT_EQ(dialog.name(), w.seismic ? Form21::kName : Form14::kName);
    for (const char* option : w.methods) static_cast<plat::OptionButton*>(dialog.control(option))->userClick();
    if (w.inertiaHeight) {
        Form21& seismic = p.form<Form21>();
        EXPECT_TRUE(seismic.chk1.enabled()) << "the method counts the surcharges' inertia";
        seismic.chk1.userClick();
        screen_input::typeOver(seismic.txt1, w.inertiaHeight);
    }
}

// The dimension screen and the section screen after "断面計算 >" and "応力度計算", as the
// engineer sees them.
std::vector<std::string> checkedToTheEnd(Program& p) {
    p.form<Form4>().cmd1.press();
    p.form<Form7>().cmd1.press();
    std::vector<std::string> seen = snapshot::ofForm(snapshot::contents(p), "Form4");
    for (const std::string& line : snapshot::ofForm(snapshot::contents(p), "Form7")) seen.push_back(line);
    return seen;
}

// The opened file, every result as the usual order left it, checked again to the end.
struct UsualOrder {
    explicit UsualOrder(const FinishedWall& w) {
        snapshot::openThroughMenu(run.prog, run.svc, wallFile(w.id));
        onDimensions(run.prog);
        run.prog.form<Form4>().cmd3.press();
        result = outcome(run.prog);
        shownPanel = panel(run.prog.form<Form4>());
        end = checkedToTheEnd(run.prog);
        EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;
        EXPECT_TRUE(run.prog.checkCurrent());
    }
    static void onDimensions(Program& p) {
        p.form<Form3>().cmd3.press();   // "地盤の形状 >"
        p.form<Form23>().cmd1.press();  // "寸法の入力 >"
    }

    ProgramWithMainWindow run;
    Outcome result{};
    std::vector<std::string> shownPanel, end;
};

// Just checked, asking nothing, then checked to the end: as in the usual order.
void expectAsUsual(ProgramWithMainWindow& played, const UsualOrder& usual) {
    Program& p = played.prog;
    EXPECT_TRUE(played.svc.messages.empty()) << played.svc.messages[0].text;
    EXPECT_EQ(outcome(p), usual.result);
    EXPECT_EQ(panel(p.form<Form4>()), usual.shownPanel);
    EXPECT_EQ(snapshot::differences(checkedToTheEnd(p), usual.end, "usual order"), std::vector<std::string>{});
    EXPECT_TRUE(p.checkCurrent());
    EXPECT_TRUE(played.svc.messages.empty()) << played.svc.messages[0].text;
}

// The wall of the file as the engineer has it before the check methods are chosen: the
// dialog of its load case never opened, no stability result yet, the dimension screen up.
void beforeTheMethods(ProgramWithMainWindow& r, const FinishedWall& w) {
    snapshot::openThroughMenu(r.prog, r.svc, wallFile(w.id));
    r.prog.unload(Form14::kName);
    r.prog.unload(Form21::kName);
    r.prog.form<Form4>().Hihyouji_1();
    UsualOrder::onDimensions(r.prog);
    ASSERT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
    ASSERT_FALSE(r.prog.hasResult());
}

// ---- 突起の計算 before 安定性の検討方法 ----

class KeyBeforeTheMethods : public ::testing::TestWithParam<FinishedWall> {};

TEST_P(KeyBeforeTheMethods, TheKeyDialogOpensAndTheWallChecksAsInTheUsualOrder) {
    const FinishedWall& w = GetParam();
    const UsualOrder usual(w);
    ProgramWithMainWindow played;
    Program& p = played.prog;
    beforeTheMethods(played, w);

    bool keyShown = false;
    played.svc.modalScripts.push_back([&](plat::Form& f) {
        ASSERT_EQ(f.name(), w.id == std::string("C11") ? Form26::kName : Form19::kName);
        keyShown = true;
        auto& key = static_cast<ShearKeyDialog&>(f);
        const std::vector<std::string> guides{key.lbl1.caption(), key.lbl2.caption(), key.lbl3.caption(),
                                              key.lbl4.caption(), key.lbl5.caption()};
        EXPECT_EQ(guides, std::vector<std::string>(w.guides.begin(), w.guides.end()));
        std::vector<std::string> sigmas;
        for (const std::string& text : key.canvas().texts())
            if (text.rfind("σ", 0) == 0) sigmas.push_back(text);
        EXPECT_EQ(sigmas, w.sketch);
        key.cmd1.press();  // "計算": the key as the file holds it
    });
    p.form<Form4>().cmd5.press();  // "突起の計算"
    EXPECT_TRUE(played.svc.messages.empty()) << played.svc.messages[0].text;
    EXPECT_TRUE(keyShown);
    EXPECT_EQ(played.svc.modals, std::vector<std::string>{w.id == std::string("C11") ? "Form26" : "Form19"});

    // The methods chosen afterwards, the wall checked to the end.
    played.svc.modalScripts.push_back([&](plat::Form& f) {
        chooseMethods(p, f, w);
        static_cast<plat::CommandButton*>(f.control("cmd1"))->press();  // ＯＫ
    });
    p.form<Form4>().cmd4.press();  // "安定性の検討方法"
    p.form<Form4>().cmd3.press();  // "安定性の検討"
    expectAsUsual(played, usual);
}

INSTANTIATE_TEST_SUITE_P(Walls, KeyBeforeTheMethods, ::testing::Values(kC02, kC05, kC09, kC11),
                         [](const auto& info) { return std::string(info.param.id); });

// ---- 安定性の検討 before 安定性の検討方法 ----

class CheckBeforeTheMethods : public ::testing::TestWithParam<FinishedWall> {};

TEST_P(CheckBeforeTheMethods, TheDialogItOpensOffersWhatTheButtonOffers) {
    const FinishedWall& w = GetParam();
    const UsualOrder usual(w);
    ProgramWithMainWindow played;
    Program& p = played.prog;
    beforeTheMethods(played, w);

    played.svc.modalScripts.push_back([&](plat::Form& f) {
        // Every choice that applies: the area the cohesion acts on, the inertia where the
        // method adds it.
        const char* area[] = {w.seismic ? "opt7" : "opt4", w.seismic ? "opt8" : "opt5"};
        for (const char* option : area) EXPECT_TRUE(f.control(option)->enabled()) << option;
        chooseMethods(p, f, w);
        static_cast<plat::CommandButton*>(f.control("cmd1"))->press();
    });
    p.form<Form4>().cmd3.press();
    EXPECT_EQ(played.svc.messageTexts(), std::vector<std::string>{"転倒に対する検討方法を選択してください。"});
    EXPECT_EQ(played.svc.modals, std::vector<std::string>{w.seismic ? "Form21" : "Form14"});
    EXPECT_FALSE(p.hasResult());

    played.svc.clear();
    p.form<Form4>().cmd3.press();
    expectAsUsual(played, usual);
}

INSTANTIATE_TEST_SUITE_P(Walls, CheckBeforeTheMethods, ::testing::Values(kC02, kC05, kC11),
                         [](const auto& info) { return std::string(info.param.id); });

// C05 with the surcharges' inertia: ΣH 78.92 and the sliding factor 2.146 (73.50 and 2.282
// without it), the overturning factor 6.452 and σmax 50.991.
TEST(CheckBeforeTheMethods, C05CountsTheInertiaTickedInTheDialogTheCheckOpened) {
    ProgramWithMainWindow played;
    Program& p = played.prog;
    beforeTheMethods(played, kC05);
    played.svc.modalScripts.push_back([&](plat::Form& f) {
        chooseMethods(p, f, kC05);
        static_cast<plat::CommandButton*>(f.control("cmd1"))->press();
    });
    p.form<Form4>().cmd3.press();
    p.form<Form4>().cmd3.press();
    EXPECT_NEAR(p.sumH, 78.92, 0.005);
    EXPECT_NEAR(p.slidingSafetyFactor, 2.146, 0.0005);
    EXPECT_NEAR(p.overturningSafetyFactor, 6.452, 0.0005);
    EXPECT_NEAR(p.sigmaMax, 50.991, 0.0005);
}

// ---- A check-method dialog opened to look, left without ＯＫ ----

enum class Leave { Cancel, Esc, CloseBox };
void PrintTo(Leave way, std::ostream* os) { *os << (way == Leave::Cancel ? "キャンセル" : way == Leave::Esc ? "Esc" : "close box"); }

struct Visit {
    const char* name;
    // A wall with every result current: entered through the screens, or opened.
    std::function<void(ProgramWithMainWindow&)> wall;
    // Other choices than the wall's, as a look at the dialog may leave them before it is left.
    std::function<void(plat::Form&)> otherChoices;
};

void openFile(ProgramWithMainWindow& r, const char* id) {
    snapshot::openThroughMenu(r.prog, r.svc, wallFile(id));
    UsualOrder::onDimensions(r.prog);
}

void click(plat::Form& f, std::initializer_list<const char*> controls) {
    for (const char* name : controls) static_cast<plat::OptionButton*>(f.control(name))->userClick();
}

const Visit kVisits[] = {
    {"FinishedNormal", [](ProgramWithMainWindow& r) { fixture::enterWall(r.prog, fixture::Wall::HeelToeKey); },
     [](plat::Form& f) { click(f, {"opt6"}); }},
    {"FinishedSeismic",
     [](ProgramWithMainWindow& r) { fixture::enterWall(r.prog, fixture::Wall::RoadSeismic); },
     [](plat::Form& f) {
         click(f, {"opt9", "opt6"});
         auto& d = static_cast<Form21&>(f);
         d.chk1.userClick();  // ticked, with a height typed
         screen_input::typeOver(d.txt1, "2.5");
     }},
    {"OpenedNormal", [](ProgramWithMainWindow& r) { openFile(r, "C02"); }, [](plat::Form& f) { click(f, {"opt1", "opt4"}); }},
    {"OpenedSeismic", [](ProgramWithMainWindow& r) { openFile(r, "C05"); },
     [](plat::Form& f) {
         click(f, {"opt1", "opt5", "opt8"});
         static_cast<Form21&>(f).chk1.userClick();  // unticked: the height goes
     }},
    {"OpenedRoadSeismic", [](ProgramWithMainWindow& r) { openFile(r, "C11"); },
     [](plat::Form& f) { screen_input::typeOver(static_cast<Form21&>(f).txt1, "1.2"); }},
};

void PrintTo(const Visit& v, std::ostream* os) { *os << v.name; }

std::string visitName(const std::tuple<Visit, Leave>& visit) {
    const char* const ways[] = {"Cancel", "Esc", "CloseBox"};
    return std::string(std::get<0>(visit).name) + "_" + ways[static_cast<int>(std::get<1>(visit))];
}

class LookedAt : public ::testing::TestWithParam<std::tuple<Visit, Leave>> {};

TEST_P(LookedAt, LeftWithoutOkEverythingStands) {
    const Visit& visit = std::get<0>(GetParam());
    const Leave way = std::get<1>(GetParam());
    ProgramWithMainWindow r;
    Program& p = r.prog;
    visit.wall(r);
    Form4& d = p.form<Form4>();
    if (!d.visible()) p.form<Form7>().cmd3.press();  // "< 寸法の変更"
    d.cmd3.press();
    d.cmd1.press();
    p.form<Form7>().cmd1.press();
    p.form<Form7>().cmd3.press();
    ASSERT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
    ASSERT_TRUE(p.hasResult());
    ASSERT_TRUE(p.checkCurrent());
    const std::vector<std::string> before = snapshot::contents(p);
    const std::vector<std::string> panelBefore = panel(d);
    const Outcome result = outcome(p);

    bool changedMeanwhile = false;
    r.svc.modalScripts.push_back([&](plat::Form& f) {
        ASSERT_EQ(f.name(), designChoices(p).seismic() ? Form21::kName : Form14::kName);
        visit.otherChoices(f);
        changedMeanwhile = !p.hasResult();
        switch (way) {
            case Leave::Cancel: static_cast<plat::CommandButton*>(f.control("cmd2"))->press(); break;
            case Leave::Esc: f.activeControl()->keyPress(plat::kKeyEsc); break;
            case Leave::CloseBox: f.userClose(); break;
        }
        EXPECT_FALSE(f.isModalOpen());
    });
    d.cmd4.press();
    EXPECT_TRUE(changedMeanwhile) << "the other choices drop the result while the dialog is open";
    EXPECT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
    EXPECT_EQ(snapshot::differences(snapshot::contents(p), before, "before the look"), std::vector<std::string>{});
    EXPECT_EQ(panel(d), panelBefore);
    EXPECT_EQ(outcome(p), result);
    EXPECT_TRUE(p.checkCurrent());

    // The section screen takes the result as it stands, and each command asks nothing.
    d.cmd1.press();
    EXPECT_TRUE(p.form<Form7>().visible());
    EXPECT_TRUE(p.checkCurrent());
    p.form<Form7>().cmd3.press();
    d.cmd3.press();
    d.cmd1.press();
    EXPECT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
    EXPECT_EQ(r.svc.modals, std::vector<std::string>{designChoices(p).seismic() ? "Form21" : "Form14"});
    EXPECT_TRUE(p.checkCurrent());
    EXPECT_EQ(outcome(p), result);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LookedAt,
                         ::testing::Combine(::testing::ValuesIn(kVisits),
                                            ::testing::Values(Leave::Cancel, Leave::Esc, Leave::CloseBox)),
                         [](const auto& info) { return visitName(info.param); });

// ---- The seismic method taken away and back ----

std::string savedLine(Program& p, const char* form, const char* control) {
    const std::vector<std::string> texts = project::collect(p);
    for (const project::LineSource& line : project::lines())
        if (line.form == form && line.control == control) return texts[static_cast<std::size_t>(line.number - 1)];
    ADD_FAILURE() << form << "." << control << " is no line of the file";
    return {};
}

void seismicMethod(ProgramWithMainWindow& r, plat::OptionButton Form25::*method) {
    r.svc.modalScripts.push_back([method](plat::Form& f) {
        ASSERT_EQ(f.name(), Form25::kName);
        auto& d = static_cast<Form25&>(f);
        (d.*method).userClick();
        d.cmd1.press();
    });
    r.prog.form<Form3>().cmd4.press();
}

// C05 (②, the inertia ticked at 3.0): ① chosen and 安定性の検討方法 looked at under ①, which
// takes the tick and its height away, as ① counts no inertia of the surcharges; ② again
// gives them back, and the wall checks as before: F 6.452, σmax 50.991.
TEST(SeismicMethodTakenAwayAndBack, TheInertiaTickAndHeightComeBackWithTheMethod) {
    for (bool lookLeftByOk : {true, false}) {
        SCOPED_TRACE(lookLeftByOk ? "looked at, ＯＫ" : "looked at, キャンセル");
        ProgramWithMainWindow r;
        Program& p = r.prog;
        snapshot::openThroughMenu(p, r.svc, wallFile("C05"));
        const std::vector<std::string> opened = snapshot::ofForm(snapshot::contents(p), "Form21");

        seismicMethod(r, &Form25::opt_K1);
        p.form<Form3>().cmd6.press();  // KA 計算, as ① works it out
        UsualOrder::onDimensions(p);
        ASSERT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
        r.svc.modalScripts.push_back([lookLeftByOk](plat::Form& f) {
            ASSERT_EQ(f.name(), Form21::kName);
            auto& d = static_cast<Form21&>(f);
            EXPECT_EQ(d.chk1.value(), 0);
            EXPECT_FALSE(d.chk1.enabled());
            EXPECT_EQ(d.txt1.text(), "");
            (lookLeftByOk ? d.cmd1 : d.cmd2).press();
        });
        p.form<Form4>().cmd4.press();
        // Under ① nothing of it is shown, saved or counted.
        EXPECT_EQ(savedLine(p, "Form21", "chk1"), " 0 ");
        EXPECT_EQ(savedLine(p, "Form21", "txt1"), "");
        EXPECT_EQ(checkMethods(p).surchargeInertia, SurchargeInertia::Off);
        p.form<Form4>().cmd3.press();
        EXPECT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
        EXPECT_TRUE(p.hasResult());
        // The section screen visited under ①.
        p.form<Form4>().cmd1.press();
        EXPECT_TRUE(p.form<Form7>().visible());
        p.form<Form7>().cmd3.press();  // "< 寸法の変更"

        p.form<Form4>().cmd2.press();   // "< 地盤の形状"
        p.form<Form23>().cmd2.press();  // "< 設計条件"
        seismicMethod(r, &Form25::opt_K2);
        if (p.form<Form3>().txt15.text().empty()) p.form<Form3>().cmd6.press();
        UsualOrder::onDimensions(p);
        EXPECT_EQ(snapshot::differences(snapshot::ofForm(snapshot::contents(p), "Form21"), opened, "opened"),
                  std::vector<std::string>{});
        EXPECT_EQ(p.surchargeInertiaHeight, 3.0f);
        p.form<Form4>().cmd3.press();
        EXPECT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
        EXPECT_NEAR(p.overturningSafetyFactor, 6.452, 0.0005);
        EXPECT_NEAR(p.sigmaMax, 50.991, 0.0005);

        // The dialog offers them again as they were.
        r.svc.modalScripts.push_back([](plat::Form& f) {
            ASSERT_EQ(f.name(), Form21::kName);
            auto& d = static_cast<Form21&>(f);
            EXPECT_EQ(d.chk1.value(), 1);
            EXPECT_TRUE(d.chk1.enabled());
            EXPECT_EQ(d.txt1.text(), "3.0");
            EXPECT_TRUE(d.txt1.enabled());
            d.cmd1.press();
        });
        p.form<Form4>().cmd4.press();
        EXPECT_EQ(p.surchargeInertiaHeight, 3.0f);

        // The section screen's own tick and height come back with the method too: the rows
        // the look under ① designed anew, designed again with the saved bars and spacings,
        // come out as saved (row Ａ σs 63.112 with the inertia's lever arm).
        ProgramWithMainWindow saved;
        snapshot::openThroughMenu(saved.prog, saved.svc, wallFile("C05"));
        p.form<Form4>().cmd1.press();
        Form7& s = p.form<Form7>();
        EXPECT_EQ(s.chk_1.value(), 1);
        EXPECT_EQ(s.txt_1.text(), "3.0");
        for (const Form7::Row& row : s.rows()) {
            const Form7::Row as = saved.prog.form<Form7>().row(row.loc);
            if (as.bars.listIndex() < 0 || !row.bars.visible()) continue;
            row.bars.setListIndex(as.bars.listIndex());
            screen_input::typeInto(row.design, as.design.text());
        }
        s.cmd1.press();
        EXPECT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
        EXPECT_EQ(s.lbl2.caption(), "63.112");
        EXPECT_TRUE(p.checkCurrent());
        EXPECT_EQ(snapshot::differences(snapshot::ofForm(snapshot::contents(p), "Form7"),
                                        snapshot::ofForm(snapshot::contents(saved.prog), "Form7"), "saved"),
                  std::vector<std::string>{});
    }
}

}  // namespace
