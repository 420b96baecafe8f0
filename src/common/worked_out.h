// Figures that a screen works out from some of its inputs and shows in a box of its own
// (μ = tan φB, KA of 計算, δ of 計算する; the shear-key dialogs' guides from the base
// width of the dimension boxes). A figure stands only while the inputs it is worked out
// from give it: every change of one of them, by the user's edit of a box (typed, pasted,
// undone) or by a choice, makes it follow at once, through the one rule below. A screen
// lists its figures with what each is worked out from beside its box table, and calls
// followInput from its inputs' Edited and Click handlers.
#pragma once
#include <functional>
#include <string>
#include <vector>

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
    std::function<void()> withdraw = nullptr;
};

// The input named changed: each figure worked out from it is worked out again where it
// can be and withdrawn where it cannot, and the figures worked out from those follow in
// turn.
void followInput(const std::vector<WorkedOutFigure>& figures, const std::string& input);
