// Save as, overwrite save and open through the main window: dialogs, questions, the
// round trip of a complete project, failures to write and files that are no project.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <sys/resource.h>
#include <string>
#include <vector>

#include "project/file_test_support.h"
#include "project/project_fixture.h"

namespace {

using namespace file_test;

using plat::MessageRequest;
using plat::MsgResult;


// Fixture for the File-menu tests; its helper gives each test a saved project and a message log
// that starts empty.
class ProjectCommands : public ProjectFixture {
protected:
    // A saved project, the screens still as entered; messages of the entry cleared.
    std::string savedProject(const std::string& name = "a.ywd") {
        makeProject();
        const std::string file = path(name);
        saveAs(prog, svc, file);
        // Clearing here means each test's counts of messages and file requests include only what
        // it triggers itself after the save.
        svc.clear();
        return file;
    }
};

TEST_F(ProjectCommands, SaveAsWritesTheProjectAndTitlesTheScreen) {
    // The log is cleared after entry so that the single file request asserted below is the save
    // dialog's, not one from filling the screens.
    makeProject();
    svc.clear();
    const std::string file = path("wall.ywd");
    saveAs(prog, svc, file);

    // The save dialog must open with an empty file name, whatever was entered before.
    ASSERT_EQ(svc.fileRequests.size(), 1u);
    const plat::FileDialogRequest& r = svc.fileRequests[0];
    EXPECT_EQ(r.title, "ミラノスの保存");
    EXPECT_EQ(r.initialFolder, "C:\\ミラノス\\");
    EXPECT_EQ(r.filter, "ミラノス(.ywd)|*.ywd");
    EXPECT_EQ(r.fileName, "");
    // No message comes, because the chosen file does not exist yet and so no replacement question
    // is asked.
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_EQ(prog.projectPath, file);
    EXPECT_EQ(prog.form<Form3>().caption(), file);
    // The written file, decoded, must hold the same lines as project::collect, the program's own
    // view of what a project holds.
    EXPECT_EQ(linesOf(file), project::collect(prog));
    EXPECT_EQ(prog.currentScreen, 3) << "saving moves no screen";
    // The File menu offers overwrite save from now on.
    main->Men_F_Click();
    EXPECT_TRUE(main->Men_FOvw.enabled());
}

TEST_F(ProjectCommands, SaveAsCancelledWritesNothingAndDropsThePath) {
    const std::string file = savedProject();
    const std::string before = bytesOf(file);
    // A nullopt answer stands for the user cancelling the dialog.
    svc.fileAnswers.push_back(std::nullopt);
    main->Men_FSav_Click();
    EXPECT_TRUE(svc.messages.empty());
    // Cancelling clears the project path, while the conditions screen keeps the old caption.
    EXPECT_EQ(prog.projectPath, "");
    EXPECT_EQ(prog.form<Form3>().caption(), file);
    EXPECT_EQ(main->caption(), "ミラノス") << "no current file to name";
    // The earlier file is left exactly as it was.
    EXPECT_EQ(bytesOf(file), before);
    main->Men_F_Click();
    // Once the path is dropped, overwrite save is no longer offered.
    EXPECT_FALSE(main->Men_FOvw.enabled());
}

TEST_F(ProjectCommands, ReplacingAnExistingFileIsAskedAndNoKeepsIt) {
    const std::string file = savedProject();
    const std::string other = path("other.ywd");
    writeBytes(other, "keep me");
    // "No" is queued for the Yes/No replacement question, whose second button is the default.
    svc.answers.push_back(MsgResult::No);
    saveAs(prog, svc, other);

    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0], MessageRequest::fromStyle(kReplaceQuestion, plat::msg::kYesNo | plat::msg::kCritical | plat::msg::kSecondDefault, "上書き保存の確認"));
    EXPECT_EQ(bytesOf(other), "keep me");
    // The path stays the one of the earlier save, not the declined name.
    EXPECT_EQ(prog.projectPath, file) << "the declined name is not the project's";
    EXPECT_EQ(prog.form<Form3>().caption(), file);
}

