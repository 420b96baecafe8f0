// A folder of its own in the temp folder (TMPDIR, else /tmp), taken away with all it holds
// when the object goes, so that a run leaves nothing behind there.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class TempFolder {
public:
    // Named `prefix` and six characters that make it unique.
    explicit TempFolder(const std::string& prefix) {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / (prefix + "-XXXXXX")).string();
        if (!error && ::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() { remove(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool made() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    void remove() {
        std::error_code ignored;
        if (made()) std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
};
