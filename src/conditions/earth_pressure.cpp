// KA, the seismic wall friction angle and the base friction of the design conditions.
#include <cmath>
#include <optional>

#include "common/kept_controls.h"
#include "common/numbers.h"
#include "common/messages.h"
#include "common/calc_fault.h"
#include "conditions/condition_boxes.h"
#include "conditions/conditions_screen.h"
#include "conditions/design_choices.h"
#include "conditions/ka_formulas.h"
#include "conditions/seismic_dialog.h"

namespace {

// The terms of KA are stored for the report, and KA is worked out from them as stored.
void storeKa(Program& p, const ka::Terms& t, bool seismic) {
    p.kaNumerator = num::store(t.numerator);
    if (seismic) p.kaCosTheta = num::store(t.cosTheta);
    p.kaCos2Alpha = num::store(t.cos2Alpha);
    p.kaCosAlphaDelta = num::store(t.cosAlphaDelta);
    p.kaRootSinPhiDelta = num::store(t.rootSinPhiDelta);
    p.kaRootSinPhiBeta = num::store(t.rootSinPhiBeta);
    p.kaRootCosAlphaDelta = num::store(t.rootCosAlphaDelta);
    p.kaRootCosAlphaBeta = num::store(t.rootCosAlphaBeta);
    const ka::Terms stored{p.kaNumerator,         seismic ? p.kaCosTheta : 1.0f, p.kaCos2Alpha,
                           p.kaCosAlphaDelta,     p.kaRootSinPhiDelta,           p.kaRootSinPhiBeta,
                           p.kaRootCosAlphaDelta, p.kaRootCosAlphaBeta};
    p.activeCoefficient = num::store(ka::activeCoefficient(stored));
}

ka::Angles angles(const Program& p) { return {p.backfillPhi, p.deltaStability, p.wallBackAngle, p.groundSlope}; }

void coulomb(Program& p) { storeKa(p, ka::coulombTerms(angles(p)), false); }

void mononobeOkabe(Program& p) {
    ka::storeSeismicTheta(p);
    storeKa(p, ka::mononobeOkabeTerms(angles(p), p.seismicTheta, p.seismicKv), true);
}

}  // namespace

void Form3::MESSEIJI() {
    struct Required {
        plat::TextBox& box;
        const char* message;
    };
    const Required required[] = {
        {txt8, "内部摩擦角度を入力してください。"},
        {txt9, "底盤の摩擦係数を入力してください。"},
        {txt10, "壁背面と土との間の壁面摩擦角度を入力してください。"},
    };
    for (const Required& r : required) {
        if (!emptyBox(r.box)) continue;
        program_.msgBox(r.message, plat::msg::kOk, kErrorTitle);
        moveTo(r.box);
        return;
    }
}

bool Form3::KEISAN() {
    MESSEIJI();
    if (emptyBox(txt8) || emptyBox(txt9) || emptyBox(txt10)) return false;
    return kaFormula();
}

bool Form3::kaFormula() {
    HENSUU();
    const DesignChoices choices = designChoices(program_);
    const SeismicMethod method = choices.seismicMethod;
    if (choices.normal() || method == SeismicMethod::K2) {
        if (method == SeismicMethod::K2) ka::storeSeismicTheta(program_);
        coulomb(program_);
        return true;
    }
    if (method == SeismicMethod::K1 || method == SeismicMethod::D1) {
        mononobeOkabe(program_);
        return true;
    }
    // No load case, or the seismic case without a method: nothing to compute.
    return false;
}

void Form3::deriveDelta() {
    Program& p = program_;
    HENSUU();
    ka::storeSeismicTheta(p);
    if (num::store(static_cast<double>(p.groundSlope) + p.seismicTheta) < p.backfillPhi)
        jDERUTA();
    else
        p.deltaStability = p.backfillPhi;
}

void Form3::cmd7_Click() {
    Program& p = program_;
    const FigureRow& delta = *figureRow(*this, txt10);
    // δ follows from φ and the seismic coefficients: one of them that describes no soil or
    // no earthquake is named before δ is written. The boxes δ does not read are no matter
    // of this button.
    if (refuseFirstBroken(p, figureRules(delta))) return;
    try {
        // θk from the coefficients as the standard chosen now reads them.
        refreshSeismicInput();
        ComputingFigure computing(*this, delta);
        delta.compute(*this);
    } catch (const num::CalcFault&) {
        showCannotCompute(p);
        return;
    }
    // Computed again as it was, δ changes nothing built on it, as KA's 計算 does.
    const std::string shown = figureText(delta);
    const bool same = p.deltaComputed == 1 && txt10.text() == shown;
    txt10.setText(shown);
    p.deltaComputed = 1;
    workedOut(figureMemory_, workedOutFigure(delta));
    if (same) return;

    // δ of the stability calculation changed: what is worked out from it follows, and
    // every result built on it is stale, as after an edit of the δ box.
    figuresFollow(txt10.name());
    stale_.changed(cmd7);
}

