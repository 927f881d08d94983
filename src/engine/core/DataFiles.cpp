#include "engine/core/DataFiles.h"

namespace Engine {

std::filesystem::path FindDataFile(std::string_view name) {
    std::error_code ignored;  // The caller reports the file that it then can't open.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.parent_path().parent_path() / "share" / "toybox-trials" / name;
}

}  // namespace Engine
