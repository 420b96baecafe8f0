// The earth-pressure coefficient KA of the upright wall's section design: computed on the
// rear wall's back face (angle θ of the slab model) with the section's wall friction δ, or
// typed; and the two buttons that switch between the modes.
#include <cmath>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "common/calc_fault.h"
#include "common/entry_bounds.h"
#include "conditions/condition_boxes.h"
#include "conditions/conditions_screen.h"
#include "conditions/design_choices.h"
#include "conditions/ka_formulas.h"
#include "section/section_screen.h"
#include "stability/dimension_boxes.h"
#include "stability/dimension_screen.h"
#include "stability/stability_rules.h"

namespace {

// Coulomb's formula gives the coefficient: the normal case, and the seismic method K2.
bool coulomb(const DesignChoices& choices) {
    return choices.normal() || choices.seismicMethod == SeismicMethod::K2;
}

// KA on the rear wall's back face θ with the section's δ.
ka::Angles angles(const Program& p) { return {p.backfillPhi, p.deltaSection, p.rearFaceTheta, p.groundSlope}; }

// KA by the formula of the load case and method, with θk in degrees for Mononobe-Okabe;
// none where neither gives one.
std::optional<float> formulaKa(const Program& p, float thetaK) {
    const DesignChoices choices = designChoices(p);
    if (coulomb(choices)) return num::store(ka::activeCoefficient(ka::coulombTerms(angles(p))));
    if (choices.mononobeOkabe())
        return num::store(ka::activeCoefficient(ka::mononobeOkabeTerms(angles(p), thetaK, p.seismicKv)));
    return std::nullopt;
}

constexpr const char* kShownKa = "0.000";

}  // namespace

void Form7::Doatu() {
    Program& p = program_;
    // Mononobe-Okabe stores θk again for the design conditions.
    if (designChoices(p).mononobeOkabe()) ka::storeSeismicTheta(p);
    if (const std::optional<float> ka = formulaKa(p, p.seismicTheta)) p.activeCoefficientSection = *ka;
    txt_ka.setBorderStyle(0);
    txt_ka.setText(num::format(p.activeCoefficientSection, kShownKa));
}

std::optional<std::string> givenSectionKa(const Program& program) {
    try {
        const float thetaK =
            designChoices(program).mononobeOkabe() ? ka::seismicTheta(program.seismicKh, program.seismicKv) : 0;
        if (const std::optional<float> ka = formulaKa(program, thetaK)) return num::format(*ka, kShownKa);
    } catch (const num::CalcFault&) {
        // No figure can be had from these inputs.
    }
    return std::nullopt;
}

void Form7::keepKaNoLongerGiven() {
    // A typed coefficient is shown as the hand-over shows it: in a box to type in.
    if (opt1.value()) txt_ka.setBorderStyle(1);
    if (!opt2.value() || txt_ka.text().empty()) return;
    // A coefficient the box refuses is none the earlier program worked out: the box is
    // named at the opening, and the hand-over works it out again.
    if (!withinBounds(txt_ka.text(), bounds::kCoefficientPositive)) return;
    if (givenSectionKa(program_) == txt_ka.text()) return;
    chooseTypedKa();
}

void Form7::chooseTypedKa() {
    opt1.setValue(true);
    txt_ka.setBorderStyle(1);
    enableKaChoices();
}

void Form7::kaTypedOver() {
    const bool given = givenSectionKa(program_) == txt_ka.text();
    if (opt2.value() && !given) {
        chooseTypedKa();
        kaTypedOverComputed_ = true;
    } else if (kaTypedOverComputed_ && opt1.value() && given) {
        // Typed back to the figure 計算する gave (an undo, say): that figure is derived again.
        opt2.setValue(true);
        txt_ka.setBorderStyle(0);
        kaTypedOverComputed_ = false;
        enableKaChoices();
    }
}

