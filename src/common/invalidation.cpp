/*
 * Runs the drop action registered for each stale state and maps a screen's input names to the sets
 * of states they make stale. dropKeeping first takes a keep for a state, then drops it. The
 * GiveBack it returns restores the kept states in reverse order.
 */
#include "common/invalidation.h"

#include <stdexcept>
#include <vector>

#include "platform/controls.h"

void Invalidation::drop(InvalidationSet set) const {
    for (Stale what : set)
        if (auto it = drops_.find(what); it != drops_.end()) it->second();
}

GiveBack Invalidation::dropKeeping(InvalidationSet set) const {
    std::vector<GiveBack> kept;
    for (Stale what : set) {
        if (auto keep = keeps_.find(what); keep != keeps_.end()) kept.push_back(keep->second());
        if (auto it = drops_.find(what); it != drops_.end()) it->second();
    }
    return [kept = std::move(kept)] {
        // Reverse order restores the last kept state first, undoing the keeps like a stack.
        for (auto back = kept.rbegin(); back != kept.rend(); ++back) (*back)();
    };
}

void InvalidationTable::add(const plat::Control& input, InvalidationSet set) { add(input.name(), set); }

void InvalidationTable::changed(const plat::Control& input) const { changed(input.name()); }

InvalidationSet InvalidationTable::setOf(const std::string& input) const {
    auto it = sets_.find(input);
    // I keep a missing entry loud: an input without a table entry is a slip of mine.
    if (it == sets_.end()) throw std::logic_error("no invalidation entry for " + input);
    return it->second;
}

void InvalidationTable::changed(const std::string& input) const { registry_.drop(setOf(input)); }

GiveBack InvalidationTable::changedKeeping(const std::string& input) const {
    return registry_.dropKeeping(setOf(input));
}
