// The program with its forms, drawn by the Qt back end, the main window shown: what the
// tests that drive real mouse and key events start from.
#pragma once
#include "app/forms.h"
#include "app/main_window.h"
#include "common/program.h"
#include "platform/qt/desktop_view.h"
#include "support/scripted_services.h"

struct DesktopProgram {
    DesktopProgram() : program(svc), view(program) {
        registerForms(program);
        view.setToolbarSource([this] { return program.mainToolbar(); });
        program.form<MDIForm1>();
    }

    ScriptedServices svc;
    Program program;
    plat::qt::DesktopView view;
};
