/*
 * Keeps, per control, a stack of holds, one per choice that took the control away, each with what
 * the control showed before and the text it was left at. gaveUp pushes holds on top. placeHolds
 * and takeBack look for the nearest hold above that still counts as holding the control away.
 * settle moves the left text of the top holds to what the program itself put there. The side left
 * last per group decides which scoped things are put away and skipped.
 */
#include "common/kept_choices.h"

#include <algorithm>

void KeptChoices::leave(const ChoiceSide& side) { sideLeft_[side.group] = side.side; }

void KeptChoices::gaveUp(const std::string& thing, const Controls& before, const Read& now, GiveBack also,
                         std::optional<ChoiceSide> side, std::optional<ChoiceSide> scope) {
    // Dropping first means a thing given up again has at most one hold per control, the newest on
    // top.
    drop(thing);
    if (side) leave(*side);
    for (const auto& [control, shown] : before) holds_[control].push_back({thing, shown, now(control).text});
    things_[thing] = {std::move(also), std::move(side), std::move(scope)};
}

bool KeptChoices::isKept(const std::string& thing) const { return things_.contains(thing); }

bool KeptChoices::putAway(const Thing& thing) const {
    if (!thing.scope) return false;
    auto left = sideLeft_.find(thing.scope->group);
    return left != sideLeft_.end() && left->second == thing.scope->side;
}

std::optional<std::size_t> KeptChoices::heldAwayAbove(const std::vector<Hold>& holds, std::size_t at) const {
    const Thing& below = things_.at(holds[at].thing);
    // Scans upward from the hold just above; the first hold that counts wins. A put-away thing
    // never counts, and one without a side always does.
    for (std::size_t above = at + 1; above < holds.size(); ++above) {
        const Thing& over = things_.at(holds[above].thing);
        if (putAway(over)) continue;
        if (over.side) {
            // The other side of the same choice, or the side not chosen of the choice that a
            // thing made within the chosen side belongs to: neither holds it away.
            if (below.side && below.side->group == over.side->group) continue;
            if (below.scope && below.scope->group == over.side->group) continue;
        }
        return above;
    }
    return std::nullopt;
}

bool KeptChoices::placeHolds(const std::string& thing, const Read& now) const {
    for (const auto& [control, holds] : holds_)
        for (std::size_t at = 0; at < holds.size(); ++at) {
            if (holds[at].thing != thing) continue;
            const std::optional<std::size_t> away = heldAwayAbove(holds, at);
            // Where a later choice took the control away, the place is compared with what that
            // choice found there, not with what shows now; only text is compared, not the list
            // position.
            const std::string shown = away ? holds[*away].before.text : now(control).text;
            if (shown != holds[at].left) return false;
        }
    return true;
}

std::pair<KeptChoices::Controls, GiveBack> KeptChoices::takeBack(const std::string& thing) {
    Controls back;
    auto it = things_.find(thing);
    if (it == things_.end()) return {};
    for (auto& [control, holds] : holds_)
        for (std::size_t at = 0; at < holds.size(); ++at) {
            if (holds[at].thing != thing) continue;
            // Crosswise: A empties X from "5", then B takes X, finding "". Taking A back hands "5"
            // to B's hold and leaves X as it is; taking B back then shows "5".
            if (const std::optional<std::size_t> away = heldAwayAbove(holds, at))
                holds[*away].before = holds[at].before;
            else
                back.emplace_back(control, holds[at].before);
            holds.erase(holds.begin() + static_cast<std::ptrdiff_t>(at));
            // Only this thing's first hold per control is handled here; drop below removes any
            // other.
            break;
        }
    GiveBack also = std::move(it->second.also);
    drop(thing);
    return {std::move(back), std::move(also)};
}

void KeptChoices::forget(const std::string& thing) { drop(thing); }

void KeptChoices::drop(const std::string& thing) {
    for (auto it = holds_.begin(); it != holds_.end();) {
        std::erase_if(it->second, [&thing](const Hold& hold) { return hold.thing == thing; });
        // A control left with no holds is removed, so controls() and shownNow list only held ones.
        it = it->second.empty() ? holds_.erase(it) : std::next(it);
    }
    things_.erase(thing);
}

void KeptChoices::clear() {
    sideLeft_.clear();
    things_.clear();
    holds_.clear();
}

KeptChoices::Controls KeptChoices::shownNow(const Read& now) const {
    Controls shown;
    for (const auto& [control, holds] : holds_) shown.emplace_back(control, now(control));
    return shown;
}

void KeptChoices::settle(const Controls& shownBefore, const std::vector<std::string>& own, const Read& now) {
    for (const auto& [control, before] : shownBefore) {
        // Skipped: the controls the choice itself gave up or gave back, unheld ones and unchanged
        // ones. What remains was changed by the program in passing.
        if (std::find(own.begin(), own.end(), control) != own.end()) continue;
        auto it = holds_.find(control);
        if (it == holds_.end()) continue;
        const std::string shown = now(control).text;
        if (shown == before.text) continue;
        // The choice whose place the control is: neither put away, nor a side kept while
        // the other side holds, nor held away by another.
        std::vector<Hold>& holds = it->second;
        for (std::size_t at = 0; at < holds.size(); ++at) {
            const Thing& thing = things_.at(holds[at].thing);
            // Only a hold that holds the control now takes the new text as its left place; side
            // things keep the text they were left at.
            if (putAway(thing) || thing.side || heldAwayAbove(holds, at)) continue;
            holds[at].left = shown;
        }
    }
}

std::vector<std::string> KeptChoices::controls() const {
    std::vector<std::string> names;
    for (const auto& [control, holds] : holds_) names.push_back(control);
    return names;
}
