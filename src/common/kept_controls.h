// What a choice gives up, as the controls that show it: a choice taken away empties boxes,
// clears options or discards a dialog; taken back while those controls are still as it left
// them, what they showed comes back, by the one rule of common/kept_choices.h. Controls are
// named "form.control" and looked up when they are read or given back, so that a dialog
// discarded meanwhile is found again as the program loads it. A name that names no control
// of its form is a fault of the program, never passed over.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/kept_choices.h"
#include "common/program.h"

namespace kept {

using Names = std::vector<std::string>;

// What the named control shows: a box's or a list's text, a label's caption, "chosen" for
// a selected option, "ticked" for a ticked box; empty for none of these, and for a control
// of a form not loaded (which shows its initial state when it is).
ReadInput shown(const Program& program);

// Throws std::logic_error where a name is no "form.control" of a form of the program, or
// names a control its form does not have (a form loaded, or loaded for the check when
// `load`).
void checkNames(Program& program, const Names& names, bool load = false);

// A choice made: `change` gives up what the named controls show. Where they showed
// anything, it is kept as `thing` with `also` (what else the change gives up), to come back
// by takeBack. `side` makes the thing a side of a two-sided choice, kept while the other
// side holds; `scope` puts it in one side of such a choice, away while the other one holds.
void giveUp(Program& program, const std::string& thing, const Names& names, const std::function<void()>& change,
            GiveBack also = nullptr, std::optional<ChoiceSide> side = std::nullopt,
            std::optional<ChoiceSide> scope = std::nullopt);
// Only the side left of a two-sided choice, where it gives nothing up.
void leave(Program& program, const ChoiceSide& side);
// The choice taken back: what it gave up comes back where its place is as the change left
// it; otherwise that place was taken since, and nothing of it comes back. True when given.
bool takeBack(Program& program, const std::string& thing);
bool isKept(const Program& program, const std::string& thing);
void forget(Program& program, const std::string& thing);

}  // namespace kept
