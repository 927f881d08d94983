#pragma once

#include "engine/Engine.h"

/// Counts sessions (a return after 60 s or more away is a new one) and the days on which the game was played.
class SessionCounter {
public:
    static constexpr double NewSessionSeconds = 60;

    static void Start();
    static void OnApplicationPause(bool paused);
    static void DayCountCalculation();

    static int SessionCount() { return Store::GetInt("AppSessionCount", 0); }
    static void SetSessionCount(int count);
    static std::string LastSessionDate() { return Store::GetString("LastSessionDate", "None"); }
    static int ConsecutiveDayCount() { return Store::GetInt("ConsecutiveDayCount", 0); }

    static inline StaticEvent<> OnSessionCountChanged;

    /// "MM/dd/yyyy HH:mm:ss" in UTC, and back.
    static std::string FormatDate(Time::Date date);
    static std::optional<Time::Date> ParseDate(const std::string& text);

private:
    struct State {
        std::optional<Time::Date> pauseTime;
        bool started = false;
    };
    static inline Static<State> _state;
};
