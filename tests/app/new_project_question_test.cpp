// File > 新規作成 and the toolbar's first button with a project open: the question in the
// words and style of Close's, キャンセル by default, so that Enter keeps the project;
// declined, nothing changes; confirmed, a new project as from no project. With no project
// open New asks nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "conditions/conditions_screen.h"
#include "support/program_fixture.h"
#include "support/program_snapshot.h"

namespace {

using plat::MsgResult;

const char* const kNewQuestion = "新規作成してもよろしいですか？";

struct Way {
    const char* name;
    std::function<void(MDIForm1&)> run;
};

const Way kWays[] = {
    {"File menu",
     [](MDIForm1& m) {
         m.Men_F.userClick();
         m.Men_FNew.userClick();
     }},
    {"toolbar", [](MDIForm1& m) { userClick(m.Toolbar1, ToolbarButton::New); }},
};

// What the engineer has of the open project: every control's content, the results, the
// path and the toolbar.
struct Held {
    std::vector<std::string> controls;
    float sigmaMax;
    bool checked;
    std::string path;
    std::vector<bool> toolbar;
    const plat::Form* active;
};

Held held(ProgramWithMainWindow& r) {
    std::vector<bool> buttons;
    for (int i = 1; i <= r.main->Toolbar1.count(); ++i) buttons.push_back(r.main->Toolbar1.button(i).enabled);
    return {snapshot::controls(r.prog), r.prog.sigmaMax, r.prog.checkCurrent(), r.prog.projectPath, buttons,
            r.prog.activeChild()};
}

void expectKept(ProgramWithMainWindow& r, const Held& before, const std::string& where) {
    SCOPED_TRACE(where);
    const Held now = held(r);
    EXPECT_EQ(snapshot::differences(now.controls, before.controls, "before"), std::vector<std::string>{});
    EXPECT_EQ(now.sigmaMax, before.sigmaMax);
    EXPECT_EQ(now.checked, before.checked);
    EXPECT_EQ(now.path, before.path);
    EXPECT_EQ(now.toolbar, before.toolbar);
    EXPECT_EQ(now.active, before.active);
}

void PrintTo(const Way& way, std::ostream* os) { *os << way.name; }

class NewWithAProjectOpen : public ::testing::TestWithParam<Way> {};

TEST_P(NewWithAProjectOpen, AsksAsCloseDoesAndKeepsTheProjectUnlessConfirmed) {
    const Way& way = GetParam();
    ProgramWithMainWindow r;
    snapshot::openThroughMenu(r.prog, r.svc, std::string(MIRANOSU_FIXTURES) + "/walls/C05.ywd");
    ASSERT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
    const Held before = held(r);

    // Close's question, for its style.
    r.svc.answers.push_back(MsgResult::Cancel);
    r.main->Men_FCls_Click();
    ASSERT_EQ(r.svc.messages.size(), 1u);
    const plat::MessageRequest close = r.svc.messages[0];
    expectKept(r, before, "Close declined");

    // Enter on the question: its default button.
    r.svc.clear();
    way.run(*r.main);
    ASSERT_EQ(r.svc.messages.size(), 1u);
    const plat::MessageRequest& asked = r.svc.messages[0];
    EXPECT_EQ(asked.text, kNewQuestion);
    EXPECT_EQ(asked.title, close.title);
    EXPECT_EQ(asked.buttons, close.buttons);
    EXPECT_EQ(asked.icon, close.icon);
    EXPECT_EQ(asked.defaultButton, close.defaultButton);
    EXPECT_EQ(asked, plat::MessageRequest::fromStyle(kNewQuestion,
                                                     plat::msg::kOkCancel | plat::msg::kQuestion | plat::msg::kSecondDefault,
                                                     "確認"));
    expectKept(r, before, "Enter");

    r.svc.clear();
    r.svc.answers.push_back(MsgResult::Cancel);
    way.run(*r.main);
    EXPECT_EQ(r.svc.messageTexts(), std::vector<std::string>{kNewQuestion});
    expectKept(r, before, "キャンセル");

    // Confirmed: the project New makes where none is open.
    ProgramWithMainWindow fresh;
    way.run(*fresh.main);
    EXPECT_TRUE(fresh.svc.messages.empty()) << "no project open, no question";
    r.svc.clear();
    r.svc.answers.push_back(MsgResult::OK);
    way.run(*r.main);
    EXPECT_EQ(r.svc.messageTexts(), std::vector<std::string>{kNewQuestion});
    EXPECT_EQ(r.prog.activeChild(), &r.prog.form<Form3>());
    EXPECT_EQ(snapshot::differences(snapshot::controls(r.prog), snapshot::controls(fresh.prog)),
              std::vector<std::string>{});
    EXPECT_FALSE(r.prog.hasResult());
    EXPECT_EQ(r.prog.projectPath, "");
    EXPECT_EQ(r.main->caption(), "ミラノス");
}

INSTANTIATE_TEST_SUITE_P(Ways, NewWithAProjectOpen, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name == std::string("toolbar") ? "Toolbar" : "FileMenu"); });

// No project: after start-up (the File menu opened first) and after Close, New asks nothing.
TEST(NewWithoutAProject, AsksNothing) {
    ProgramWithMainWindow r;
    r.main->Men_F.userClick();
    r.main->Men_FNew.userClick();
    EXPECT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
    EXPECT_TRUE(r.prog.form<Form3>().visible());

    r.svc.answers.push_back(MsgResult::OK);
    r.main->Men_FCls_Click();
    r.svc.clear();
    userClick(r.main->Toolbar1, ToolbarButton::New);
    EXPECT_TRUE(r.svc.messages.empty()) << r.svc.messages[0].text;
    EXPECT_TRUE(r.prog.form<Form3>().visible());
}

}  // namespace
