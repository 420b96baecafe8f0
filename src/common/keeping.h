// What a change gives up, and the one rule that keeps it or gives it back.
//
// Every figure, result or row that a screen shows rests on some inputs: a figure on the
// boxes it is worked out from, the section KA on the figure the hand-over gave, the key's
// section row on the key it was designed with, the stability result on the key the dialog
// holds. A change of one of them gives the thing up: a figure is withdrawn, a result
// dropped, a row emptied, a way of giving a figure exchanged for typing. What was given up
// is kept here with its basis, what each input held when the thing was made, and with its
// place, what its own place holds once it was given up (an emptied box, an empty row, no
// result). The one rule: a thing stands while its basis holds, and a thing given up comes
// back as soon as its basis and its place hold again, that is, when the inputs are back at
// the values it was made from and nothing else was put in its place meanwhile. A thing
// whose place is taken otherwise (typed into, chosen anew, built again) is forgotten by the
// screen that owns it.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

// Puts back what a change gave up (a drop, a withdrawn figure, a choice taken away). Sound
// only while its place is as the change left it: Keeping's rule makes sure of that.
using GiveBack = std::function<void()>;

// What a thing rests on: each input by name, with what it held.
using Basis = std::map<std::string, std::string>;
// What an input holds now, by its name.
using ReadInput = std::function<std::string(const std::string& input)>;

// The one rule: the basis holds while every input of it holds what it held.
bool basisHolds(const Basis& basis, const ReadInput& now);
// A number as a basis holds it: to its last bit, so that only the very value holds.
std::string exactly(float value);

class Keeping {
public:
    // The thing stands, made from its inputs as they hold now; `place` is what its own place
    // shows while it stands (a figure's text in its box). Whatever was kept of it before is
    // forgotten.
    void standsOn(const std::string& thing, Basis basis, Basis place = {});
    // It stands, its basis holds and its place shows it: a change that left its inputs as
    // they were keeps it.
    bool stands(const std::string& thing, const ReadInput& now) const;
    // What it stood on, where it is known (standing or given up).
    const Basis* basisOf(const std::string& thing) const;

    // A change of `by` gave the thing up; `giveBack` restores it. `place` is what its own
    // place holds now; by default the place it stood in, so that it comes back once that
    // shows again (a figure typed back to its text). A thing nothing is known of cannot come
    // back, nor one given up with nothing to give back; one already given up keeps what the
    // first change gave up.
    void givenUp(const std::string& thing, GiveBack giveBack, std::optional<Basis> place = std::nullopt,
                 std::string by = {});
    bool isGivenUp(const std::string& thing) const;
    // What gave it up; none while it stands or is unknown.
    std::optional<std::string> givenUpBy(const std::string& thing) const;
    // The one rule: a thing given up comes back when its basis and its place hold again.
    // True when it was given back; it stands then.
    bool giveBack(const std::string& thing, const ReadInput& now);

    // Its place was taken otherwise: nothing of it comes back.
    void forget(const std::string& thing);
    void forgetAll() { entries_.clear(); }

    // All that is known of a thing, to be put back as it was: kept with what holds it
    // meanwhile (a load case's figures, kept with the case's input).
    struct Entry;
    std::optional<Entry> entryOf(const std::string& thing) const;
    void putBack(const std::string& thing, Entry entry);

    struct Entry {
        Basis basis;
        // Its place while it stands, and as the change that gave it up left it.
        Basis shown;
        Basis left;
        GiveBack giveBack;
        std::string by;
        bool givenUp = false;
    };

private:
    std::map<std::string, Entry> entries_;
};
