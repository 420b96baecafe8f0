// Form3: the design-conditions screen.
#pragma once
#include <functional>
#include <optional>
#include <span>

#include "common/entry_bounds.h"
#include "common/entry_field.h"
#include "common/kept_controls.h"
#include "common/program.h"
#include "common/worked_out.h"
#include "platform/form.h"

struct ConditionBox;
struct FigureRow;

class Form3 : public plat::Form {
public:
    static constexpr const char* kName = "Form3";
    explicit Form3(Program& program);

    // Heading, site and design standard.
    plat::Label lbl28{*this, "lbl28"};
    plat::Label lbl59{*this, "lbl59"};
    plat::Label Label41{*this, "Label41"};
    plat::TextBox txt1{*this, "txt1"};
    plat::OptionButton opt_T{*this, "opt_T"};
    plat::OptionButton opt_D{*this, "opt_D"};
    // Load case.
    plat::Frame Frame2{*this, "Frame2"};
    plat::Label Label43{*this, "Label43"};
    plat::OptionButton opt3{*this, "opt3"};
    plat::OptionButton opt4{*this, "opt4"};
    plat::CommandButton cmd1{*this, "cmd1"};
    plat::CommandButton cmd2{*this, "cmd2"};
    plat::CommandButton cmd4{*this, "cmd4"};
    // Allowable stresses of the materials.
    plat::Label lbl4{*this, "lbl4"};
    plat::Label lbl56{*this, "lbl56"};
    plat::Label lbl57{*this, "lbl57"};
    plat::Label lbl58{*this, "lbl58"};
    plat::Label lbl55{*this, "lbl55"};
    plat::Label lbl46{*this, "lbl46"};
    plat::Label lbl47{*this, "lbl47"};
    plat::Label lbl54{*this, "lbl54"};
    plat::Label lbl53{*this, "lbl53"};
    plat::TextBox txt2{*this, "txt2"};
    plat::TextBox txt3{*this, "txt3"};
    plat::TextBox txt13{*this, "txt13"};
    plat::TextBox txt4{*this, "txt4"};
    // Unit weights.
    plat::Label Label2{*this, "Label2"};
    plat::Label lbl22{*this, "lbl22"};
    plat::Label lbl23{*this, "lbl23"};
    plat::Label lbl24{*this, "lbl24"};
    plat::Label lbl25{*this, "lbl25"};
    plat::TextBox txt5{*this, "txt5"};
    plat::TextBox txt6{*this, "txt6"};
    // Foundation ground.
    plat::Label lbl2{*this, "lbl2"};
    plat::Label lbl3{*this, "lbl3"};
    plat::Label lbl10{*this, "lbl10"};
    plat::ComboBox cbo2{*this, "cbo2"};
    plat::TextBox txt11{*this, "txt11"};
    // Cohesion of the foundation ground.
    plat::Frame Frame3{*this, "Frame3"};
    plat::Label Label3{*this, "Label3"};
    plat::Label Label10{*this, "Label10"};
    plat::Label Label13{*this, "Label13"};
    plat::TextBox txt14{*this, "txt14"};
    plat::OptionButton opt7{*this, "opt7"};
    plat::OptionButton opt8{*this, "opt8"};
    // Base friction.
    plat::Frame Frame4{*this, "Frame4"};
    plat::Label Label4{*this, "Label4"};
    plat::Label lbl12{*this, "lbl12"};
    plat::TextBox txt9{*this, "txt9"};
    plat::OptionButton opt5{*this, "opt5"};
    plat::OptionButton opt6{*this, "opt6"};
    // Backfill.
    plat::Label lbl5{*this, "lbl5"};
    plat::Label lbl52{*this, "lbl52"};
    plat::Label lbl45{*this, "lbl45"};
    plat::Label lbl19{*this, "lbl19"};
    plat::Label lbl51{*this, "lbl51"};
    plat::Label lbl16{*this, "lbl16"};
    plat::Label lbl17{*this, "lbl17"};
    plat::Label lbl14{*this, "lbl14"};
    plat::ComboBox cbo1{*this, "cbo1"};
    plat::TextBox txt8{*this, "txt8"};
    // Wall friction angles.
    plat::Label lbl20{*this, "lbl20"};
    plat::Label lbl29{*this, "lbl29"};
    plat::Label Label40{*this, "Label40"};
    plat::Label Label26{*this, "Label26"};
    plat::Label lbl39{*this, "lbl39"};
    plat::Label Label19{*this, "Label19"};
    plat::Label Label15{*this, "Label15"};
    plat::TextBox txt10{*this, "txt10"};
    plat::TextBox txt12{*this, "txt12"};
    plat::CommandButton cmd7{*this, "cmd7"};
    // Active earth-pressure coefficient.
    plat::Frame Frame1{*this, "Frame1"};
    plat::Label Label1{*this, "Label1"};
    plat::Label Label18{*this, "Label18"};
    plat::TextBox txt15{*this, "txt15"};
    plat::OptionButton opt1{*this, "opt1"};
    plat::OptionButton opt2{*this, "opt2"};
    plat::CommandButton cmd5{*this, "cmd5"};
    plat::CommandButton cmd6{*this, "cmd6"};
    // Forward to the ground shape.
    plat::CommandButton cmd3{*this, "cmd3"};
    // Degree signs after the angle boxes.
    plat::Label Label20{*this, "Label20"};
    plat::Label Label21{*this, "Label21"};
    plat::Label Label22{*this, "Label22"};
    plat::Label Label23{*this, "Label23"};
    plat::Label Label24{*this, "Label24"};
    // The column divider and the lines between the groups.
    plat::Line Line1{*this, "Line1"};
    plat::Line Line2{*this, "Line2"};
    plat::Line Line3{*this, "Line3"};
    plat::Line Line4{*this, "Line4"};
    plat::Line Line5{*this, "Line5"};
    plat::Line Line6{*this, "Line6"};
    plat::Line Line7{*this, "Line7"};
    plat::Line Line8{*this, "Line8"};