void Form3::jDERUTA() {
    Program& p = program_;
    const double phi = p.backfillPhi, beta = p.groundSlope, theta = p.seismicTheta;
    const double s = std::sin(num::rad(phi));
    p.deltaAuxSin = num::store(num::div(std::sin(num::rad(theta + beta)), s));
    const double auxSin = p.deltaAuxSin;
    p.deltaAuxRad = num::store(num::atan(num::div(auxSin, num::sqrt(1 - auxSin * auxSin))));
    p.deltaAux = num::store(num::deg(p.deltaAuxRad));
    const double angle = num::rad(static_cast<double>(p.deltaAux) + theta - beta);
    p.deltaStabilityTan = num::store(num::div(s * std::sin(angle), 1 - std::cos(angle) * s));
    p.deltaStabilityRad = num::store(num::atan(p.deltaStabilityTan));
    p.deltaStability = num::store(num::deg(p.deltaStabilityRad));
}

void Form3::Masatu() {
    Program& p = program_;
    p.foundationPhi = num::readSingle(txt11.text());
    p.baseFriction = num::store(num::tan(num::rad(p.foundationPhi)));
}

// ---- the figures worked out from other boxes ----

// What the screen works out, from what, and how it gives each figure: μ from φB, worked
// out again at once, "直接入力" chosen when typed over; δ from φ and θk by its button, typed
// once typed over; KA from φ, δ and, in the seismic case, the coefficients and the method,
// by its button, "直接入力" chosen when typed over, and one given in no way chosen goes
// with its inputs too.
std::span<const FigureRow> Form3::figureRows() {
    static const FigureRow kFigures[] = {
        {.box = &Form3::txt9, .from = {&Form3::txt11}, .followsAtOnce = true,
         .workedOut = [](const Form3& s) { return s.opt6.value(); },
         .compute = [](Form3& s) { s.Masatu(); return true; },
         .withdraw = [](Form3& s) -> GiveBack {
             const std::string text = s.txt9.text();
             s.txt9.setText("");
             return [&s, text] { s.txt9.setText(text); };
         },
         .keepAsTyped = [](Form3& s) -> GiveBack {
             s.txt9.setBorderStyle(1);
             s.opt5.setValue(true);
             return nullptr;
         }},
        {.box = &Form3::txt10, .from = {&Form3::txt8}, .seismic = true, .shown = "0.00",
         .name = "安定計算時の壁面摩擦角δ", .buttonName = "δの「計算する」", .button = &Form3::cmd7,
         .workedOut = [](const Form3& s) { return s.program_.deltaComputed == 1; },
         .compute = [](Form3& s) { s.deriveDelta(); return true; },
         .withdraw = [](Form3& s) -> GiveBack {
             const std::string text = s.txt10.text();
             const std::optional<int> computed = s.program_.deltaComputed;
             s.withdrawComputedDelta();
             return [&s, text, computed] {
                 s.txt10.setText(text);
                 s.program_.deltaComputed = computed;
             };
         },
         .keepAsTyped = [](Form3& s) -> GiveBack {
             const std::optional<int> computed = s.program_.deltaComputed;
             s.program_.deltaComputed = 0;
             return [&s, computed] { s.program_.deltaComputed = computed; };
         }},
        {.box = &Form3::txt15, .from = {&Form3::txt8, &Form3::txt10}, .seismic = true,
         .name = "主働土圧係数KA", .buttonName = "KAの「計算する」", .button = &Form3::cmd6,
         .workedOut = [](const Form3& s) { return s.opt2.value(); },
         .follows = [](const Form3& s) { return !s.opt1.value(); },
         .compute = [](Form3& s) { return s.kaFormula(); },
         .withdraw = [](Form3& s) -> GiveBack {
             const std::string text = s.txt15.text();
             const bool computed = s.opt2.value();
             s.dropKa();
             return [&s, text, computed] {
                 s.txt15.setText(text);
                 if (computed) s.opt2.setValue(true);
             };
         },
         .keepAsTyped = [](Form3& s) -> GiveBack {
             const int border = s.txt15.borderStyle();
             const bool computed = s.opt2.value();
             s.txt15.setBorderStyle(1);
             s.opt1.setValue(true);
             return [&s, border, computed] {
                 s.txt15.setBorderStyle(border);
                 s.opt1.setValue(false);
                 if (computed) s.opt2.setValue(true);
             };
         },
         .ruledInput = &Form3::txt10,
         .inputRule = [](Form3& s, const std::string& name) { return s.deltaBelowWedgeLimit(name); }},
    };
    return kFigures;
}

