// The entry fields of the section screen: the design-spacing boxes with their Enter
// chain over the rows that exist, the surcharge-inertia switch, its height box and the
// coefficient box, and what touching each of them empties.
#include <cstddef>
#include <initializer_list>

#include "common/entry_field.h"
#include "section/section_screen.h"

// What each input empties: the height and switch of the surcharge inertia and the
// coefficient enter the upright wall's forces; choosing how KA is given empties every row.
// A design box whose spacing is edited empties its own row's results (designBoxTouched).
void Form7::bindInvalidation() {
    stale_.add(chk_1, invalidates::kUprightWall);
    stale_.add(txt_1, invalidates::kUprightWall);
    stale_.add(txt_ka, invalidates::kUprightWall);
    stale_.add(cmd4, invalidates::kSectionRows);
    stale_.add(cmd5, invalidates::kSectionRows);
}

void Form7::bindFields() {
    bindInvalidation();
    // A new spacing empties its row's results; a look changes nothing.
    auto designBox = [this](int r, EntryTarget next) {
        return EntryFieldSpec{.next = std::move(next), .onEdit = [this, r] { designBoxTouched(r); }};
    };
    // Each design box leads to the next row's; the chain passes over the members that
    // do not exist, and the last row leads to the stress check.
    const auto grid = rows();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        auto next = [this, i]() -> plat::Control* {
            const auto later = rows();
            for (std::size_t j = i + 1; j < later.size(); ++j)
                if (memberPresent(program_, later[j].member)) return &later[j].design;
            return &cmd1;
        };
        fields_.add(grid[i].design, designBox(grid[i].loc, next));
    }

    // The height box selects like the others but has no key handling: Enter is not
    // taken for a chain.
    txt_1.Click = [this] { txt_1.selectAll(); };
    txt_1.DblClick = [this] { selectFrom(txt_1, 10); };
    txt_1.GotFocus = [this] { txt_1.selectAll(); };
}

void Form7::designBoxTouched(int loc) {
    for (plat::Label* result : row(loc).results) result->setCaption("");
    // The bars at the old spacing are no longer the ones provided.
    program_.providedSteelArea[loc] = 0;
    checkOutdated();
}

void Form7::enableHeightField(bool on) {
    for (plat::Control* c : std::initializer_list<plat::Control*>{&txt_1, &lbl_1, &lbl_2}) c->setEnabled(on);
}

const kept::Names& Form7::inertiaHeightInput() {
    static const kept::Names kHeight = {"Form7.txt_1"};
    return kHeight;
}

void Form7::inertiaHeightAway() {
    // A project being read sets the box as the file has it.
    if (program_.readingProjectLines) return txt_1.setText("");
    kept::giveUp(program_, kInertiaHeight, inertiaHeightInput(), [this] { txt_1.setText(""); });
}

void Form7::inertiaHeightBack() {
    if (!program_.readingProjectLines) kept::takeBack(program_, kInertiaHeight);
}

void Form7::chk_1_Click() {
    if (chk_1.value() != 1)
        inertiaHeightAway();
    else if (surchargeInertiaCounts())
        inertiaHeightBack();
    enableHeightField(chk_1.value() == 1);
    // The upright wall's rows were computed with the other setting: choose again.
    stale_.changed(chk_1);
}

// The height of the surcharge inertia and the coefficient enter the upright wall's forces.
// What the program writes into them (the hand-over, a switch, an opened file) is no edit.
void Form7::txt_1_Edited() { stale_.changed(txt_1); }

void Form7::txt_ka_Edited() {
    kaTypedOver();
    stale_.changed(txt_ka);
}
