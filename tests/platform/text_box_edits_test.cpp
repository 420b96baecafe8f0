// A text box's own history of the user's edits (Ctrl+Z, Ctrl+Y and the edit menu), and the
// selection of a numeric box that the program gives the focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/test_form.h"

namespace {

class TextBoxEdits : public ::testing::Test {
protected:
    ScriptedServices svc;
    TestDesktop desk{svc};
    TestForm& f = desk.form<TestForm>();
    plat::TextBox& box = f.t1;
    std::vector<std::string> events;

    void SetUp() override {
        f.show();
        box.setImeMode(plat::ImeMode::Off);
        box.Change = [this] { events.push_back("Change " + box.text()); };
        box.UserEdit = [this] { events.push_back("UserEdit"); };
        box.Edited = [this] { events.push_back("Edited"); };
    }
    void type(const std::string& keys) {
        for (char k : keys) box.keyPress(k);
    }
    void expectShown(const std::string& text, int selStart, int selLength, const std::string& step) {
        EXPECT_EQ(box.text(), text) << step;
        EXPECT_EQ(box.selStart(), selStart) << step;
        EXPECT_EQ(box.selLength(), selLength) << step;
    }
};

// ---- the focus ----

TEST_F(TextBoxEdits, ANumericBoxGivenTheFocusHasItsWholeTextSelected) {
    box.setText("0.3");
    f.t2.setFocus();
    box.setFocus();
    expectShown("0.3", 0, 3, "focus moved in");
    type("0.32");
    EXPECT_EQ(box.text(), "0.32") << "typing replaces the text";

    // Given the focus again while its form keeps it there (a screen shown anew, its text
    // written by the program since): selected again, without a second GotFocus.
    box.setText("0.35");
    f.log.clear();
    box.setFocus();
    expectShown("0.35", 0, 4, "focus given again");
    EXPECT_TRUE(f.log.empty());
}

// A dialog left from a box and opened again, and a screen hidden and shown again: the box
// that kept the focus has it again with its whole text selected, whatever its caret was,
// so that a new value typed replaces the one shown (a dialog's キャンセル that writes
// back the text it opened with leaves the caret at the start).
TEST_F(TextBoxEdits, AFormShownAgainSelectsTheNumericBoxThatKeptTheFocus) {
    box.setFocus();
    box.setText("0.2");
    f.hide();
    std::string typed;
    svc.modalScripts.push_back([this, &typed](plat::Form& form) {
        expectShown("0.2", 0, 3, "dialog opened again");
        type("0.3");
        typed = box.text();
        form.hide();
    });
    f.showModal();
    EXPECT_EQ(typed, "0.3");

    box.setText("1.5");
    box.setSelStart(2);
    f.hide();
    f.log.clear();
    f.show();
    expectShown("1.5", 0, 3, "screen shown again");
    EXPECT_EQ(f.activeControl(), &box);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "t1.GotFocus"), 0) << "the focus never left it";

    // Shown while already on screen, the box keeps the user's caret.
    box.setSelStart(1);
    f.show();
    expectShown("1.5", 1, 0, "shown while visible");
}

TEST_F(TextBoxEdits, ASelectionOfTheProgramsOwnWins) {
    box.setText("123456789012");
    // GotFocus selects from the eleventh character.
    box.GotFocus = [this] {
        box.setSelStart(10);
        box.setSelLength(12);
    };
    f.t2.setFocus();
    box.setFocus();
    expectShown("123456789012", 10, 2, "GotFocus");
    // The caller puts the caret at the start after the focus move.
    f.t2.setFocus();
    box.GotFocus = nullptr;
    box.setFocus();
    box.setSelStart(0);
    expectShown("123456789012", 0, 0, "caller");
    // A double click's fixed position after the click's select-all.
    box.Click = [this] { box.selectAll(); };
    box.DblClick = [this] {
        box.setSelStart(10);
        box.setSelLength(12);
    };
    box.Click();
    box.DblClick();
    expectShown("123456789012", 10, 2, "double click");
}

TEST_F(TextBoxEdits, ABoxOfFreeTextKeepsItsCaretWhenGivenTheFocus) {
    box.setImeMode(plat::ImeMode::Hiragana);
    box.setText("東京都");
    box.setSelStart(1);
    f.t2.setFocus();
    box.setFocus();
    expectShown("東京都", 1, 0, "site name");
}

