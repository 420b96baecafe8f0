// A choice taken away and back, by two clicks or by one arrow key each way, gives back what
// it gave up: the typed values, the dialogs' settings, the rows and the check, once the
// steps the choice asks for are taken again (the stability check, the hand-over). With the
// other choice alone, nothing it gave up is shown, saved or counted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/choice_trips.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"
#include "project/project_fixture.h"
#include "section/section_screen.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "stability/shear_key_dialogs.h"
#include "support/file_lines.h"
#include "support/fixture_walls.h"
#include "support/fresh_comparison.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

using snapshot::differences;
const std::vector<std::string> kSame;

// The steps a choice asks for before the wall is designed again.
enum class Onward {
    None,
    Dimensions,  // "安定性の検討", "断面計算 >"
    Shape,       // "寸法の入力 >", then the above
    Conditions,  // "地盤の形状 >", then the above
};

using trips::Place;

struct Trip {
    const char* name;
    fixture::WallEntry wall;
    Place place;
    const char* from;  // the option the finished wall holds
    const char* away;  // its neighbour in the group
    Onward onward;
    // What the other choice alone shows and saves (the file as saved then), instead of what
    // it gave up.
    std::function<void(Program&, const std::vector<std::string>& saved)> alone;
    // Done to the finished wall before the trip (in the fresh program too).
    std::function<void(Program&)> prepare = nullptr;
};

void PrintTo(const Trip& t, std::ostream* os) { *os << t.name; }

fixture::WallEntry withCohesion(fixture::Wall wall) {
    fixture::WallEntry entry = fixture::entryOf(wall);
    entry.conditions = wall;
    entry.cohesion = "10";
    entry.dimensions.deductEffectiveArea = true;
    return entry;
}

fixture::WallEntry roadWithKey() {
    fixture::WallEntry entry = fixture::entryOf(fixture::Wall::RoadSeismic);
    entry.dimensions.key = fixture::KeyEntry{"0.4", "1.5", "0.25"};
    return entry;
}

std::string line(const std::vector<std::string>& saved, const char* form, const char* control) {
    return saved[static_cast<std::size_t>(fixture::fileLine(form, control) - 1)];
}

// KA typed on the design conditions (0.33) and the wall designed for it.
void kaTyped(Program& p) {
    fixture::typeKaOnTheConditions(p, "0.33");
    fixture::onToTheSections(p);
    fixture::chooseBars(p);
    fixture::checkSections(p);
}

// The seismic dialog opened by its button and left by "ＯＫ", as the engineer sees it, and the
// way on to the sections again.
void seismicDialogLookedInto(Program& p) {
    fixture::backToConditions(p);
    auto& services = static_cast<ScriptedServices&>(p.services());
    services.modalScripts.push_back([](plat::Form& dialog) { static_cast<Form25&>(dialog).cmd1.press(); });
    p.form<Form3>().cmd4.press();
    fixture::onToTheSections(p);
}

const fixture::WallEntry kKeyWall = fixture::entryOf(fixture::Wall::HeelToeKey);
const fixture::WallEntry kRoadWall = fixture::entryOf(fixture::Wall::RoadSeismic);