    void Form_Load() override;
    void Form_Activate() override;

    // Design standard, load case and the seismic-coefficient dialog.
    void opt_T_Click();
    void opt_D_Click();
    void cmd1_Click();
    void cmd2_Click();
    // The options beside "常時" and "地震時" choose the load case as the buttons do.
    void opt3_Click();
    void opt4_Click();
    void cmd4_Click();
    // KA typed or computed.
    void cmd5_Click();
    void cmd6_Click();
    // Base friction typed or tan φB; cohesion considered or not.
    void opt5_Click();
    void opt6_Click();
    void opt7_Click();
    void opt8_Click();
    // Soil lists.
    void cbo1_Click();
    void cbo2_Click();
    void cbo1_KeyPress(int& keyAscii);
    void cbo2_KeyPress(int& keyAscii);
    // "地盤の形状 >": checks the screen and hands over to the ground shape.
    void cmd3_Click();
    // The numeric boxes with their bounds and messages, in the order "地盤の形状 >" checks
    // their numbers, each brought up on this screen; the short-term stress counts in the
    // seismic case only, the cohesion while it is considered.
    std::vector<BoundedBox> boundedBoxes();
    // What "地盤の形状 >" asks right after a row is found filled: a standard, the road's
    // least strength, the seismic method. True after a refusal.
    bool followerRefused(const ConditionBox& row, bool road);
    // In front of the later screens, as when the engineer goes back to it.
    void bringToFront();
    // The layout of the load case: the short-term row and the seismic buttons, and KA's
    // "直接入力" closed where the seismic method works KA out itself (K1, D1). What "常時",
    // "地震時" and the seismic dialog's "ＯＫ" lay out, in shown and enabled states only, so
    // that an opened project and a screen brought up alone show the same.
    void layOutForCase();
    // What the button of a worked-out figure ("tanφ", KA's "計算", δ's "計算する") judges
    // before it computes: the boxes its formula reads (the seismic dialog's among them where
    // it reads the coefficients), never the figure's own box nor a box it does not read.
    std::vector<BoundedBox> figureRules(const FigureRow& row);
    // The figures the screen works out: μ by "tanφ", δ by 計算する and KA by 計算, in the
    // order they follow one another, each row saying how this screen gives its figure.
    static std::span<const FigureRow> figureRows();
    // μ by "tanφ", δ by 計算する and KA by 計算, each with what it is worked out from.
    std::vector<WorkedOutFigure> workedOutFigures();
    // An input of the figures changed (a box by its name, or kSeismicInput): each figure
    // worked out from it follows at once, worked out again, withdrawn or given back.
    void figuresFollow(const std::string& input);
    // The seismic dialog's "ＯＫ" changed the method, the region or a coefficient: a typed KA
    // is to be given again, and the figures worked out from the coefficients follow them.
    void seismicInputChanged();
    // An opened project: a figure the earlier program worked out that the boxes as they
    // stand no longer give (its inputs revised after it was computed) is kept as typed,
    // so that its results stand and the paper derives no other figure; one they give
    // stands worked out from them.
    void keepFiguresNoLongerGiven();
    // An opened project: a cohesion other than 0 in the box under "しない" counts as
    // considered, as typing one chooses it (the earlier program read the box under either
    // choice).
    void keepGivenCohesion();
    // The box is empty because the figure its button worked out there was withdrawn: says
    // which input changed and which button works it out again, and puts the focus on that
    // button. False, saying nothing, for any other box.
    bool withdrawnFigureRefused(const plat::TextBox& box);

