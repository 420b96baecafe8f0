/*
 * Keeps, per named thing, the inputs it was made from and the place it showed, and decides whether
 * it stands or may come back by comparing these with what the inputs read now. standsOn records a
 * thing, and givenUp marks it given up with a call that restores it. giveBack runs that call once
 * both the basis and the place as left hold again. forget, entryOf and putBack drop, copy out or
 * restore an entry whole.
 */
#include "common/keeping.h"

#include <bit>
#include <cstdint>
#include <utility>

bool basisHolds(const Basis& basis, const ReadInput& now) {
    // An empty basis always holds; any one input reading otherwise fails it.
    for (const auto& [input, value] : basis)
        if (now(input) != value) return false;
    return true;
}

// Bits, not digits: 0.0f gives "0" and -0.0f gives "2147483648", so neither holds for the other.
std::string exactly(float value) { return std::to_string(std::bit_cast<std::uint32_t>(value)); }

void Keeping::standsOn(const std::string& thing, Basis basis, Basis place) {
    Entry entry;
    entry.basis = std::move(basis);
    entry.shown = std::move(place);
    entries_[thing] = std::move(entry);
}

bool Keeping::stands(const std::string& thing, const ReadInput& now) const {
    auto it = entries_.find(thing);
    return it != entries_.end() && !it->second.givenUp && basisHolds(it->second.basis, now) &&
           basisHolds(it->second.shown, now);
}

const Basis* Keeping::basisOf(const std::string& thing) const {
    auto it = entries_.find(thing);
    return it == entries_.end() ? nullptr : &it->second.basis;
}

void Keeping::givenUp(const std::string& thing, GiveBack giveBack, std::optional<Basis> place, std::string by) {
    auto it = entries_.find(thing);
    // An unknown thing, or one already given up, is left alone, so the first change's give-back
    // and place are kept.
    if (it == entries_.end() || it->second.givenUp) return;
    // Nothing to give back: nothing comes back.
    if (!giveBack) {
        entries_.erase(it);
        return;
    }
    Entry& entry = it->second;
    entry.givenUp = true;
    entry.giveBack = std::move(giveBack);
    entry.left = place ? std::move(*place) : entry.shown;
    entry.by = std::move(by);
}

bool Keeping::isGivenUp(const std::string& thing) const {
    auto it = entries_.find(thing);
    return it != entries_.end() && it->second.givenUp;
}

std::optional<std::string> Keeping::givenUpBy(const std::string& thing) const {
    if (!isGivenUp(thing)) return std::nullopt;
    return entries_.at(thing).by;
}

bool Keeping::giveBack(const std::string& thing, const ReadInput& now) {
    auto it = entries_.find(thing);
    if (it == entries_.end() || !it->second.givenUp) return false;
    Entry& entry = it->second;
    // Both the basis and the place as the change left it must read back exactly; `shown` is not
    // checked here but stays for stands to compare once the thing stands again.
    if (!basisHolds(entry.basis, now) || !basisHolds(entry.left, now)) return false;
    // The thing stands again before it is given back: what giving it back starts finds it standing.
    GiveBack back = std::move(entry.giveBack);
    entry.giveBack = nullptr;
    entry.givenUp = false;
    entry.by.clear();
    if (back) back();
    return true;
}

void Keeping::forget(const std::string& thing) { entries_.erase(thing); }

std::optional<Keeping::Entry> Keeping::entryOf(const std::string& thing) const {
    auto it = entries_.find(thing);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void Keeping::putBack(const std::string& thing, Entry entry) { entries_[thing] = std::move(entry); }
