/*
 * Defines the calls and events through which other code uses banners, interstitials and rewarded
 * videos by ad unit id. Requests and shows return nothing: readiness is asked for, and the outcome
 * of a show arrives through an event. KestriumUtilityManager waits for IsMoPubSdkInitialized
 * before it sends the first requests.
 */
#pragma once

#include "ads/AdTypes.h"
#include "ads/MoPubAdManagerConfig.h"
#include "engine/Engine.h"

/// The service layer's ad facade: what the hub, the game's ad API and the pacing ask of advertising.
class IAdManager : public Tracked {
public:
    Event<const std::string&> OnSdkInitializedEvent;
    virtual void InitializeMoPub(Component& container, const MoPubAdManagerConfig& config, bool isConsentGiven) = 0;
    virtual bool IsMoPubSdkInitialized() = 0;
    virtual void ReportApplicationOpen(const std::string& iTunesAppId) = 0;
    virtual void SetMopubStatus(bool enabled) = 0;
    // Has to lead to Restarted, since KestriumUtilityManager issues the first requests again and
    // restarts its gap count from that event.
    virtual void Restart() = 0;

    Event<const std::string&, float> OnBannerLoadedEvent;
    virtual void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize maxAdSize) = 0;
    virtual bool IsBannerReady(const std::string& adUnitId) = 0;
    virtual bool IsBannerShown(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    // The banner switch takes no unit id and so concerns the whole format, while show, hide and
    // destroy address one unit.
    virtual bool IsBannerEnabled() = 0;
    virtual void DisableBanner() = 0;
    virtual void EnableBanner() = 0;

    // KestriumUtilityManager attaches two handlers here: the one of the game's ad API, then its
    // own, which can set the gap count back to 0.
    Event<const std::string&, AdResult> OnInterstitialShowEvent;
    virtual void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestInterstitialAd(const std::string& adUnitId) = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void DisableInterstitial() = 0;
    virtual void EnableInterstitial() = 0;
    virtual bool IsInterstitialEnabled() = 0;

    Event<const std::string&, const std::string&, AdResult> OnRewardedVideoShowEvent;
    virtual void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;

    virtual std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) = 0;
    // Meant to receive one of the entries that GetAvailableRewards gave for the same unit.
    virtual void SelectReward(const std::string& adUnitId, const Reward& selectedReward) = 0;

    /// After every restart, once the wrapper's records are set up again.
    Event<> Restarted;
    virtual void DestroyInterstitialAd(const std::string& adUnitId) = 0;
};
