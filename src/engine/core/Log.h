#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

/// The program's log. A lone text is written as it stands; with arguments the first is a format.
namespace Engine::Log {

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

enum class Level { Info, Warning, Error, Silent };

/// Starts writing to a rotating file, and to the console from `console` up. An empty path means no file.
void Open(const std::filesystem::path& file, Level console);
void Close();

/// Hands every line to `watcher` as well, across launches, and returns the watcher that it replaces.
using Watcher = std::function<void(Level, std::string_view line)>;
Watcher Watch(Watcher watcher);

}  // namespace Engine::Log
