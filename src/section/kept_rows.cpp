// Rows that a change of what they were designed with emptied, kept by the one rule of
// common/keeping.h until it holds again: the shear key's row, designed with a key, and the
// upright wall's rows, designed with a coefficient and a surcharge inertia. Each row rests
// on what it was worked out with; a change empties it and keeps it, and it comes back once
// that holds again while the row was left empty. Given back on this screen or at the
// hand-over, it then goes through the hand-over's comparison (dropStaleRows), which keeps
// it only where the inputs as they stand still give it.
#include <string>
#include <utility>
#include <vector>

#include "common/entry_bounds.h"
#include "common/numbers.h"
#include "section/section_bounds.h"
#include "section/section_screen.h"
#include "stability/dimension_boxes.h"
#include "stability/shear_key_dialogs.h"

namespace {

// What the upright wall's rows are worked out with, beside the stability result.
constexpr const char* kKa = "KA";
constexpr const char* kInertia = "surcharge inertia";
constexpr const char* kHeight = "surcharge inertia height";

bool uprightWall(int loc) { return loc == CheckLocation::kWallMiddle || loc == CheckLocation::kWallFixed; }
bool keptRow(int loc) { return uprightWall(loc) || loc == CheckLocation::kKey; }

// The row as a thing kept, and as its place (empty, or given something else since).
std::string rowThing(int loc) { return "row " + std::to_string(loc); }

std::string number(std::optional<float> value) { return value ? exactly(*value) : "none"; }

// Whether the surcharge inertia counts, written alike in a row's basis and as read now.
std::string inertiaCounts(bool counts) { return counts ? "1" : "0"; }

// Every row together, with the way the coefficient was given.
constexpr const char* kGrid = "grid";
constexpr const char* kWay = "way of giving KA";

}  // namespace

ReadInput Form7::rowInputs() {
    return [this](const std::string& input) -> std::string {
        for (int loc : {CheckLocation::kWallMiddle, CheckLocation::kWallFixed, CheckLocation::kKey})
            if (input == rowThing(loc)) return rowEmpty(loc) ? "" : "taken";
        if (input == kGrid) {
            for (const Row& r : rows())
                if (!rowEmpty(r.loc)) return "taken";
            return "";
        }
        if (input == kWay) return opt1.value() ? "typed" : opt2.value() ? "computed" : "";
        // The key the stability result took.
        for (const KeyBox& key : keyBoxes())
            if (input == key.name) return exactly(program_.*key.number);
        // The coefficient and the surcharge inertia as the upright wall would take them: a
        // text its box refuses is none of them, whatever number it starts with.
        const bool inertia = surchargeInertiaCounts();
        auto given = [this](const plat::TextBox& box) {
            for (const BoundedBox& rule : sectionBoundedBoxes(*this)) {
                if (rule.box != &box) continue;
                const std::optional<double> value = givenValue(box.text(), rule.bounds);
                return number(value ? num::asSingle(*value) : std::nullopt);
            }
            return number(std::nullopt);
        };
        if (input == kKa) return given(txt_ka);
        if (input == kInertia) return inertiaCounts(inertia);
        if (input == kHeight) return inertia ? given(txt_1) : exactly(0);
        return {};
    };
}

Basis Form7::designedWith(int loc) {
    Basis basis;
    if (loc == CheckLocation::kKey)
        for (const KeyBox& key : keyBoxes()) basis[key.name] = exactly(program_.*key.number);
    if (uprightWall(loc)) {
        basis[kKa] = exactly(program_.activeCoefficientSection);
        basis[kInertia] = inertiaCounts(surchargeInertiaCounts());
        basis[kHeight] = exactly(program_.sectionSurchargeInertiaHeight);
    }
    return basis;
}

void Form7::rowDesigned(int loc) {
    if (keptRow(loc) && !rowEmpty(loc)) rowKeeping_.standsOn(rowThing(loc), designedWith(loc));
}

