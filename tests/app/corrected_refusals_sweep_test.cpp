// Every box of an input screen that takes part in a fixture wall, saved with a value its
// rules refuse and opened: the opening brings the box's screen up alone, the engineer puts
// the value right there and goes on from there with the screens' own commands to the stress
// check. The program then ends as a fresh one that entered the same wall: the same screens,
// their controls shown and enabled alike, and the same file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/entry_bounds.h"
#include "project/project_fixture.h"
#include "section/section_bounds.h"
#include "support/fixture_walls.h"
#include "support/program_snapshot.h"
#include "support/screen_input.h"

namespace {

// Values no rule takes: a text that is no number, one beyond a float, a negative one.
const char* const kRefused[] = {"abc", "1e999", "-10", "2,8"};

struct ScreenBox {
    std::string form, control;
    Bounds bounds;
};

// The boxes of the input screens that take part in the wall, as its rules list them; the
// dialogs' boxes are put right in their dialogs (see the corrected histories).
std::vector<ScreenBox> partakingScreenBoxes(Program& p) {
    std::vector<ScreenBox> out;
    for (const BoundedBox& rule : projectRules(p)) {
        const std::string form = rule.box->form().name();
        if (!rule.applies || rule.anyText || rule.box->form().kind() == plat::FormKind::Dialog) continue;
        out.push_back({form, rule.box->name(), rule.bounds});
    }
    return out;
}

// The controls of the screens that the wall's shape, case and members lay out. The design
// conditions are left out: an opening lays them out as "常時" does, where a new project
// leaves δ's "計算する" open.
std::vector<std::string> laidOut(Program& p) {
    const std::vector<std::string> all = snapshot::controls(p);
    std::vector<std::string> out = snapshot::ofForm(all, Form4::kName);
    for (const std::string& line : snapshot::ofForm(all, Form7::kName)) out.push_back(line);
    return out;
}

// From the screen the box is on, with the screens' own commands, on to the section screen;
// from the section screen back to the dimensions first, since an opening that refuses a
// value leaves no stability result to design the sections for.
void forwardFrom(Program& p, const std::string& form) {
    if (form == Form3::kName) {
        p.form<Form3>().cmd3.press();  // 地盤の形状 >
        p.form<Form23>().cmd1.press();  // 寸法の入力 >
    }
    if (form == Form7::kName) p.form<Form7>().cmd3.press();  // < 寸法の変更
    p.form<Form4>().cmd3.press();  // 安定性の検討
    p.form<Form4>().cmd1.press();  // 断面計算 >
}

// What a fresh program shows and saves that entered the wall and went the same way from the
// same screen. (Going through a screen's checks again may change what the rows were chosen
// for, a method choice that no cohesion drops: its rows are chosen afterwards.)
struct FreshRun {
    std::vector<std::string> contents, layout, file;
};

FreshRun freshFrom(fixture::Wall wall, const std::string& form, const std::string& file) {
    ProgramWithMainWindow fresh;
    fixture::enterWall(fresh.prog, wall);
    forwardFrom(fresh.prog, form);
    fixture::chooseBars(fresh.prog);
    fixture::checkSections(fresh.prog);
    EXPECT_TRUE(fresh.svc.messages.empty()) << fixture::name(wall) << " " << form;
    EXPECT_TRUE(fresh.prog.checkCurrent()) << fixture::name(wall) << " " << form;
    EXPECT_TRUE(project::write(fresh.prog, file));
    return {snapshot::contents(fresh.prog), laidOut(fresh.prog), project::read(file).texts};
}

// The box of a screen in a program.
plat::TextBox& boxIn(Program& p, const ScreenBox& box) {
    return static_cast<plat::TextBox&>(*p.formByName(box.form).control(box.control));
}

class CorrectedRefusals : public ProjectFixture {
protected:
    // The saved lines with the box's line holding the value, opened in `run`: the opening
    // names the box once and brings it up with the focus in it.
    void openRefused(Fresh& run, std::vector<std::string> texts, const ScreenBox& box, const char* value) {
        texts[fixture::fileLine(box.form, box.control) - 1] = value;
        open(run.prog, run.svc, craft(texts, "refused.ywd"));
        ASSERT_EQ(run.svc.messages.size(), 1u);
        ASSERT_TRUE(boxIn(run.prog, box).hasFocus());
        run.svc.clear();
    }
};

TEST_F(CorrectedRefusals, EveryScreenBoxPutRightWhereItComesUpEndsAsAFreshProgram) {
    int histories = 0;
    for (fixture::Wall wall : {fixture::Wall::HeelToeKey, fixture::Wall::RoadSeismic, fixture::Wall::TwoSided,
                               fixture::Wall::TwoSidedSeismic}) {
        Fresh entered;
        fixture::enterWall(entered.prog, wall);
        ASSERT_TRUE(project::write(entered.prog, path("entered.ywd")));
        const std::vector<std::string> good = linesOf(path("entered.ywd"));
        std::map<std::string, FreshRun> fresh;
        for (const char* form : {"Form3", "Form4", "Form7"}) fresh[form] = freshFrom(wall, form, path("fresh.ywd"));

        int n = 0;
        for (const ScreenBox& box : partakingScreenBoxes(entered.prog)) {
            // One refused value a box, taken in turn from those its bounds refuse.
            std::vector<const char*> refusable;
            for (const char* value : kRefused)
                if (!withinBounds(value, box.bounds)) refusable.push_back(value);
            ASSERT_FALSE(refusable.empty()) << box.form << "." << box.control;
            const char* value = refusable[n++ % refusable.size()];
            const std::string name = fixture::name(wall) + " " + box.form + "." + box.control + " \"" + value + "\"";
            SCOPED_TRACE(name);
            const int line = fixture::fileLine(box.form, box.control);
            Fresh run;
            Program& p = run.prog;
            ASSERT_NO_FATAL_FAILURE(openRefused(run, good, box, value));
            ++histories;
            plat::TextBox& refused = boxIn(p, box);

            // A computed coefficient is put right by the hand-over that computes it again.
            const bool computedKa = &refused == &p.form<Form7>().txt_ka && p.form<Form7>().opt2.value();
            if (!computedKa) refused.setText(good[line - 1]);
            forwardFrom(p, box.form);
            p.form<Form7>().cmd1.press();  // 応力度計算, the rows as the file holds them
            EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
            EXPECT_TRUE(p.checkCurrent());
            const FreshRun& want = fresh[box.form];
            EXPECT_EQ(snapshot::differences(snapshot::contents(p), want.contents), std::vector<std::string>{});
            EXPECT_EQ(snapshot::differences(laidOut(p), want.layout), std::vector<std::string>{});
            ASSERT_TRUE(project::write(p, path("again.ywd")));
            EXPECT_EQ(snapshot::differences(linesOf(path("again.ywd")), want.file), std::vector<std::string>{});
        }
    }
    EXPECT_GT(histories, 100);
}

// The section screen's boxes of a wall saved with a value their rules refuse (the five
// refusals below, spacings of 99999 among them), put right on the section screen that the
// opening brings up, and "応力度計算" pressed at once: the stability result stood through the
// opening, and the check completes as the fresh program's, the same screens and the same file,
// with nothing asked. The upright wall's rows, which wait with their bars for a KA or inertia
// height put right, keep their bars when it is typed right.
TEST_F(CorrectedRefusals, EverySectionBoxPutRightOnItsScreenCompletesAtTheStressCheck) {
    const char* const refused[] = {"abc", "1e999", "-10", "2,8", "99999"};
    fixture::WallEntry withInertia = fixture::entryOf(fixture::Wall::RoadSeismic);
    withInertia.surchargeInertiaHeight = "1.5";
    int histories = 0;
    for (const fixture::WallEntry& entry :
         {fixture::entryOf(fixture::Wall::HeelToeKey), withInertia, fixture::entryOf(fixture::Wall::TwoSided),
          fixture::entryOf(fixture::Wall::TwoSidedSeismic), fixture::entryOf(fixture::Wall::InclinedRear)}) {
        Fresh fresh;
        fixture::enterWall(fresh.prog, entry);
        ASSERT_EQ(fresh.svc.messageTexts(), std::vector<std::string>{});
        ASSERT_TRUE(project::write(fresh.prog, path("fresh.ywd")));
        const std::vector<std::string> good = linesOf(path("fresh.ywd"));
        const std::vector<std::string> contents = snapshot::contents(fresh.prog);

        for (const ScreenBox& box : partakingScreenBoxes(fresh.prog)) {
            if (box.form != Form7::kName) continue;
            for (const char* value : refused) {
                if (withinBounds(value, box.bounds)) continue;
                const std::string name =
                    fixture::name(entry.conditions) + " " + box.control + " \"" + value + "\"";
                SCOPED_TRACE(name);
                Fresh run;
                Program& p = run.prog;
                ASSERT_NO_FATAL_FAILURE(openRefused(run, good, box, value));
                ++histories;
                EXPECT_TRUE(p.hasResult());
                Form7& s = p.form<Form7>();
                screen_input::typeOver(boxIn(p, box), good[fixture::fileLine(box.form, box.control) - 1]);
                s.cmd1.press();  // 応力度計算
                EXPECT_EQ(run.svc.messageTexts(), std::vector<std::string>{});
                EXPECT_TRUE(p.checkCurrent());
                EXPECT_EQ(snapshot::differences(snapshot::contents(p), contents), std::vector<std::string>{});
                ASSERT_TRUE(project::write(p, path("again.ywd")));
                EXPECT_EQ(snapshot::differences(linesOf(path("again.ywd")), good), std::vector<std::string>{});
            }
        }
    }
    EXPECT_GT(histories, 100);
}

}  // namespace
