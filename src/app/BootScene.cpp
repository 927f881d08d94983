#include "app/BootScene.h"

#include "ads/KestriumUtilityManager.h"
#include "art/Palette.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/hub/Kestrium.h"
#include "services/hub/KestriumInitializer.h"

namespace {

std::vector<MoPubAdManagerConfig::AdInfo> Units(const Platform::Settings& settings, const std::string& format,
                                                const std::string& name, const std::string& fallbackId) {
    // A unit set to the empty text is left out.
    const std::string id = settings.GetString("ads.units." + format, fallbackId);
    if (id.empty()) return {};
    return {{.name = name, .id = id}};
}

/// The ids and keys of the mediated networks; a network whose setting is missing is left out.
AdditionalNetworkConfig NetworksFrom(const Platform::Settings& settings) {
    AdditionalNetworkConfig networks;
    const std::pair<const char*, std::string AdditionalNetworkConfig::*> keys[] = {
        {"ironsource_app_key", &AdditionalNetworkConfig::IronSourceAppKeyAndroid},
        {"pangle_app_id", &AdditionalNetworkConfig::PangleAppIdAndroid},
        {"mintegral_app_id", &AdditionalNetworkConfig::MintegralAppIdAndroid},
        {"mintegral_app_key", &AdditionalNetworkConfig::MintegralAppKeyAndroid},
        {"fyber_app_id", &AdditionalNetworkConfig::FyberAppIdAndroid},
        {"vungle_app_id", &AdditionalNetworkConfig::VungleAppIdAndroid},
        {"inmobi_account_id", &AdditionalNetworkConfig::InmobiAppIdAndroid},
        {"engine_ads_game_id", &AdditionalNetworkConfig::EngineAdsGameIdAndroid},
        {"tapjoy_sdk_key", &AdditionalNetworkConfig::TapjoySDKKeyAndroid}};
    for (const auto& [key, field] : keys) networks.*field = settings.GetString(std::string{"ads.networks."} + key);
    return networks;
}

/// The ad units, the attribution account and the store page, from the settings.
KestriumSetup HubSetup(const Platform::Settings& settings) {
    MoPubAdManagerConfig units{
        .InterstitialAdUnits = Units(settings, "interstitial", "Interstitial", "local-interstitial"),
        .RewardedAdUnits = Units(settings, "rewarded", "Rewarded", "local-rewarded"),
        .RichMediaAdUnits = {},
        .BannerAdUnits = Units(settings, "banner", "Banner", "local-banner")};
    return {
        ._androidMoPubAdManagerConfig = units,
        ._iosMoPubAdManagerConfig = units,
        ._additionalNetworkConfig = NetworksFrom(settings),
        ._appTrackingManagerConfig =
            {.appToken = settings.GetString("attribution.app_token", "local-app"),
             .interstitialEventId = settings.GetString("attribution.interstitial", "local-int"),
             .interstitialOppEventId = settings.GetString("attribution.interstitial_opportunity", "local-int-opp"),
             .rewardedEventId = settings.GetString("attribution.rewarded", "local-rv"),
             .rewardedOppEventId = settings.GetString("attribution.rewarded_opportunity", "local-rv-opp"),
             .ucsId = settings.GetString("attribution.consent", "local-consent")},
        ._qkAppTrackingConfig = {.AdGoal1ID = settings.GetString("attribution.ad_goal_1", "local-goal-1"),
                                 .AdGoal2ID = settings.GetString("attribution.ad_goal_2", "local-goal-2"),
                                 .AdGoal3ID = settings.GetString("attribution.ad_goal_3", "local-goal-3"),
                                 .RemoteConfigToken = settings.GetString("attribution.config_tag", "local-config-tag")},
        ._ratingSystemConfig = {.appleAppID = settings.GetString("store.app_id"),
                                .applicationId = settings.GetString("store.application_id", "toybox.trials"),
                                .storePage = settings.GetString("store.page")},
        ._editorRetrievedData = EditorRetrievedData{},
    };
}

}  // namespace

void BuildBootScene(SceneObject& root, const LaunchOptions&) {
    const Platform::Settings& settings = Platform::Settings::Current();
    root.AddChild("BootCamera").Add<Camera>({.backdrop = Backdrop::Color, .background = Palette::Ink});

    SceneObject& services = root.AddChild("Services");
    SceneObject& hubObject = services.AddChild("Kestrium");
    auto& rcManager = hubObject.Add<RCManager>(
        {._acceptableDelayTimeForFetchingConfig = float(settings.GetDouble("remote_config.window", 2))});
    hubObject.Add<TouchTrackingManager>();
    auto& pixels = services.AddChild("PixelWebView").Add<PixelWebView>();
    KestriumSetup setup = HubSetup(settings);
    setup._rCManager = rcManager;
    setup._pixelWebView = pixels;
    hubObject.Add<Kestrium>(std::move(setup));
    // The ad pacing lives beside the hub, so that it too is kept across scene loads.
    services.AddChild("KestriumUtilityManager").Add<KestriumUtilityManager>();

    root.AddChild("KestriumInitializer").Add<KestriumInitializer>({._mainSceneName = "Main"});
}
