/*
 * Drives the main window through its File menu, toolbar, reference menu, close box and about box,
 * and checks the screens, program state and questions that follow. Each test shares the
 * ProgramTest fixture's prog, main and svc. A test sets program fields such as sigmaMax,
 * sectionCheckDone and projectPath directly or through fixture::standResults, then queues answers
 * or modal scripts on svc before the click that raises a question. Afterwards it reads prog, the
 * toolbar and svc.messages.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "app/about_box.h"
#include "conditions/conditions_screen.h"
#include "conditions/reference_windows.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "support/choice_input.h"
#include "support/program_fixture.h"
#include "support/scripted_services.h"
#include "support/standing_results.h"

namespace {

using plat::MsgButtons;
using plat::MsgIcon;
using plat::MsgResult;

class MainWindowTest : public ProgramTest {
protected:
    // Reads the toolbar button's own enabled flag, which the File menu items do not share.
    bool enabled(ToolbarButton which) { return button(main->Toolbar1, which).enabled; }
    // Switches on every report command button, so that New and Close have something to switch off
    // and a declined Close has something to keep.
    void enableToolbar() {
        for (ToolbarButton command : kReportCommandButtons) button(main->Toolbar1, command).enabled = true;
    }
};

// At start-up no screen is current (currentScreen 0), only New and Open are enabled on the
// toolbar, and the separator is itself a toolbar button.
TEST_F(MainWindowTest, StartUp) {
    EXPECT_EQ(prog.currentScreen, 0);
    EXPECT_TRUE(main->visible());
    EXPECT_EQ(main->caption(), "ミラノス");
    EXPECT_TRUE(enabled(ToolbarButton::New));
    EXPECT_TRUE(enabled(ToolbarButton::Open));
    EXPECT_FALSE(enabled(ToolbarButton::Save));
    EXPECT_FALSE(enabled(ToolbarButton::Preview));
    EXPECT_FALSE(enabled(ToolbarButton::Print));
    EXPECT_TRUE(button(main->Toolbar1, ToolbarButton::Separator).separator);
    for (plat::MenuItem* item : main->Men_F.children()) EXPECT_TRUE(item->enabled()) << item->name();
    EXPECT_FALSE(prog.isLoaded("Form3")) << "no input screen opens at start-up";
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(MainWindowTest, ToolbarTextsAndMenuCaptions) {
    const std::pair<ToolbarButton, const char*> tips[] = {
        {ToolbarButton::New, "[ファイル]-[新規作成]"},      {ToolbarButton::Open, "[ファイル]-[開く]"},
        {ToolbarButton::Save, "[ファイル]-[上書き保存]"},   {ToolbarButton::Separator, ""},
        {ToolbarButton::Preview, "[ファイル]-[印刷ｲﾒｰｼﾞ]"}, {ToolbarButton::Print, "[ファイル]-[印刷]"}};
    // Six buttons, counting the separator, whose tip is empty; the "-" captions below are the
    // menu's own separators.
    EXPECT_EQ(main->Toolbar1.count(), 6);
    for (const auto& [which, tip] : tips)
        EXPECT_EQ(button(main->Toolbar1, which).tooltip, tip) << static_cast<int>(which);
    std::vector<std::string> captions;
    for (plat::MenuItem* item : main->Men_F.children()) captions.push_back(item->caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"新規作成(&N)", "開く(&O)", "閉じる(&C)", "-", "上書き保存(&V)",
                                                  "名前を付けて保存(&A)", "-", "印刷イメージ(&I)", "印刷(&P)", "-",
                                                  "終了(&X)"}));
}

// One program state set before the File menu opens, with the enabling expected after the click.
struct MenuCase {
    const char* name;
    float sigmaMax;
    float sliding;
    // std::nullopt leaves sectionCheckDone unset; 0 and 1 set it.
    std::optional<int> done;
    const char* path;
    bool previous;  // state of the four items before the menu opens
    bool toolbar;   // toolbar buttons 5 and 6
    bool sav, ovw;
    // Expected for both the image item and the print item; in the table it is true exactly in the
    // rows whose sigmaMax is nonzero.
    bool pages;     // preview and print
};

// The save items follow their rules; preview and print are offered exactly while a
// stability result stands, whatever the toolbar, the sliding factor of an earlier result
// or the items' earlier state say.
TEST_F(MainWindowTest, FileMenuEnablingRule) {
    // With done 1 and no path, overwrite keeps its earlier state in the two rows with sliding 0
    // (on stays on, off stays off), while the row with sliding 1.5 expects it off although it was
    // on.
    const MenuCase cases[] = {
        {"nothing computed", 0, 0, std::nullopt, "", true, false, false, false, false},
        {"sliding factor survives invalidation", 0, 1.2f, 0, "", true, false, false, false, false},
        {"valid result, toolbar on", 10, 0, 0, "p", false, true, false, false, true},
        {"valid result, toolbar off after a section edit", 10, 0, 0, "p", false, false, false, false, true},
        {"section done, no path keeps overwrite on", 10, 0, 1, "", true, true, true, true, true},
        {"section done, no path keeps overwrite off", 10, 0, 1, "", false, true, true, false, true},
        {"section done, no path, sliding factor", 10, 1.5f, 1, "", true, true, true, false, true},
        {"no result with the toolbar on", 0, 1.5f, 1, "a.ywd", true, true, true, true, false},
        {"section done with path, nothing else", 0, 0, 1, "a.ywd", true, false, true, true, false},
    };
    // All cases run on one fixture, so each first forces the four items to its previous state;
    // otherwise the last case's result would leak in.
    for (const auto& c : cases) {
        for (plat::MenuItem* item : {&main->Men_FSav, &main->Men_FOvw, &main->Men_FImg, &main->Men_FPrn})
            item->setEnabled(c.previous);
        prog.sigmaMax = c.sigmaMax;
        prog.slidingSafetyFactor = c.sliding;
        prog.sectionCheckDone = c.done;
        prog.projectPath = c.path;
        button(main->Toolbar1, ToolbarButton::Preview).enabled = c.toolbar;
        button(main->Toolbar1, ToolbarButton::Print).enabled = c.toolbar;
        // The click on the File menu is what sets the items; every check reads them after it.
        main->Men_F.userClick();
        EXPECT_EQ(main->Men_FSav.enabled(), c.sav) << c.name;
        EXPECT_EQ(main->Men_FOvw.enabled(), c.ovw) << c.name;
        EXPECT_EQ(main->Men_FImg.enabled(), c.pages) << c.name;
        EXPECT_EQ(main->Men_FPrn.enabled(), c.pages) << c.name;
        // The menu leaves the toolbar as it was.
        EXPECT_EQ(button(main->Toolbar1, ToolbarButton::Preview).enabled, c.toolbar) << c.name;
        // New, Open, Close and Exit stay enabled in every case.
        for (plat::MenuItem* item : {&main->Men_FNew, &main->Men_FOpn, &main->Men_FCls, &main->Men_FEnd})
            EXPECT_TRUE(item->enabled()) << c.name;
    }
}

// New, run with standing results, a path and an enabled toolbar, clears all three and raises no
// question. It shows Form3 at the origin with an empty selection at the start of txt1. The seismic
// button starts disabled, its labels and box hidden, and Form25 is not loaded.
TEST_F(MainWindowTest, NewOpensAFreshDesignConditionsScreen) {
    fixture::standResults(prog);
    prog.projectPath = "C:\\old.ywd";
    enableToolbar();
    main->Men_FNew.userClick();

    Form3& f3 = prog.form<Form3>();
    EXPECT_TRUE(f3.visible());
    EXPECT_EQ(f3.left(), 0);
    EXPECT_EQ(f3.top(), 0);
    EXPECT_EQ(prog.activeChild(), &f3);
    EXPECT_EQ(f3.activeControl(), &f3.txt1);
    EXPECT_EQ(f3.txt1.selStart(), 0);
    EXPECT_EQ(f3.txt1.selLength(), 0);
    EXPECT_FALSE(f3.cmd4.enabled());
    EXPECT_FALSE(f3.lbl46.visible());
    EXPECT_FALSE(f3.lbl47.visible());
    EXPECT_FALSE(f3.txt13.visible());
    EXPECT_FALSE(prog.isLoaded("Form25"));
    EXPECT_EQ(prog.sigmaMax, 0);
    EXPECT_EQ(prog.sectionCheckDoneValue(), 0);
    EXPECT_EQ(prog.projectPath, "");
    EXPECT_EQ(prog.currentScreen, 1);
    EXPECT_FALSE(enabled(ToolbarButton::Save));
    EXPECT_FALSE(enabled(ToolbarButton::Preview));
    EXPECT_FALSE(enabled(ToolbarButton::Print));
    EXPECT_TRUE(svc.messages.empty()) << "New asks nothing";
}

// The first New is called directly. An OK is queued before each later New for the question it may
// raise once a site is typed. Each New leaves one child, with an empty txt1 that holds the focus.
TEST_F(MainWindowTest, NewTwiceLeavesOneFreshScreenAndSelectsTheSite) {
    main->FileNew();
    Form3* first = &prog.form<Form3>();
    first->txt1.setText("大阪市");
    svc.answers.push_back(MsgResult::OK);
    userClick(main->Toolbar1, ToolbarButton::New);
    Form3& f3 = prog.form<Form3>();
    EXPECT_EQ(f3.txt1.text(), "");
    EXPECT_EQ(prog.children().size(), 1u) << "one input screen shown";
    EXPECT_EQ(prog.activeChild(), &f3);
    f3.txt1.setText("堺市");
    svc.answers.push_back(MsgResult::OK);
    main->FileNew();
    EXPECT_EQ(prog.form<Form3>().txt1.text(), "");
    EXPECT_EQ(prog.form<Form3>().activeControl(), &prog.form<Form3>().txt1);
}

// Form4 and Form7 are filled without being shown; FileNew unloads them, so reading them again
// finds them empty.
TEST_F(MainWindowTest, NewUnloadsTheInputScreens) {
    prog.form<Form4>().lbl57.setCaption("123.4");
    prog.form<Form7>().txt1.setText("200");
    main->FileNew();
    EXPECT_EQ(prog.form<Form4>().lbl57.caption(), "");
    EXPECT_EQ(prog.form<Form7>().txt1.text(), "");
}

// A Cancel on Close's question keeps the screen, the results, the typed site, the path and the
// Save button as they were.
TEST_F(MainWindowTest, CloseCancelChangesNothing) {
    main->FileNew();
    prog.form<Form3>().txt1.setText("site");
    fixture::standResults(prog);
    prog.projectPath = "a.ywd";
    enableToolbar();
    svc.answers.push_back(MsgResult::Cancel);
    main->Men_FCls.userClick();

    ASSERT_EQ(svc.messages.size(), 1u);
    const auto& m = svc.messages[0];
    EXPECT_EQ(m.text, "閉じてもよろしいですか？");
    EXPECT_EQ(m.title, "確認");
    EXPECT_EQ(m.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(m.icon, MsgIcon::Question);
    EXPECT_EQ(m.defaultButton, 1);
    EXPECT_EQ(prog.currentScreen, 1);
    EXPECT_EQ(prog.sigmaMax, fixture::kStandingSigmaMax);
    EXPECT_EQ(prog.sectionCheckDoneValue(), 1);
    EXPECT_EQ(prog.form<Form3>().txt1.text(), "site");
    EXPECT_EQ(prog.projectPath, "a.ywd");
    EXPECT_TRUE(enabled(ToolbarButton::Save));
}

// An OK on Close unloads every listed screen and dialog, returns currentScreen to 0, clears the
// path and switches the toolbar off, but does not end the program.
TEST_F(MainWindowTest, CloseOkUnloadsAndSwitchesTheToolbarOff) {
    main->FileNew();
    prog.projectPath = "a.ywd";
    enableToolbar();
    svc.answers.push_back(MsgResult::OK);
    main->Men_FCls.userClick();
    for (const char* name : {"Form3", "Form23", "Form4", "Form7", "Form14", "Form19", "Form25"})
        EXPECT_FALSE(prog.isLoaded(name)) << name;
    EXPECT_EQ(prog.currentScreen, 0);
    EXPECT_EQ(prog.projectPath, "");
    EXPECT_FALSE(enabled(ToolbarButton::Save));
    EXPECT_FALSE(enabled(ToolbarButton::Preview));
    EXPECT_FALSE(enabled(ToolbarButton::Print));
    EXPECT_FALSE(prog.ended());
}

// Only the part after the last path separator is shown, so "/home/a/U型擁壁1.ywd" gives "ミラノス -
// U型擁壁1.ywd"; an empty path gives the bare title.
TEST_F(MainWindowTest, TitleNamesTheFileOnly) {
    EXPECT_EQ(MDIForm1::titleFor(""), "ミラノス");
    EXPECT_EQ(MDIForm1::titleFor("/home/a/U型擁壁1.ywd"), "ミラノス - U型擁壁1.ywd");
    EXPECT_EQ(MDIForm1::titleFor("wall.ywd"), "ミラノス - wall.ywd");
}

// Exit from the menu asks with a full-width "？", the title 確認 and defaultButton 1. A No keeps the
// program running. A Yes ends it, and svc.messages grows to exactly two.
TEST_F(MainWindowTest, ExitFromTheMenuAsksWithFullWidthMarkAndNoAsDefault) {
    svc.answers.push_back(MsgResult::No);
    main->Men_FEnd.userClick();
    EXPECT_FALSE(prog.ended());
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, "終了してもよろしいですか？");
    EXPECT_EQ(svc.messages[0].title, "確認");
    EXPECT_EQ(svc.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(svc.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(svc.messages[0].defaultButton, 1);
    svc.answers.push_back(MsgResult::Yes);
    main->Men_FEnd.userClick();
    EXPECT_TRUE(prog.ended());
    EXPECT_EQ(svc.messages.size(), 2u) << "no second question";
}

// The close box asks the same question with a half-width "?", no title and defaultButton 0, unlike
// the menu's Exit.
TEST_F(MainWindowTest, CloseBoxAsksWithHalfWidthMarkAndYesAsDefault) {
    svc.answers.push_back(MsgResult::No);
    main->userClose();
    EXPECT_FALSE(prog.ended());
    EXPECT_TRUE(prog.isLoaded("MDIForm1"));
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, "終了してもよろしいですか?");
    EXPECT_EQ(svc.messages[0].title, "");
    EXPECT_EQ(svc.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(svc.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(svc.messages[0].defaultButton, 0);
    svc.answers.push_back(MsgResult::Yes);
    main->userClose();
    EXPECT_TRUE(prog.ended());
}

// With no project, the reference menu loads and shows Form10, not Form9, and creates no Form3.
// While Form10 is up, the File and reference menus are disabled and the toolbar is hidden, but
// Help stays enabled.
TEST_F(MainWindowTest, ReferenceMenuWithoutAProjectCreatesNoScreen) {
    main->Men_S.userClick();
    EXPECT_FALSE(prog.isLoaded("Form3"));
    EXPECT_TRUE(prog.isLoaded("Form10"));
    EXPECT_FALSE(prog.isLoaded("Form9"));
    EXPECT_TRUE(prog.form<Form10>().visible());
    EXPECT_FALSE(main->Men_F.enabled());
    EXPECT_FALSE(main->Men_S.enabled());
    EXPECT_FALSE(main->Toolbar1.visible());
    EXPECT_TRUE(main->Men_H.enabled());
}

TEST_F(MainWindowTest, ReferenceMenuFollowsTheDesignStandard) {
    struct Case {
        const char* name;
        Standard standard;
        const char* expected;
    };
    const Case cases[] = {{"none", Standard::None, "Form10"},
                          {"building", Standard::Building, "Form10"},
                          {"road", Standard::Road, "Form9"}};
    // Each round starts a new project and unloads both reference windows, so whichever one is
    // loaded afterwards comes from this click: Road gives Form9, None and Building give Form10.
    for (const auto& c : cases) {
        main->FileNew();
        prog.unload("Form9");
        prog.unload("Form10");
        choice_input::setDesignChoices(prog, {c.standard});
        main->Men_S_Click();
        EXPECT_TRUE(prog.isLoaded(c.expected)) << c.name;
        EXPECT_EQ(prog.isLoaded("Form9") + prog.isLoaded("Form10"), 1) << c.name;
    }
}

// Save and Preview are clicked while still disabled from start-up and raise no message.
TEST_F(MainWindowTest, ToolbarRouting) {
    userClick(main->Toolbar1, ToolbarButton::Separator);
    EXPECT_FALSE(prog.isLoaded("Form3")) << "the separator does nothing";
    userClick(main->Toolbar1, ToolbarButton::Save);
    userClick(main->Toolbar1, ToolbarButton::Preview);
    EXPECT_TRUE(svc.messages.empty());
    userClick(main->Toolbar1, ToolbarButton::New);
    EXPECT_TRUE(prog.form<Form3>().visible());
}

// The script runs while Form13 is open modally, checks its captions and presses its OK. Afterwards
// Form13 is unloaded, svc.modals holds only that one dialog, and the current screen is unchanged.
TEST_F(MainWindowTest, AboutBoxIsModalAndItsOkUnloadsIt) {
    bool shown = false;
    svc.modalScripts.push_back([&](plat::Form& f) {
        auto& about = static_cast<Form13&>(f);
        shown = about.isModalOpen();
        EXPECT_EQ(about.caption(), "ミラノス");
        EXPECT_EQ(about.lbl1.caption(), "ミラノス　Version 1.42");
        EXPECT_EQ(about.cmd1.caption(), "ＯＫ");
        about.cmd1.press();
    });
    int screen = prog.currentScreen;
    main->Men_FVer.userClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(svc.modals, std::vector<std::string>{"Form13"});
    EXPECT_FALSE(prog.isLoaded("Form13"));
    EXPECT_EQ(prog.currentScreen, screen);
}

}  // namespace
