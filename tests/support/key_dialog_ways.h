// The ways the engineer leaves a shear-key dialog, for the tests that leave it each way.
#pragma once
#include "platform/controls.h"
#include "stability/shear_key_dialogs.h"

// Each closes the dialog at its first press, but "計算" on a key its rules refuse.
enum class LeaveKeyDialog { Calculate, Cancel, CloseBox, Escape };
inline constexpr LeaveKeyDialog kEveryWayOut[] = {LeaveKeyDialog::Calculate, LeaveKeyDialog::Cancel,
                                                  LeaveKeyDialog::CloseBox, LeaveKeyDialog::Escape};

inline const char* nameOf(LeaveKeyDialog how) {
    switch (how) {
        case LeaveKeyDialog::Calculate: return "計算";
        case LeaveKeyDialog::Cancel: return "キャンセル";
        case LeaveKeyDialog::CloseBox: return "close box";
        case LeaveKeyDialog::Escape: return "Esc";
    }
    return "";
}

// Esc reaches the control that has the focus, which passes it to the close box.
inline void leave(ShearKeyDialog& d, LeaveKeyDialog how) {
    switch (how) {
        case LeaveKeyDialog::Calculate: d.cmd1.press(); break;
        case LeaveKeyDialog::Cancel: d.cmd2.press(); break;
        case LeaveKeyDialog::CloseBox: d.userClose(); break;
        case LeaveKeyDialog::Escape:
            if (plat::Control* focused = d.activeControl())
                focused->keyPress(plat::kKeyEsc);
            else
                d.escapePressed();
            break;
    }
}
