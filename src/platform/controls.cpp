/*
 * Implements the behaviour of each control of a form. A control registers with its form when it is
 * built and starts with the form's font; whether it is shown or can take the focus is found by
 * walking its chain of frames up to the form. TextBox keeps its own text, selection and undo/redo
 * history: typed keys go through replaceSelection, toolkit edits through userEdit, and both then
 * run Change and UserEdit under an edit-depth counter before edited records one history step and
 * raises Edited. OptionButtons form groups by sharing a container, and ComboBox, CheckBox and
 * ScrollBar raise Click or Change as each setter decides.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cstddef>

#include "platform/form.h"
#include "platform/utf8.h"

namespace plat {

// The font is taken from the form at construction, so layout code that calls setFont on the form
// after this does not reach controls that already exist.
Control::Control(Form& form, std::string name, ControlKind kind) : form_(form), name_(std::move(name)), kind_(kind) {
    font_ = form.font();
    form.registerControl(this);
}

Control& Control::place(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    return *this;
}

// One hidden frame anywhere up the chain hides the control, even when its own flag and the form
// are visible.
bool Control::shownOnScreen() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return form_.visible();
}

bool Control::canFocus() const {
    if (!focusable() || !shownOnScreen()) return false;
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

bool Control::hasFocus() const { return form_.activeControl() == this; }

// focusGiven runs before the check for a control that already has the focus, so giving the focus
// again to a box with ImeMode Off still selects its whole text. LostFocus runs after the active
// control has changed, so its handler already sees the new one.
void Control::setFocus() {
    if (!canFocus()) return;
    focusGiven();
    Control* previous = form_.activeControl();
    if (previous == this) return;
    form_.setActiveControl(this);
    if (previous) previous->raise(previous->LostFocus);
    raise(GotFocus);
}

void Control::keyPress(int code) {
    // Esc goes no further when the form's escapePressed returns true; otherwise it reaches typed
    // like any other key.
    if (code == kKeyEsc && form_.escapePressed()) return;
    typed(code);
}

void Control::typed(int code) {
    if (KeyPress) KeyPress(code);
}

// ---- TextBox ----

TextBox::TextBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::TextBox) {
    setBackColor(kWhite);
}

// Strips every CR and LF, so a pasted "1\r\n2" becomes "12".
static std::string singleLine(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

void TextBox::setTextKeepCaret(const std::string& text) {
    std::string t = singleLine(text);
    if (t == text_) return;
    text_ = t;
    raise(Change);
}

void TextBox::setText(const std::string& text) {
    // Inside a user edit (a Change handler rewriting the box) the history is kept, so the rewrite
    // belongs to that edit and not to a fresh history.
    if (inUserEdit_ == 0) forgetHistory();
    selStart_ = 0;
    selLength_ = 0;
    setTextKeepCaret(text);
}

void TextBox::focusGiven() {
    if (imeMode_ == ImeMode::Off) selectAll();
}

void TextBox::setSelStart(int start) {
    int n = charCount(text_);
    selStart_ = std::clamp(start, 0, n);
    selLength_ = 0;
}

void TextBox::setSelLength(int length) {
    int n = charCount(text_);
    // Clamped against the characters after selStart_: on "abcd" with selStart_ 2, a length of 5
    // becomes 2.
    selLength_ = std::clamp(length, 0, n - selStart_);
}

std::string TextBox::selText() const { return charSlice(text_, selStart_, selLength_); }

void TextBox::selectAll() {
    setSelStart(0);
    setSelLength(charCount(text_));
}

void TextBox::replaceSelection(const std::string& with) {
    std::string before = charSlice(text_, 0, selStart_);
    std::string after = charSlice(text_, selStart_ + selLength_, -1);
    int caret = selStart_ + charCount(with);
    std::string next = before + with + after;
    // A replacement that would go past maxLength_ is dropped whole, and the selection stays as it
    // was. With a limit of 4 and "1234", typing '5' does nothing.
    if (maxLength_ > 0 && charCount(next) > maxLength_) return;
    selStart_ = caret;
    selLength_ = 0;
    setTextKeepCaret(next);
}

namespace {
// Counts a user's edit in progress on a box, also when a handler throws.
class EditInProgress {
public:
    explicit EditInProgress(int& depth) : depth_(depth) { ++depth_; }
    ~EditInProgress() { --depth_; }
    EditInProgress(const EditInProgress&) = delete;
    EditInProgress& operator=(const EditInProgress&) = delete;

private:
    int& depth_;
};
}  // namespace

// KeyPress gets this local code by reference, so a handler that sets it to 0 discards the key and
// one that changes it inserts the new character.
void TextBox::typed(int code) {
    if (KeyPress) KeyPress(code);
    if (code == 0 || locked_) return;
    if (code == kKeyUndo) return undo();
    if (code == kKeyRedo) return redo();
    const Shown before = shown();
    EditKind kind = EditKind::Other;
    {
        // The depth counter stays held while replaceSelection raises Change, and is released
        // before edited runs.
        EditInProgress editing(inUserEdit_);
        if (code == kKeyBack) {
            // Backspace with no selection selects the one character before the caret so that the
            // same replaceSelection erases it; at the start of the text nothing is selected and
            // the text stays as it was.
            if (selLength_ == 0 && selStart_ > 0) {
                selStart_ -= 1;
                selLength_ = 1;
            }
            // Erasing a selection counts as Other, so it never joins a run of Backspaces.
            kind = before.selLength == 0 ? EditKind::Erasing : EditKind::Other;
            replaceSelection("");
        } else if (code >= 32 && code != 127) {  // control characters are not inserted
            kind = EditKind::Typing;
            replaceSelection(fromCodePoint(static_cast<char32_t>(code)));
        }
    }
    edited(before, kind);
}

void TextBox::userEdit(const std::string& text, int selStart, int selLength) {
    // The caret is in place before Change runs, so that a caret the handler sets is kept.
    const Shown before = shown();
    // The text is set directly, so Change is not raised here but once by raiseEditHandlers.
    text_ = singleLine(text);
    setSelStart(selStart);
    setSelLength(selLength);
    if (text_ == before.text) return;
    raiseEditHandlers();
    // A paste of "２４" over "24" is narrowed back to what was there: no edit.
    edited(before, EditKind::Other);
}

void TextBox::raiseEditHandlers() {
    EditInProgress editing(inUserEdit_);
    raise(Change);
    raise(UserEdit);
}

void TextBox::edited(const Shown& before, EditKind kind) {
    if (text_ == before.text) return;
    // Keys that go on where the last one left the box add to its step.
    const bool goesOn = kind != EditKind::Other && kind == lastEdit_ && before == afterLastEdit_;
    if (!goesOn) undoStates_.push_back(before);
    // Any new edit discards what was taken back.
    redoStates_.clear();
    lastEdit_ = kind;
    afterLastEdit_ = shown();
    raise(Edited);
}

void TextBox::undo() {
    if (!locked_) stepHistory(undoStates_, redoStates_);
}

void TextBox::redo() {
    if (!locked_) stepHistory(redoStates_, undoStates_);
}

void TextBox::stepHistory(std::vector<Shown>& from, std::vector<Shown>& to) {
    if (from.empty()) return;
    const Shown target = from.back();
    from.pop_back();
    to.push_back(shown());
    // Resetting lastEdit_ makes the next typed key start a new step instead of joining the run
    // before the undo.
    lastEdit_ = EditKind::None;
    const std::string before = text_;
    text_ = target.text;
    setSelStart(target.selStart);
    setSelLength(target.selLength);
    if (text_ == before) return;
    raiseEditHandlers();
    // Change handlers may rewrite the text back to before, in which case Edited does not run.
    if (text_ != before) raise(Edited);
}

void TextBox::forgetHistory() {
    undoStates_.clear();
    redoStates_.clear();
    lastEdit_ = EditKind::None;
}

// ---- Label, Option, Check ----

Label::Label(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Label) {}

OptionButton::OptionButton(Form& form, std::string name) : Control(form, std::move(name), ControlKind::OptionButton) {}

// Options sitting directly on the form share a null container and so form one group.
std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> out;
    for (Control* c : form().controls())
        if (c->kind() == ControlKind::OptionButton && c->container() == container())
            out.push_back(static_cast<OptionButton*>(c));
    return out;
}

// False clears only this option and raises nothing. True clears every member of the group, itself
// included, then sets itself and raises Click.
void OptionButton::setValue(bool v) {
    if (!v) {
        value_ = false;
        return;
    }
    if (value_) return;
    for (OptionButton* o : group()) o->value_ = false;
    value_ = true;
    raise(Click);
}

void OptionButton::userClick() {
    // A click the mouse cannot give: on a disabled option (or frame).
    for (const Control* c = this; c; c = c->container())
        if (!c->enabled()) return;
    // With Chosen set, the click does not select the option; it stays unselected unless the
    // handler selects it.
    if (Chosen && !value_) {
        Chosen();
        return;
    }
    setValue(true);
}

void OptionButton::typed(int code) {
    if (KeyPress) KeyPress(code);
}

bool OptionButton::arrowKey(Arrow arrow) {
    const std::vector<OptionButton*> options = group();
    const auto n = static_cast<std::ptrdiff_t>(options.size());
    const std::ptrdiff_t here = std::find(options.begin(), options.end(), this) - options.begin();
    // Stepping by n − 1 modulo n moves backwards: with three options and here 0, Up visits 2 and
    // then 1.
    const std::ptrdiff_t step = arrow == Arrow::Up || arrow == Arrow::Left ? n - 1 : 1;
    // When no other option can take the focus, the loop comes back to here and the key is still
    // reported as taken.
    for (std::ptrdiff_t i = (here + step) % n; i != here; i = (i + step) % n) {
        OptionButton* next = options[static_cast<std::size_t>(i)];
        if (!next->canFocus()) continue;
        next->setFocus();
        // As a mouse click: GotFocus first, then the click, unless GotFocus took the
        // option away.
        if (next->canFocus()) next->userClick();
        break;
    }
    return true;
}

CheckBox::CheckBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::CheckBox) {}

void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    raise(Click);
}

void CheckBox::typed(int code) {
    if (KeyPress) KeyPress(code);
    // userClick turns 1 into 0 and any other value, 2 included, into 1.
    if (code == ' ') userClick();
}

// ---- ComboBox ----

ComboBox::ComboBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::ComboBox) {
    setBackColor(kWhite);
}

void ComboBox::clear() {
    items_.clear();
    listIndex_ = -1;
    text_.clear();
}

void ComboBox::setListIndex(int index) {
    // An index out of range becomes -1, which empties the text and raises Click only when a
    // position was selected.
    if (index < -1 || index >= listCount()) index = -1;
    if (index == listIndex_) return;
    listIndex_ = index;
    text_ = index >= 0 ? items_[index] : std::string();
    raise(Click);
}

void ComboBox::setText(const std::string& text) {
    text_ = singleLine(text);
    auto it = std::find(items_.begin(), items_.end(), text_);
    listIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    // Change runs even when the text is unchanged; the position becomes the first item equal to
    // the text.
    raise(Change);
}

void ComboBox::userPick(int index) {
    if (index < 0 || index >= listCount()) return;
    listIndex_ = index;
    text_ = items_[index];
    // Unlike setListIndex, Click runs even when the same item is picked again.
    raise(Click);
}

void ComboBox::typed(int code) {
    if (KeyPress) KeyPress(code);
    if (code == 0 || style_ == Style::DropDownList) return;
    if (code == kKeyBack) {
        // Backspace removes the last code point, not the last byte; typing here always edits at
        // the end of the text.
        auto cps = toCodePoints(text_);
        if (!cps.empty()) cps.pop_back();
        userEdit(fromCodePoints(cps));
    } else if (code >= 32 && code != 127) {
        userEdit(text_ + fromCodePoint(static_cast<char32_t>(code)));
    }
}

void ComboBox::userEdit(const std::string& text) {
    std::string t = singleLine(text);
    if (t == text_) return;
    text_ = t;
    // A typed text clears the position even when it equals an item.
    listIndex_ = -1;
    raise(Change);
}

// ---- Button, Frame, figures ----

CommandButton::CommandButton(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::CommandButton) {}

void CommandButton::typed(int code) {
    if (KeyPress) KeyPress(code);
    if (code == kKeyEnter || code == ' ') press();
}

Frame::Frame(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Frame) {}

Line::Line(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Line) {}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

Shape::Shape(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Shape) {}

PictureBox::PictureBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::PictureBox) {
    setBackColor(kWhite);
}

ScrollBar::ScrollBar(Form& form, std::string name, Orientation orientation)
    : Control(form, std::move(name), ControlKind::ScrollBar), orientation_(orientation) {
    setTabStop(false);
}

namespace {
// Keeps values within the 16-bit range, so 40000 becomes 32767.
int clamp16(int v) { return std::clamp(v, -32768, 32767); }
}  // namespace

void ScrollBar::setMin(int v) {
    min_ = clamp16(v);
    setValue(value_);
}

void ScrollBar::setMax(int v) {
    max_ = clamp16(v);
    setValue(value_);
}

void ScrollBar::setLargeChange(int v) { largeChange_ = std::clamp(v, 1, 32767); }
void ScrollBar::setSmallChange(int v) { smallChange_ = std::clamp(v, 1, 32767); }

void ScrollBar::setValue(int v) {
    // Min may be above Max: with Min 10 and Max 0, Value is clamped to 0..10.
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (v == value_) return;
    value_ = v;
    raise(Change);
}

// Three controls given with first 5 take 5, 6 and 7, and 8 is returned for the next call.
int setTabOrder(std::initializer_list<Control*> controls, int first) {
    for (Control* c : controls) c->setTabIndex(first++);
    return first;
}

}  // namespace plat
