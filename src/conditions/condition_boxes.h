// Which box of the design-conditions screen holds which design value: one row a box (or
// soil list), in the order "地盤の形状 >" asks for them, with what it asks of each (filled,
// within bounds). HENSUU reads the boxes through it and the forward command checks them
// through it.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "common/design_values.h"
#include "common/entry_bounds.h"
#include "conditions/conditions_screen.h"

struct ConditionBox {
    // A box, or a soil list, of the screen.
    plat::TextBox Form3::*box = nullptr;
    plat::ComboBox Form3::*list = nullptr;
    // The value it fills: a text (site, soil type) or a number.
    std::string DesignValues::*text = nullptr;
    float DesignValues::*number = nullptr;
    // Asked for with this message when empty; the road standard may say it otherwise.
    const char* missing = nullptr;
    const char* roadMissing = nullptr;
    // The quantity as the bounds message names it; none for the texts, which have no bounds.
    const char* name = nullptr;
    const char* roadName = nullptr;
    Bounds bounds{};
    // The short-term stress counts in the seismic case only.
    bool seismicOnly = false;
    // Where an empty box sends the user besides its message.
    enum class Empty {
        Box,             // into the box (a soil list takes the focus)
        FrictionChoice,  // μ: to "typed" until it is chosen, then into the box
        KaChoice,        // KA: the box made typed, then into it
    } empty = Empty::Box;
    // What is asked right after the box is found filled.
    enum class Then {
        Nothing,
        StandardChosen,  // a standard for the allowable stresses
        RoadStrength,    // the least concrete strength of the road standard
        SeismicMethod,   // the seismic dialog's method and, on the road, its region
    } then = Then::Nothing;
};

// Every box of the screen in the order the forward command checks them.
std::span<const ConditionBox> conditionBoxes();
// The row of a box of the screen.
const ConditionBox& conditionBox(plat::TextBox Form3::*box);
// What the row's message and name are under the standard chosen.
const char* missingMessage(const ConditionBox& row, bool road);
std::string boundsName(const ConditionBox& row, bool road);
// Whether the box takes part in the wall as the screen stands: the short-term stress only
// in the seismic case, the cohesion only while it is considered. A box that does not is
// neither judged nor read; its value is none (0).
bool takesPart(const ConditionBox& row, const Form3& screen);
// The rules of the design conditions, as every command that computes judges them: the
// screen's boxes that take part, then, in the seismic case, the seismic dialog's. A box
// refused is brought up on its screen or in its dialog.
std::vector<BoundedBox> conditionRules(Program& program);
// Stores what the box holds into its value; a number too large for the program throws
// num::CalcFault with the values before it stored.
void readBox(const ConditionBox& row, const Form3& screen, DesignValues& values);

// The seismic coefficients as one input of the figures below: Kh and Kv of the seismic
// dialog, with its method and region, and Kh as the standard chosen reads them; and the
// words that name it to the user.
inline constexpr const char* kSeismicInput = "seismic coefficients";
inline constexpr const char* kSeismicInputName = "地震時水平荷重の計算方法又は震度";

// A figure the screen works out itself, and what it is worked out from: the figure stands
// only while these give it (common/worked_out.h; the screen's workedOutFigures). How the
// screen gives, works out, withdraws and keeps each figure as typed is in its own row.
struct FigureRow {
    // Where it is shown.
    plat::TextBox Form3::*box = nullptr;
    // The boxes of the screen its formula reads; it cannot be worked out without them.
    std::vector<plat::TextBox Form3::*> from;
    // The seismic coefficients are read too.
    bool seismic = false;
    // Worked out again at once when what it reads changes (μ = tan φB follows φB); the
    // others are withdrawn, for their buttons to be pressed again.
    bool followsAtOnce = false;
    // How it is shown in its box; the calculations downstream read it back from there.
    const char* shown = "0.00#";
    // A figure withdrawn for its button: its name and the button as the message that asks
    // for it names them, and the button the focus goes to.
    const char* name = nullptr;
    const char* buttonName = nullptr;
    plat::CommandButton Form3::*button = nullptr;

    // Whether the box shows the figure as worked out by the program.
    bool (*workedOut)(const Form3&) = nullptr;
    // Whether it goes with its inputs when they change; where none, as it is worked out.
    bool (*follows)(const Form3&) = nullptr;
    // Works it out into the design values from the boxes as they stand; false where no
    // formula applies. A calculation fault throws.
    bool (*compute)(Form3&) = nullptr;
    // Empties it and gives up how it was given; returns how to give both back.
    GiveBack (*withdraw)(Form3&) = nullptr;
    // Makes it a typed one; returns how to make it worked out again (none where choosing
    // the computing way again works it out at once).
    GiveBack (*keepAsTyped)(Form3&) = nullptr;
    // A rule its button judges between one of its inputs and the others beyond that
    // input's bounds (KA: δ within Mononobe-Okabe's wedge), with the input it names: its
    // message, empty while it holds.
    plat::TextBox Form3::*ruledInput = nullptr;
    std::string (*inputRule)(Form3&, const std::string& name) = nullptr;
};
// The row of the figure shown in the box; none for a box that shows no worked-out figure.
const FigureRow* figureRow(const Form3& screen, const plat::TextBox& box);