    // What the screen's choices give up, each kept by the one rule of common/kept_controls.h:
    // each load case's input (a side of the load case, `caseSide`), each standard's soils,
    // the typed KA of a case and the typed μ (by 計算する and tanφ), the cohesion with the
    // choice of its area in both check-method dialogs.
    static ChoiceSide caseSide(bool seismic);
    static const kept::Names& caseInput(bool seismic);
    static const kept::Names& soilLists();
    static const kept::Names& typedKaInput();
    // A KA typed for one seismic input, with its way.
    static const kept::Names& kaWayInput();
    static const kept::Names& typedMuInput();
    static const kept::Names& cohesionInput();

    // Design-condition values and allowable stresses from the screen.
    void HENSUU();
    // Active earth-pressure coefficient KA (Coulomb or Mononobe-Okabe).
    // False when it computed nothing (an input missing, or no formula for the load case).
    bool KEISAN();
    void MESSEIJI();
    // Seismic wall friction angle δ.
    void cmd7_Click();
    // δ from φ and the seismic angle θk (its steps by jDERUTA; δ = φ where β + θk reaches φ).
    void deriveDelta();
    void jDERUTA();
    // Base friction μ = tan φB.
    void Masatu();

private:
    void layout();
    void bindHandlers();
    void bindFields();
    // A computed KA goes with its mode; a typed one stays.
    void dropKa();
    // A computed δ goes: the box emptied, δ counts as typed again.
    void withdrawComputedDelta();
    // The table of what each input makes stale, beside the entry fields.
    void bindInvalidation();
    // Kh and Kv again from the seismic dialog under the standard chosen now, where it gives
    // them: a method chosen, on the road a region, and both boxes accepted.
    void refreshSeismicInput();
    bool seismicInputGiven();
    // In the seismic case, the method not chosen or, on the road, the region: asked for,
    // and the dialog opened. True after a refusal.
    bool seismicMethodRefused();
    // The steps of a computed KA and δ worked out again from the boxes, then HENSUU;
    // false, told, when the boxes give no values.
    bool deriveGivenFigures();
    // Beside what each figure's row of figureRows does: whether it goes with its inputs,
    // its text as the box shows it, whether the boxes give it, working it out again (μ).
    bool figureFollows(const FigureRow& row) const;
    std::string figureText(const FigureRow& row) const;
    std::optional<bool> figureGiven(const FigureRow& row);
    bool workOutFigure(const FigureRow& row);
    // What an input of the figures holds now: a box's text, or the seismic input as the
    // dialog and the standard give it.
    std::string figureInput(const std::string& input);
    // The figure the row's formula gives for the boxes as they stand, as its box would show
    // it; empty where they give none. Leaves the design values as they were. As an input of
    // the figure's own (kGivenBy and the box's name), a figure whose inputs are not known to
    // give it rests on it: an opened one whose inputs break their rules, one a load case
    // gives back.
    std::string formulaText(const FigureRow& row);
    static constexpr const char* kGivenBy = "given by the formula of ";
    std::string seismicInputState();
    // The figure of the row as the one rule takes it.
    WorkedOutFigure workedOutFigure(const FigureRow& row);
    // A figure's own box typed over: the figure is a typed one now, and what is worked
    // out from it follows.
    void figureTypedOver(const FigureRow& row);
    // The rule between the stability δ and θk of a Mononobe-Okabe KA: its message, empty
    // while it holds.
    std::string deltaBelowWedgeLimit(const std::string& name);
    // The KA that 計算 gives for the boxes as they stand, with its steps; false where there
    // is no formula for the load case and method. Says nothing.
    bool kaFormula();
    // "地盤の形状 >" on one row: a box through the one check of its rule, the site or a soil
    // list asked for when empty. True after a refusal.
    bool rowRefused(const ConditionBox& row, const BoundedBox* rule, bool road);
    // While it lives, a button works out the figure: the calculations read what the figure
    // is worked out from, leave the figure's own box unread (the button is about to write
    // it) and take a box the figure does not read that breaks its rules as none.
    struct ComputingFigure {
        ComputingFigure(Form3& screen, const FigureRow& row) : screen_(screen), outer_(screen.computing_) {
            screen_.computing_ = &row;
        }
        ~ComputingFigure() { screen_.computing_ = outer_; }
        ComputingFigure(const ComputingFigure&) = delete;
        ComputingFigure& operator=(const ComputingFigure&) = delete;

