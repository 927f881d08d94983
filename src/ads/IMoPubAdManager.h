/*
 * Declares the lower ad interface, in which a caller hands over a list of units for each format
 * and then works unit by unit. The set-up of a format comes before its requests, as MoPubAdManager
 * ignores a request for a unit that has no record. Requests do not return their outcome, so
 * callers ask for readiness, and shows report through the event of their format.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/AdTypes.h"
#include "engine/Engine.h"

/// The wrapper around the ad-mediation service: request records per ad unit, loading with back-off, showing.
class IMoPubAdManager : public Tracked {
public:
    using Units = std::vector<std::string>;

    virtual void Initialize(Component& container, const std::string* anyAdUnitId, bool isConsentGiven) = 0;
    virtual bool IsSdkInitialized() = 0;
    virtual void EnableLocationSupport(bool shouldUseLocation) = 0;
    virtual void ReportApplicationOpen(const std::string& iTunesAppId) = 0;
    virtual std::string GetSdkName() = 0;
    virtual void SetStatus(bool enabled) = 0;
    virtual void Restart() = 0;
    virtual void RestartInterstitial() = 0;
    virtual void RestartRewardedVideo() = 0;
    virtual void RestartBanner() = 0;

    Event<const std::string&, float> OnBannerLoadedEvent;
    // A null list makes MoPubAdManager skip the set-up, whereas an empty list still goes through
    // it.
    virtual void SetupBanner(const Units* bannerAdUnits) = 0;
    // MoPubAdManager ignores adSize and creates the banner at 320 by 50.
    virtual void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) = 0;
    virtual bool IsBannerReady(const std::string& adUnitId) = 0;
    virtual bool IsBannerShown(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // MoPubAdManager hands this straight to the service, without a look at the unit's record or at
    // the enabled switch.
    virtual void RefreshBanner(const std::string& adUnitId, const std::string& keywords) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void DisableBanner() = 0;
    virtual void EnableBanner(const Units* bannerAdUnits) = 0;
    virtual bool IsBannerEnabled() = 0;

    Event<const std::string&, AdResult> OnInterstitialShowEvent;
    virtual void SetupInterstitial(const Units* interstitialAdUnits) = 0;
    // Each entry is the least number of seconds from one request start to the next. A load begins
    // with the first entry, moves on by one per attempt and stays on the last.
    virtual void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestInterstitialAd(const std::string& adUnitId) = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void DestroyInterstitialAd(const std::string& adUnitId) = 0;
    virtual void DisableInterstitialAd() = 0;
    virtual void EnableInterstitialAd(const Units* interstitialAdUnits) = 0;
    virtual bool IsInterstitialEnabled() = 0;

    Event<const std::string&, const std::string&, AdResult> OnRewardedVideoShowEvent;
    virtual void SetupRichMedia(const Units* richMediaAdUnits) = 0;
    virtual void SetupRewardedVideo(const Units* rewardedAdUnits) = 0;
    virtual void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
    virtual std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) = 0;
    virtual void SelectReward(const std::string& adUnitId, const Reward& selectedReward) = 0;

    /// Raised when the mediation service reports itself started, with the unit it was started with.
    Event<const std::string&> OnMoPubSdkInitializedEvent;

    /// The back-off list of an empty one: seconds between request starts.
    static inline const std::vector<int> DefaultRequestGaps{6, 16, 36, 61};
};
