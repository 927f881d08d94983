/*
 * Applies fetched remote configuration to the game and to the ad service. ApplyConfiguration is
 * the way in: it sets the game's own settings, then the ad settings, reports which configuration
 * is in use, and restarts the ad manager. Game settings go through the callbacks that the app
 * bound in GameConfigBinding, so a key without a binding is passed over. Values come from
 * RCManager, mostly with a fallback that leaves the current setting as it was.
 */
#include "engine/core/Printable.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "services/attribution/AppTracking.h"
#include "services/hub/GameBindings.h"
#include "services/hub/Kestrium.h"
#include "services/remote_config/RemoteConfig.h"
#include "services/user/IPLocation.h"
#include "services/user/UserProperties.h"

namespace {

/// The game's remote keys, in the order they are applied.
constexpr const char* GameKeys[] = {"MGConfigs",
                                    "LevelOrder",
                                    "PrimaryMoneyBubbleGames",
                                    "SecondaryMoneyBubbleGames",
                                    "KeyUsingGames",
                                    "CanShowKeySlotsOverlay",
                                    "TutorialHandGames",
                                    "RateUsShowInEachXCall",
                                    "ShowRateUsAfterLevel",
                                    "GameDescriptions",
                                    "GamesHavingToolset",
                                    "ShowFailScreen",
                                    "UseDelayForFailScreen",
                                    "BadgeSystemEnabled",
                                    "BadgeMod",
                                    "RedButton"};

/// Keys whose negative values keep the setting as it is.
bool KeepsNegative(std::string_view key) { return key == "RateUsShowInEachXCall" || key == "ShowRateUsAfterLevel"; }

// Each entry reads "name|key_value:key_value". "Bubble|speed_3:lives_5" calls the setter with
// (Bubble, speed, 3) and then (Bubble, lives, 5). A bad pair logs the whole entry and ends it, but
// pairs already set stay set and the next entry is still read.
void ApplyMiniGameConfigs(const GameConfigBinding& game, const std::string& value) {
    if (value.empty() || !game.setMiniGameConfig) return;
    for (const std::string& entry : ABTRConfig::Utilities::CSVToStringArray(value)) {
        const auto bar = entry.find('|');
        const auto fail = [&] { Log::Error("Remote Config Parse Error in \"{}\"", Printable(entry)); };
        if (bar == std::string::npos) {
            fail();
            continue;
        }
        const std::string name = entry.substr(0, bar);
        std::string pairs = entry.substr(bar + 1);
        // Anything after a second bar is ignored, just as a second underscore ends a value below:
        // "speed_3_9" sets 3.
        pairs = pairs.substr(0, pairs.find('|'));
        std::size_t start = 0;
        while (true) {
            const auto end = pairs.find(':', start);
            // A trailing colon yields one last empty pair, which has no underscore, so the entry
            // is logged as an error after its good pairs were applied.
            const std::string pair = pairs.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const auto underscore = pair.find('_');
            if (underscore == std::string::npos) {
                fail();
                break;
            }
            const std::string key = pair.substr(0, underscore);
            std::string setting = pair.substr(underscore + 1);
            setting = setting.substr(0, setting.find('_'));
            if (!game.setMiniGameConfig(name, key, setting)) {
                fail();
                break;
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
}

void ApplyGameList(const GameConfigBinding& game, const std::string& key) {
    const std::string value = RCManager::GetStringSetting(key, "");
    const auto set = game.gameLists.find(key);
    // An empty remote value can't clear a list; the game's own list stays.
    if (value.empty() || set == game.gameLists.end()) return;
    set->second(ABTRConfig::Utilities::CSVToStringArray(value));
}

std::vector<int> GapsOr(const std::string& key, const std::vector<int>& defaults) {
    const std::string value = RCManager::GetStringSetting(key, "");
    return value.empty() ? defaults : ABTRConfig::Utilities::CSVToIntegerArray(value);
}

void ReplaceFirstId(std::vector<MoPubAdManagerConfig::AdInfo>& units, const std::string& key) {
    const std::string id = RCManager::GetStringSetting(key, "");
    if (id.empty() || units.empty()) return;  // An empty list has no first entry to change.
    // Only the first unit changes. It keeps its name and takes the new id, and any other field it
    // may have returns to its default.
    units.front() = {.name = units.front().name, .id = id};
}

}  // namespace

void RCClientSetup::ApplyConfiguration(bool isStartupApply, bool isAppResumeApply) {
    // Game settings are left alone when the app merely resumes, while ad settings are applied
    // every time.
    if (!isAppResumeApply) ApplySettingsOnApplicationStart();
    ApplyAdSettings();
    // The start-up apply sends no report.
    if (!isStartupApply) Tag();
    // Last, so that the restart comes after the new ids, gaps and status are in place.
    Kestrium::AdManager->Restart();
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
    const GameConfigBinding& game = GameConfigBinding::Current();
    for (const char* key : GameKeys) {
        const std::string name = key;
        if (name == "MGConfigs") {
            ApplyMiniGameConfigs(game, RCManager::GetStringSetting(name, ""));
        } else if (name == "LevelOrder") {
            // Unlike the lists, the parser is called even when the value is empty, so it must cope
            // with empty text.
            if (game.levelOrderParser) game.levelOrderParser(RCManager::GetStringSetting(name, ""));
        } else if (game.gameLists.contains(name)) {
            ApplyGameList(game, name);
        } else if (const auto flag = game.switches.find(name); flag != game.switches.end()) {
            // The current value is the fallback, so a missing key sets the switch to what it
            // already was.
            flag->second.set(RCManager::GetBoolSetting(name, flag->second.get()));
        } else if (const auto number = game.numbers.find(name); number != game.numbers.end()) {
            // For the two rating keys a missing value becomes -1 and the setter isn't called,
            // while a remote 0 is set. Any other number falls back to its current value, and a
            // negative one is passed on as it is.
            const int fallback = KeepsNegative(name) ? -1 : number->second.get();
            const int value = RCManager::GetIntSetting(name, fallback);
            if (!KeepsNegative(name) || value >= 0) number->second.set(value);
        }
    }
}

void RCClientSetup::ApplyAdSettings() {
    const auto interstitialGaps = GapsOr("InterstitialRequestGaps", RCDefaultValues::InterstitialRequestGaps());
    const auto rewardedGaps = GapsOr("RewardedRequestGaps", RCDefaultValues::RewardedRequestGaps());
    if (Kestrium* hub = Kestrium::Instance()) {
        // This is the hub's own object, the one that Initialize makes active, so the new ids are
        // seen through Kestrium::MoPubAdManagerConfig too. Without a hub only the ids are skipped.
        MoPubAdManagerConfig& units = hub->AndroidMoPubAdManagerConfig();
        ReplaceFirstId(units.BannerAdUnits, "AU_B");
        ReplaceFirstId(units.InterstitialAdUnits, "AU_I");
        ReplaceFirstId(units.RewardedAdUnits, "AU_R");
    }
    // RCDefaultValues is both the fallback and the place where the result is stored, so a missing
    // key writes back the gap already there.
    RCDefaultValues::SetInterstitialShowGap(
        RCManager::GetIntSetting("InterstitialShowGap", RCDefaultValues::InterstitialShowGap()));
    Kestrium::AdManager->SetInterstitialParameters(interstitialGaps);
    Kestrium::AdManager->SetRewardedVideoParameters(rewardedGaps);
    Kestrium::AdManager->SetMopubStatus(RCManager::GetBoolSetting("IsMopubEnabled", RCDefaultValues::IsMopubEnabled()));
}

void RCClientSetup::Tag() {
    // The user properties and the ConfigTag event carry both the cached and the applied
    // configuration id; the attribution event below carries only the applied one, with the app
    // version.
    UserProperties::SetQK_ConfigInCache(RCManager::InCacheConfigId());
    UserProperties::SetQK_ConfigApplied(RCManager::UsingConfigId());
    QK_AnalyticsUtility::SendEventWithParameters("ConfigTag",
                                                 {{"InCacheConfig", RCManager::InCacheConfigId()},
                                                  {"AppliedConfig", RCManager::UsingConfigId()},
                                                  {"CountryCode", IPLocation::Data().Country}},
                                                 false, false);
    // Without a hub the token is empty, and the event call is still made.
    const std::string token =
        Kestrium::Instance() ? Kestrium::Instance()->QK_AppTrackingConfig().RemoteConfigToken : "";
    QK_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
        token, false, {{"CT", RCManager::UsingConfigId()}, {"AV", App().Version()}});
}
