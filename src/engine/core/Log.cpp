/*
 * Sends each line to up to three places: the rotating file, the console and a watcher. They share
 * unlocked globals and a single-threaded sink, so calls from different threads must not overlap.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace Engine::Log {
namespace {

constexpr std::size_t FileBytes = 512 * 1024;
constexpr std::size_t OlderFiles = 2;

std::unique_ptr<spdlog::logger> file;
// Silent ranks above every level that is written, so nothing reaches the console until Open lowers
// it.
Level consoleLevel = Level::Silent;
Watcher currentWatcher;

void Write(Level level, spdlog::level::level_enum fileLevel, std::string_view line) {
    // Goes in as plain text, so braces in a line are not taken for a format.
    if (file) file->log(fileLevel, spdlog::string_view_t{line.data(), line.size()});
    if (level >= consoleLevel) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    if (currentWatcher) currentWatcher(level, line);
}

}  // namespace

void Info(std::string_view line) { Write(Level::Info, spdlog::level::info, line); }
void Warning(std::string_view line) { Write(Level::Warning, spdlog::level::warn, line); }
void Error(std::string_view line) { Write(Level::Error, spdlog::level::err, line); }

void Open(const std::filesystem::path& path, Level console) {
    // Set first, so that the warning about a failed log file can itself reach the console.
    consoleLevel = console;
    if (path.empty()) return;
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), FileBytes, OlderFiles);
        file = std::make_unique<spdlog::logger>("game", std::move(sink));
        file->set_pattern("%Y-%m-%d %T.%e %l: %v");
        // Info is the lowest level written here, so every line is flushed at once.
        file->flush_on(spdlog::level::info);
        file->set_error_handler([](const std::string&) {});  // A full disk must not flood the console.
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {}", error.what());
    }
}

// Leaves the watcher in place, so it still gets lines afterwards.
void Close() {
    file.reset();
    consoleLevel = Level::Silent;
}

Watcher Watch(Watcher watcher) { return std::exchange(currentWatcher, std::move(watcher)); }

}  // namespace Engine::Log
