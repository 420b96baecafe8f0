// A project opened with a value that its screen refuses brings that screen up alone, before
// any of the screens' own buttons has laid it out. It shows the layout of the wall's own
// shape and load case all the same: the controls shown and enabled, the captions and the
// figure drawn are those that the screens' own buttons give the same wall.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "project/project_fixture.h"
#include "stability/judgement_panel.h"
#include "support/fixture_walls.h"
#include "support/program_snapshot.h"

namespace {

// A file line changed by hand: the same wall in another variant.
struct Edit {
    const char* form;
    const char* control;
    const char* text;
};

struct Case {
    const char* name;
    fixture::Wall wall;
    std::vector<Edit> variant;
    // The refused box, on the screen that comes up alone.
    Edit refused;
};

// A toe 0.5 m long, 0.3 m at its end, on a wall entered without one.
const std::vector<Edit> kToe = {{"Form4", "txt12", "0.5"}, {"Form4", "txt18", "0.3"}};
// The toe of a wall entered with one taken away.
const std::vector<Edit> kNoToe = {{"Form4", "txt12", "0"}, {"Form4", "txt18", "0"}};
// KA typed rather than computed, the figure kept.
const std::vector<Edit> kTypedKa = {{"Form3", "opt1", "True"}, {"Form3", "opt2", "False"}};

const Case kCases[] = {
    // The design conditions in each load case and seismic method (K1 and D1 take KA's
    // "直接入力" away); a normal-case file that holds a short-term stress.
    {"conditions, normal", fixture::Wall::HeelToeKey, {}, {"Form3", "txt5", "-10"}},
    {"conditions, normal with a short-term stress", fixture::Wall::HeelToeKey, {{"Form3", "txt13", "300"}},
     {"Form3", "txt5", "-10"}},
    {"conditions, seismic K2", fixture::Wall::RoadSeismic, {}, {"Form3", "txt5", "-10"}},
    {"conditions, seismic K1", fixture::Wall::TwoSidedSeismic, {}, {"Form3", "txt6", "abc"}},
    {"conditions, seismic D1", fixture::Wall::InclinedRear, {}, {"Form3", "txt4", "-1"}},
    // The dimensions in each shape, with and without a toe, under a computed and a typed KA.
    {"dimensions, one-sided with toe and key", fixture::Wall::HeelToeKey, {}, {"Form4", "txt20", "-10"}},
    {"dimensions, one-sided with toe, typed KA", fixture::Wall::HeelToeKey, kTypedKa, {"Form4", "txt20", "-10"}},
    {"dimensions, one-sided with toe, seismic", fixture::Wall::RoadSeismic, {}, {"Form4", "txt5", "1e999"}},
    {"dimensions, one-sided without toe", fixture::Wall::HeelToeKey, kNoToe, {"Form4", "txt20", "-10"}},
    {"dimensions, two-sided without toe", fixture::Wall::TwoSided, {}, {"Form4", "txt20", "-10"}},
    {"dimensions, two-sided with toe", fixture::Wall::TwoSided, kToe, {"Form4", "txt20", "-10"}},
    {"dimensions, two-sided, typed KA", fixture::Wall::TwoSided, kTypedKa, {"Form4", "txt14", "2,8"}},
    {"dimensions, two-sided, seismic", fixture::Wall::TwoSidedSeismic, {}, {"Form4", "txt20", "-10"}},
    // The sections in each shape, load case and seismic method.
    {"sections, one-sided with heel, toe and key", fixture::Wall::HeelToeKey, {}, {"Form7", "txt1", "5"}},
    {"sections, one-sided, typed KA", fixture::Wall::HeelToeKey, kTypedKa, {"Form7", "txt2", "5"}},
    {"sections, one-sided, seismic K2", fixture::Wall::RoadSeismic, {}, {"Form7", "txt5", "5"}},
    {"sections, one-sided without heel, seismic D1", fixture::Wall::InclinedRear, {}, {"Form7", "txt1", "5"}},
    {"sections, two-sided", fixture::Wall::TwoSided, {}, {"Form7", "txt1", "5"}},
    {"sections, two-sided, seismic K1", fixture::Wall::TwoSidedSeismic, {}, {"Form7", "txt6", "abc"}},
};

// What of a screen its layout sets: every control shown or hidden, enabled or not, the
// captions of the design conditions (the design standard's), and what is drawn on the
// screen itself. The judgement panel's cells show a result, not the layout.
std::vector<std::string> layoutOf(Program& p, const std::string& form) {
    plat::Form& screen = p.formByName(form);
    std::set<const plat::Control*> results;
    if (form == Form4::kName)
        for (const plat::Label* cell : judgementPanel(p.form<Form4>()).allCells()) results.insert(cell);
    std::vector<std::string> out;
    for (const plat::Control* c : screen.controls()) {
        if (results.count(c)) continue;
        std::string line = c->name() + (c->visible() ? " shown" : " hidden") + (c->enabled() ? "" : " disabled");
        if (form == Form3::kName && c->kind() == plat::ControlKind::Label)
            line += " \"" + static_cast<const plat::Label*>(c)->caption() + "\"";
        out.push_back(line);
    }
    for (const std::string& text : screen.canvas().texts()) out.push_back("drawn \"" + text + "\"");
    return out;
}

class ScreensAlone : public ProjectFixture {
protected:
    // The wall as entered through the screens, with its variant's lines.
    std::vector<std::string> savedWall(const Case& c) {
        Fresh entered;
        fixture::enterWall(entered.prog, c.wall);
        EXPECT_TRUE(project::write(entered.prog, path("entered.ywd")));
        std::vector<std::string> texts = linesOf(path("entered.ywd"));
        for (const Edit& e : c.variant) texts[fixture::fileLine(e.form, e.control) - 1] = e.text;
        return texts;
    }
};

// The design conditions as the buttons of the wall's load case lay them out in a new
// project: "常時", or "地震時" and the seismic dialog confirmed with the wall's method.
std::vector<std::string> conditionsByButtons(fixture::Wall wall) {
    ProgramWithMainWindow run;
    run.main->FileNew();
    const DesignChoices w = fixture::choices(wall);
    Form3& c = run.prog.form<Form3>();
    (w.road() ? c.opt_D : c.opt_T).userClick();
    if (!w.seismic()) {
        c.cmd1.press();
        return layoutOf(run.prog, Form3::kName);
    }
    c.cmd2.press();
    run.svc.modalScripts.push_back([w](plat::Form& f) {
        auto& d = static_cast<Form25&>(f);
        (w.seismicMethod == SeismicMethod::K1   ? d.opt_K1
         : w.seismicMethod == SeismicMethod::D1 ? d.opt_D1
                                                : d.opt_K2)
            .userClick();
        d.Text1.setText("0.2");
        d.Text2.setText("0");
        if (w.road()) d.opt_A.userClick();
        d.cmd1.press();
    });
    c.cmd4.press();
    EXPECT_FALSE(run.prog.form<Form25>().visible());
    return layoutOf(run.prog, Form3::kName);
}

// The dimension or section screen as the screens' own buttons lay it out for the wall of
// the file: "地盤の形状 >" and "寸法の入力 >", then "安定性の検討" and "断面計算 >".
std::vector<std::string> laterScreenByButtons(const std::string& file, const std::string& form) {
    ProgramWithMainWindow run;
    Program& p = run.prog;
    run.svc.fileAnswers.push_back(file);
    run.main->FileOpen();
    p.form<Form3>().cmd3.press();
    p.form<Form23>().cmd1.press();
    if (form == Form4::kName) {
        EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages.front().text;
        return layoutOf(p, form);
    }
    p.form<Form4>().cmd3.press();
    p.form<Form4>().cmd1.press();
    EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages.front().text;
    EXPECT_TRUE(p.form<Form7>().visible());
    return layoutOf(p, form);
}

TEST_F(ScreensAlone, ARefusedValueOfAFileShowsItsScreenLaidOutForTheWall) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> wall = savedWall(c);
        const std::string good = craft(wall, "good.ywd");
        std::vector<std::string> texts = wall;
        texts[fixture::fileLine(c.refused.form, c.refused.control) - 1] = c.refused.text;

        Fresh run;
        open(run.prog, run.svc, craft(texts, "refused.ywd"));
        ASSERT_EQ(run.svc.messages.size(), 1u) << c.name;
        plat::Form& screen = run.prog.formByName(c.refused.form);
        ASSERT_TRUE(screen.visible()) << c.name << ": brought up";
        ASSERT_EQ(screen.activeControl(), screen.control(c.refused.control)) << c.name;
        for (const char* other : {"Form3", "Form23", "Form4", "Form7"}) {
            if (other == std::string(c.refused.form)) continue;
            EXPECT_FALSE(run.prog.formByName(other).visible()) << c.name << ": alone, " << other << " hidden";
        }

        const std::vector<std::string> byButtons = c.refused.form == std::string(Form3::kName)
                                                       ? conditionsByButtons(c.wall)
                                                       : laterScreenByButtons(good, c.refused.form);
        EXPECT_EQ(snapshot::differences(layoutOf(run.prog, c.refused.form), byButtons, "by the buttons"),
                  std::vector<std::string>{})
            << c.name;
    }
}

}  // namespace
