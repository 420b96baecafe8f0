// Every control a choice keeps is named "form.control": each name names a control of its
// form, whichever screen or dialog it is on, and a name that names none is a fault that
// stops the choice, never one passed over.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/kept_controls.h"
#include "conditions/conditions_screen.h"
#include "section/section_screen.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_screen.h"
#include "support/program_fixture.h"

namespace {

// The kept controls of every choice of the screens.
std::vector<kept::Names> everyKeptList() {
    std::vector<kept::Names> lists = {Form3::caseInput(true),   Form3::caseInput(false), Form3::soilLists(),
                                      Form3::typedKaInput(),    Form3::kaWayInput(),     Form3::typedMuInput(),
                                      Form3::cohesionInput(),   Form7::inertiaHeightInput()};
    for (const char* thing : {Form4::kKeyDialog, Form4::kShapeKey, Form4::kVertical, Form4::kDeduction, Form4::kInertia})
        lists.push_back(Form4::keptInput(thing));
    return lists;
}

TEST_F(ProgramTest, EveryKeptNameNamesAControlOfItsForm) {
    for (const kept::Names& names : everyKeptList()) {
        EXPECT_FALSE(names.empty());
        for (const std::string& name : names) EXPECT_NO_THROW(kept::checkNames(prog, {name}, true)) << name;
    }
}

TEST_F(ProgramTest, AKeptNameThatNamesNoControlIsAFault) {
    for (const char* wrong : {"Form21.opt77", "Form12.opt7", "Form21opt7", "Form3."})
        EXPECT_THROW(kept::checkNames(prog, {wrong}, true), std::logic_error) << wrong;
    // A choice whose list names no control stops there, whether or not its form is loaded.
    prog.form<Form21>();
    bool changed = false;
    EXPECT_THROW(kept::giveUp(prog, "misspelt", {"Form3.txt14", "Form21.opt77"}, [&changed] { changed = true; }),
                 std::logic_error);
    EXPECT_FALSE(changed);
    prog.unload("Form21");
    EXPECT_THROW(kept::giveUp(prog, "misspelt", {"Form3.txt14", "Form2l.opt7"}, [] {}), std::logic_error);
}

}  // namespace
