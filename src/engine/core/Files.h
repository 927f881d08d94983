#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The whole of a regular file of at most `limit` bytes, or none and `error` says why. A pipe, a device or a folder
/// is refused before anything waits on it.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t limit, std::string& error);

/// Whether `path` names nothing, or a regular file (a link to one counts as one).
bool IsAbsentOrRegular(const std::filesystem::path& path);

/// Replaces `file` with `text`, whole or not at all: the text goes to a new file of its own beside it, created afresh
/// so that nothing planted there is followed, which then takes the name. Says why when it can't.
bool ReplaceFile(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace Engine
