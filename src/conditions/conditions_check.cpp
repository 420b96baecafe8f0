// "地盤の形状 >": the design conditions are read, checked in screen order, and handed
// over to the ground-shape step.
#include "common/entry_bounds.h"
#include "common/numbers.h"
#include "common/messages.h"
#include "common/calc_fault.h"
#include "conditions/condition_boxes.h"
#include "conditions/conditions_screen.h"
#include "conditions/ground_shape.h"
#include "conditions/seismic_dialog.h"

namespace {

// The road standard asks for at least this concrete strength (N/mm2).
constexpr float kRoadMinimumStrength = 21.0f;

}  // namespace

// The seismic dialog keeps what was typed there; Kh follows the standard chosen now
// (Kh as typed under the building standard, Cz × Kho under the road standard).
bool Form3::seismicInputGiven() {
    if (!opt4.value() || (!opt_T.value() && !opt_D.value())) return false;
    auto* dialog = static_cast<Form25*>(program_.find(Form25::kName));
    // Without a method or, on the road, a region the dialog gives no coefficients; nor
    // while one of them is refused.
    return dialog && dialog->methodChosen() && (!opt_D.value() || dialog->regionChosen()) &&
           !firstBrokenRule(dialog->boundedBoxes()) && dialog->coefficients();
}

void Form3::refreshSeismicInput() {
    // Without the coefficients the checks below ask for the dialog; they are taken once
    // it gives them. A computed KA or δ that these coefficients no longer give is asked
    // for again (deriveGivenFigures).
    if (seismicInputGiven()) program_.form<Form25>().Jisin();
}

// KA and δ from their buttons are shown in their boxes; the steps of their derivations,
// which the report prints, are worked out again from the boxes as they stand, so that
// none is left from an earlier pass (an opened project that was refused and corrected).
// A figure stands only while the boxes as they stand give it: its inputs' edits make it
// follow at once, and one the boxes no longer give all the same is emptied and asked for,
// as an empty box is, so that the paper never derives a figure other than the one used.
bool Form3::deriveGivenFigures() {
    Program& p = program_;
    for (const FigureRow& row : Form3::figureRows()) {
        plat::TextBox& box = this->*row.box;
        if (emptyBox(box) || !row.workedOut(*this) || figureGiven(row) == true) continue;
        row.withdraw(*this);
        figureMemory_.forget(box.name());
        figuresFollow(box.name());
        stale_.changed(box);
        for (const BoundedBox& rule : boundedBoxes())
            if (rule.box == &box) refuseFirstBroken(p, {rule});
        return false;
    }
    try {
        HENSUU();
    } catch (const num::CalcFault&) {
        showCannotCompute(p);
        return false;
    }
    return true;
}

void Form3::cmd3_Click() {
    // The values as the screen holds them, also when a check then fails. A number beyond
    // any the program holds is a slip in its box, which the checks below name.
    bool faulted = false;
    try {
        refreshSeismicInput();
    } catch (const num::CalcFault&) {
        faulted = true;
    }
    try {
        HENSUU();
    } catch (const num::CalcFault&) {
        faulted = true;
    }
    // Only a cohesion the box gives as 0 drops the choice of its area: an empty box or a text
    // that is no cohesion is named below, and drops nothing.
    if (givenValue(txt14.text(), conditionBox(&Form3::txt14).bounds) == 0.0) stale_.changed("no cohesion");

    // Row by row in the order of the screen, through the one check of its rules: asked for
    // when empty, refused when it holds no value a wall has, then what follows from it. A
    // box that takes no part in the wall is neither judged nor followed.
    const bool road = opt_D.value();
    const std::vector<BoundedBox> rules = conditionRules(program_);
    for (const ConditionBox& row : conditionBoxes()) {
        const BoundedBox* rule = nullptr;
        for (const BoundedBox& entry : rules)
            if (row.box && entry.box == &(this->*row.box)) rule = &entry;
        if (rule && !rule->applies) continue;
        if (rowRefused(row, rule, road) || followerRefused(row, road)) return;
    }

    // The seismic dialog's coefficients too.
    if (refuseFirstBroken(program_, rules)) return;
    if (faulted) {
        showCannotCompute(program_);
        return;
    }

    if (!deriveGivenFigures()) return;
    Form23& groundShape = program_.form<Form23>();
    groundShape.setTop(0);
    groundShape.setLeft(0);
    groundShape.show();
}

bool Form3::rowRefused(const ConditionBox& row, const BoundedBox* rule, bool road) {
    // A figure withdrawn on the way is asked for by the button that works it out.
    if (row.box && withdrawnFigureRefused(this->*row.box)) return true;
    if (rule) return refuseFirstBroken(program_, {*rule});
    // The site and the soil lists are texts: only asked for.
    const bool empty = row.box ? (this->*row.box).text().empty() : (this->*row.list).text().empty();
    if (!empty) return false;
    program_.msgBox(missingMessage(row, road), plat::msg::kOk, kErrorTitle);
    if (row.box)
        moveTo(this->*row.box);
    else
        (this->*row.list).setFocus();
    return true;
}

bool Form3::followerRefused(const ConditionBox& row, bool road) {
    auto refuse = [this](const char* message) { program_.msgBox(message, plat::msg::kOk, kErrorTitle); };
    switch (row.then) {
    case ConditionBox::Then::Nothing: return false;
    case ConditionBox::Then::StandardChosen:
        if (opt_T.value() || road) return false;
        refuse("材料の許容応力度の計算方法を選択してください。");
        opt_T.setFocus();
        return true;
    case ConditionBox::Then::RoadStrength:
        if (!road || program_.concreteStrength >= kRoadMinimumStrength) return false;
        refuse("コンクリートの設計基準強度を21N/mm2以上にしてください。");
        moveTo(this->*row.box);
        return true;
    case ConditionBox::Then::SeismicMethod: return seismicMethodRefused();
    }
    return false;
}

bool Form3::seismicMethodRefused() {
    Form25& dialog = program_.form<Form25>();
    auto refuse = [this](const char* message) {
        program_.msgBox(message, plat::msg::kOk, kErrorTitle);
        cmd4_Click();
        return true;
    };
    if (!dialog.methodChosen()) return refuse("地震時水平荷重の計算方法を選択してください。");
    // Kh of the road standard needs the region; the dialog asks for it.
    if (opt_D.value() && !dialog.regionChosen()) return refuse("地域別補正係数を選択して下さい。");
    return false;
}

std::vector<BoundedBox> Form3::boundedBoxes() {
    const bool road = opt_D.value();
    std::vector<BoundedBox> bounded;
    for (const ConditionBox& row : conditionBoxes()) {
        if (!row.name) continue;
        BoundedBox entry{&(this->*row.box), boundsName(row, road), row.bounds, takesPart(row, *this),
                         missingMessage(row, road)};
        entry.bringUp = [this] { bringToFront(); };
        // μ asked for: "直接入力" first while no way of giving it is chosen.
        if (row.empty == ConditionBox::Empty::FrictionChoice)
            entry.focus = [this]() -> plat::Control* { return emptyBox(txt9) && !opt5.value() ? &opt5 : nullptr; };
        // KA asked for: the box is made the place to type it.
        if (row.empty == ConditionBox::Empty::KaChoice)
            entry.bringUp = [this] {
                bringToFront();
                if (!emptyBox(txt15)) return;
                txt15.setBorderStyle(1);
                opt1.setValue(true);
            };
        bounded.push_back(std::move(entry));
    }
    return bounded;
}

void Form3::bringToFront() {
    showScreenAlone(program_, *this, [this] { layOutForCase(); });
}
