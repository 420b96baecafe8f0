// Two choices taken away and back crosswise, in either order (the first away, the second
// away, the first back, the second back), on a finished wall: whatever each gave up comes
// back, also where both gave up the same controls, and the wall goes on to the section
// screen without a question and ends as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/choice_trips.h"
#include "project/project_fixture.h"
#include "support/fixture_walls.h"
#include "support/fresh_comparison.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

using trips::Place;
using snapshot::differences;

struct Choice {
    const char* name;
    Place place;
    const char* from;
    const char* away;
};

// On the road seismic wall (K2, KA computed, μ typed, cohesion 10, a key).
const Choice kLoadCase{"LoadCase", Place::Conditions, "opt4", "opt3"};
const Choice kMethod{"Method", Place::Form25, "opt_K2", "opt_D1"};
const Choice kCohesion{"Cohesion", Place::Conditions, "opt7", "opt8"};
const Choice kStandard{"Standard", Place::Conditions, "opt_D", "opt_T"};
const Choice kKaWay{"KaWay", Place::Conditions, "opt2", "opt1"};
const Choice kMuWay{"MuWay", Place::Conditions, "opt5", "opt6"};
const Choice kKey{"Key", Place::Dimensions, "opt6", "opt5"};
const Choice kShape{"Shape", Place::Shape, "opt1", "opt2"};
const Choice kVertical{"Vertical", Place::Dimensions, "opt1", "opt2"};
const Choice kFrontSoil{"FrontSoil", Place::Dimensions, "opt3", "opt4"};
// On the building normal wall with KA typed.
const Choice kNormalLoadCase{"LoadCase", Place::Conditions, "opt3", "opt4"};
const Choice kTypedKaWay{"TypedKaWay", Place::Conditions, "opt1", "opt2"};

fixture::WallEntry roadWall() {
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::RoadSeismic);
    entry.cohesion = "10";
    entry.dimensions.deductEffectiveArea = true;
    entry.dimensions.key = fixture::KeyEntry{"0.4", "1.5", "0.25"};
    return entry;
}

fixture::WallEntry buildingWall() {
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::HeelToeKey);
    entry.cohesion = "10";
    entry.dimensions.deductEffectiveArea = true;
    return entry;
}

// The methods of the dialog that the stability check opens for the case left without
// them: the first overturning method, the first sliding one, the area deducted.
void chooseMethodsWhenAsked(ScriptedServices& s) {
    s.modalScripts.push_back([](plat::Form& dialog) {
        const bool seismic = dialog.name() == Form21::kName;
        for (const char* name : seismic ? std::vector<const char*>{"opt1", "opt5", "opt7"}
                                        : std::vector<const char*>{"opt1", "opt4"}) {
            auto& option = static_cast<plat::OptionButton&>(*dialog.control(name));
            if (option.enabled()) option.userClick();
        }
        static_cast<plat::CommandButton&>(*dialog.control("cmd1")).press();
    });
}

// The wall finished in its own case, then in the other one, then in its own again: each
// case holds input of its own.
void bothCases(Program& p, ScriptedServices& s, bool seismicWall) {
    fixture::backToConditions(p);
    Form3& c = p.form<Form3>();
    if (seismicWall) {
        c.cmd1.press();
        screen_input::typeOver(c.txt10, "15");
        c.cmd6.press();
    } else {
        c.cmd2.press();
        s.modalScripts.push_back([](plat::Form& dialog) {
            auto& seismic = static_cast<Form25&>(dialog);
            seismic.opt_K2.userClick();
            seismic.Text1.setText("0.2");
            seismic.Text2.setText("0");
            seismic.cmd1.press();
        });
        c.cmd4.press();
        screen_input::typeOver(c.txt13, "300");
        screen_input::typeOver(c.txt10, "15");
        screen_input::typeOver(c.txt15, "0.4");
    }
    c.cmd3.press();
    p.form<Form23>().cmd1.press();
    chooseMethodsWhenAsked(s);
    p.form<Form4>().cmd3.press();
    p.form<Form4>().cmd3.press();
    p.form<Form4>().cmd1.press();
    fixture::chooseBars(p);
    fixture::checkSections(p);
    fixture::backToConditions(p);
    (seismicWall ? c.cmd2 : c.cmd1).press();
    fixture::onToTheSections(p);
    fixture::chooseBars(p);
    fixture::checkSections(p);
}

