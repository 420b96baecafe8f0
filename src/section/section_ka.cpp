// The earth-pressure coefficient KA of the upright wall's section design: computed on the
// rear wall's back face (angle θ of the slab model) with the section's wall friction δ, or
// typed; and the two buttons that switch between the modes.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "common/calc_fault.h"
#include "common/entry_bounds.h"
#include "conditions/condition_boxes.h"
#include "conditions/conditions_screen.h"
#include "conditions/design_choices.h"
#include "conditions/ka_formulas.h"
#include "conditions/seismic_dialog.h"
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

namespace {

// The coefficient in the box, what the hand-over gave it as, and what gave up its computed
// way (typing over it).
constexpr const char* kKa = "txt_ka";
constexpr const char* kWay = "handed-over way";
constexpr const char* kFigure = "handed-over figure";
constexpr const char* kTyping = "typing";
constexpr const char* kComputedWay = "計算";

// The way the design conditions give KA, and the figure the hand-over shows for it now.
std::pair<std::string, std::string> handedOver(const Program& p) {
    switch (designChoices(p).kaMode) {
        case KaMode::Typed: return {"入力", num::format(p.activeCoefficient, "0.0#")};
        case KaMode::Computed: return {kComputedWay, givenSectionKa(p).value_or("")};
        default: return {"なし", ""};
    }
}

}  // namespace

ReadInput Form7::kaInputs() {
    return [this](const std::string& input) -> std::string {
        if (input == kKa) return txt_ka.text();
        const auto [way, figure] = handedOver(program_);
        return input == kWay ? way : figure;
    };
}

void Form7::kaHandedOver() {
    const auto [way, figure] = handedOver(program_);
    kaKeeping_.standsOn(kKa, {{kWay, way}, {kFigure, figure}}, {{kKa, figure}});
}

namespace {

// The boxes the coefficient the hand-over gives rests on keep their rules: the design
// conditions' KA where they give it typed; where they compute it, φ, the section δ, the
// seismic coefficients and the rear wall's face (its widths, its batter inside and its
// height above the slab). A value refused elsewhere changes nothing of it.
bool handOverSound(Program& p) {
    Form3& conditions = p.form<Form3>();
    const bool typed = designChoices(p).kaMode == KaMode::Typed;
    std::vector<BoundedBox> from = conditionRules(p);
    std::erase_if(from, [&](const BoundedBox& rule) {
        if (typed) return rule.box != &conditions.txt15;
        return &rule.box->form() == &conditions && rule.box != &conditions.txt8 && rule.box != &conditions.txt12;
    });
    if (!typed) {
        using SV = StabilityValues;
        Form4& dimensions = p.form<Form4>();
        std::vector<const plat::TextBox*> face;
        for (float SV::*part : {&SV::rearWallBottomWidth, &SV::rearWallTopWidth, &SV::rearWallInnerBatter,
                                &SV::backSoilHeight, &SV::slabThickness, &SV::rearWallUpperHeight})
            face.push_back(&(dimensions.*dimensionBox(part).box));
        std::vector<BoundedBox> rear = dimensionRules(p);
        std::erase_if(rear, [&](const BoundedBox& rule) {
            return std::find(face.begin(), face.end(), rule.box) == face.end();
        });
        appendRules(from, std::move(rear));
    }
    return !firstBrokenRule(from);
}

}  // namespace

void Form7::opened() {
    kaOpened();
    keyRowOpened();
}

namespace {

// What the hand-over would give for the opened boxes, worked out from them alone (an opening
// stopped by a value refused elsewhere has worked none of them out): the design conditions'
// values, the seismic coefficients and the rear face as the boxes give them, with what
// 計算する gives. Leaves the program's values as they were.
struct OpenedHandOver {
    std::pair<std::string, std::string> way;
    std::optional<std::string> computed;
};

OpenedHandOver openedHandOver(Program& p) {
    const DesignValues design = p;
    const StabilityValues stability = p;
    const SlabModelValues slab = p;
    OpenedHandOver given;
    try {
        if (designChoices(p).seismic()) p.form<Form25>().Jisin();
        p.form<Form3>().HENSUU();
        Form4& dimensions = p.form<Form4>();
        for (const DimensionBox& row : dimensionBoxes())
            if (row.readByCheck) readBox(row, dimensions, p);
        rearFaceAngle(p);
        given = {handedOver(p), givenSectionKa(p)};
    } catch (const num::CalcFault&) {
        // The boxes give no coefficient.
    }
    static_cast<DesignValues&>(p) = design;
    static_cast<StabilityValues&>(p) = stability;
    static_cast<SlabModelValues&>(p) = slab;
    return given;
}

}  // namespace

