#include "common/kept_controls.h"

#include <utility>

#include "platform/controls.h"
#include "platform/form.h"

namespace kept {

namespace {

std::pair<std::string, std::string> split(const std::string& name) {
    const std::size_t dot = name.find('.');
    return {name.substr(0, dot), name.substr(dot + 1)};
}

std::string shownBy(const plat::Control& c) {
    switch (c.kind()) {
        case plat::ControlKind::TextBox: return static_cast<const plat::TextBox&>(c).text();
        case plat::ControlKind::ComboBox: return static_cast<const plat::ComboBox&>(c).text();
        case plat::ControlKind::Label: return static_cast<const plat::Label&>(c).caption();
        case plat::ControlKind::OptionButton: return static_cast<const plat::OptionButton&>(c).value() ? "chosen" : "";
        case plat::ControlKind::CheckBox: return static_cast<const plat::CheckBox&>(c).value() == 1 ? "ticked" : "";
        default: return {};
    }
}

// Sets the control back to what it showed; a list takes its item back by position.
void showAgain(plat::Control& c, const std::string& shown, int listIndex) {
    switch (c.kind()) {
        case plat::ControlKind::TextBox: static_cast<plat::TextBox&>(c).setText(shown); break;
        case plat::ControlKind::ComboBox: {
            auto& list = static_cast<plat::ComboBox&>(c);
            if (listIndex >= 0 && listIndex < list.listCount() && list.items()[static_cast<std::size_t>(listIndex)] == shown)
                list.setListIndex(listIndex);
            else
                list.setText(shown);
            break;
        }
        case plat::ControlKind::Label: static_cast<plat::Label&>(c).setCaption(shown); break;
        case plat::ControlKind::OptionButton: static_cast<plat::OptionButton&>(c).setValue(!shown.empty()); break;
        case plat::ControlKind::CheckBox: static_cast<plat::CheckBox&>(c).setValue(shown.empty() ? 0 : 1); break;
        default: break;
    }
}

}  // namespace

ReadInput shown(const Program& program) {
    return [&program](const std::string& name) -> std::string {
        const auto [form, control] = split(name);
        const plat::Form* loaded = program.find(form);
        const plat::Control* c = loaded ? loaded->control(control) : nullptr;
        return c ? shownBy(*c) : std::string();
    };
}

Basis shownNow(const Program& program, const Names& names) {
    Basis place;
    const ReadInput read = shown(program);
    for (const std::string& name : names) place[name] = read(name);
    return place;
}

GiveBack controls(Program& program, const Names& names) {
    struct Shown {
        std::string name, shown;
        int listIndex = -1;
    };
    std::vector<Shown> all;
    for (const std::string& name : names) {
        const auto [form, control] = split(name);
        const plat::Form* loaded = program.find(form);
        const plat::Control* c = loaded ? loaded->control(control) : nullptr;
        if (!c) continue;
        const int index = c->kind() == plat::ControlKind::ComboBox ? static_cast<const plat::ComboBox*>(c)->listIndex() : -1;
        all.push_back({name, shownBy(*c), index});
    }
    return [&program, all] {
        // Options last: what their Click does finds the boxes back already.
        for (bool options : {false, true})
            for (const Shown& s : all) {
                const auto [form, control] = split(s.name);
                plat::Control* c = program.formByName(form).control(control);
                if (!c || (c->kind() == plat::ControlKind::OptionButton) != options) continue;
                showAgain(*c, s.shown, s.listIndex);
            }
    };
}

void giveUp(Keeping& keeping, Program& program, const std::string& thing, const Names& names,
            const std::function<void()>& change, GiveBack also) {
    bool anything = false;
    for (const auto& [name, shownThen] : shownNow(program, names)) anything = anything || !shownThen.empty();
    GiveBack back = controls(program, names);
    change();
    if (!anything) return;
    keeping.standsOn(thing, {});
    keeping.givenUp(
        thing,
        [back = std::move(back), also = std::move(also)] {
            back();
            if (also) also();
        },
        shownNow(program, names));
}

bool takeBack(Keeping& keeping, const Program& program, const std::string& thing) {
    if (keeping.giveBack(thing, shown(program))) return true;
    keeping.forget(thing);
    return false;
}

}  // namespace kept