struct Pair {
    Choice first, second;
    // The finished wall, with the input of both load cases.
    bool roadSeismic = true;
    // Whether the one can be taken back while the other is away: a way of giving KA is
    // its case's and its seismic input's, and is taken back only under them.
    bool crosswise = true;
    // Whether the second can be taken away first (直接入力 is closed under a method that
    // works KA out itself).
    bool secondFirst = true;
    // A finished wall of the program's own, opened: its name in the fixtures' walls.
    const char* opened = nullptr;
};

void PrintTo(const Pair& pair, std::ostream* os) { *os << pair.first.name << "_" << pair.second.name; }

void finish(ProgramWithMainWindow& run, const Pair& pair) {
    Program& p = run.prog;
    if (pair.opened) {
        snapshot::openThroughMenu(p, run.svc, std::string(MIRANOSU_FIXTURES) + "/walls/" + pair.opened + ".ywd");
        ASSERT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        ASSERT_TRUE(p.checkCurrent());
        return;
    }
    if (pair.roadSeismic) {
        fixture::enterWall(p, roadWall());
    } else {
        fixture::enterWall(p, buildingWall());
        fixture::typeKaOnTheConditions(p, "0.30");
        fixture::onToTheSections(p);
        fixture::chooseBars(p);
        fixture::checkSections(p);
    }
    bothCases(p, run.svc, pair.roadSeismic);
    run.svc.messages.clear();
    ASSERT_TRUE(p.checkCurrent());
}

void away(ProgramWithMainWindow& run, const Choice& c) {
    trips::chooseAt(run.prog, run.svc, c.place, c.from, c.away);
}
void back(ProgramWithMainWindow& run, const Choice& c) {
    trips::chooseAt(run.prog, run.svc, c.place, c.away, c.from);
}

class ChoicesCrosswise : public ProjectFixture, public ::testing::WithParamInterface<Pair> {};

// The seismic dialog looked into and left as it was: its caption follows the standard.
void seismicDialogLookedInto(ProgramWithMainWindow& run) {
    if (!run.prog.form<Form3>().opt4.value()) return;
    trips::reach(run.prog, 1);
    run.svc.modalScripts.push_back([](plat::Form& dialog) { static_cast<Form25&>(dialog).cmd2.press(); });
    run.prog.form<Form3>().cmd4.press();
    fixture::onToTheSections(run.prog);
}

TEST_P(ChoicesCrosswise, GiveBackWhatEachGaveUp) {
    const Pair& pair = GetParam();
    ProgramWithMainWindow fresh;
    finish(fresh, pair);
    seismicDialogLookedInto(fresh);
    saveAs(fresh.prog, fresh.svc, path("fresh.ywd"));
    const Choice& a = pair.first;
    const Choice& b = pair.second;
    const std::vector<std::vector<std::pair<const Choice*, bool>>> orders = {
        {{&a, false}, {&b, false}, {&a, true}, {&b, true}},
        {{&b, false}, {&a, false}, {&b, true}, {&a, true}},
        {{&a, false}, {&b, false}, {&b, true}, {&a, true}},
        {{&b, false}, {&a, false}, {&a, true}, {&b, true}},
    };
    for (std::size_t order = pair.crosswise ? 0 : 2; order < orders.size(); ++order) {
        if (!pair.secondFirst && orders[order].front().first == &b) continue;
        std::string steps;
        for (const auto& [choice, backAgain] : orders[order])
            steps += std::string(steps.empty() ? "" : ", ") + choice->name + (backAgain ? " back" : " away");
        SCOPED_TRACE(steps);
        ProgramWithMainWindow run;
        finish(run, pair);
        for (const auto& [choice, backAgain] : orders[order]) (backAgain ? back : away)(run, *choice);
        trips::reach(run.prog, std::min(trips::screenOf(a.place), trips::screenOf(b.place)));
        switch (trips::screenInFront(run.prog)) {
            case 1: fixture::onToTheSections(run.prog); break;
            case 2:
                run.prog.form<Form23>().cmd1.press();
                [[fallthrough]];
            default:
                run.prog.form<Form4>().cmd3.press();
                run.prog.form<Form4>().cmd1.press();
        }
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        EXPECT_TRUE(run.prog.checkCurrent());
        seismicDialogLookedInto(run);
        expectShownAndPrintedAsFresh(run, fresh);
        const std::string saved = path("run-" + std::to_string(order) + ".ywd");
        saveAs(run.prog, run.svc, saved);
        EXPECT_EQ(differences(linesOf(saved), linesOf(path("fresh.ywd"))), std::vector<std::string>{});
    }
}

