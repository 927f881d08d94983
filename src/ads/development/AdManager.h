/*
 * Plays the ad facade with a few flags and a random draw, so callers can run their ad flow without
 * loading anything. Videos always count as ready and interstitials do unless disabled; the
 * requests for both do nothing, and a show leads straight to the outcome event. Banner state is
 * one set of flags for all unit ids. The inner wrapper receives the on/off status and has its
 * banner-loaded event passed on.
 */
#pragma once

#include "ads/IAdManager.h"
#include "ads/development/MoPubAdManager.h"

namespace Development {

/// A stand-in for the facade over the simulated wrapper: it sends no analytics, every interstitial closes at once
/// and nine videos in ten pay.
class AdManager final : public IAdManager {
public:
    explicit AdManager(MoPubAdManager::Draw draw = {});

    void InitializeMoPub(Component& container, const MoPubAdManagerConfig& config, bool isConsentGiven) override;
    // True from construction, so code that waits for the SDK goes on even before InitializeMoPub.
    bool IsMoPubSdkInitialized() override { return true; }
    void ReportApplicationOpen(const std::string&) override {}
    void SetMopubStatus(bool enabled) override { _ads.SetStatus(enabled); }
    void Restart() override { Restarted(); }

    // A request counts as filled and shown at once, without a draw or a loaded event.
    void RequestBanner(const std::string&, AdPosition, MaxAdSize) override { _bannerReady = _bannerShown = true; }
    bool IsBannerReady(const std::string&) override { return _bannerReady; }
    bool IsBannerShown(const std::string&) override { return _bannerShown; }
    void ShowBanner(const std::string&) override { _bannerShown = true; }
    // Hiding keeps the banner ready, so ShowBanner can bring it back without a new request;
    // DestroyBanner clears both flags.
    void HideBanner(const std::string&) override { _bannerShown = false; }
    void DestroyBanner(const std::string&) override { _bannerReady = _bannerShown = false; }
    bool IsBannerEnabled() override { return _bannerEnabled; }
    void DisableBanner() override { _bannerEnabled = false; }
    void EnableBanner() override { _bannerEnabled = true; }

    void SetInterstitialParameters(const std::vector<int>&) override {}
    void RequestInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string&) override { return !_interstitialDisabled; }
    void DisableInterstitial() override { _interstitialDisabled = true; }
    void EnableInterstitial() override { _interstitialDisabled = false; }
    bool IsInterstitialEnabled() override { return !_interstitialDisabled; }

    void SetRewardedVideoParameters(const std::vector<int>&) override {}
    void RequestRewardedVideo(const std::string&) override {}
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string&) override { return true; }

    std::vector<Reward> GetAvailableRewards(const std::string&) override { return {{"test", 0}}; }
    void SelectReward(const std::string&, const Reward&) override {}
    void DestroyInterstitialAd(const std::string&) override {}

    const std::vector<std::string>& InterstitialUnits() const { return _interstitialUnits; }

private:
    // Must stay declared before `_ads`: members are initialized in declaration order, and the
    // constructor passes this one on.
    MoPubAdManager::Draw _draw;
    MoPubAdManager _ads;
    std::vector<std::string> _interstitialUnits, _rewardedUnits, _bannerUnits, _richMediaUnits;
    bool _bannerReady = false;
    bool _bannerShown = false;
    bool _bannerEnabled = true;
    bool _interstitialDisabled = false;
};

}  // namespace Development
