#include "common/worked_out.h"

#include <algorithm>
#include <utility>

std::map<std::string, std::string> FigureMemory::inputsNow(const WorkedOutFigure& figure) {
    std::map<std::string, std::string> values;
    for (const std::string& input : figure.from) values[input] = figure.inputValue(input);
    return values;
}

void FigureMemory::workedOut(const WorkedOutFigure& figure) {
    if (!figure.inputValue || !figure.text) return;
    Entry entry;
    entry.builtOn = inputsNow(figure);
    entry.text = figure.text();
    entries_[figure.box] = std::move(entry);
}

bool FigureMemory::typedInto(const WorkedOutFigure& figure, const std::function<GiveBack()>& keepAsTyped) {
    auto it = entries_.find(figure.box);
    if (it != entries_.end() && it->second.state == State::TypedOver) {
        Entry& entry = it->second;
        if (entry.giveBack && figure.text() == entry.text && inputsNow(figure) == entry.builtOn) {
            entry.giveBack();
            entry.giveBack = nullptr;
            entry.state = State::Standing;
            return false;
        }
        keepAsTyped();
        return true;
    }
    // Typed into, the figure is a typed one; only one that stood worked out can come back.
    const bool standing = it != entries_.end() && it->second.state == State::Standing && figure.workedOut();
    // Making it typed may choose a way of giving it that forgets it.
    GiveBack worked = keepAsTyped();
    it = entries_.find(figure.box);
    if (it == entries_.end()) return true;
    if (!standing) {
        entries_.erase(it);
        return true;
    }
    it->second.giveBack = std::move(worked);
    it->second.state = State::TypedOver;
    return true;
}

void FigureMemory::forget(const std::string& box) { entries_.erase(box); }

std::optional<std::string> FigureMemory::withdrawnBy(const std::string& box) const {
    auto it = entries_.find(box);
    if (it == entries_.end() || it->second.state != State::Withdrawn) return std::nullopt;
    return it->second.withdrawnBy;
}

bool FigureMemory::stands(const WorkedOutFigure& figure) const {
    auto it = entries_.find(figure.box);
    return it != entries_.end() && it->second.state == State::Standing && figure.inputValue &&
           inputsNow(figure) == it->second.builtOn;
}

void FigureMemory::withdrawn(const WorkedOutFigure& figure, const std::string& input, GiveBack giveBack) {
    auto it = entries_.find(figure.box);
    if (it == entries_.end()) return;
    Entry& entry = it->second;
    // Withdrawn again on the way: what the first withdrawal gave up is what comes back.
    if (entry.state == State::Withdrawn) return;
    entry.state = State::Withdrawn;
    entry.withdrawnBy = input;
    entry.giveBack = std::move(giveBack);
}

bool FigureMemory::givenBack(const WorkedOutFigure& figure) {
    auto it = entries_.find(figure.box);
    if (it == entries_.end() || it->second.state != State::Withdrawn || !figure.inputValue) return false;
    Entry& entry = it->second;
    if (!figure.text().empty() || inputsNow(figure) != entry.builtOn || !entry.giveBack) return false;
    entry.giveBack();
    entry.giveBack = nullptr;
    entry.state = State::Standing;
    return true;
}

void followInput(const std::vector<WorkedOutFigure>& figures, const std::string& input, FigureMemory* memory) {
    for (const WorkedOutFigure& figure : figures) {
        if (std::find(figure.from.begin(), figure.from.end(), input) == figure.from.end()) continue;
        if (memory && memory->stands(figure)) continue;
        if (!(memory && memory->givenBack(figure))) {
            if (!figure.workedOut()) continue;
            if (figure.workOut && figure.workOut()) {
                if (memory) memory->workedOut(figure);
            } else {
                GiveBack giveBack = figure.withdraw();
                if (memory) memory->withdrawn(figure, input, std::move(giveBack));
            }
        }
        followInput(figures, figure.box, memory);
    }
}