const Pair kPairs[] = {
    // On the design conditions.
    {kLoadCase, kCohesion},
    {kLoadCase, kStandard},
    {kLoadCase, kKaWay, true, false},
    {kLoadCase, kMuWay},
    {kMethod, kCohesion},
    {kMethod, kStandard},
    {kKaWay, kMethod, true, false, false},
    {kMethod, kMuWay},
    {kCohesion, kStandard},
    {kCohesion, kKaWay},
    {kCohesion, kMuWay},
    {kStandard, kKaWay},
    {kStandard, kMuWay},
    {kKaWay, kMuWay},
    // Across the screens.
    {kKey, kLoadCase},
    {kKey, kCohesion},
    {kShape, kLoadCase},
    {kShape, kCohesion},
    {kVertical, kLoadCase},
    {kVertical, kCohesion},
    {kFrontSoil, kLoadCase},
    {kFrontSoil, kCohesion},
    // A normal wall whose KA was typed.
    {kNormalLoadCase, kCohesion, false},
    {kNormalLoadCase, kTypedKaWay, false, false},
};

INSTANTIATE_TEST_SUITE_P(Pairs, ChoicesCrosswise, ::testing::ValuesIn(kPairs), [](const auto& info) {
    return std::string(info.param.first.name) + "_" + info.param.second.name + (info.param.roadSeismic ? "" : "_Normal");
});

// The finished walls of the program's own: a building seismic wall (C05: ②, cohesion, a
// key) and a road one (C11: D1, cohesion 10, a key), opened.
const Choice kBuildingStandard{"Standard", Place::Conditions, "opt_T", "opt_D"};
const Pair kOpenedPairs[] = {
    {kLoadCase, kCohesion, true, true, true, "C05"},
    {kLoadCase, kBuildingStandard, true, true, true, "C05"},
    {kCohesion, kBuildingStandard, true, true, true, "C05"},
    {kLoadCase, kCohesion, true, true, true, "C11"},
    {kLoadCase, kStandard, true, true, true, "C11"},
};

INSTANTIATE_TEST_SUITE_P(Opened, ChoicesCrosswise, ::testing::ValuesIn(kOpenedPairs), [](const auto& info) {
    return std::string(info.param.opened) + "_" + info.param.first.name + "_" + info.param.second.name;
});

}  // namespace

namespace {

// The section's surcharge inertia ticked at 4.8 on a road seismic wall: a look at the
// section screen in the normal case puts its height away with the case, and the seismic
// case chosen again gives it back with its tick. The rows that the normal case's look
// designed anew are designed again, and come out as before.
TEST_F(ChoicesCrosswise, TheSectionInertiaHeightComesBackWithItsCase) {
    auto finishWithInertia = [](ProgramWithMainWindow& run) {
        fixture::WallEntry entry = roadWall();
        entry.surchargeInertiaHeight = "4.8";
        fixture::enterWall(run.prog, entry);
        bothCases(run.prog, run.svc, true);
        run.svc.clear();
        ASSERT_TRUE(run.prog.checkCurrent());
    };
    ProgramWithMainWindow fresh, run;
    finishWithInertia(fresh);
    finishWithInertia(run);
    Form7& s = run.prog.form<Form7>();
    ASSERT_EQ(s.txt_1.text(), "4.8");
    away(run, kLoadCase);
    fixture::onToTheSections(run.prog);
    EXPECT_EQ(s.txt_1.text(), "");
    EXPECT_FALSE(s.chk_1.visible());
    back(run, kLoadCase);
    fixture::onToTheSections(run.prog);
    EXPECT_EQ(s.chk_1.value(), 1);
    EXPECT_EQ(s.txt_1.text(), "4.8");
    fixture::chooseBars(run.prog);
    fixture::checkSections(run.prog);
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(run.prog.checkCurrent());
    expectShownAndPrintedAsFresh(run, fresh);
}

}  // namespace
