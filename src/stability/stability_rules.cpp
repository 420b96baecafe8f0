#include "stability/stability_rules.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/numbers.h"
#include "conditions/condition_boxes.h"
#include "conditions/design_choices.h"
#include "stability/check_method_dialogs.h"
#include "stability/dimension_boxes.h"
#include "stability/dimension_screen.h"
#include "stability/shear_key_dialogs.h"

namespace {

bool readsZero(const plat::TextBox& box) { return emptyBox(box) || num::parse(box.text()) == 0; }

// A heel or a toe is there or not: its length and end thickness both 0, or both more. An
// empty box beside a part that is there is a forgotten one.
std::function<std::string()> pairRule(const plat::TextBox& self, const plat::TextBox& partner, const char* halfGone) {
    return [&self, &partner, halfGone]() -> std::string {
        // A partner that is no length is named for itself first.
        if (!withinBounds(partner.text(), bounds::kLengthOrNone)) return "";
        if (readsZero(self) && readsZero(partner)) return "";
        if (emptyBox(self)) return kDimensionMissing;
        if (num::parse(self.text()) == 0) return halfGone;
        return "";
    };
}

// The slab is thinner than each wall is high above the underside: the rear wall H1 + H2,
// and the front wall H4 + H3 of the one-sided shape (the symmetric wall's front is its
// rear). A wall no higher than the slab has no height above it to carry the soil, and
// the calculation divides by that height. Heights that break their own rules are named
// for themselves first.
std::function<std::string()> slabBelowTheWalls(Form4& d, Program& program, const std::string& name) {
    return [&d, &program, name]() -> std::string {
        std::vector<std::pair<float StabilityValues::*, float StabilityValues::*>> walls{
            {&StabilityValues::backSoilHeight, &StabilityValues::rearWallUpperHeight}};
        if (designChoices(program).oneSided())
            walls.push_back({&StabilityValues::frontSoilHeight, &StabilityValues::frontWallUpperHeight});
        double lowest = bounds::kLength.high;
        for (const auto& [soil, above] : walls) {
            double height = 0;
            for (float StabilityValues::*part : {soil, above}) {
                const DimensionBox& row = dimensionBox(part);
                const std::string& text = (d.*row.box).text();
                if (!withinBounds(text, row.bounds)) return "";
                height += num::parse(text);
            }
            lowest = std::min(lowest, height);
        }
        const Bounds below{bounds::kLength.low, false, num::parse(num::shortForm(num::store(lowest))), true, "m"};
        return withinBounds(d.txt17.text(), below) ? "" : boundsMessage(name, below);
    };
}

void bringDimensionsToFront(Program& program) {
    Form4& dimensions = program.form<Form4>();
    showScreenAlone(program, dimensions, [&dimensions] { dimensions.layOutForShape(); });
}

// The key dialog's boxes, each brought up in the dialog as the stability check left it.
std::vector<BoundedBox> keyBoxRules(Program& program, ShearKeyDialog& key) {
    std::vector<BoundedBox> rules = boundedKeyBoxes(program, key);
    for (BoundedBox& entry : rules) entry.bringUp = [&program] { showShearKeyDialogAsLeft(program); };
    return rules;
}

}  // namespace

std::vector<BoundedBox> dimensionRules(Program& program) {
    Form4& d = program.form<Form4>();
    std::vector<BoundedBox> rules;
    for (const DimensionBox& row : dimensionBoxes())
        if (row.text)
            rules.push_back({.box = &(d.*row.box), .name = "", .bounds = {}, .missing = row.missing, .anyText = true});
    appendRules(rules, boundedDimensionBoxes(d, designChoices(program).oneSided()));
    for (BoundedBox& entry : rules) {
        if (entry.box == &d.txt12) entry.between = pairRule(d.txt12, d.txt18, kToeHalfGone);
        if (entry.box == &d.txt18) entry.between = pairRule(d.txt18, d.txt12, kToeHalfGone);
        if (entry.box == &d.txt16) entry.between = pairRule(d.txt16, d.txt19, kHeelHalfGone);
        if (entry.box == &d.txt19) entry.between = pairRule(d.txt19, d.txt16, kHeelHalfGone);
        if (entry.box == &d.txt17) entry.between = slabBelowTheWalls(d, program, entry.name);
        entry.bringUp = [&program] { bringDimensionsToFront(program); };
    }
    return rules;
}

std::vector<BoundedBox> keyRules(Program& program) {
    ShearKeyDialog* key = keyDialogInUse(program);
    if (!key || emptyBox(key->txt1)) return {};
    return keyBoxRules(program, *key);
}

std::vector<BoundedBox> typedKeyRules(Program& program) {
    ShearKeyDialog* key = keyDialogInUse(program);
    if (!key) return {};
    return givenOnly(keyBoxRules(program, *key));
}

std::vector<BoundedBox> ownStabilityRules(Program& program) {
    std::vector<BoundedBox> rules = dimensionRules(program);
    appendRules(rules, keyRules(program));
    if (designChoices(program).seismic()) appendRules(rules, program.form<Form21>().boundedBoxes());
    return rules;
}

std::vector<BoundedBox> stabilityRules(Program& program) {
    std::vector<BoundedBox> rules = givenOnly(conditionRules(program));
    appendRules(rules, ownStabilityRules(program));
    return rules;
}