const Trip kTrips[] = {
    {"DesignStandard", kKeyWall, Place::Conditions, "opt_T", "opt_D", Onward::Conditions,
     [](Program& p, const std::vector<std::string>& saved) {
         EXPECT_EQ(p.form<Form3>().cbo1.text(), "");
         EXPECT_EQ(line(saved, "Form3", "cbo2"), "");
     }},
    {"LoadCaseOfTheNormalWall", kKeyWall, Place::Conditions, "opt3", "opt4", Onward::Conditions,
     [](Program& p, const std::vector<std::string>& saved) {
         EXPECT_EQ(p.form<Form3>().txt15.text(), "");
         EXPECT_EQ(line(saved, "Form3", "txt10"), "");
         EXPECT_EQ(line(saved, "Form14", "opt1"), "False");
     }},
    {"LoadCaseOfTheSeismicWall", kRoadWall, Place::Conditions, "opt4", "opt3", Onward::Conditions,
     [](Program& p, const std::vector<std::string>& saved) {
         EXPECT_EQ(p.form<Form3>().txt13.text(), "");
         EXPECT_EQ(line(saved, "Form3", "txt15"), "");
         EXPECT_EQ(line(saved, "Form25", "Text1"), "");
         EXPECT_EQ(line(saved, "Form21", "opt2"), "False");
         EXPECT_EQ(p.seismicKh, 0);
     }},
    {"LoadCaseWithDeltaComputed", fixture::entryOf(fixture::Wall::InclinedRear), Place::Conditions, "opt4", "opt3",
     Onward::Conditions,
     [](Program& p, const std::vector<std::string>& saved) {
         EXPECT_EQ(p.form<Form3>().txt10.text(), "");
         EXPECT_EQ(p.deltaComputed, 0);
         EXPECT_EQ(line(saved, "Form25", "opt_D1"), "False");
     }},
    {"Cohesion", withCohesion(fixture::Wall::HeelToeKey), Place::Conditions, "opt7", "opt8", Onward::Conditions,
     [](Program& p, const std::vector<std::string>& saved) {
         EXPECT_EQ(p.form<Form3>().txt14.text(), "0");
         EXPECT_FALSE(p.form<Form14>().opt4.value());
         EXPECT_EQ(line(saved, "Form14", "opt4"), "False");
     }},
    {"BaseFriction", kKeyWall, Place::Conditions, "opt5", "opt6", Onward::Conditions,
     [](Program& p, const std::vector<std::string>& saved) {
         // tan 30° = 0.57735.
         EXPECT_EQ(p.form<Form3>().txt9.text(), "0.577");
         EXPECT_EQ(line(saved, "Form3", "txt9"), "0.577");
     }},
    {"KaComputed", kKeyWall, Place::Conditions, "opt2", "opt1", Onward::Conditions,
     [](Program& p, const std::vector<std::string>&) {
         EXPECT_EQ(p.form<Form3>().txt15.borderStyle(), 1);
         EXPECT_FALSE(p.hasResult());
     }},
    {"KaTyped", kKeyWall, Place::Conditions, "opt1", "opt2", Onward::Conditions,
     [](Program& p, const std::vector<std::string>& saved) {
         // Coulomb, φ 30°, δ 20°: 0.2973.
         EXPECT_EQ(p.form<Form3>().txt15.text(), "0.297");
         EXPECT_EQ(line(saved, "Form3", "txt15"), "0.297");
     },
     kaTyped},
    {"GroundShape", kKeyWall, Place::Shape, "opt1", "opt2", Onward::Shape,
     [](Program& p, const std::vector<std::string>& saved) {
         EXPECT_TRUE(p.form<Form4>().opt5.value());
         EXPECT_EQ(line(saved, "Form19", "txt1"), "");
         EXPECT_EQ(p.form<Form7>().cbo10.text(), "");
         EXPECT_EQ(line(saved, "Form7", "txt10"), "");
     }},
    {"VerticalComponent", kKeyWall, Place::Dimensions, "opt1", "opt2", Onward::Dimensions,
     [](Program& p, const std::vector<std::string>&) { EXPECT_FALSE(p.hasResult()); }},
    {"FrontSoil", kKeyWall, Place::Dimensions, "opt3", "opt4", Onward::Dimensions,
     [](Program& p, const std::vector<std::string>&) { EXPECT_FALSE(p.hasResult()); }},
    {"ShearKey", kKeyWall, Place::Dimensions, "opt6", "opt5", Onward::Dimensions,
     [](Program& p, const std::vector<std::string>& saved) {
         EXPECT_EQ(line(saved, "Form19", "txt2"), "");
         EXPECT_EQ(p.keyHeight, 0);
         EXPECT_EQ(p.form<Form7>().txt10.text(), "");
         EXPECT_EQ(line(saved, "Form7", "lbl40"), "");
         // The other rows wait for the hand-over's comparison.
         EXPECT_NE(p.form<Form7>().cbo1.text(), "");
         EXPECT_FALSE(p.checkCurrent());
     }},
    {"ShearKeyOfTheRoad", roadWithKey(), Place::Dimensions, "opt6", "opt5", Onward::Dimensions,
     [](Program& p, const std::vector<std::string>& saved) {
         EXPECT_EQ(p.form<Form7>().cbo10.text(), "");
         EXPECT_EQ(line(saved, "Form7", "txt10"), "");
     }},
    {"NormalOverturning", kKeyWall, Place::Form14, "opt1", "opt2", Onward::Dimensions,
     [](Program& p, const std::vector<std::string>&) { EXPECT_FALSE(p.hasResult()); }},
    {"NormalEffectiveArea", withCohesion(fixture::Wall::HeelToeKey), Place::Form14, "opt4", "opt5",
     Onward::Dimensions, [](Program& p, const std::vector<std::string>&) { EXPECT_FALSE(p.hasResult()); }},
    {"SeismicOverturning", kRoadWall, Place::Form21, "opt2", "opt3", Onward::Dimensions,
     [](Program& p, const std::vector<std::string>&) { EXPECT_FALSE(p.hasResult()); }},
    {"SeismicSliding", kRoadWall, Place::Form21, "opt5", "opt6", Onward::Dimensions,
     [](Program& p, const std::vector<std::string>&) { EXPECT_FALSE(p.hasResult()); }},
    {"SeismicEffectiveArea", withCohesion(fixture::Wall::RoadSeismic), Place::Form21, "opt7", "opt8",
     Onward::Dimensions, [](Program& p, const std::vector<std::string>&) { EXPECT_FALSE(p.hasResult()); }},
    {"SeismicMethod", kRoadWall, Place::Form25, "opt_K2", "opt_D1", Onward::Conditions,
     [](Program& p, const std::vector<std::string>& saved) {
         EXPECT_TRUE(p.form<Form25>().opt_D1.value());
         EXPECT_EQ(line(saved, "Form25", "opt_D1"), "True");
         EXPECT_FALSE(p.hasResult());
     },
     seismicDialogLookedInto},
    {"SeismicRegion", kRoadWall, Place::Form25, "opt_A", "opt_B", Onward::Conditions,
     [](Program& p, const std::vector<std::string>&) {
         // Cz 0.85 × Kho 0.2.
         EXPECT_FLOAT_EQ(p.seismicKh, 0.17f);
     },
     seismicDialogLookedInto},
};

