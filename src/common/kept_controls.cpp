/*
 * Binds KeptChoices to the program's forms: controls named "form.control" are read into a
 * ShownValue and set back from one. giveUp and takeBack wrap a choice's change in snapshots of
 * every kept control, so that settle can credit what the program changed meanwhile. giveUp keeps
 * the named controls only where one showed text. takeBack forgets the thing instead where its
 * place no longer holds.
 */
#include "common/kept_controls.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/controls.h"
#include "platform/form.h"

namespace kept {

namespace {

std::pair<std::string, std::string> split(const std::string& name) {
    // Splits at the first dot: "dim.txtH" gives "dim" and "txtH". A name without a dot gives an
    // empty control, which checkNames rejects.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

ShownValue shownBy(const plat::Control& c) {
    switch (c.kind()) {
        case plat::ControlKind::TextBox: return {static_cast<const plat::TextBox&>(c).text()};
        case plat::ControlKind::ComboBox: {
            const auto& list = static_cast<const plat::ComboBox&>(c);
            return {list.text(), list.listIndex()};
        }
        case plat::ControlKind::Label: return {static_cast<const plat::Label&>(c).caption()};
        case plat::ControlKind::OptionButton:
            return {static_cast<const plat::OptionButton&>(c).value() ? "chosen" : ""};
        case plat::ControlKind::CheckBox:
            // Only a value of 1 reads as ticked; any other value reads empty.
            return {static_cast<const plat::CheckBox&>(c).value() == 1 ? "ticked" : ""};
        // Other kinds read empty text with list position -1.
        default: return {};
    }
}

// Sets the control back to what it showed; a list takes its item back by position.
void showAgain(plat::Control& c, const ShownValue& shown) {
    switch (c.kind()) {
        case plat::ControlKind::TextBox: static_cast<plat::TextBox&>(c).setText(shown.text); break;
        case plat::ControlKind::ComboBox: {
            auto& list = static_cast<plat::ComboBox&>(c);
            const int at = shown.listIndex;
            // The position is used only while the item there still has the kept text; otherwise
            // the text is set, as for a list whose items changed.
            if (at >= 0 && at < list.listCount() && list.items()[static_cast<std::size_t>(at)] == shown.text)
                list.setListIndex(at);
            else
                list.setText(shown.text);
            break;
        }
        case plat::ControlKind::Label: static_cast<plat::Label&>(c).setCaption(shown.text); break;
        case plat::ControlKind::OptionButton: static_cast<plat::OptionButton&>(c).setValue(!shown.text.empty()); break;
        case plat::ControlKind::CheckBox: static_cast<plat::CheckBox&>(c).setValue(shown.text.empty() ? 0 : 1); break;
        default: break;
    }
}

KeptChoices::Read reader(const Program& program) {
    // The reader holds the program by reference and must not outlive it. A form not found, or a
    // control missing, reads as empty.
    return [&program](const std::string& name) -> ShownValue {
        const auto [form, control] = split(name);
        const plat::Form* loaded = program.find(form);
        const plat::Control* c = loaded ? loaded->control(control) : nullptr;
        return c ? shownBy(*c) : ShownValue{};
    };
}

// Puts the controls back as they showed, set from code as the program sets them (each
// option and box runs its Click): options last, so that what their Click does finds the
// boxes back already.
void showAgain(Program& program, const KeptChoices::Controls& controls) {
    for (bool options : {false, true})
        for (const auto& [name, shown] : controls) {
            const auto [form, control] = split(name);
            plat::Control* c = program.formByName(form).control(control);
            if (!c || (c->kind() == plat::ControlKind::OptionButton) != options) continue;
            showAgain(*c, shown);
        }
}

}  // namespace

ReadInput shown(const Program& program) {
    // Only the text is passed on; a list's position is not part of a basis.
    return [read = reader(program)](const std::string& name) { return read(name).text; };
}

void checkNames(Program& program, const Names& names, bool load) {
    const std::vector<std::string> forms = program.formNames();
    for (const std::string& name : names) {
        const auto [form, control] = split(name);
        if (control.empty() || std::find(forms.begin(), forms.end(), form) == forms.end())
            throw std::logic_error("kept control " + name + " names no form of the program");
        // A form not loaded has its controls checked only when `load` asks for it to be loaded.
        const plat::Form* loaded = load ? &program.formByName(form) : program.find(form);
        if (loaded && !loaded->control(control))
            throw std::logic_error("kept control " + name + " names no control of " + form);
    }
}

void giveUp(Program& program, const std::string& thing, const Names& names, const std::function<void()>& change,
            GiveBack also, std::optional<ChoiceSide> side, std::optional<ChoiceSide> scope) {
    checkNames(program, names);
    KeptChoices& kept = program.keptChoices;
    const KeptChoices::Read read = reader(program);
    KeptChoices::Controls before;
    bool anything = false;
    for (const std::string& name : names) {
        before.emplace_back(name, read(name));
        // Any named control showing non-empty text is enough. Where all read empty, nothing is
        // kept and `also` is discarded, though the side is still left.
        anything = anything || !before.back().second.text.empty();
    }
    // A snapshot of every kept control before the change, so settle can see what the change
    // altered beyond the named controls.
    const KeptChoices::Controls all = kept.shownNow(read);
    if (side) kept.leave(*side);
    change();
    if (anything) kept.gaveUp(thing, before, read, std::move(also), std::move(side), std::move(scope));
    kept.settle(all, names, read);
}

void leave(Program& program, const ChoiceSide& side) { program.keptChoices.leave(side); }

bool takeBack(Program& program, const std::string& thing) {
    KeptChoices& kept = program.keptChoices;
    if (!kept.isKept(thing)) return false;
    const KeptChoices::Read read = reader(program);
    // A place changed since, by typing or a new choice, forgets the thing, so a later takeBack
    // returns false at once.
    if (!kept.placeHolds(thing, read)) {
        kept.forget(thing);
        return false;
    }
    const KeptChoices::Controls all = kept.shownNow(read);
    auto [controls, also] = kept.takeBack(thing);
    // What showing these again and running `also` change in other kept controls is then credited
    // by settle to the choices holding them; the controls shown again count as own.
    showAgain(program, controls);
    if (also) also();
    Names own;
    for (const auto& [name, shown] : controls) own.push_back(name);
    kept.settle(all, own, read);
    return true;
}

bool isKept(const Program& program, const std::string& thing) { return program.keptChoices.isKept(thing); }

void forget(Program& program, const std::string& thing) { program.keptChoices.forget(thing); }

}  // namespace kept
