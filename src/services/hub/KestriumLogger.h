#pragma once

#include <fmt/core.h>

#include <string_view>

/// The service layer's log. Formats are fixed in the code; outside text only ever fills them.
class KestriumLogger {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view label, std::string_view message);
    static void LogError(std::string_view message);
    /// Written at the plain level, as the labelled form always was.
    static void LogError(std::string_view label, std::string_view message);

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }
};