GiveBack Form7::keepRow(int loc) {
    const Row r = row(loc);
    struct Cell {
        plat::Label* label;
        std::string caption;
        plat::Colour colour;
    };
    std::vector<Cell> results;
    for (plat::Label* result : r.results) results.push_back({result, result->caption(), result->foreColor()});
    return [this, loc, bars = r.bars.text(), computed = r.computed.caption(), design = r.design.text(), results,
            values = static_cast<const SectionValues&>(program_)] {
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
}

void Form7::rowChanged(int loc, const std::string& by) {
    const std::string thing = rowThing(loc);
    // An empty row has nothing to keep; one kept before stays kept.
    if (refusedRow(loc) || rowEmpty(loc)) {
        forgetRow(loc);
        return;
    }
    // Designed on this screen, the row rests on what it was worked out with; one that came
    // otherwise (before any record of it) rests on the inputs as the results hold them.
    if (!rowKeeping_.basisOf(thing) || rowKeeping_.isGivenUp(thing)) rowKeeping_.standsOn(thing, designedWith(loc));
    GiveBack back = keepRow(loc);
    forgetRow(loc);
    rowKeeping_.givenUp(thing, std::move(back), Basis{{thing, ""}}, by);
}

void Form7::keyChanged() {
    // A row waiting with its bar for a value put right keeps waiting.
    if (waitingRow(CheckLocation::kKey)) return;
    rowChanged(CheckLocation::kKey, "key");
}

bool Form7::waitingRow(int loc) {
    const Row r = row(loc);
    return !refusedRow(loc) && !r.bars.text().empty() && r.computed.caption().empty();
}

bool Form7::giveBackKeptRows() {
    bool given = false;
    for (int loc : {CheckLocation::kWallMiddle, CheckLocation::kWallFixed, CheckLocation::kKey})
        if (locationPresent(program_, loc) && rowKeeping_.giveBack(rowThing(loc), rowInputs())) given = true;
    return given;
}

void Form7::uprightWallChanged() {
    for (int loc : {CheckLocation::kWallMiddle, CheckLocation::kWallFixed}) {
        if (waitingRow(loc)) continue;
        // Typed back to what it was worked out with, it stands.
        if (rowKeeping_.stands(rowThing(loc), rowInputs())) continue;
        rowChanged(loc, "upright wall");
    }
    // Typed back to what the emptied rows were worked out with: they come back, and stay
    // where the inputs as they stand still give them.
    if (giveBackKeptRows()) dropStaleRows();
}

void Form7::keyRowOpened() {
    const int loc = CheckLocation::kKey;
    // Worked out again at the opening, it rests on the key the stability result took.
    if (rowEmpty(loc) || rowKeeping_.basisOf(rowThing(loc))) return;
    // The row was designed with the key the file's dialog holds.
    ShearKeyDialog* dialog = keyDialogInUse(program_);
    if (!dialog) return;
    const ReadInput typed = dialog->keyInputs();
    Basis key;
    for (const KeyBox& k : keyBoxes()) {
        key[k.name] = typed(k.name);
        if (key[k.name].starts_with("text ")) return;
    }
    rowKeeping_.standsOn(rowThing(loc), std::move(key));
}

Form7::KeptGrid Form7::gridNow() {
    const ReadInput now = rowInputs();
    KeptGrid grid;
    for (const char* input : {kWay, kKa, kInertia, kHeight}) grid.basis[input] = now(input);
    std::vector<GiveBack> rowsBack;
    for (const Row& r : rows()) rowsBack.push_back(keepRow(r.loc));
    grid.back = [rowsBack] {
        for (const GiveBack& back : rowsBack) back();
    };
    grid.anything = now(kGrid) == "taken";
    return grid;
}

void Form7::wayChanged(const plat::Control& button, KeptGrid grid) {
    stale_.changed(button);
    // The rows of the way left: given back when it is chosen again for the same coefficient
    // while every row is empty.
    if (grid.anything) {
        rowKeeping_.standsOn(kGrid, std::move(grid.basis));
        rowKeeping_.givenUp(kGrid, std::move(grid.back), Basis{{kGrid, ""}}, kWay);
    }
    if (rowKeeping_.giveBack(kGrid, rowInputs())) dropStaleRows();
}