using trips::choose;
using trips::formOf;
using trips::option;

// From the finished wall's section screen to the group, the choice away (and back), and
// the dialog left by its "ＯＫ".
void trip(ProgramWithMainWindow& run, const Trip& t, bool arrowKey, bool back) {
    Program& p = run.prog;
    const char* form = formOf(t.place);
    auto choices = [&p, &t, form, arrowKey, back] {
        plat::OptionButton& from = option(p, form, t.from);
        plat::OptionButton& away = option(p, form, t.away);
        ASSERT_TRUE(from.value()) << t.name;
        choose(from, away, arrowKey);
        ASSERT_TRUE(away.value()) << t.name;
        if (back) choose(away, from, arrowKey);
    };
    auto inDialog = [&run, choices](plat::CommandButton& opener) {
        run.svc.modalScripts.push_back([choices](plat::Form& dialog) {
            choices();
            static_cast<plat::CommandButton&>(*dialog.control("cmd1")).press();
        });
        opener.press();
        ASSERT_TRUE(run.svc.modalScripts.empty());
    };
    switch (t.place) {
        case Place::Conditions: fixture::backToConditions(p); return choices();
        case Place::Shape:
            p.form<Form7>().cmd3.press();
            p.form<Form4>().cmd2.press();
            return choices();
        case Place::Dimensions: p.form<Form7>().cmd3.press(); return choices();
        case Place::Form14:
        case Place::Form21: p.form<Form7>().cmd3.press(); return inDialog(p.form<Form4>().cmd4);
        case Place::Form25: fixture::backToConditions(p); return inDialog(p.form<Form3>().cmd4);
    }
}