    private:
        Form3& screen_;
        const FigureRow* outer_;
    };
    // Whether the figure's formula reads the box.
    static bool figureReads(const Form3& screen, const FigureRow& row, const plat::TextBox* box);
    void fillSoilLists(bool road);
    void standardChosen(const plat::OptionButton& option, bool road);
    void withdrawKa();
    void showShortTermRow(bool shown);
    // A load case chosen anew: its screen, and KA, δ, every result and the other case's
    // input dropped.
    void normalCase();
    void seismicCase();

    Program& program_;
    // What each input of this screen makes stale.
    InvalidationTable stale_{program_.invalidation};
    EntryFields fields_;
    // A load-case button sets its option: the option's click must not run the button again.
    bool choosingLoadCase_ = false;
    // The figure a button is working out (see ComputingFigure).
    const FigureRow* computing_ = nullptr;
    // What the one rule remembers of the figures: what each was worked out from, and what
    // a withdrawal gave up.
    Keeping figureMemory_;
    // The standard whose soils the lists hold (none before one is chosen).
    std::optional<bool> listsOfRoad_;
    // The seismic input as the seismic dialog was opened with it.
    std::string seismicInputOpened_;
    // A load case's own input, kept while the other case holds: its boxes and its dialogs'
    // choices, and the coefficients and values they gave.
    void loadCaseChosen(bool seismic, const std::function<void()>& caseSteps);
    GiveBack caseValues(bool seismic);
    // The case chosen: what it gave up when it was left comes back. δ and KA given back stand
    // only where their inputs still give them.
    void caseTakenBack(bool seismic);
};
