/*
 * Shows interstitial and rewarded ads through one shared wrapper and reports each opportunity to
 * attribution and analytics. The constructor links the wrapper's events to this object;
 * InitializeMoPub then saves the ad unit ids and sets up the formats, and Restart repeats that
 * step. A show call first reads whether an ad is loaded, reports the opportunity with that
 * outcome, and only then counts and shows the ad. Pause times gathered by OnPauseChanged are taken
 * out of the reported times. Reporting failures are caught here, so they don't keep an ad from
 * showing.
 */
#include "ads/AdManager.h"

#include "ads/GDPRManager.h"
#include "ads/KestriumUtilityManager.h"
#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"

namespace Production {
namespace {

/// Two opportunities of a format closer than this count as one.
constexpr float OpportunityDebounceSeconds = 1;

float Now() { return float(Time::RealNow()); }

// Keeps the order of the config list, which matters because InitializeMoPub starts the SDK with
// the first id.
std::vector<std::string> IdsOf(const std::vector<MoPubAdManagerConfig::AdInfo>& list) {
    std::vector<std::string> ids;
    for (const auto& info : list) ids.push_back(info.id);
    return ids;
}

Static<std::unique_ptr<Production::MoPubAdManager>> wrapper;

}  // namespace

// Made on first use, so the constructor and the static callers get the same object whichever comes
// first. The type is written with its namespace because this function hides the class name inside
// AdManager.
Production::MoPubAdManager& AdManager::MoPubAdManager() {
    if (!*wrapper) *wrapper = std::make_unique<Production::MoPubAdManager>();
    return **wrapper;
}

// Passes the wrapper's events on to this object's own events, whose listeners then need not know
// the wrapper.
AdManager::AdManager() {
    Kestrium::ApplicationPauseStatusChanged.Add(this, &AdManager::OnPauseChanged);
    auto& ads = MoPubAdManager();
    ads.OnMoPubSdkInitializedEvent.Add(this, [this](const std::string& id) { OnSdkInitializedEvent(id); });
    ads.OnInterstitialShowEvent.Add(
        this, [this](const std::string& id, AdResult result) { OnInterstitialShowEvent(id, result); });
    ads.OnRewardedVideoShowEvent.Add(this, [this](const std::string& id, const std::string& from, AdResult result) {
        OnRewardedVideoShowEvent(id, from, result);
    });
    ads.OnBannerLoadedEvent.Add(this, [this](const std::string& id, float height) {
        OnBannerLoadedEvent(id, height);
        // Banners are counted each time one loads, while the other two formats are counted in
        // their show methods.
        UserProperties::Increase_QK_count_Banner(1);
    });
}

// One field does two jobs: it holds the moment of the pause until the resume turns it into a
// length. Paused at 50 and resumed at 80, it goes from 50 to 30, and 30 is added to the total.
// This relies on each resume following a pause.
void AdManager::OnPauseChanged(bool paused) {
    if (paused) {
        _backgroundTimeCounter = Now();
        return;
    }
    _backgroundTimeCounter = Now() - _backgroundTimeCounter;
    _totalBackgroundTime += _backgroundTimeCounter;
}

void AdManager::InitializeMoPub(Component& container, const MoPubAdManagerConfig& config, bool isConsentGiven) {
    container.Object().SetName("MoPubAdManagerCoroutineRunner");
    // The lists must be filled before anything below, since the wrapper is given pointers to them,
    // and EnableInterstitial and EnableBanner hand them over again later.
    interstitialMoPubAdUnits = IdsOf(config.InterstitialAdUnits);
    rewardedVideoMoPubAdUnits = IdsOf(config.RewardedAdUnits);
    bannerMoPubAdUnits = IdsOf(config.BannerAdUnits);
    rewardedRichMediaMoPubAdUnits = IdsOf(config.RichMediaAdUnits);
    // Initialisation takes a single id, so the first unit of the first list that isn't empty is
    // used, interstitials before rewarded, banner and rich media units. With no units at all,
    // Initialize isn't called.
    for (const auto* ids :
         {&interstitialMoPubAdUnits, &rewardedVideoMoPubAdUnits, &bannerMoPubAdUnits, &rewardedRichMediaMoPubAdUnits}) {
        if (ids->empty()) continue;
        MoPubAdManager().Initialize(container, &ids->front(), isConsentGiven);
        break;
    }
    // The setups share one try, so one that throws also skips those after it, and the caller sees
    // no error.
    try {
        MoPubAdManager().SetupInterstitial(&interstitialMoPubAdUnits);
        MoPubAdManager().SetupRewardedVideo(&rewardedVideoMoPubAdUnits);
        MoPubAdManager().SetupBanner(&bannerMoPubAdUnits);
        MoPubAdManager().SetupRichMedia(&rewardedRichMediaMoPubAdUnits);
    } catch (const std::exception&) {
    }
}

void AdManager::Restart() {
    // Old loads are dropped before the setup starts new ones. Without a runner the method ends
    // here with the records already reset, and Restarted isn't called.
    MoPubAdManager().Restart();
    const Ref<CoroutineRunner> runner = Kestrium::MopubRoutineRunner();
    if (!runner) return KestriumLogger::LogError("The ads can't start before the service hub has initialised");
    InitializeMoPub(*runner, Kestrium::MoPubAdManagerConfig(), GDPRManager::QK_GDPR_CONSENT());
    Restarted();
}

void AdManager::ReportOpportunity(Format format, const std::string& status, const std::string& from) {
    const bool rewarded = format == Format::Rewarded;
    float& last = rewarded ? _lastRewShowAttemptTime : _lastIntShowAttemptTime;
    const float now = Now();
    // A dropped call leaves the last time as it was, so the window doesn't slide: after a report
    // at 10.0 a call at 10.6 is dropped, but one at 11.2 is reported. Only the report is dropped;
    // the caller still goes on to show its ad.
    if (now - last <= OpportunityDebounceSeconds) return;
    // The background total since launch, as peers count it, not only that since the last attempt.
    const bool first = last == -1;
    // With the last attempt at 100, now at 160 and 25 seconds of background in total, the gap is
    // 160 - 100 - 25 = 35. A first attempt at 160 would give 160 - 25 = 135.
    const float value = first ? now - _totalBackgroundTime : now - last - _totalBackgroundTime;
    const std::string key = first ? "first" : "gap";
    last = now;
    // Caught separately, so that the analytic event below is still sent when attribution fails.
    try {
        auto& tracking = *Kestrium::AppTrackingManager;
        tracking.TrackEvent(
            rewarded ? tracking.GetRewardedOpportunityEventId() : tracking.GetInterstitialOpportunityEventId(),
            {{key, fmt::format("{:.2f}", value)}, {"status", status}}, true);
    } catch (const std::exception&) {
        Log::Info("\n+Send App Tracking Analytic exception - AdManager\n-");
    }
    AnalyticParameters parameters{{key, value}};
    if (rewarded) parameters.emplace_back("from", from);
    SendAnalyticEvent(rewarded ? "AD_REW_OPP" : "AD_INT_OPP", std::move(parameters));
}

void AdManager::SendAnalyticEvent(const std::string& eventName, AnalyticParameters parameters) {
    try {
        parameters.empty() ? QK_AnalyticsUtility::SendEvent(eventName, true, true)
                           : QK_AnalyticsUtility::SendEventWithParameters(eventName, std::move(parameters), true, true);
    } catch (const std::exception& error) {
        Log::Info("\n+Send Analytic exception - AdManager\n|-{}\n |-", std::string{error.what()});
    }
}

void AdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    // Read once, so the reported status and the decision to show can't disagree.
    const bool loaded = MoPubAdManager().HasRewardedVideo(adUnitId);
    ReportOpportunity(Format::Rewarded, loaded ? "showed" : "notFilled", from);
    if (loaded) {
        UserProperties::Increase_QK_count_RV(1);
        MoPubAdManager().ShowRewardedVideo(adUnitId, from);
    }
    InGameAnalyticsProvider::UpdateLastLevelIndex();
}

