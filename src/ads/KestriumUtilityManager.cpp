/*
 * Paces the game's ads: it sends the first requests once the service has started and measures how
 * long an interstitial has to wait. OnCreate subscribes to the facade, so Kestrium::AdManager must
 * exist by then. OnRestart replaces both running routines, and CanShowInterstitial combines a
 * timer advanced per frame with the real time of the last rewarded result.
 */
#include "ads/KestriumUtilityManager.h"

#include "ads/AdManager.h"
#include "ads/QK_AdUtility.h"
#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"

namespace {

/// The timer stays below this, so that it never loses its precision.
constexpr float TimerCeiling = 9999;
/// No interstitial within this many seconds of a rewarded result.
constexpr float AfterRewardedSeconds = 1;

Static<Ref<KestriumUtilityManager>> instance;

float Now() { return float(Time::RealNow()); }

}  // namespace

KestriumUtilityManager& KestriumUtilityManager::Instance() { return **instance; }

// With a gap of 30, a timer at 40 and a rewarded result at second 50, the answer is no until
// second 51 has passed.
bool KestriumUtilityManager::CanShowInterstitial() const {
    return Now() - _time > AfterRewardedSeconds &&
           interstitalWaitTimer >= float(RCDefaultValues::InterstitialShowGap());
}

void KestriumUtilityManager::OnCreate() {
    // A second object goes away before it subscribes, and its unset _isInstance keeps OnDestroy
    // from removing the first one's handlers.
    if (*instance) return Object().Destroy();
    *instance = *this;
    _isInstance = true;
    Object().SetName("KestriumUtilityManager");
    auto& ads = *Kestrium::AdManager;
    ads.Restarted.Add(this, &KestriumUtilityManager::OnRestart);
    // The static handlers are added without an owner, so OnDestroy has to remove them by their
    // function pointers.
    ads.OnRewardedVideoShowEvent.Add(&QK_AdUtility::HandleRewardedAdShow);
    ads.OnInterstitialShowEvent.Add(&QK_AdUtility::HandleInterstitialAdShow);
    ads.OnInterstitialShowEvent.Add(this, &KestriumUtilityManager::HandleInterstitialAdShow);
    QK_AdUtility::OnRewardedAdWatched.Add(this, &KestriumUtilityManager::OnRewardedAdWatched);
}

void KestriumUtilityManager::OnDestroy() {
    if (!_isInstance) return;
    auto& ads = *Kestrium::AdManager;
    ads.OnRewardedVideoShowEvent.Remove(&QK_AdUtility::HandleRewardedAdShow);
    ads.OnInterstitialShowEvent.Remove(&QK_AdUtility::HandleInterstitialAdShow);
}

void KestriumUtilityManager::OnRestart() {
    _initialRequestRoutine.Stop();
    _initialRequestRoutine = Start(InitialRequests());
    // The old count has to stop first, or two routines would both advance the timer and the gap
    // would pass twice as fast.
    _gapRoutine.Stop();
    _gapRoutine = Start(CountGap());
}

Routine KestriumUtilityManager::InitialRequests() {
    co_await Until([] { return Kestrium::AdManager->IsMoPubSdkInitialized(); });
    QK_AdUtility::RequestBanner();
    QK_AdUtility::RequestRewardedAd();
    QK_AdUtility::RequestInterstitialAd();
    _initialRequestRoutine = {};
}

Routine KestriumUtilityManager::CountGap() {
    const int gap = RCDefaultValues::InterstitialShowGap();
    if (gap < 1) {
        // Waiting a frame lets OnRestart store the handle first; otherwise its assignment could
        // overwrite the clearing below.
        co_await NextFrame();
        _gapRoutine = {};
        co_return;
    }
    interstitalWaitTimer = 0;
    while (true) {
        co_await NextFrame();
        interstitalWaitTimer += Time::Step;
        // Falls back to the gap and not to 0, so that an interstitial that is due stays due: with
        // a gap of 30 the timer goes from 9999 to 30.
        if (interstitalWaitTimer >= TimerCeiling) interstitalWaitTimer = float(RCDefaultValues::InterstitialShowGap());
    }
}

void KestriumUtilityManager::HandleInterstitialAdShow(const std::string&, AdResult) {
    if (CanShowInterstitial()) interstitalWaitTimer = 0;
}

void KestriumUtilityManager::OnRewardedAdWatched(const std::string&, const std::string&, AdResult) { _time = Now(); }