void Form7::kaOpened() {
    kaKeeping_.forgetAll();
    const std::string& ka = txt_ka.text();
    // Where the boxes it rests on are refused, or give none, it rests on nothing yet: the
    // first hand-over after they are put right works a computed one out, and replaces a
    // typed one that differs from what it gives with a word.
    if (emptyBox(txt_ka) || !handOverSound(program_)) return;
    const OpenedHandOver given = openedHandOver(program_);
    // The figure 計算する gives is the hand-over's, whatever the design conditions give now.
    if (opt2.value() && given.computed == ka) {
        kaKeeping_.standsOn(kKa, {{kWay, kComputedWay}, {kFigure, ka}}, {{kKa, ka}});
        return;
    }
    const auto& [way, figure] = given.way;
    if (!figure.empty()) kaKeeping_.standsOn(kKa, {{kWay, way}, {kFigure, figure}}, {{kKa, figure}});
}

bool Form7::usersKa() {
    const std::string& ka = txt_ka.text();
    // A text the box refuses is no coefficient: the hand-over gives one in its place.
    if (ka.empty() || !withinBounds(ka, bounds::kCoefficientPositive)) return false;
    const Basis* basis = kaKeeping_.basisOf(kKa);
    // No hand-over gave it: a typed one is the user's.
    if (!basis) return opt1.value();
    return ka != basis->at(kFigure) || (opt1.value() && basis->at(kWay) == kComputedWay);
}

bool Form7::keepsUsersKa() {
    if (emptyBox(txt_ka) || !usersKa()) return false;
    // Only in a way the design conditions offer.
    const KaMode given = designChoices(program_).kaMode;
    if (!opt1.value() && !(opt2.value() && given == KaMode::Computed)) return false;
    const Basis* basis = kaKeeping_.basisOf(kKa);
    return basis && basisHolds(*basis, kaInputs());
}

void Form7::keepKaNoLongerGiven() {
    kaKeeping_.forgetAll();
    // A typed coefficient is shown as the hand-over shows it: in a box to type in.
    if (opt1.value()) txt_ka.setBorderStyle(1);
    // A computed coefficient that the boxes no longer give is kept as typed. One they give
    // stands computed; so does one the box refuses, which is none the earlier program
    // worked out (the box is named at the opening): typed right to the figure they give,
    // it is that figure, and the hand-over works it out again. Boxes that give none are put
    // right first, and the hand-over works the coefficient out from them.
    const std::string& ka = txt_ka.text();
    const std::optional<std::string> given = handOverSound(program_) ? openedHandOver(program_).computed : std::nullopt;
    if (opt2.value() && !ka.empty() && withinBounds(ka, bounds::kCoefficientPositive) && given && *given != ka)
        chooseTypedKa();
}

void Form7::chooseTypedKa() {
    opt1.setValue(true);
    txt_ka.setBorderStyle(1);
    enableKaChoices();
}

void Form7::kaTypedOver() {
    const ReadInput now = kaInputs();
    // Typed back to the figure that typing made typed, on what it was worked out from: that
    // figure is derived again.
    if (kaKeeping_.givenUpBy(kKa) == kTyping) {
        kaKeeping_.giveBack(kKa, now);
        return;
    }
    if (!opt2.value() || kaKeeping_.stands(kKa, now)) return;
    chooseTypedKa();
    kaKeeping_.givenUp(
        kKa,
        [this] {
            opt2.setValue(true);
            txt_ka.setBorderStyle(0);
            enableKaChoices();
        },
        std::nullopt, kTyping);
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
    KeptGrid grid = gridNow();
    // Chosen, the typed coefficient stays typed whatever is typed into the box.
    if (kaKeeping_.givenUpBy(kKa) == kTyping) {
        const Basis basis = *kaKeeping_.basisOf(kKa);
        kaKeeping_.standsOn(kKa, basis, {{kKa, basis.at(kFigure)}});
    }
    txt_ka.setFocus();
    txt_ka.selectAll();
    txt_ka.setBorderStyle(1);
    opt1.setValue(true);
    // Every row was worked out with the old way of giving the coefficient; pressed again,
    // the button only leads into the box.
    if (newMode) wayChanged(cmd4, std::move(grid));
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
    KeptGrid grid = gridNow();
    if (refuseFirstBroken(program_, {wedgeRule()})) return;
    try {
        Doatu();
    } catch (const num::CalcFault&) {
        // The coefficient and the rows stay as they were.
        showCannotCompute(program_);
        return;
    }
    // Typed over the figure the hand-over worked out, and worked out again to that very
    // figure: it is typed back, and the rows the typing emptied come back with it.
    if (kaKeeping_.givenUpBy(kKa) == kTyping && kaKeeping_.giveBack(kKa, kaInputs())) {
        stale_.changed(txt_ka);
        return;
    }
    opt2.setValue(true);
    kaHandedOver();
    enableKaChoices();
    // Computed again, a coefficient that came out different has emptied the rows it enters.
    if (newMode) wayChanged(cmd5, std::move(grid));
}
