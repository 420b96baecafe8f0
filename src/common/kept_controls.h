// What a choice gives up, as the controls that show it: a choice taken away empties boxes,
// clears options or discards a dialog; taken back while those controls are still as it left
// them, what they showed comes back (common/keeping.h). Controls are named "form.control"
// and looked up when they are read or given back, so that a dialog discarded meanwhile is
// found again as the program loads it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/keeping.h"
#include "common/program.h"

namespace kept {

using Names = std::vector<std::string>;

// What the named control shows: a box's or a list's text, a label's caption, "chosen" for
// a selected option, "ticked" for a ticked box; empty for none of these, and for a control
// of a form not loaded (which shows its initial state when it is).
ReadInput shown(const Program& program);
// The named controls as they show now: the place a change left them in.
Basis shownNow(const Program& program, const Names& names);
// Puts the named controls back as they show now: texts, captions, choices and ticks, set
// from code as the program sets them (each option and box runs its Click as set from code).
GiveBack controls(Program& program, const Names& names);

// A choice made: `change` gives up what the named controls show. Where they showed
// anything, it is kept as `thing` with `also` (what else the change gives up), to come back
// by takeBack while they show what the change left.
void giveUp(Keeping& keeping, Program& program, const std::string& thing, const Names& names,
            const std::function<void()>& change, GiveBack also = nullptr);
// The choice taken back: what it gave up comes back where its place is as the change left
// it; otherwise that place was taken since, and nothing of it comes back. True when given.
bool takeBack(Keeping& keeping, const Program& program, const std::string& thing);

}  // namespace kept
