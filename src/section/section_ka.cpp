// The earth-pressure coefficient KA of the upright wall's section design: computed on the
// rear wall's back face (angle θ of the slab model) with the section's wall friction δ, or
// typed; and the two buttons that switch between the modes.
#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "common/calc_fault.h"
#include "common/entry_bounds.h"
#include "conditions/condition_boxes.h"
#include "conditions/conditions_screen.h"
#include "conditions/design_choices.h"
#include "conditions/ka_formulas.h"
#include "section/section_screen.h"
#include "stability/dimension_screen.h"
#include "stability/stability_rules.h"

namespace {

// Coulomb's formula gives the coefficient: the normal case, and the seismic method K2.
bool coulomb(const DesignChoices& choices) {
    return choices.normal() || choices.seismicMethod == SeismicMethod::K2;
}

// KA on the rear wall's back face θ with the section's δ.
ka::Angles angles(const Program& p) { return {p.backfillPhi, p.deltaSection, p.rearFaceTheta, p.groundSlope}; }

// Mononobe-Okabe stores θk again for the design conditions.
double mononobeOkabe(Program& p) {
    ka::storeSeismicTheta(p);
    return ka::activeCoefficient(ka::mononobeOkabeTerms(angles(p), p.seismicTheta, p.seismicKv));
}

// KA by the formula of the load case and method; none where neither gives one.
std::optional<float> formulaKa(Program& p) {
    const DesignChoices choices = designChoices(p);
    if (coulomb(choices)) return num::store(ka::activeCoefficient(ka::coulombTerms(angles(p))));
    const SeismicMethod method = choices.seismicMethod;
    if (method == SeismicMethod::K1 || method == SeismicMethod::D1) return num::store(mononobeOkabe(p));
    return std::nullopt;
}

constexpr const char* kShownKa = "0.000";

}  // namespace

void Form7::Doatu() {
    Program& p = program_;
    if (const std::optional<float> ka = formulaKa(p)) p.activeCoefficientSection = *ka;
    txt_ka.setBorderStyle(0);
    txt_ka.setText(num::format(p.activeCoefficientSection, kShownKa));
}

void Form7::keepKaNoLongerGiven() {
    if (!opt2.value() || txt_ka.text().empty()) return;
    // A coefficient the box refuses is none the earlier program worked out: the box is
    // named at the opening, and the hand-over works it out again.
    if (!withinBounds(txt_ka.text(), bounds::kCoefficientPositive)) return;
    const std::optional<float> given = formulaKa(program_);
    if (given && num::format(*given, kShownKa) == txt_ka.text()) return;
    opt1.setValue(true);
    txt_ka.setBorderStyle(1);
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
    BoundedBox rule{&conditions.txt12, boundsName(row, conditions.opt_D.value()), row.bounds, false};
    rule.bringUp = [&conditions] { conditions.bringToFront(); };
    const DesignChoices choices = designChoices(p);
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
    for (BoundedBox& width : dimensionRules(p)) {
        if (width.box != &p.form<Form4>().txt15) continue;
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
    // Computed again, a coefficient that came out different has emptied the rows it enters.
    if (newMode) stale_.changed(cmd5);
}
