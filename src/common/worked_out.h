// Figures that a screen works out from some of its inputs and shows in a box of its own
// (μ = tan φB, KA of 計算, δ of 計算する; the shear-key dialogs' guides from the base
// width of the dimension boxes). A figure stands only while the inputs it is worked out
// from give it: every change of one of them, by the user's edit of a box (typed, pasted,
// undone) or by a choice, makes it follow at once, through the one rule below. A screen
// lists its figures with what each is worked out from beside its box table, and calls
// followInput from its inputs' Edited and Click handlers.
//
// A change is judged by what the inputs hold after it, not by the keys that made it: a
// figure whose inputs hold the values it was worked out from stands, and one withdrawn on
// the way (the "3" of a φ of 35 typed again) is given back, with the way it was worked
// out, once its inputs hold those values again while its box was not typed into since.
// What is remembered of each figure is kept by box in the screen's Keeping
// (common/keeping.h), whose one rule decides what comes back.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/keeping.h"

struct WorkedOutFigure {
    // The box it is shown in, by the name the screen's tables use for it.
    std::string box;
    // The inputs it is worked out from, by the same names ("txt11"; a named choice such as
    // the seismic coefficients of a dialog).
    std::vector<std::string> from = {};
    // Whether the box shows the worked-out figure now, rather than one the user typed.
    std::function<bool()> workedOut = nullptr;
    // Works the figure out again and shows it; false, with nothing changed, where the inputs
    // break their rules or the calculation cannot go on. None where a change withdraws the
    // figure instead, for its own button to work it out again.
    std::function<bool()> workOut = nullptr;
    // Empties the box and gives up the way it was worked out: the next command asks for it.
    // Returns how to give both back.
    std::function<GiveBack()> withdraw = nullptr;
    // What an input of `from` holds now, as the figure reads it (a box's text); none where
    // nothing is remembered of the figure.
    std::function<std::string(const std::string& input)> inputValue = nullptr;
    // The text its box holds now.
    std::function<std::string()> text = nullptr;
};

// The figure was worked out (by its button, or following at once) from its inputs as they
// hold now, or stands worked out from them (an opened project). A figure the memory knows
// nothing of (never worked out on this screen's watch) follows as before: any change of
// an input withdraws it for good.
void workedOut(Keeping& memory, const WorkedOutFigure& figure);
// The figure's own box was typed into. A withdrawn figure is gone for good. One that stands
// is made a typed one by `keepAsTyped`, which returns how to make it worked out again: that
// is done should the box be typed back to the figure's text while its inputs hold the
// values it was worked out from. False when the typing left it worked out (typed back).
bool typedInto(Keeping& memory, const WorkedOutFigure& figure, const std::function<GiveBack()>& keepAsTyped);
// The input whose change withdrew the figure that was worked out in the box, while the box
// is still waiting for it; none otherwise.
std::optional<std::string> withdrawnBy(const Keeping& memory, const std::string& box);

// The input named changed: each figure worked out from it is worked out again where it
// can be and withdrawn where it cannot, unless its inputs hold the values it was worked out
// from; one withdrawn earlier whose inputs hold those values again is given back; and the
// figures worked out from those follow in turn. Without a memory nothing is remembered.
void followInput(const std::vector<WorkedOutFigure>& figures, const std::string& input, Keeping* memory = nullptr);
