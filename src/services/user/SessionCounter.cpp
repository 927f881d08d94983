#include "services/user/SessionCounter.h"

#include <fmt/chrono.h>

#include <cstdio>

#include "engine/core/Printable.h"
void SessionCounter::Start() {
    _state->started = true;
    SetSessionCount(SessionCount() + 1);
}

void SessionCounter::SetSessionCount(int count) {
    Store::SetInt("AppSessionCount", count);
    DayCountCalculation();
    OnSessionCountChanged();
}

void SessionCounter::OnApplicationPause(bool paused) {
    State& state = *_state;
    if (paused) {
        state.pauseTime = Time::Calendar();
        return;
    }
    if (!state.started) return;
    // A resume with no pause seen in this launch counts as a new session.
    const bool longAway =
        !state.pauseTime ||
        std::chrono::duration<double>(Time::Calendar() - *state.pauseTime).count() >= NewSessionSeconds;
    if (longAway) SetSessionCount(SessionCount() + 1);
}

std::string SessionCounter::FormatDate(Time::Date date) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(date));
}

std::optional<Time::Date> SessionCounter::ParseDate(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, length = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &length) !=
            6 ||
        std::size_t(length) != text.size()) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) {
        return std::nullopt;
    }
    return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{second};
}

void SessionCounter::DayCountCalculation() {
    const Time::Date now = Time::Calendar();
    if (LastSessionDate() == "None") Store::SetString("LastSessionDate", FormatDate(now));
    const auto last = ParseDate(LastSessionDate());
    if (!last) {
        Log::Warning("The last session's date \"{}\" can't be read; it starts again from now",
                     Printable(LastSessionDate()));
        Store::SetString("LastSessionDate", FormatDate(now));
        return;
    }
    if (std::chrono::floor<std::chrono::days>(now) > std::chrono::floor<std::chrono::days>(*last)) {
        Store::SetInt("ConsecutiveDayCount", ConsecutiveDayCount() + 1);
        Store::SetString("LastSessionDate", FormatDate(now));
    }
}
