// What the choices of a project gave up, kept once for the whole program: for each control
// that a choice taken away emptied or changed, what it showed before, held by the choices
// that took it away, in the order they did.
//
// The one rule: a control comes back to what it showed before the first choice that took
// it away once the last of them is taken back, in whatever order they are taken back. A
// choice taken back while another one still holds a control of its away (two choices
// taken away and back crosswise) leaves the control as the other left it and hands what
// it kept to that other one, to come back with it; where no other one holds it, the
// control shows again what it kept. Nothing that a choice gives back makes another
// choice's place look typed over: what the program itself changes meanwhile is their
// place as they left it. Only what the user types or chooses into a place forgets what
// was kept there: the choice finds its place changed when it is taken back, and nothing
// of it comes back.
//
// Two kinds of choices are more than given up and taken back:
// - A choice of two sides (the load case, the design standard) keeps each side's controls
//   while the other side holds: the side left is kept as a thing of the group, and the
//   side chosen gives back what it kept when it was left.
// - A choice made within one side (KA's way of the normal case) is scoped to that side:
//   while the other side holds, it neither holds anything away nor comes back.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/keeping.h"

// What a control shows: a box's or a list's text, "chosen" for a selected option, "ticked"
// for a ticked box, with a list's position.
struct ShownValue {
    std::string text;
    int listIndex = -1;
    bool operator==(const ShownValue&) const = default;
};

// One side of a choice of two sides: the group ("load case") and the side ("seismic case").
struct ChoiceSide {
    std::string group;
    std::string side;
};

class KeptChoices {
public:
    using Read = std::function<ShownValue(const std::string& control)>;
    using Controls = std::vector<std::pair<std::string, ShownValue>>;

    // `thing` took the controls away: `before` is what each showed before its change, `now`
    // reads them after it. `side` names the side of a two-sided choice that the thing keeps
    // (the side left); `scope` the side a choice made within it belongs to. What it kept
    // before is replaced.
    void gaveUp(const std::string& thing, const Controls& before, const Read& now, GiveBack also = nullptr,
                std::optional<ChoiceSide> side = std::nullopt, std::optional<ChoiceSide> scope = std::nullopt);
    // The side of a two-sided choice is left: the things scoped to it are put away until it
    // is chosen again.
    void leave(const ChoiceSide& side);
    bool isKept(const std::string& thing) const;
    // Its place is as its change left it: each control it holds shows what the change left
    // there, or, where another choice took it away since, showed that when it did.
    bool placeHolds(const std::string& thing, const Read& now) const;
    // The thing taken back: the controls to show again now, and what else it gave up. The
    // controls another choice holds away since are handed to that choice. It is kept no more.
    std::pair<Controls, GiveBack> takeBack(const std::string& thing);
    // Its place was taken otherwise: nothing of it comes back.
    void forget(const std::string& thing);
    void clear();

    // What the program changed itself during a choice (a drop, a dialog discarded, a click
    // run by a control given back) is the place of the choices that hold those controls, as
    // they left it. `shownBefore` is what every kept control showed before the change;
    // `own` the controls that the choice itself gave up or gave back.
    Controls shownNow(const Read& now) const;
    void settle(const Controls& shownBefore, const std::vector<std::string>& own, const Read& now);

    // Every control kept, by name.
    std::vector<std::string> controls() const;

private:
    struct Hold {
        std::string thing;
        ShownValue before;
        std::string left;
    };
    struct Thing {
        GiveBack also;
        std::optional<ChoiceSide> side;
        std::optional<ChoiceSide> scope;
    };
    // The side left last of each two-sided group: its scoped things are put away.
    std::map<std::string, std::string> sideLeft_;
    std::map<std::string, Thing> things_;
    // Each kept control's holds, the earliest first.
    std::map<std::string, std::vector<Hold>> holds_;

    bool putAway(const Thing& thing) const;
    // The hold above the one at `at` that took the control away from it since, if any.
    std::optional<std::size_t> heldAwayAbove(const std::vector<Hold>& holds, std::size_t at) const;
    void drop(const std::string& thing);
};