// ---- undo and redo ----

TEST_F(TextBoxEdits, ATypedRunIsOneEditTakenBackAndPutBackByItsKeys) {
    box.setText("0.3");
    box.selectAll();
    type("0.32");
    std::vector<int> keys;
    box.KeyPress = [&keys](int& k) { keys.push_back(k); };
    box.keyPress(plat::kKeyUndo);
    expectShown("0.3", 0, 3, "Ctrl+Z: the text as it was, selected as it was");
    box.keyPress(plat::kKeyRedo);
    expectShown("0.32", 4, 0, "Ctrl+Y");
    EXPECT_EQ(keys, (std::vector<int>{26, 25})) << "KeyPress sees both keys first";
    // A key handler that discards the key keeps the text.
    box.KeyPress = [](int& k) { k = 0; };
    box.keyPress(plat::kKeyUndo);
    EXPECT_EQ(box.text(), "0.32");
}

TEST_F(TextBoxEdits, EditsAreTakenBackInOrderAndPutBackInOrder) {
    type("12");
    box.userEdit("12", 0, 0);  // the caret moved to the start: the next key is a new edit
    type("3");
    box.userEdit("312", 0, 1);  // Shift+Right selects the "3"
    box.userEdit("12", 0, 0);     // the delete key
    box.userEdit("4.812", 3, 0);  // a paste of "4.8"
    const char* const back[] = {"12", "312", "12", ""};
    for (const char* text : back) {
        box.undo();
        EXPECT_EQ(box.text(), text);
    }
    EXPECT_FALSE(box.canUndo());
    box.undo();
    EXPECT_EQ(box.text(), "") << "nothing more to take back";
    const char* const forward[] = {"12", "312", "12", "4.812"};
    for (const char* text : forward) {
        box.redo();
        EXPECT_EQ(box.text(), text);
    }
    EXPECT_FALSE(box.canRedo());
}

TEST_F(TextBoxEdits, BackspacesInARowAreOneEdit) {
    box.setText("1234");
    box.setSelStart(4);
    box.keyPress(plat::kKeyBack);
    box.keyPress(plat::kKeyBack);
    box.keyPress(plat::kKeyBack);
    EXPECT_EQ(box.text(), "1");
    box.undo();
    expectShown("1234", 4, 0, "the three erased characters back");
}

TEST_F(TextBoxEdits, AnUndoOrRedoThatChangesTheTextIsAUserEdit) {
    box.setText("5");
    box.selectAll();
    type("7");
    events.clear();
    box.undo();
    EXPECT_EQ(events, (std::vector<std::string>{"Change 5", "UserEdit", "Edited"}));
    events.clear();
    box.redo();
    EXPECT_EQ(events, (std::vector<std::string>{"Change 7", "UserEdit", "Edited"}));
    events.clear();
    box.redo();
    EXPECT_TRUE(events.empty()) << "nothing to put back: no edit";
}

TEST_F(TextBoxEdits, ANewEditDropsWhatWasTakenBack) {
    type("5");
    box.undo();
    type("7");
    EXPECT_FALSE(box.canRedo());
    box.redo();
    EXPECT_EQ(box.text(), "7");
}

TEST_F(TextBoxEdits, ATextTheProgramWritesStartsTheHistoryAfresh) {
    type("5");
    box.setText("0.297");  // a computed figure
    EXPECT_FALSE(box.canUndo());
    box.undo();
    EXPECT_EQ(box.text(), "0.297");
    // What a handler writes into the box during the user's edit belongs to that edit.
    box.UserEdit = [this] {
        if (box.text() == "２４") box.setText("24");
    };
    box.userEdit("２４", 2, 0);
    EXPECT_EQ(box.text(), "24");
    box.undo();
    EXPECT_EQ(box.text(), "0.297");
}

TEST_F(TextBoxEdits, ALockedBoxTakesNothingBack) {
    type("5");
    box.setLocked(true);
    EXPECT_FALSE(box.canUndo());
    box.keyPress(plat::kKeyUndo);
    box.undo();
    EXPECT_EQ(box.text(), "5");
}

}  // namespace