bool Form3::figureFollows(const FigureRow& row) const {
    return row.follows ? row.follows(*this) : row.workedOut(*this);
}

std::string Form3::figureText(const FigureRow& row) const {
    return num::format(program_.*conditionBox(row.box).number, row.shown);
}

std::optional<bool> Form3::figureGiven(const FigureRow& row) {
    try {
        if (!row.compute(*this)) return std::nullopt;
    } catch (const num::CalcFault&) {
        return std::nullopt;
    }
    return figureText(row) == (this->*row.box).text();
}

bool Form3::workOutFigure(const FigureRow& row) {
    if (firstBrokenRule(figureRules(row))) return false;
    try {
        if (!row.compute(*this)) return false;
    } catch (const num::CalcFault&) {
        return false;
    }
    (this->*row.box).setText(figureText(row));
    return true;
}

void Form3::figureTypedOver(const FigureRow& row) {
    plat::TextBox& box = this->*row.box;
    ::typedInto(figureMemory_, workedOutFigure(row), [this, &row] { return row.keepAsTyped(*this); });
    figuresFollow(box.name());
    stale_.changed(box);
}

std::string Form3::seismicInputState() {
    // Whether the coefficients count, the method (which chooses KA's formula), and Kh and
    // Kv as the dialog gives them under the standard chosen now.
    std::string state = opt4.value() ? "seismic" : "other";
    auto* dialog = static_cast<Form25*>(program_.find(Form25::kName));
    if (!dialog) return state + "/no dialog";
    state += "/";
    for (const plat::OptionButton* option : {&dialog->opt_K1, &dialog->opt_K2, &dialog->opt_D1})
        state += option->value() ? "1" : "0";
    if (const std::optional<Form25::Coefficients> c = dialog->coefficients())
        return state + "/" + exactly(c->kh) + "/" +
               exactly(c->kv);
    // A coefficient no program holds: the texts themselves tell the state.
    return state + "/" + dialog->Text1.text() + "/" + dialog->Text2.text();
}

std::string Form3::formulaText(const FigureRow& row) {
    // Working it out stores into the design values: what they held is put back.
    const DesignValues held = program_;
    std::string text;
    try {
        // A seismic figure from the coefficients as the dialog gives them under the standard
        // chosen now: none where it gives none.
        if (row.seismic && opt4.value()) {
            if (!seismicInputGiven()) return text;
            refreshSeismicInput();
        }
        ComputingFigure computing(*this, row);
        if (!firstBrokenRule(figureRules(row)) && row.compute(*this)) text = figureText(row);
    } catch (const num::CalcFault&) {
        // No figure from these inputs.
    }
    static_cast<DesignValues&>(program_) = held;
    return text;
}

std::string Form3::figureInput(const std::string& input) {
    if (input == kSeismicInput) return seismicInputState();
    if (input.starts_with(kGivenBy)) {
        const std::string box = input.substr(std::string(kGivenBy).size());
        for (const FigureRow& row : figureRows())
            if ((this->*row.box).name() == box) return formulaText(row);
        return {};
    }
    return static_cast<const plat::TextBox*>(control(input))->text();
}

WorkedOutFigure Form3::workedOutFigure(const FigureRow& row) {
    plat::TextBox& box = this->*row.box;
    WorkedOutFigure figure{.box = box.name()};
    for (plat::TextBox Form3::*from : row.from) figure.from.push_back((this->*from).name());
    if (row.seismic) figure.from.push_back(kSeismicInput);
    figure.workedOut = [this, &row] { return figureFollows(row); };
    if (row.followsAtOnce) figure.workOut = [this, &row] { return workOutFigure(row); };
    figure.withdraw = [this, &row] { return row.withdraw(*this); };
    figure.inputValue = [this](const std::string& input) { return figureInput(input); };
    figure.text = [&box] { return box.text(); };
    return figure;
}

std::vector<WorkedOutFigure> Form3::workedOutFigures() {
    std::vector<WorkedOutFigure> figures;
    for (const FigureRow& row : figureRows()) figures.push_back(workedOutFigure(row));
    return figures;
}

