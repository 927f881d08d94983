#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// Where a file that ships with the game is: in `share/toybox-trials` beside the program's `bin` folder, both in a
/// build tree and under an installed prefix.
std::filesystem::path FindDataFile(std::string_view name);

}  // namespace Engine