void AdManager::ShowInterstitialAd(const std::string& adUnitId) {
    // A disabled format counts as no opportunity at all: nothing is reported and the level index
    // isn't updated.
    if (isInterstitialDisabled) return;
    const bool canShow = KestriumUtilityManager::Instance().CanShowInterstitial();
    const bool ready = MoPubAdManager().IsInterstitialReady(adUnitId);
    // Pacing is named before fill, so an ad that is both too early and not loaded is reported as
    // "gapNotReached".
    ReportOpportunity(Format::Interstitial, !canShow ? "gapNotReached" : ready ? "showed" : "notFilled", "");
    if (canShow) {
        // Sent whenever pacing allows an ad, loaded or not, and without the debounce that
        // ReportOpportunity applies.
        SendAnalyticEvent("AD_INT_EOPP", {});
        if (ready) {
            UserProperties::Increase_QK_count_INT(1);
            MoPubAdManager().ShowInterstitialAd(adUnitId);
        }
    }
    InGameAnalyticsProvider::UpdateLastLevelIndex();
}

void AdManager::DisableInterstitial() {
    MoPubAdManager().DisableInterstitialAd();
    isInterstitialDisabled = true;
}

void AdManager::EnableInterstitial() {
    // Hands over the ids saved by InitializeMoPub, so enabling before that call passes an empty
    // list.
    MoPubAdManager().EnableInterstitialAd(&interstitialMoPubAdUnits);
    isInterstitialDisabled = false;
}

void AdManager::SendAppTrackingEvent(const std::string& eventName, const std::string& label, float value,
                                     bool tracing) {
    try {
        Kestrium::AppTrackingManager->TrackEvent(eventName, {{label, fmt::format("{:.2f}", value)}}, tracing);
    } catch (const std::exception&) {
        Log::Info("\n+Send App Tracking Analytic exception - AdManager\n-");
    }
}

}  // namespace Production