void Form3::figuresFollow(const std::string& input) {
    // A project being read sets its boxes and choices as the file has them.
    if (program_.readingProjectLines) return;
    followInput(workedOutFigures(), input, &figureMemory_);
}

void Form3::seismicInputChanged() {
    // A typed KA was typed for the seismic input the dialog opened with: it comes back with
    // that input, while no KA was given meanwhile.
    auto typedFor = [](const std::string& input) { return "KA typed for the seismic input " + input; };
    if (opt1.value()) {
        kept::giveUp(
            program_, typedFor(seismicInputOpened_), kaWayInput(),
            [this] {
                opt1.setValue(false);
                txt15.setText("");
                figureMemory_.forget(txt15.name());
            },
            [this] { txt15.setBorderStyle(1); }, std::nullopt, caseSide(true));
    } else {
        kept::takeBack(program_, typedFor(seismicInputState()));
    }
    figuresFollow(kSeismicInput);
}

bool Form3::withdrawnFigureRefused(const plat::TextBox& box) {
    const FigureRow* row = figureRow(*this, box);
    if (!row || !row->name || !emptyBox(box)) return false;
    const std::optional<std::string> input = withdrawnBy(figureMemory_, box.name());
    if (!input) return false;
    // The input by the name the bounds messages give it.
    std::string changed = kSeismicInputName;
    for (const ConditionBox& from : conditionBoxes())
        if (from.box && (this->*from.box).name() == *input) changed = boundsName(from, opt_D.value());
    program_.msgBox(withdrawnFigureMessage(changed, row->name, row->buttonName), plat::msg::kOk, kErrorTitle);
    (this->*row->button).setFocus();
    return true;
}

void Form3::keepFiguresNoLongerGiven() {
    for (const FigureRow& row : figureRows()) {
        const plat::TextBox& box = this->*row.box;
        if (emptyBox(box) || !row.workedOut(*this)) continue;
        // Inputs that are refused are corrected first. Until then the figure rests on what
        // its formula gives: corrected to inputs that give it, it stands, as a figure
        // withdrawn on the way in one session comes back; to others, it goes with them.
        if (firstBrokenRule(figureRules(row))) {
            figureMemory_.standsOn(box.name(), {{kGivenBy + box.name(), box.text()}}, {{box.name(), box.text()}});
            continue;
        }
        // A figure its own box refuses is none the earlier program worked out: it is named
        // at the opening as any refused box, and its button works it out again.
        std::vector<BoundedBox> own = conditionRules(program_);
        std::erase_if(own, [&](const BoundedBox& entry) { return entry.box != &(this->*row.box); });
        if (firstBrokenRule(own)) continue;
        const std::optional<bool> given = figureGiven(row);
        if (given == false) row.keepAsTyped(*this);
        if (given == true) workedOut(figureMemory_, workedOutFigure(row));
    }
}

bool Form3::figureReads(const Form3& screen, const FigureRow& row, const plat::TextBox* box) {
    for (plat::TextBox Form3::*from : row.from)
        if (&(screen.*from) == box) return true;
    return false;
}

std::vector<BoundedBox> Form3::figureRules(const FigureRow& row) {
    std::vector<BoundedBox> rules = conditionRules(program_);
    std::erase_if(rules, [&](const BoundedBox& entry) {
        if (figureReads(*this, row, entry.box)) return false;
        // The seismic coefficients, where the formula reads them.
        return &entry.box->form() == this || !row.seismic;
    });
    for (BoundedBox& entry : rules) {
        // A coefficient left empty in the dialog is asked for by the dialog itself.
        if (!figureReads(*this, row, entry.box)) entry.applies = entry.applies && !emptyBox(*entry.box);
        if (row.inputRule && entry.box == &(this->*row.ruledInput))
            entry.between = [this, &row, name = entry.name] { return row.inputRule(*this, name); };
    }
    return rules;
}

// Beyond Mononobe-Okabe's wedge the formula gives no coefficient.
std::string Form3::deltaBelowWedgeLimit(const std::string& name) {
    if (!designChoices(program_).mononobeOkabe()) return "";
    Bounds below;
    try {
        below = ka::wedgeDeltaBounds(ka::seismicTheta(program_.seismicKh, program_.seismicKv), program_.wallBackAngle);
    } catch (const num::CalcFault&) {
        return "";
    }
    return withinBounds(txt10.text(), below) ? "" : boundsMessage(name, below);
}
