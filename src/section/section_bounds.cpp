#include "section/section_bounds.h"

#include <algorithm>
#include <string>

#include "conditions/condition_boxes.h"
#include "section/check_locations.h"
#include "section/cover_dialog.h"
#include "section/section_refusal.h"
#include "section/section_screen.h"
#include "stability/stability_rules.h"

namespace {

void bringSectionsToFront(Program& program) {
    Form7& sections = program.form<Form7>();
    showScreenAlone(program, sections, [&sections] { sections.layOutForWall(); });
}

bool among(const std::vector<int>& locs, int loc) { return std::find(locs.begin(), locs.end(), loc) != locs.end(); }

// The covers of the members of the locations, as the cover dialog holds them: one that the
// dialog was left with empty takes the rows' covers and is not judged. Then the rows' own.
std::vector<BoundedBox> coverRules(Program& program, const std::vector<int>& locs) {
    auto* dialog = static_cast<Form22*>(program.find(Form22::kName));
    if (!dialog) return rowCoverRules(program, locs);
    Form22& covers = *dialog;
    std::vector<BoundedBox> rules = givenOnly(covers.boundedBoxes());
    for (BoundedBox& rule : rules) {
        rule.applies = rule.applies && std::any_of(locs.begin(), locs.end(), [&](int loc) {
                           return rule.box == &covers.coverBox(checkLocationOf(loc).member);
                       });
        // The dialog of the section screen, which is where the user goes on from.
        rule.bringUp = [&program, &covers] {
            bringSectionsToFront(program);
            covers.matchRowsToMembers();
            covers.showModal();
        };
    }
    appendRules(rules, rowCoverRules(program, locs));
    return rules;
}

}  // namespace

std::vector<BoundedBox> sectionBoundedBoxes(Form7& screen) {
    // An empty KA is asked for when a bar is chosen; the inertia height counts, and is
    // asked for, where the surcharge inertia enters the upright wall, whatever the screen
    // was last laid out for.
    return {
        {&screen.txt_ka, "主働土圧係数", bounds::kCoefficientPositive, !emptyBox(screen.txt_ka)},
        {&screen.txt_1, "上載荷重の慣性力の作用位置", bounds::kLengthOrNone, screen.surchargeInertiaCounts(),
         "上載荷重の慣性力の作用位置を入力して下さい。"},
    };
}

std::vector<BoundedBox> designSpacingBoxes(Form7& screen) {
    std::vector<BoundedBox> bounded;
    for (const Form7::Row& row : screen.rows())
        bounded.push_back({&row.design, locationName(row.loc) + "の設計上の鉄筋の間隔", bounds::kSpacing,
                           screen.takesSpacing(row), "設計上の鉄筋の間隔を入力してください。"});
    return bounded;
}

namespace {

// What the locations read, after the stability inputs: the covers of their members, then
// the upright wall's KA and inertia height and, with `spacings`, the rows' design spacings.
void appendSectionRules(Program& program, std::vector<BoundedBox>& rules, const std::vector<int>& locs,
                        bool spacings) {
    appendRules(rules, coverRules(program, locs));
    // A section screen not yet opened holds nothing to judge.
    auto* sections = static_cast<Form7*>(program.find(Form7::kName));
    if (!sections) return;
    std::vector<BoundedBox> own;
    if (std::any_of(locs.begin(), locs.end(), [](int loc) { return checkLocationOf(loc).takesSectionKa(); }))
        own = sectionBoundedBoxes(*sections);
    if (spacings) {
        // The rows follow the check locations; a row of another location is not judged.
        std::vector<BoundedBox> rows = givenOnly(designSpacingBoxes(*sections));
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].applies = rows[i].applies && among(locs, kCheckLocations[i].loc);
        appendRules(own, std::move(rows));
    }
    for (BoundedBox& entry : own) entry.bringUp = [&program] { bringSectionsToFront(program); };
    appendRules(rules, std::move(own));
}

}  // namespace

std::vector<BoundedBox> spacingRules(Program& program, const std::vector<int>& locs) {
    std::vector<BoundedBox> rules = givenOnly(stabilityRules(program));
    appendSectionRules(program, rules, locs, false);
    return rules;
}

std::vector<BoundedBox> sectionInputRules(Program& program) { return spacingRules(program, presentLocations(program)); }

std::vector<BoundedBox> sectionRules(Program& program) {
    std::vector<BoundedBox> rules = givenOnly(stabilityRules(program));
    appendSectionRules(program, rules, presentLocations(program), true);
    return rules;
}

std::vector<BoundedBox> projectRules(Program& program) {
    std::vector<BoundedBox> rules = conditionRules(program);
    appendRules(rules, ownStabilityRules(program));
    appendSectionRules(program, rules, presentLocations(program), true);
    return rules;
}
