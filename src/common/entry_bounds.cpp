/*
 * Judges the texts of numeric boxes against their bounds and against the rule tables of screens,
 * words the message that refuses a box, and brings the refused box back into sight. withinBounds
 * and ownRefusal judge one text. firstBrokenRule walks a table in the order given, and
 * refuseFirstBroken shows its message and moves the user to the box. givenOnly and appendRules
 * shape the tables that earlier screens hand to a later command.
 */
#include "common/entry_bounds.h"

#include "common/entry_field.h"
#include "common/messages.h"
#include "common/numbers.h"

bool withinBounds(const std::string& text, const Bounds& b) {
    if (!num::readsWhole(text)) return false;
    const double v = num::parse(text);
    // The 0 exemption is judged before the range. With kLengthOrNone, "0" passes here, while
    // "0.005" fails below because it is under 0.01.
    if (b.orZero && v == 0) return true;
    const bool aboveLow = b.lowOpen ? v > b.low : v >= b.low;
    const bool belowHigh = b.highOpen ? v < b.high : v <= b.high;
    return aboveLow && belowHigh;
}

std::optional<double> givenValue(const std::string& text, const Bounds& b) {
    // Blank is tested first, so an empty box gives none, not the 0 its empty text reads as.
    if (num::blank(text)) return std::nullopt;
    if (!withinBounds(text, b)) return std::nullopt;
    return num::parse(text);
}

std::string boundsMessage(const std::string& name, const Bounds& b) {
    const std::string zero = b.orZero ? "0または" : "";
    const std::string low = num::shortForm(static_cast<float>(b.low)) + (b.lowOpen ? "より大きく" : "以上");
    // The unit follows only the high end, so it appears once in the sentence.
    const std::string high = num::shortForm(static_cast<float>(b.high)) + b.unit + (b.highOpen ? "未満" : "以下");
    return name + "は" + zero + low + high + "で入力してください。";
}

std::string notANumberMessage(const std::string& name) { return name + "は数値で入力してください。"; }

namespace {

// A number's box showing nothing is empty; a box of any text holds what was typed, blanks
// too.
bool nothingGiven(const BoundedBox& entry, const std::string& text) {
    return entry.anyText ? text.empty() : num::blank(text);
}

}  // namespace

std::string ownRefusal(const BoundedBox& entry, const std::string& text) {
    // The order matters. A missing value is asked for first, a box of any text passes everything
    // else, and the number message comes before the range, so "2,8" is not told a range.
    if (entry.missing && nothingGiven(entry, text)) return entry.missing;
    if (entry.anyText || withinBounds(text, entry.bounds)) return "";
    if (!num::readsWhole(text)) return notANumberMessage(entry.name);
    return boundsMessage(entry.name, entry.bounds);
}

namespace {

bool ownRuleBroken(const BoundedBox& entry) { return !ownRefusal(entry, entry.box->text()).empty(); }

bool broken(const BoundedBox& entry) {
    // A between rule is asked only once the box's own rules hold, so its message can assume a
    // number in range.
    return entry.applies && (ownRuleBroken(entry) || (entry.between && !entry.between().empty()));
}

}  // namespace

const BoundedBox* firstOutOfBounds(const std::vector<BoundedBox>& table) {
    for (const BoundedBox& entry : table)
        if (entry.applies && !entry.anyText && !withinBounds(entry.box->text(), entry.bounds)) return &entry;
    return nullptr;
}

const BoundedBox* firstBrokenRule(const std::vector<BoundedBox>& table) {
    for (const BoundedBox& entry : table)
        if (broken(entry)) return &entry;
    return nullptr;
}

std::string refusalMessage(const BoundedBox& entry) {
    const std::string own = ownRefusal(entry, entry.box->text());
    // The box's own message wins, and the between message is given only when the own rules hold.
    if (own.empty() && entry.between) return entry.between();
    return own;
}

void showScreenAlone(plat::Desktop& desktop, plat::Form& screen, const std::function<void()>& layOut) {
    // The input screens: design conditions, ground shape, dimensions, sections.
    for (const char* name : {"Form3", "Form23", "Form4", "Form7"})
        if (plat::Form* other = desktop.find(name); other && other != &screen) other->hide();
    // Laid out afresh, whichever road laid it out last: it shows the wall as it stands.
    layOut();
    // The layout above runs even for a visible screen; only the move to the corner and the show
    // are skipped.
    if (screen.visible()) return;
    screen.setTop(0);
    screen.setLeft(0);
    screen.show();
}

void bringInSight(const BoundedBox& entry) {
    plat::Form& form = entry.box->form();
    // A screen or an open modal dialog is already up, so only the focus moves. A closed dialog
    // must get its focus set before showModal blocks.
    if (form.kind() != plat::FormKind::Dialog || form.isModalOpen()) {
        if (entry.bringUp) entry.bringUp();
        if (plat::Control* choice = entry.focus ? entry.focus() : nullptr)
            choice->setFocus();
        else
            moveTo(*entry.box);
        return;
    }
    // A dialog opens on the box: its focus is set before the dialog blocks.
    form.setActiveControl(entry.box);
    entry.box->selectAll();
    if (entry.bringUp)
        entry.bringUp();
    else
        form.showModal();
}

bool refuseFirstBroken(plat::Desktop& desktop, const std::vector<BoundedBox>& rules) {
    const BoundedBox* wrong = firstBrokenRule(rules);
    if (!wrong) return false;
    desktop.msgBox(refusalMessage(*wrong), plat::msg::kOk, kErrorTitle);
    bringInSight(*wrong);
    return true;
}

std::vector<BoundedBox> givenOnly(std::vector<BoundedBox> rules) {
    // The copy is changed, not the caller's table: a box showing nothing stops applying.
    for (BoundedBox& entry : rules) entry.applies = entry.applies && !nothingGiven(entry, entry.box->text());
    return rules;
}

void appendRules(std::vector<BoundedBox>& rules, std::vector<BoundedBox> more) {
    for (BoundedBox& entry : more) rules.push_back(std::move(entry));
}