void goOnward(Program& p, Onward onward) {
    switch (onward) {
        case Onward::Conditions: return fixture::onToTheSections(p);
        case Onward::Shape: p.form<Form23>().cmd1.press(); [[fallthrough]];
        case Onward::Dimensions:
            p.form<Form4>().cmd3.press();
            p.form<Form4>().cmd1.press();
            return;
        case Onward::None: return;
    }
}

void finish(ProgramWithMainWindow& run, const Trip& t) {
    fixture::enterWall(run.prog, t.wall);
    if (t.prepare) t.prepare(run.prog);
    ASSERT_EQ(run.svc.messageTexts(), std::vector<std::string>{}) << t.name;
    ASSERT_TRUE(run.prog.checkCurrent()) << t.name;
}

class ChoicesTakenBack : public ProjectFixture, public ::testing::WithParamInterface<Trip> {};

TEST_P(ChoicesTakenBack, GiveBackWhatTheyGaveUp) {
    const Trip& t = GetParam();
    ProgramWithMainWindow fresh;
    finish(fresh, t);
    saveAs(fresh.prog, fresh.svc, path("fresh.ywd"));
    for (bool arrowKey : {false, true}) {
        SCOPED_TRACE(arrowKey ? "one arrow key each way" : "two clicks");
        ProgramWithMainWindow run;
        finish(run, t);
        trip(run, t, arrowKey, true);
        goOnward(run.prog, t.onward);
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        EXPECT_TRUE(run.prog.checkCurrent());
        expectShownAndPrintedAsFresh(run, fresh);
        saveAs(run.prog, run.svc, path("run.ywd"));
        EXPECT_EQ(differences(linesOf(path("run.ywd")), linesOf(path("fresh.ywd"))), kSame);
    }
}

