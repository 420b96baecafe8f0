#include "platform/form.h"

#include <algorithm>

#include "platform/desktop.h"

namespace plat {

Form::Form(Desktop& desktop, std::string name, FormKind kind)
    : desktop_(desktop), name_(std::move(name)), kind_(kind) {}

Control* Form::control(const std::string& name) const {
    for (Control* c : controls_)
        if (c->name() == name) return c;
    return nullptr;
}

void Form::show() {
    const bool shownAgain = !visible_;
    visible_ = true;
    if (kind_ == FormKind::MdiChild) desktop_.childShown(*this);
    if (shownAgain)
        focusOnShow();
    else if (!active_ || !active_->canFocus())
        focusFirst();
}

void Form::showModal() {
    if (modal_) return;
    visible_ = true;
    modal_ = true;
    focusOnShow();
    desktop_.modalOpened(*this);
    desktop_.services().runModal(*this);
    // The loop ends when the dialog is hidden or unloaded; a scripted loop may simply return.
    if (desktop_.find(name_) == this && modal_) {
        modal_ = false;
        desktop_.modalClosed(*this);
    }
}

void Form::showModalAtFirstStop() {
    if (modal_) return;
    active_ = nullptr;
    showModal();
}

void Form::hide() {
    if (!visible_ && !modal_) return;
    visible_ = false;
    if (modal_) {
        modal_ = false;
        desktop_.modalClosed(*this);
    }
    if (kind_ == FormKind::MdiChild) desktop_.childHidden(*this);
}

void Form::unload() { desktop_.unload(*this); }

// The control that had the focus gets it back as from a focus move of the program (a
// numeric box has its text selected); the first tab stop when it cannot take it.
void Form::focusOnShow() {
    if (keepsFocus())
        active_->setFocus();
    else
        focusFirst();
}

namespace {

// Of an option group only one option is a tab stop: the selected one, or the first that
// can take the focus when none is.
bool isGroupStop(const OptionButton& option) {
    const OptionButton* stop = nullptr;
    for (const OptionButton* o : option.group())
        if (o->value() && o->canFocus()) stop = o;
    if (!stop)
        for (const OptionButton* o : option.group())
            if (o->canFocus()) {
                stop = o;
                break;
            }
    return stop == &option;
}

bool isTabStop(const Control& c) {
    if (!c.canFocus() || !c.tabStop()) return false;
    return c.kind() != ControlKind::OptionButton || isGroupStop(static_cast<const OptionButton&>(c));
}

}  // namespace

std::vector<Control*> Form::tabStops() const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (isTabStop(*c)) order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

// A screen shown again goes on where the user was, at one of its stops. A button that kept
// the focus is most often the one that took the user away (寸法の入力 >, < 設計条件), so the
// screen starts at its first stop instead. A dialog opens again as it was left.
bool Form::keepsFocus() const {
    if (!active_ || !active_->canFocus()) return false;
    if (kind_ != FormKind::MdiChild) return true;
    return isTabStop(*active_) && active_->kind() != ControlKind::CommandButton;
}

void Form::focusFirst() {
    const std::vector<Control*> order = tabStops();
    if (!order.empty()) order.front()->setFocus();
}

void Form::tabNext(bool backwards) {
    const std::vector<Control*> order = tabStops();
    if (order.empty()) return;
    Control* next;
    auto it = std::find(order.begin(), order.end(), active_);
    if (it != order.end()) {
        if (backwards)
            next = it == order.begin() ? order.back() : *(it - 1);
        else
            next = (it + 1) == order.end() ? order.front() : *(it + 1);
    } else if (active_) {
        // The focus is on a control that is no stop (an option the program focused beside
        // the selected one): the move goes on from its place in the order.
        const int from = active_->tabIndex();
        auto after = std::find_if(order.begin(), order.end(), [from](Control* c) { return c->tabIndex() > from; });
        auto before = std::find_if(order.rbegin(), order.rend(), [from](Control* c) { return c->tabIndex() < from; });
        if (backwards)
            next = before == order.rend() ? order.back() : *before;
        else
            next = after == order.end() ? order.front() : *after;
    } else {
        next = order.front();
    }
    next->setFocus();
}

void Form::userClose() {
    if (kind_ == FormKind::Dialog) {
        if (closeBox_) closeBoxPressed();
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (!cancel && !desktop_.ended()) unload();
}

bool Form::escapePressed() {
    if (kind_ != FormKind::Dialog || !closeBox_) return false;
    closeBoxPressed();
    return true;
}

}  // namespace plat