TEST_F(ProjectCommands, ReplacingAnExistingFileWithYes) {
    savedProject();
    const std::string other = path("other.ywd");
    writeBytes(other, "old");
    svc.answers.push_back(MsgResult::Yes);
    saveAs(prog, svc, other);
    // Only one message is asked: the replacement question, and no error after it.
    EXPECT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(linesOf(other), project::collect(prog));
    EXPECT_EQ(prog.form<Form3>().caption(), other);
    // Nothing but the two projects is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
}

TEST_F(ProjectCommands, OverwriteSaveAsksAndCancelWritesNothing) {
    const std::string file = savedProject();
    writeBytes(file, "untouched");
    // Overwrite save always asks OK/Cancel before writing; Cancel leaves the file as it is.
    svc.answers.push_back(MsgResult::Cancel);
    main->FileUpdate();
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0], MessageRequest::fromStyle(kOverwriteQuestion, plat::msg::kOkCancel | plat::msg::kSecondDefault, "確認"));
    EXPECT_EQ(bytesOf(file), "untouched");

    svc.answers.push_back(MsgResult::OK);
    main->FileUpdate();
    // The count is 2 because the first question is still in the log; the second answer, OK, lets
    // the write go through.
    EXPECT_EQ(svc.messages.size(), 2u);
    EXPECT_EQ(linesOf(file), project::collect(prog));
    EXPECT_EQ(prog.projectPath, file);
}

// Save as and overwrite save are different paths to the file; for an unchanged program both must
// give identical bytes.
TEST_F(ProjectCommands, BothWritersGiveTheSameBytes) {
    const std::string first = savedProject("first.ywd");
    const std::string saved = bytesOf(first);
    svc.answers.push_back(MsgResult::OK);
    main->FileUpdate();
    EXPECT_EQ(bytesOf(first), saved);
}

