/*
 * Starts the mediation service with the networks that have settings and connects its events to the
 * manager's callbacks. Initialize starts the services beside it and passes on to InitStep, or,
 * while an earlier start is still pending, sets up a coroutine that waits for it. InitStep marks
 * the start as pending until the service reports back, and subscribes the callbacks once. Network
 * ids and the store id come from the hub, with empty values when there is none.
 */
#include "ads/MoPubAdManager.h"
#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"

// Starting the mediation service and the services beside it, once a launch.
namespace Production {
namespace {

using Platform::Ads::MediatedNetwork;

// Both functions are taken by value, so the suspended coroutine owns them and does not depend on
// objects of its caller, which has long returned.
Routine WaitThenRun(std::function<bool()> condition, Action action) {
    co_await Until(condition);
    action();
}

/// The mediated networks, in the order the service is given them; those without their settings are left out.
std::vector<MediatedNetwork> NetworksFor(const AdditionalNetworkConfig& config, bool isConsentGiven) {
    // AdMob is always in the list. Its "npa" setting is "0" with consent and "1" without, the
    // latter asking for non-personalised ads.
    std::vector<MediatedNetwork> networks{
        {.name = "AdMob", .mediationSettings = {{"npa", isConsentGiven ? "0" : "1"}}}};
    const auto add = [&networks](std::string name, std::vector<std::pair<std::string, std::string>> settings) {
        // One empty value drops the whole network: Mintegral with an app id but no app key is not
        // added.
        for (const auto& [key, value] : settings) {
            if (value.empty()) return;
        }
        networks.push_back({.name = std::move(name), .networkSettings = std::move(settings)});
    };
    add("IronSource", {{"applicationKey", config.IronSourceAppKeyAndroid}});
    add("Pangle", {{"app_id", config.PangleAppIdAndroid}});
    add("Mintegral", {{"appId", config.MintegralAppIdAndroid}, {"appKey", config.MintegralAppKeyAndroid}});
    add("Fyber", {{"appID", config.FyberAppIdAndroid}});
    add("Vungle", {{"appId", config.VungleAppIdAndroid}});
    add("InMobi", {{"accountid", config.InmobiAppIdAndroid}});
    add("EngineAds", {{"gameId", config.EngineAdsGameIdAndroid}});
    add("Tapjoy", {{"sdkKey", config.TapjoySDKKeyAndroid}});
    return networks;
}

/// The hub's editor-set network ids; none when there is no hub.
const AdditionalNetworkConfig& Networks() {
    // Static, because the function returns a reference, which must stay valid after the call.
    static const AdditionalNetworkConfig none;
    const Kestrium* hub = Kestrium::Instance();
    return hub ? hub->AdditionalNetworkConfig() : none;
}

/// The store's application id, which the service is told as the application-open id.
std::string StoreAppId() {
    const Kestrium* hub = Kestrium::Instance();
    return hub ? hub->RatingSystemConfig().appleAppID : std::string{};
}

}  // namespace

void MoPubAdManager::Initialize(Component& given, const std::string* anyAdUnitId, bool isConsentGiven) {
    Sdk().StartAudienceNetwork();
    // Started from here on each Initialize call, apart from the mediation list, and left out when
    // there is no key.
    if (const std::string& key = Networks().IronSourceAppKeyAndroid; !key.empty()) {
        Sdk().StartDemandOnly(key);
    }
    // Set before the branch below, since DoAfterCondition needs it to run the wait.
    container = given;
    if (!_isInitCalled) {
        InitStep(anyAdUnitId, isConsentGiven);
        return;
    }
    // Ends an earlier wait, so the unit and consent of the latest call are the ones that count.
    _initCoroutine.Stop();
    // The caller's string may be gone by the time the wait ends, so its text is copied; a null
    // pointer becomes an empty optional and is passed on as null again.
    std::optional<std::string> unit = anyAdUnitId ? std::optional{*anyAdUnitId} : std::nullopt;
    _initCoroutine =
        DoAfterCondition([this] { return !_isInitCalled && IsSdkInitialized(); },
                         [this, unit, isConsentGiven] { InitStep(unit ? &*unit : nullptr, isConsentGiven); });
}

void MoPubAdManager::InitStep(const std::string* anyAdUnitId, bool isConsentGiven) {
    if (IsSdkInitialized()) return Log::Warning("Mopub already initialized");
    // Returns before the pending mark is set, so a later Initialize call with a valid id can still
    // start the service.
    if (!anyAdUnitId) return Log::Warning("AnyAdUnitId is null");
    Sdk().Start({.adUnitId = *anyAdUnitId,
                 .logging = false,
                 .legitimateInterestAllowed = true,
                 .networks = NetworksFor(Networks(), isConsentGiven)});
    _isInitCalled = true;
    // Once: the mark clears when the service reports itself started.
    Sdk().Started.Add(&_initWatch, [this] {
        _isInitCalled = false;
        Sdk().Started.RemoveAll(&_initWatch);
    });
    ReportApplicationOpen(StoreAppId());
    EnableLocationSupport(false);
    // Reached once the service has been told to start; the flag makes repeated starts keep the
    // existing handlers.
    if (!eventsSubscribed) SubscribeEvents();
}

Task MoPubAdManager::DoAfterCondition(std::function<bool()> condition, Action action) {
    // The empty Task stands for a wait that was not begun.
    if (!container) return {};
    return container->Start(WaitThenRun(std::move(condition), std::move(action)));
}

void MoPubAdManager::SubscribeEvents() {
    eventsSubscribed = true;
    Platform::Ads::Mediation& sdk = Sdk();
    sdk.Started.Add(this, [this](const std::string& id) { OnMoPubSdkInitializedEvent(id); });
    sdk.BannerLoaded.Add(this, &MoPubAdManager::OnBannerLoaded);
    sdk.BannerFailed.Add(this, &MoPubAdManager::OnBannerFailed);
    // Interstitial and rewarded events go to the same methods, so these lambdas add the Kind that
    // the service does not pass.
    sdk.InterstitialLoaded.Add(this, [this](const std::string& id) { OnLoaded(id, Kind::Interstitial); });
    sdk.InterstitialFailed.Add(
        this, [this](const std::string& id, const std::string& error) { OnFailed(id, error, Kind::Interstitial); });
    sdk.InterstitialDismissed.Add(this, &MoPubAdManager::OnInterstitialDismissed);
    sdk.InterstitialExpired.Add(this, [this](const std::string& id) { OnExpired(id, Kind::Interstitial); });
    sdk.RewardedLoaded.Add(this, [this](const std::string& id) { OnLoaded(id, Kind::Rewarded); });
    sdk.RewardedFailed.Add(
        this, [this](const std::string& id, const std::string& error) { OnFailed(id, error, Kind::Rewarded); });
    sdk.RewardedExpired.Add(this, [this](const std::string& id) { OnExpired(id, Kind::Rewarded); });
    // The error text is dropped, because the stored result is just ERROR. The reward's details are
    // dropped in the same way below.
    sdk.RewardedFailedToPlay.Add(this,
                                 [this](const std::string& id, const std::string&) { OnRewardedFailedToPlay(id); });
    sdk.RewardedReceived.Add(this,
                             [this](const std::string& id, const std::string&, float) { OnRewardedReceived(id); });
    sdk.RewardedClosed.Add(this, &MoPubAdManager::OnRewardedClosed);
    sdk.ImpressionTracked.Add(this, &MoPubAdManager::OnImpression);
    sdk.AdapterResponded.Add(this, &MoPubAdManager::OnAdapterResponded);
}

}  // namespace Production
