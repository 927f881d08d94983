/*
 * Gives the game calls that need no ad unit id: each takes the first unit configured for its
 * format and passes it to the ad manager. The show calls answer whether an ad was ready, and the
 * outcome arrives later through the two handlers. Each handler tells the game's listeners and then
 * requests the next ad of that format.
 */
#include "ads/QK_AdUtility.h"

#include "ads/AdManager.h"
#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"

namespace {

// Remembers what the latest interstitial was asked for, because the show result carries just the
// unit id and the outcome. Each new call that finds a unit overwrites it.
Engine::Static<std::string> interstitialTarget;

auto& Ads() { return *Kestrium::AdManager; }
MoPubAdManagerConfig& Config() { return Kestrium::MoPubAdManagerConfig(); }

/// The id of a list's first unit, or null when the list is empty; then the question is answered no and nothing is
/// asked of the facade.
const std::string* FirstOf(const std::vector<MoPubAdManagerConfig::AdInfo>& list) {
    return list.empty() ? nullptr : &list.front().id;
}

}  // namespace

bool QK_AdUtility::ShowRewardedAd(const std::string& from) {
    const std::string* unit = FirstOf(Config().RewardedAdUnits);
    if (!unit) return false;
    // Read before the show call, since showing uses up the loaded ad and a later question could be
    // answered differently.
    const bool ready = Ads().HasRewardedVideo(*unit);
    if (ready) QK_AppTrackingAnalyticUtility::SetRewardedAdCount();
    Ads().ShowRewardedVideo(*unit, from);
    // True means that an ad was ready, not that it was watched or earned a reward; that is
    // reported to HandleRewardedAdShow.
    return ready;
}

bool QK_AdUtility::HasRewardedVideo() {
    const std::string* unit = FirstOf(Config().RewardedAdUnits);
    return unit && Ads().HasRewardedVideo(*unit);
}

bool QK_AdUtility::ShowInterstitialAd(const std::string& target) {
    const std::string* unit = FirstOf(Config().InterstitialAdUnits);
    if (!unit) return false;
    *interstitialTarget = target;
    // Counted whenever one is ready, also when the pacing then holds it back.
    const bool ready = Ads().IsInterstitialReady(*unit);
    if (ready) QK_AppTrackingAnalyticUtility::SetInterstitialAdCount();
    Ads().ShowInterstitialAd(*unit);
    // This is the readiness from before the show call, so it is no proof that the ad appeared.
    return ready;
}

bool QK_AdUtility::IsInterstitialReady() {
    const std::string* unit = FirstOf(Config().InterstitialAdUnits);
    return unit && Ads().IsInterstitialReady(*unit);
}

void QK_AdUtility::RequestRewardedAd() {
    if (const std::string* unit = FirstOf(Config().RewardedAdUnits)) Ads().RequestRewardedVideo(*unit);
}

void QK_AdUtility::RequestInterstitialAd() {
    if (const std::string* unit = FirstOf(Config().InterstitialAdUnits)) Ads().RequestInterstitialAd(*unit);
}

void QK_AdUtility::RequestBanner() {
    if (const std::string* unit = FirstOf(Config().BannerAdUnits)) {
        Ads().RequestBanner(*unit, AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    }
}

void QK_AdUtility::ShowBanner() {
    const std::string* unit = FirstOf(Config().BannerAdUnits);
    if (!unit) return;
    // When no banner is ready, one is requested instead, at the bottom centre in the 320 by 50
    // size.
    Ads().IsBannerReady(*unit) ? Ads().ShowBanner(*unit) : RequestBanner();
}

void QK_AdUtility::HideBanner() {
    const std::string* unit = FirstOf(Config().BannerAdUnits);
    // A banner that is not ready is left alone, so hiding early does not cancel a request.
    if (unit && Ads().IsBannerReady(*unit)) Ads().HideBanner(*unit);
}

void QK_AdUtility::HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result) {
    if (OnRewardedAdWatched.HasSubscribers()) OnRewardedAdWatched(unitId, from, result);
    // Runs for every result, including ERROR and CLOSE, and after the listeners, so they see the
    // outcome before a new request begins.
    RequestRewardedAd();
}

void QK_AdUtility::HandleInterstitialAdShow(const std::string& unitId, AdResult result) {
    // Adds the remembered target, which listeners could not learn from the unit id.
    if (OnInterstitialAdWatched.HasSubscribers()) OnInterstitialAdWatched(unitId, *interstitialTarget, result);
    RequestInterstitialAd();
}