TEST_F(ProjectCommands, OverwriteSaveWithoutAPathAsksForOne) {
    makeProject();
    // Clearing the path puts the program in the state of a project that was never saved.
    prog.projectPath.clear();
    const std::string file = path("new.ywd");
    svc.fileAnswers.push_back(file);
    // The Save button is enabled directly before the click is simulated.
    button(main->Toolbar1, ToolbarButton::Save).enabled = true;
    userClick(main->Toolbar1, ToolbarButton::Save);
    // One dialog request means overwrite save fell back to asking for a name.
    EXPECT_EQ(svc.fileRequests.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(prog.projectPath, file);
}

TEST_F(ProjectCommands, SaveAsIntoAMissingFolderReportsAndKeepsThePreviousPath) {
    const std::string file = savedProject();
    const std::string missing = path("no-such-folder/wall.ywd");
    // The file sits in a folder that does not exist, so the write cannot even start.
    saveAs(prog, svc, missing);

    ASSERT_EQ(svc.messages.size(), 1u);
    // The failure is a single critical error message, and the previous path and caption survive.
    EXPECT_EQ(svc.messages[0], MessageRequest::fromStyle(kCannotSave, plat::msg::kCritical, "エラーメッセージ"));
    EXPECT_EQ(prog.projectPath, file);
    EXPECT_EQ(prog.form<Form3>().caption(), file);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// A write that cannot finish leaves the good file as it was.
TEST_F(ProjectCommands, FailedOverwriteKeepsTheGoodFile) {
    const std::string file = savedProject();
    const std::string good = bytesOf(file);
    // The text is changed so that a completed write would differ from the good bytes.
    prog.form<Form3>().txt1.setText("changed");
    svc.answers.push_back(MsgResult::OK);
    {
        // The disk fills part-way through the write.
        DiskFillsAt full(100);
        main->FileUpdate();
    }
    // Two messages: the overwrite question first, then the error the failed write reports.
    ASSERT_EQ(svc.messages.size(), 2u);
    EXPECT_EQ(svc.messages[1], MessageRequest::fromStyle(kCannotSave, plat::msg::kCritical, "エラーメッセージ"));
    // The earlier file must be byte for byte what it was, even though the write failed part-way.
    EXPECT_EQ(bytesOf(file), good);
    EXPECT_EQ(prog.projectPath, file);
}

TEST_F(ProjectCommands, SavingOverAFolderFails) {
    savedProject();
    const std::string folder = path("folder.ywd");
    // The directory has the project's extension, so it counts as an existing file and triggers the
    // replacement question.
    std::filesystem::create_directory(folder);
    svc.answers.push_back(MsgResult::Yes);
    saveAs(prog, svc, folder);
    // "Yes" brings the second message, the save error, and the directory survives.
    ASSERT_EQ(svc.messages.size(), 2u);
    EXPECT_EQ(svc.messages[1].text, kCannotSave);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(ProjectCommands, OpenRestoresEveryLineAndTheScreens) {
    const std::string file = savedProject();
    // A second program with its own services, so nothing from the saving session's state can leak
    // into the opened one.
    Fresh run;
    open(run.prog, run.svc, file);
    Program& p = run.prog;

    ASSERT_EQ(run.svc.fileRequests.size(), 1u);
    EXPECT_EQ(run.svc.fileRequests[0].title, "ミラノスを開く");
    EXPECT_EQ(run.svc.fileRequests[0].initialFolder, "C:\\ミラノス\\");
    EXPECT_EQ(run.svc.fileRequests[0].filter, "ミラノス(.ywd)|*.ywd");
    EXPECT_EQ(run.svc.fileRequests[0].fileName, "");
    // The streamed message is only built when the check fails, and then the log is non-empty, so
    // reading index 0 is valid.
    EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;

    EXPECT_EQ(project::collect(p), linesOf(file));
    // The recomputed results equal those of the session that saved the project.
    EXPECT_EQ(p.sigmaMax, prog.sigmaMax);
    EXPECT_EQ(p.slidingSafetyFactor, prog.slidingSafetyFactor);
    EXPECT_EQ(p.activeCoefficient, prog.activeCoefficient);
    for (int r : project::kLocations) {
        EXPECT_EQ(p.computedSpacing[r], prog.computedSpacing[r]) << r;
        EXPECT_EQ(p.concreteStress[r], prog.concreteStress[r]) << r;
    }

    Form3& c = p.form<Form3>();
    EXPECT_EQ(p.projectPath, file);
    EXPECT_EQ(c.caption(), file);
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(p.activeChild(), &c);
    // After opening, the conditions screen is the active child, with screen number 1 and focus on
    // its first box.
    EXPECT_EQ(p.currentScreen, 1);
    EXPECT_EQ(c.activeControl(), &c.txt1);
    EXPECT_EQ(c.txt1.text(), " 東京都 港区∴O.K ");
    // Rows that depend on the entered case are hidden or disabled to match the loaded values.
    EXPECT_FALSE(c.txt13.visible()) << "no short-term stress: its row is hidden";
    EXPECT_FALSE(c.lbl46.visible());
    EXPECT_FALSE(c.cmd7.enabled()) << "normal case";
    EXPECT_FALSE(p.form<Form4>().visible());
    EXPECT_FALSE(p.form<Form23>().visible());
    EXPECT_FALSE(p.form<Form7>().visible());
    EXPECT_EQ(p.sectionCheckDone, 1);
    MDIForm1& m = p.form<MDIForm1>();
    for (ToolbarButton command : kReportCommandButtons)
        EXPECT_TRUE(button(m.Toolbar1, command).enabled) << static_cast<int>(command);
    for (plat::MenuItem* item : {&m.Men_FSav, &m.Men_FOvw, &m.Men_FImg, &m.Men_FPrn}) EXPECT_TRUE(item->enabled());
    Form4& d = p.form<Form4>();
    for (plat::Label* cell : {&d.lbl52, &d.lbl53, &d.lbl54, &d.lbl56, &d.lbl62, &d.lbl64, &d.lbl66})
        EXPECT_TRUE(cell->visible()) << cell->name();
    EXPECT_FALSE(d.lbl68.visible()) << "no shear key";
    // The front-soil choice stays as loaded because the wall has a toe.
    EXPECT_TRUE(d.opt3.value()) << "a toe: the front-soil choice stays as loaded";

    // Saved again, the file is the same byte for byte.
    const std::string again = path("again.ywd");
    // The file is opened a second time in the same run before saving, so the comparison also
    // covers reopening over a loaded project.
    open(run.prog, run.svc, file);
    saveAs(run.prog, run.svc, again);
    EXPECT_EQ(bytesOf(again), bytesOf(file));
}

TEST_F(ProjectCommands, OpenCancelledChangesNothingButThePath) {
    const std::string file = savedProject();
    // Cancelling open drops the current path but keeps every entered value.
    svc.fileAnswers.push_back(std::nullopt);
    main->FileOpen();
    EXPECT_EQ(prog.projectPath, "");
    EXPECT_TRUE(svc.messages.empty());
    EXPECT_EQ(prog.form<Form3>().txt1.text(), " 東京都 港区∴O.K ");
    EXPECT_EQ(prog.sectionCheckDone, 1);
}

// One case of a file that open must refuse, and the message it must give.
struct BadFile {
    const char* name;
    const char* bytes;  // nullptr: no file at all
    const char* message;
};

class OpenRefused : public ProjectCommands, public ::testing::WithParamInterface<BadFile> {};

// A file that is not a project is refused before anything of the open project changes.
TEST_P(OpenRefused, BeforeTouchingTheOpenProject) {
    const BadFile& c = GetParam();
    const std::string file = savedProject();
    const std::string bad = path(c.name);
    // With bytes null, no file is written, which gives the cannot-open message instead of the
    // not-a-project one.
    if (c.bytes) writeBytes(bad, c.bytes);
    // Showing the dimension screen first lets the test check that a refused open leaves the
    // visible screen unchanged.
    prog.form<Form4>().show();
    const int screen = prog.currentScreen;
    open(prog, svc, bad);

    ASSERT_EQ(svc.messages.size(), 1u);
    // Each refusal is one critical error; the path, screen, entries, results and check flag all
    // stay as before.
    EXPECT_EQ(svc.messages[0], MessageRequest::fromStyle(c.message, plat::msg::kCritical, "エラーメッセージ"));
    EXPECT_EQ(prog.projectPath, file);
    EXPECT_EQ(prog.currentScreen, screen);
    EXPECT_TRUE(prog.form<Form4>().visible());
    EXPECT_EQ(prog.form<Form3>().txt1.text(), " 東京都 港区∴O.K ");
    EXPECT_EQ(prog.form<Form7>().lbl4.caption(), "O.K");
    EXPECT_EQ(prog.sectionCheckDone, 1);
}

// Three cases: too few lines, an empty file, and no file at all.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenRefused,
    ::testing::Values(BadFile{"short.ywd", "True\r\nFalse\r\n東京都\r\n", "ミラノスのデータファイルではありません。"},
                      BadFile{"empty.ywd", "", "ミラノスのデータファイルではありません。"},
                      BadFile{"missing.ywd", nullptr, "ファイルを開けませんでした。"}));

TEST_F(ProjectCommands, GarbledFileIsRefused) {
    const std::string file = savedProject();
    std::string bytes = bytesOf(file);
    // Index 100 exists because a saved complete project is longer than that; the NUL byte makes
    // the file unreadable as a project.
    bytes[100] = '\0';
    const std::string bad = path("garbled.ywd");
    writeBytes(bad, bytes);
    open(prog, svc, bad);
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, "ミラノスのデータファイルではありません。");
    EXPECT_EQ(prog.projectPath, file);
}

TEST_F(ProjectCommands, LinesThatDoNotConvertAreSkipped) {
    const std::string file = savedProject();
    // Indices are 0-based, so texts[n] is line n+1 of the file.
    std::vector<std::string> texts = linesOf(file);
    texts[81] = " 2 ";   // Form19.chk1: a number, but no state of a check box
    texts[107] = "1.5";  // Form21.txt1: a text line takes any text
    texts[216] = " 1 ";  // δ computed
    texts[10] = "0.00";  // the δ that 計算する gives without seismic coefficients
    Fresh run;
    // Setting the box to 1 beforehand is what lets the test see that an unconvertible line leaves
    // the control as it was.
    run.prog.form<Form19>().chk1.setValue(1);
    open(run.prog, run.svc, craft(texts, "edited.ywd"));
    EXPECT_TRUE(run.svc.messages.empty());
    EXPECT_EQ(run.prog.form<Form19>().chk1.value(), 1) << "not rebuilt, left as it was";
    EXPECT_EQ(run.prog.form<Form21>().txt1.text(), "1.5");
    // The wall does not count the surcharges' inertia: its height takes no part.
    EXPECT_EQ(run.prog.surchargeInertiaHeight, 0.0f);
    // The δ flag comes from its own line, not from the δ value written on another line.
    EXPECT_EQ(run.prog.deltaComputed, 1);
    EXPECT_EQ(run.prog.sectionCheckDone, 1);
}

TEST_F(ProjectCommands, SeismicProjectRestoresTheConditionButtons) {
    const std::string file = savedProject();
    std::vector<std::string> texts = linesOf(file);
    texts[20] = "False";  // normal
    texts[21] = "True";   // seismic
    texts[82] = "True";   // method K1
    texts[85] = "0.2";    // Kh
    texts[86] = "0";      // Kv
    // The short-term allowable stress is given so the seismic case opens without asking for it.
    texts[13] = "300";    // the short-term allowable stress the seismic case asks for
    Fresh run;
    open(run.prog, run.svc, craft(texts, "seismic.ywd"));
    // After a seismic open, the case buttons are enabled or disabled as they would be for that
    // case.
    EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages[0].text;
    Form3& c = run.prog.form<Form3>();
    EXPECT_TRUE(c.opt4.value());
    EXPECT_TRUE(c.cmd4.enabled());
    EXPECT_TRUE(c.cmd7.enabled());
    EXPECT_FALSE(c.cmd5.enabled());
    EXPECT_FALSE(c.opt1.enabled());
    EXPECT_EQ(run.prog.seismicKh, 0.2f);
}

TEST_F(ProjectCommands, SymmetricShapeHidesTheFrontSoilChoice) {
    const std::string file = savedProject();
    std::vector<std::string> texts = linesOf(file);
    // These two lines switch the shape from one-sided to symmetric.
    texts[26] = "False";
    texts[27] = "True";
    Fresh run;
    open(run.prog, run.svc, craft(texts, "symmetric.ywd"));
    Form4& d = run.prog.form<Form4>();
    EXPECT_FALSE(d.Frame2.visible());
    EXPECT_FALSE(d.opt3.value());
    EXPECT_FALSE(d.opt4.value());
    // The back surcharge value still loads even though the shape changed.
    EXPECT_EQ(run.prog.surchargeBack, 10.0f);
    EXPECT_FALSE(d.lbl52.visible()) << "overturning rows belong to the one-sided shape";
    EXPECT_TRUE(d.lbl57.visible());
}

// A program that never showed a screen saves every window's initial state and stays
// without a current screen.
TEST_F(ProjectCommands, SavingAFreshProgramWritesTheInitialStates) {
    const std::string file = path("fresh.ywd");
    // Nothing was ever entered, so this saves the initial state of every window.
    saveAs(prog, svc, file);
    EXPECT_EQ(prog.currentScreen, 0);
    const std::vector<std::string> texts = linesOf(file);
    // A file of the current form has 220 lines, and line n is texts[n-1].
    ASSERT_EQ(texts.size(), 220u);
    EXPECT_EQ(texts[0], "False");
    EXPECT_EQ(texts[2], "");
    EXPECT_EQ(texts[152], "-1 ") << "no bar chosen";
    EXPECT_EQ(texts[160], "60") << "the section screen's initial cover";
    EXPECT_EQ(texts[216], "") << "δ's origin never set";
    for (int n = 218; n <= 220; ++n) EXPECT_EQ(texts[n - 1], "") << "the road key dialog's boxes";
    // The on-disk size equals project::encode of the decoded lines, so the writer and encode agree
    // on the bytes.
    EXPECT_EQ(bytesOf(file).size(), project::encode(texts).size());
}

// The section coefficient of the file replaces the one the provisional run wrote.
TEST_F(ProjectCommands, SavedSectionCoefficientWinsOverTheProvisionalOne) {
    const std::string file = savedProject();
    std::vector<std::string> texts = linesOf(file);
    // The edited value must differ from the saved one, or the test could pass without the file's
    // value winning.
    ASSERT_NE(texts[119], "0.321");
    texts[119] = "0.321";
    Fresh run;
    open(run.prog, run.svc, craft(texts, "ka.ywd"));
    EXPECT_EQ(run.prog.form<Form7>().txt_ka.text(), "0.321");
}

// Without the section coefficient no location can be computed again: each asks for it,
// as the screen does, and shows nothing of what the file says it gave.
TEST_F(ProjectCommands, SectionResultsWithoutTheCoefficientStayEmpty) {
    const std::string file = savedProject();
    std::vector<std::string> texts = linesOf(file);
    texts[119] = "";  // Form7.txt_ka
    Fresh run;
    open(run.prog, run.svc, craft(texts, "no-ka.ywd"));
    // Every message must be the request for the active earth pressure coefficient; the check below
    // makes sure at least one came, since an empty log would pass this loop.
    for (const std::string& text : run.svc.messageTexts()) EXPECT_EQ(text, "主働土圧係数を入力してください。");
    EXPECT_FALSE(run.svc.messages.empty());
    Form7& s = run.prog.form<Form7>();
    // Only locations present on the section screen are checked; each one's computed and result
    // captions must be empty.
    for (int loc : s.presentLocations()) {
        Form7::Row r = s.row(loc);
        EXPECT_EQ(r.computed.caption(), "") << loc;
        for (const plat::Label* result : r.results) EXPECT_EQ(result->caption(), "") << loc;
    }
    EXPECT_EQ(run.prog.sectionCheckDone, 0);
}

// Location 8 (heel) is recomputed only when the wall has a heel; without one its
// captions stay as read.
TEST_F(ProjectCommands, HeelResultsRecomputedOnlyWithAHeel) {
    const std::string file = savedProject();
    std::vector<std::string> texts = linesOf(file);
    // The test relies on the saved project having a 0.6 m heel.
    ASSERT_EQ(texts[42], "0.6");  // Form4.txt16, the heel
    texts[173] = "stale";         // Form7.lbl_rh
    for (int n = 205; n <= 208; ++n) texts[n - 1] = "stale";  // lbl29 to lbl32
    {
        // The first run is destroyed at the end of this block, before the second one is built.
        Fresh run;
        open(run.prog, run.svc, craft(texts, "heel.ywd"));
        Form7& s = run.prog.form<Form7>();
        EXPECT_NE(s.lbl_rh.caption(), "stale");
        EXPECT_NE(s.lbl29.caption(), "stale");
    }
    // Without a heel: its length and its end thickness both 0, a wall the rules take.
    texts[42] = "0";
    // fileLine returns a 1-based line number, hence the -1 to get the index.
    texts[fixture::fileLine("Form4", "txt19") - 1] = "0";
    Fresh run;
    open(run.prog, run.svc, craft(texts, "noheel.ywd"));
    // front() is read only when the check fails, so an empty log is never dereferenced.
    EXPECT_TRUE(run.svc.messages.empty()) << run.svc.messages.front().text;
    Form7& s = run.prog.form<Form7>();
    EXPECT_EQ(run.prog.heelLength, 0.0f);
    // Without a heel, location 8 is not recomputed, so the captions keep the "stale" text from the
    // file.
    EXPECT_EQ(s.lbl_rh.caption(), "stale");
    for (plat::Label* cell : {&s.lbl29, &s.lbl30, &s.lbl31, &s.lbl32}) EXPECT_EQ(cell->caption(), "stale");
}

}  // namespace
