// The print run of the whole report as a user starts it, through the print-range dialog.
#pragma once
#include "app/forms.h"
#include "app/main_window.h"
#include "common/program.h"
#include "report/print_range_dialog.h"
#include "support/scripted_services.h"

// Prints "一般事項・安定計算・断面計算" numbered from 1, through the print-range dialog.
inline void printWholeReport(Program& prog, ScriptedServices& svc) {
    svc.modalScripts.push_back([](plat::Form& f) {
        auto& d = static_cast<Form15&>(f);
        d.opt5.userClick();
        d.chk_P.userClick();
        d.txt_P.setText("1");
        d.cmd1.press();
    });
    prog.form<MDIForm1>().Men_FPrn_Click();
}
