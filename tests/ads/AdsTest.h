#pragma once

#include <gtest/gtest.h>

#include <map>

#include "ads/ServiceLayerStandIns.h"
#include "framework/GameConfig.h"
#include "platform/local/LocalAdNetwork.h"
#include "playtest/Playtest.h"

/// A launch of the whole game with the local ad network set as a test needs it.
struct AdsLaunch {
    Platform::Ads::LocalAdNetworkSettings network;
    std::map<std::string, std::string> remote;
    bool skipMode = false;
    bool consentAnswered = true;  ///< As if an earlier launch had accepted.
    std::filesystem::path dataFolder;
    bool attended = false;  ///< The test deals with the ads itself.
    Action alsoPrepare;
};

inline PlaytestOptions OptionsFor(AdsLaunch launch) {
    return {.game = MiniGameTypes::RedLightGreenLight,
            .dataFolder = launch.dataFolder,
            .prepare =
                [launch] {
                    Platform::Ads::ConfigureLocalNetwork(launch.network);
                    Vornhale::Kestrium::RemoteValues() = launch.remote;
                    GameConfig::SetUseSkipFailScreen(launch.skipMode);
                    if (launch.consentAnswered) Store::SetInt("LocalAds.Consent", 4);
                    if (launch.alsoPrepare) launch.alsoPrepare();
                },
            .attended = launch.attended};
}

/// The names of the analytic events sent while it lives, in order.
class AnalyticsLog {
public:
    AnalyticsLog() {
        _outer = Log::Watch([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Info && line.starts_with("AD_")) _events.emplace_back(line);
            if (_outer) _outer(level, line);
        });
    }
    AnalyticsLog(const AnalyticsLog&) = delete;
    ~AnalyticsLog() { Log::Watch(_outer); }

    int Count(std::string_view name) const { return int(std::ranges::count(_events, name)); }

private:
    Log::Watcher _outer;
    std::vector<std::string> _events;
};

/// The callback parameter of an attribution event, or the empty text.
inline std::string ParameterOf(const Vornhale::Kestrium::StandInRecord::Attribution& event, std::string_view key) {
    for (std::size_t i = 0; i + 1 < event.callbackParameters.size(); i += 2) {
        if (event.callbackParameters[i] == key) return event.callbackParameters[i + 1];
    }
    return {};
}

inline std::vector<Vornhale::Kestrium::StandInRecord::Attribution> AttributionsOf(std::string_view token) {
    std::vector<Vornhale::Kestrium::StandInRecord::Attribution> found;
    for (const auto& event : Vornhale::Kestrium::StandIns().attribution) {
        if (event.token == token) found.push_back(event);
    }
    return found;
}

/// Plays badly until the second chance is offered, and then waits.
inline void LoseToSecondChance(Playtest& game) {
    game.SetBot(Bot::lose);
    const bool offered = game.RunUntil(
        [&] {
            return game.Shows("SecondChanceRetryPopup/Variant/Watch") ||
                   game.Shows("SecondChanceSkipPopup/Variant/Watch");
        },
        120);
    ASSERT_TRUE(offered);
    game.SetBot(Bot::idle);
    game.RunFor(1.2f);  // The buttons wake once the popup has opened.
}

inline std::string PopupPath(bool skipMode) { return skipMode ? "SecondChanceSkipPopup" : "SecondChanceRetryPopup"; }
