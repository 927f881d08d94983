#pragma once

#include <gtest/gtest.h>

#include <map>

#include <fmt/core.h>

#include "framework/GameConfig.h"
#include "platform/local/LocalAdNetwork.h"
#include "playtest/Playtest.h"
#include "services/ServiceRun.h"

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

/// A remote configuration of texts, as a source that the launch reads at start-up.
inline std::filesystem::path RemoteSourceOf(const std::map<std::string, std::string>& values) {
    static const TempFolder folder;
    static int count = 0;
    const auto file = folder.Path() / fmt::format("remote-{}.json", ++count);
    std::ofstream{file} << nlohmann::json(values).dump();
    return file;
}

inline PlaytestOptions OptionsFor(AdsLaunch launch) {
    PlaytestOptions options{.game = MiniGameTypes::RedLightGreenLight,
                            .dataFolder = launch.dataFolder,
                            .prepare =
                                [launch] {
                                    Platform::Ads::ConfigureLocalNetwork(launch.network);
                                    GameConfig::SetUseSkipFailScreen(launch.skipMode);
                                    if (launch.consentAnswered) Store::SetInt("LocalAds.Consent", 4);
                                    if (launch.alsoPrepare) launch.alsoPrepare();
                                },
                            .attended = launch.attended};
    if (!launch.remote.empty()) options.launch.settings.Set("remote_config.source", RemoteSourceOf(launch.remote));
    return options;
}

/// The records of one outbox file of the running launch, oldest first.
inline std::vector<nlohmann::json> OutboxOf(const std::string& file) {
    return ServiceRun::ReadOutbox(App().DataFolder(), file);
}

/// How many times the analytics services were sent the named event; the app-services one stands for all three.
inline int AnalyticsCount(std::string_view name) {
    return int(std::ranges::count_if(OutboxOf("events.jsonl"), [name](const nlohmann::json& record) {
        return record.value("kind", "") == "event" && record.value("event", "") == name;
    }));
}

/// The ad-revenue records, oldest first.
inline std::vector<nlohmann::json> RevenueRecords() {
    std::vector<nlohmann::json> found;
    for (auto& record : OutboxOf("events.jsonl")) {
        if (record.value("event", "") == "ad_impression") found.push_back(record["parameters"]);
    }
    return found;
}

/// The attribution events with that token, oldest first.
inline std::vector<nlohmann::json> AttributionsOf(std::string_view token) {
    std::vector<nlohmann::json> found;
    for (auto& record : OutboxOf("attribution.jsonl")) {
        if (record.value("kind", "") == "event" && record.value("token", "") == token) found.push_back(record);
    }
    return found;
}

/// The callback parameter of an attribution event, or the empty text.
inline std::string ParameterOf(const nlohmann::json& event, std::string_view key) {
    for (const auto& pair : event["callback_parameters"]) {
        if (pair.at(0) == key) return pair.at(1);
    }
    return {};
}

/// The attribution tokens of the default settings.
namespace Tokens {
inline constexpr const char* InterstitialShown = "local-int";
inline constexpr const char* InterstitialOpportunity = "local-int-opp";
inline constexpr const char* RewardedShown = "local-rv";
inline constexpr const char* RewardedOpportunity = "local-rv-opp";
inline constexpr const char* Consent = "local-consent";
}  // namespace Tokens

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
