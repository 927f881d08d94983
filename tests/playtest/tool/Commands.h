#pragma once

#include "playtest/Playtest.h"

struct Request {
    PlaytestOptions options;
    Bot bot = Bot::win;
    float seconds = 240;
    int levels = 10;
    std::filesystem::path shots;
    float shotSeconds = 2;
    std::filesystem::path output;
};

/// The error lines so far.
int ErrorCount();

// Each prints JSON lines as it goes. `Tour` returns false when a level was stuck.
void List(const Request& request);
void Play(const Request& request);
bool Tour(const Request& request);
void Bench(const Request& request);
void Sheet(const Request& request);
void Screens(const Request& request);

template <class... Args>
void PrintLine(fmt::format_string<Args...> fields, Args&&... args) {
    fmt::print("{{{}}}\n", fmt::format(fields, std::forward<Args>(args)...));
    std::fflush(stdout);
}
