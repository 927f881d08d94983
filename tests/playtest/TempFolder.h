#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A fresh folder that goes away with all that is in it.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "toybox-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder can be made");
        _path = name;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
