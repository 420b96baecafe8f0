// Rows that a change of what they were designed with emptied, kept for the hand-over that
// finds it as it was: the shear key's row while the key dialog holds another key, given
// back when the stability result takes that key again, and then kept by the hand-over
// where it comes out the same. The upright wall's rows after a new coefficient or surcharge
// inertia, which wait on where they waited for a value put right.
#include <string>
#include <utility>
#include <vector>

#include "section/section_screen.h"
#include "stability/dimension_boxes.h"

namespace {

constexpr const char* kKeyRow = "key row";

}  // namespace

ReadInput Form7::rowInputs() {
    return [this](const std::string& input) -> std::string {
        // The row's place: left empty, or given something else since.
        if (input == kKeyRow) return rowEmpty(CheckLocation::kKey) ? "" : "taken";
        for (const KeyBox& key : keyBoxes())
            if (input == key.name) return exactly(program_.*key.number);
        return {};
    };
}

void Form7::keyChanged() {
    const int loc = CheckLocation::kKey;
    if (refusedRow(loc) || rowEmpty(loc)) {
        forgetRow(loc);
        return;
    }
    // The row was designed with the key the stability result took.
    Basis key;
    for (const KeyBox& k : keyBoxes()) key[k.name] = exactly(program_.*k.number);
    rowKeeping_.standsOn(kKeyRow, std::move(key));

    const Row r = row(loc);
    struct Cell {
        plat::Label* label;
        std::string caption;
        plat::Colour colour;
    };
    std::vector<Cell> results;
    for (plat::Label* result : r.results) results.push_back({result, result->caption(), result->foreColor()});
    GiveBack back = [this, loc, bars = r.bars.text(), computed = r.computed.caption(), design = r.design.text(),
                     results, values = static_cast<const SectionValues&>(program_)] {
        const Row given = row(loc);
        given.bars.setText(bars);
        given.computed.setCaption(computed);
        given.design.setText(design);
        for (const Cell& cell : results) {
            cell.label->setForeColor(cell.colour);
            cell.label->setCaption(cell.caption);
        }
        program_.takeLocation(values, loc);
    };
    forgetRow(loc);
    rowKeeping_.givenUp(kKeyRow, std::move(back), Basis{{kKeyRow, ""}}, "key");
}

void Form7::giveBackKeptRows() {
    if (locationPresent(program_, CheckLocation::kKey)) rowKeeping_.giveBack(kKeyRow, rowInputs());
}

void Form7::uprightWallChanged() {
    for (int loc : {CheckLocation::kWallMiddle, CheckLocation::kWallFixed}) {
        const Row r = row(loc);
        const bool waiting = !refusedRow(loc) && !r.bars.text().empty() && r.computed.caption().empty();
        if (!waiting) forgetRow(loc);
    }
}
