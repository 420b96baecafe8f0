// Qt wants a private runtime folder; where the session names none (XDG_RUNTIME_DIR), Qt
// makes one in the temp folder and leaves it there. A test run names one of its own instead,
// taken away at its end; it must outlive the QApplication.
#pragma once
#include <QtGlobal>

#include <optional>

#include "support/temp_folder.h"

class RuntimeFolder {
public:
    RuntimeFolder() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
        folder_.emplace("miranosu-runtime");
        if (folder_->made()) qputenv("XDG_RUNTIME_DIR", folder_->path().c_str());
    }

private:
    std::optional<TempFolder> folder_;
};