void Form7::enableKaChoices() {
    const KaMode given = designChoices(program_).kaMode;
    if (given == KaMode::None) return;
    const bool typedGiven = given == KaMode::Typed;
    // The design conditions' way, and a coefficient typed here over a computed one, whose
    // "直接入力" shows as chosen.
    const bool typed = typedGiven || opt1.value();
    opt1.setEnabled(typed);
    cmd4.setEnabled(typed);
    opt2.setEnabled(!typedGiven);
    cmd5.setEnabled(!typedGiven);
}

void Form7::clearGrid() {
    for (const Row& r : rows()) {
        r.bars.setText("");
        r.computed.setCaption("");
        r.design.setText("");
        for (plat::Label* result : r.results) result->setCaption("");
    }
    // A refused row stays judged while the stability result that refuses it stands (a new
    // coefficient gives its slab no ground reaction either); without one it takes bars
    // again, and the next hand-over judges it anew.
    for (const CheckLocation& at : kCheckLocations) {
        const int loc = at.loc;
        if (!refusedRow(loc)) continue;
        if (reactionRefuses(loc)) {
            refuseRow(loc);
        } else {
            admitRow(loc);
        }
    }
}

void Form7::cmd4_Click() {
    const bool newMode = !opt1.value();
    kaTypedOverComputed_ = false;
    txt_ka.setFocus();
    txt_ka.selectAll();
    txt_ka.setBorderStyle(1);
    opt1.setValue(true);
    // Every row was worked out with the old way of giving the coefficient; pressed again,
    // the button only leads into the box.
    if (newMode) stale_.changed(cmd4);
}

BoundedBox Form7::wedgeRule() {
    Program& p = program_;
    Form3& conditions = p.form<Form3>();
    const ConditionBox& row = conditionBox(&Form3::txt12);
    const DesignChoices choices = designChoices(p);
    BoundedBox rule{&conditions.txt12, boundsName(row, choices.road()), row.bounds, false};
    rule.bringUp = [&conditions] { conditions.bringToFront(); };
    float thetaK = 0;
    if (choices.mononobeOkabe()) {
        try {
            thetaK = ka::seismicTheta(p.seismicKh, p.seismicKv);
        } catch (const num::CalcFault&) {
            // θk cannot be had: the coefficient's own calculation says so.
            return rule;
        }
    } else if (!coulomb(choices)) {
        return rule;
    }
    rule.bounds = ka::wedgeDeltaBounds(thetaK, p.rearFaceTheta);
    rule.applies = true;
    if (rule.bounds.high > rule.bounds.low) return rule;

    // Not even δ = 0 leaves a wedge: the rear face is to lean less than 90° − θk, by the
    // least angle δ's range names (0.01°), so that δ = 0 is taken once the width is. Its
    // outer batter rB − rT − rI then stays below hR·tan(89.99° − θk) over the rear wall's
    // height hR = H1 − t + H2 above the slab.
    const plat::TextBox& rearWidth = p.form<Form4>().*dimensionBox(&StabilityValues::rearWallBottomWidth).box;
    for (BoundedBox& width : dimensionRules(p)) {
        if (width.box != &rearWidth) continue;
        const double height = double(p.backSoilHeight) - p.slabThickness + p.rearWallUpperHeight;
        const double widest = double(p.rearWallTopWidth) + p.rearWallInnerBatter +
                              height * std::tan(num::rad(89.99 - thetaK));
        width.bounds.high = std::floor(widest * 100) / 100;
        width.bounds.highOpen = true;
        width.between = {};
        return width;
    }
    return rule;
}

void Form7::cmd5_Click() {
    const bool newMode = !opt2.value();
    if (refuseFirstBroken(program_, {wedgeRule()})) return;
    try {
        Doatu();
    } catch (const num::CalcFault&) {
        // The coefficient and the rows stay as they were.
        showCannotCompute(program_);
        return;
    }
    opt2.setValue(true);
    kaTypedOverComputed_ = false;
    enableKaChoices();
    // Computed again, a coefficient that came out different has emptied the rows it enters.
    if (newMode) stale_.changed(cmd5);
}
