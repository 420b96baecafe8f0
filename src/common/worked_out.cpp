#include "common/worked_out.h"

#include <algorithm>
#include <utility>

namespace {

bool remembered(const WorkedOutFigure& figure) { return figure.inputValue && figure.text; }

// The figure's inputs and its own box as they hold now.
ReadInput now(const WorkedOutFigure& figure) {
    return [&figure](const std::string& input) {
        return input == figure.box ? figure.text() : figure.inputValue(input);
    };
}

}  // namespace

void workedOut(Keeping& memory, const WorkedOutFigure& figure) {
    if (!remembered(figure)) return;
    Basis basis;
    for (const std::string& input : figure.from) basis[input] = figure.inputValue(input);
    memory.standsOn(figure.box, std::move(basis), {{figure.box, figure.text()}});
}

bool typedInto(Keeping& memory, const WorkedOutFigure& figure, const std::function<GiveBack()>& keepAsTyped) {
    const std::string& box = figure.box;
    if (!remembered(figure)) {
        keepAsTyped();
        return true;
    }
    // Typed over before: typed back to the figure on the inputs it was worked out from, it
    // is the worked-out figure again.
    if (memory.givenUpBy(box) == box) {
        if (memory.giveBack(box, now(figure))) return false;
        keepAsTyped();
        return true;
    }
    // Typed into, the figure is a typed one; only one that stood worked out can come back.
    const bool standing = memory.basisOf(box) && !memory.isGivenUp(box) && figure.workedOut();
    // Typed to the very figure it shows, on the inputs it was worked out from: it stands.
    if (standing && memory.stands(box, now(figure))) return false;
    // Making it typed may choose a way of giving it that forgets it.
    GiveBack worked = keepAsTyped();
    if (standing)
        memory.givenUp(box, std::move(worked), std::nullopt, box);
    else
        memory.forget(box);
    return true;
}

std::optional<std::string> withdrawnBy(const Keeping& memory, const std::string& box) {
    const std::optional<std::string> by = memory.givenUpBy(box);
    if (!by || *by == box) return std::nullopt;
    return by;
}

void followInput(const std::vector<WorkedOutFigure>& figures, const std::string& input, Keeping* memory) {
    for (const WorkedOutFigure& figure : figures) {
        if (std::find(figure.from.begin(), figure.from.end(), input) == figure.from.end()) continue;
        Keeping* const kept = remembered(figure) ? memory : nullptr;
        // Standing, or given back, it rests on its inputs as they hold now (an opened figure
        // rested on what its formula gives until they were put right).
        if (kept && kept->stands(figure.box, now(figure))) {
            workedOut(*kept, figure);
            continue;
        }
        if (kept && kept->giveBack(figure.box, now(figure))) {
            workedOut(*kept, figure);
        } else {
            if (!figure.workedOut()) continue;
            if (figure.workOut && figure.workOut()) {
                if (kept) workedOut(*kept, figure);
            } else {
                GiveBack giveBack = figure.withdraw();
                // Withdrawn, it leaves its box empty: typed into since, it does not come back.
                if (kept) kept->givenUp(figure.box, std::move(giveBack), Basis{{figure.box, ""}}, input);
            }
        }
        followInput(figures, figure.box, memory);
    }
}
