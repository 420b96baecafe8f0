/*
 * Builds text snapshots of a running program so that two runs can be compared: one line for each
 * control of each form named in the project file's lines, with or without its shown, enabled and
 * colour state, and the page texts of a report printed through the File menu. The difference
 * functions pair two line lists by position. The menu helpers queue a scripted answer (a modal
 * script or a file name) before clicking, then remove it if the click left it unused, so a
 * disabled item leaves no stale answer for a later dialog.
 */
#include "support/program_snapshot.h"

#include <algorithm>

#include "app/main_window.h"
#include "project/project_file.h"
#include "report/print_range_dialog.h"

namespace snapshot {

namespace {

// Reduces a control to the one value that shows its state: text or caption, "(o)" or "( )" for an
// option, the check value as a number, and the combo text with its list index (for example "abc
// #2"). Any other kind gives an empty string.
std::string content(const plat::Control& c) {
    switch (c.kind()) {
        case plat::ControlKind::TextBox: return static_cast<const plat::TextBox&>(c).text();
        case plat::ControlKind::Label: return static_cast<const plat::Label&>(c).caption();
        case plat::ControlKind::OptionButton:
            return static_cast<const plat::OptionButton&>(c).value() ? "(o)" : "( )";
        case plat::ControlKind::CheckBox: return std::to_string(static_cast<const plat::CheckBox&>(c).value());
        case plat::ControlKind::ComboBox: {
            const auto& list = static_cast<const plat::ComboBox&>(c);
            return list.text() + " #" + std::to_string(list.listIndex());
        }
        case plat::ControlKind::CommandButton: return static_cast<const plat::CommandButton&>(c).caption();
        default: return "";
    }
}


std::vector<std::string> lines(Program& p, bool state) {
    std::vector<std::string> forms;
    // Each form is kept once, in the order it first appears in the project file's lines, and lines
    // without a form are skipped, so that list fixes the snapshot order.
    for (const project::LineSource& line : project::lines())
        if (!line.form.empty() && std::find(forms.begin(), forms.end(), line.form) == forms.end())
            forms.push_back(line.form);
    std::vector<std::string> out;
    for (const std::string& form : forms)
        for (const plat::Control* c : p.formByName(form).controls()) {
            // For example `Form3.txt2 "24"`.
            std::string line = form + "." + c->name() + " \"" + content(*c) + "\"";
            // The state appends, for example, " shown colour 0" or " hidden disabled colour 255".
            if (state)
                line += std::string(c->visible() ? " shown" : " hidden") + (c->enabled() ? "" : " disabled") +
                        " colour " + std::to_string(static_cast<long>(c->foreColor()));
            out.push_back(line);
        }
    return out;
}

}  // namespace

std::vector<std::string> differences(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    std::vector<std::string> out;
    // This walks to the longer list, and the side without a line reads "(none)". Places count from
    // 1: got {"a","b"} against want {"a"} gives "2: b | fresh: (none)".
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string a = i < got.size() ? got[i] : "(none)";
        const std::string b = i < want.size() ? want[i] : "(none)";
        if (a != b) out.push_back(std::to_string(i + 1) + ": " + a + " | fresh: " + b);
    }
    return out;
}

std::vector<std::string> controls(Program& p) { return lines(p, true); }
std::vector<std::string> contents(Program& p) { return lines(p, false); }

// This is the same comparison, with the second run labelled by `other` instead of "fresh".
std::vector<std::string> differences(const std::vector<std::string>& got, const std::vector<std::string>& want,
                                     const std::string& other) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string a = i < got.size() ? got[i] : "(none)";
        const std::string b = i < want.size() ? want[i] : "(none)";
        if (a != b) out.push_back(std::to_string(i + 1) + ": " + a + " | " + other + ": " + b);
    }
    return out;
}

std::vector<std::string> ofForm(const std::vector<std::string>& lines, const std::string& form) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.rfind(form + ".", 0) == 0) out.push_back(line);
    return out;
}

std::vector<std::string> printedReport(Program& p, ScriptedServices& s) {
    // These counts are taken before the click, so that afterwards we can tell whether the dialog
    // used the script and whether a new job was added.
    const size_t scripts = s.modalScripts.size();
    const size_t jobs = s.printJobs.size();
    s.modalScripts.push_back([](plat::Form& f) {
        // A refusal may open the dialog of the box it names instead: it is left as it is.
        if (f.name() != Form15::kName) return;
        auto& d = static_cast<Form15&>(f);
        d.opt5.userClick();  // every page
        d.cmd1.press();
    });
    MDIForm1& main = p.form<MDIForm1>();
    // The File menu is clicked before its print item, as a user would.
    main.Men_F.userClick();
    main.Men_FPrn.userClick();
    // The menu item was off: the dialog never came.
    if (s.modalScripts.size() > scripts) s.modalScripts.resize(scripts);
    // If no new print job was added, nothing was printed and the result is empty. Otherwise the
    // result is the newest job's pages.
    if (s.printJobs.size() == jobs) return {};
    return s.printJobs.back()->texts();
}

namespace {

void fileCommand(Program& p, ScriptedServices& s, plat::MenuItem MDIForm1::*item, const std::string& path) {
    // `item` selects which File menu entry is clicked.
    const size_t answers = s.fileAnswers.size();
    s.fileAnswers.push_back(path);
    MDIForm1& main = p.form<MDIForm1>();
    main.Men_F.userClick();
    (main.*item).userClick();
    // The item was off: no dialog took the name.
    if (s.fileAnswers.size() > answers) s.fileAnswers.resize(answers);
}

}  // namespace

void openThroughMenu(Program& p, ScriptedServices& s, const std::string& path) {
    fileCommand(p, s, &MDIForm1::Men_FOpn, path);
}

void saveAsThroughMenu(Program& p, ScriptedServices& s, const std::string& path) {
    fileCommand(p, s, &MDIForm1::Men_FSav, path);
}

}  // namespace snapshot