TEST_P(ChoicesTakenBack, TheOtherChoiceAloneShowsNothingItGaveUp) {
    const Trip& t = GetParam();
    for (bool arrowKey : {false, true}) {
        SCOPED_TRACE(arrowKey ? "one arrow key" : "a click");
        ProgramWithMainWindow run;
        finish(run, t);
        run.svc.clear();
        trip(run, t, arrowKey, false);
        EXPECT_FALSE(run.prog.checkCurrent());
        saveAs(run.prog, run.svc, path("away.ywd"));
        t.alone(run.prog, linesOf(path("away.ywd")));
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, ChoicesTakenBack, ::testing::ValuesIn(kTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// The section KA typed away and back, a key each way or a paste taken back: the upright
// wall's rows emptied on the way come back with the check, as the finished wall had them;
// meanwhile they are empty and nothing counts.
TEST_F(ChoicesTakenBack, TheSectionKaTypedAwayAndBackGivesTheRowsBack) {
    const struct {
        const char* name;
        std::function<void(plat::TextBox&)> away, back;
    } ways[] = {
        {"BackSpace and the same digit",
         [](plat::TextBox& ka) {
             ka.setFocus();
             ka.setSelStart(static_cast<int>(ka.text().size()));
             ka.keyPress(plat::kKeyBack);
         },
         [](plat::TextBox& ka) { ka.keyPress('6'); }},
        {"paste and Ctrl+Z", [](plat::TextBox& ka) { screen_input::typeInto(ka, "0.4"); },
         [](plat::TextBox& ka) { ka.keyPress(plat::kKeyUndo); }},
    };
    // The road wall's computed 0.536, and a KA of 0.306 typed over the building wall's; each
    // ends in a 6 for the BackSpace.
    auto finish = [](Program& p, fixture::Wall wall) {
        fixture::enterWall(p, wall);
        if (wall != fixture::Wall::HeelToeKey) return;
        screen_input::typeOver(p.form<Form7>().txt_ka, "0.306");
        fixture::chooseBars(p);
        fixture::checkSections(p);
    };
    for (fixture::Wall wall : {fixture::Wall::InclinedRear, fixture::Wall::HeelToeKey})
        for (const auto& way : ways) {
            SCOPED_TRACE(fixture::name(wall) + ", " + way.name);
            ProgramWithMainWindow fresh, run;
            finish(fresh.prog, wall);
            finish(run.prog, wall);
            Form7& s = run.prog.form<Form7>();
            ASSERT_TRUE(run.prog.checkCurrent());
            way.away(s.txt_ka);
            EXPECT_EQ(s.cbo1.text(), "");
            EXPECT_EQ(s.lbl8.caption(), "");
            EXPECT_FALSE(run.prog.checkCurrent());
            way.back(s.txt_ka);
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
            EXPECT_TRUE(run.prog.checkCurrent());
            expectShownAndPrintedAsFresh(run, fresh);
        }
}

// A seismic method that works KA out itself takes a typed KA away, in one visit of the
// dialog; the method chosen back in the next gives it back, and the wall ends as before.
TEST_F(ChoicesTakenBack, ATypedKaComesBackWithTheSeismicInputItWasTypedFor) {
    auto finish = [](Program& p) {
        fixture::enterWall(p, kRoadWall);
        seismicDialogLookedInto(p);
        fixture::typeKaOnTheConditions(p, "0.35");
        fixture::onToTheSections(p);
        fixture::chooseBars(p);
        fixture::checkSections(p);
        fixture::backToConditions(p);
    };
    auto method = [](ProgramWithMainWindow& run, plat::OptionButton Form25::*option) {
        run.svc.modalScripts.push_back([option](plat::Form& dialog) {
            auto& seismic = static_cast<Form25&>(dialog);
            (seismic.*option).userClick();
            seismic.cmd1.press();
        });
        run.prog.form<Form3>().cmd4.press();
    };
    ProgramWithMainWindow fresh, run;
    finish(fresh.prog);
    fixture::onToTheSections(fresh.prog);
    finish(run.prog);
    Form3& c = run.prog.form<Form3>();
    method(run, &Form25::opt_K1);
    EXPECT_EQ(c.txt15.text(), "");
    EXPECT_FALSE(c.opt1.value());
    EXPECT_FALSE(c.opt1.enabled());
    method(run, &Form25::opt_K2);
    EXPECT_EQ(c.txt15.text(), "0.35");
    EXPECT_TRUE(c.opt1.value());
    EXPECT_EQ(c.txt15.borderStyle(), 1);
    fixture::onToTheSections(run.prog);
    EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(run.prog.checkCurrent());
    expectShownAndPrintedAsFresh(run, fresh);
}

}  // namespace

namespace {

// The section KA typed over the figure the hand-over worked out, and worked out again by
// 計算する, by its button or by its option: the figure is typed back, and the upright wall's
// rows the typing emptied come back with the check, as the finished wall had them.
TEST_F(ChoicesTakenBack, TheSectionKaTypedOverComesBackByItsButtonAndItsOption) {
    const struct {
        const char* name;
        std::function<void(Form7&)> back;
    } roads[] = {
        {"計算する", [](Form7& s) { s.cmd5.press(); }},
        {"its option", [](Form7& s) { s.opt2.userClick(); }},
        {"an arrow key to its option", [](Form7& s) {
             s.opt1.setFocus();
             s.opt1.arrowKey(plat::Arrow::Down);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        ProgramWithMainWindow fresh, run;
        fixture::enterWall(fresh.prog, fixture::Wall::InclinedRear);
        fixture::enterWall(run.prog, fixture::Wall::InclinedRear);
        Form7& s = run.prog.form<Form7>();
        ASSERT_TRUE(s.opt2.value());
        const std::string computed = s.txt_ka.text();
        screen_input::typeOver(s.txt_ka, "0.41");
        ASSERT_TRUE(s.opt1.value());
        ASSERT_EQ(s.cbo1.text(), "");
        ASSERT_FALSE(run.prog.checkCurrent());
        road.back(s);
        EXPECT_EQ(s.txt_ka.text(), computed);
        EXPECT_TRUE(s.opt2.value());
        EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
        EXPECT_TRUE(run.prog.checkCurrent());
        expectShownAndPrintedAsFresh(run, fresh);
    }
}

}  // namespace
