/*
 * Declares the layer through which ads are requested and shown. Most methods forward straight to
 * the shared wrapper, and those that also report, pace or count are defined in the source file.
 * InitializeMoPub has to run before the enabling calls are of use, because it fills the id lists
 * they pass on.
 */
#pragma once

#include "ads/IAdManager.h"
#include "ads/MoPubAdManager.h"

namespace Production {

/// Stands between the wrapper and everything else: reports ad opportunities, applies the interstitial pacing and
/// switch, and counts shown ads.
class AdManager final : public IAdManager {
public:
    // Adds listeners to the wrapper and to the pause event. The wrapper is shared, so a second
    // instance would count each banner load again.
    AdManager();

    /// The one wrapper of the launch.
    static Production::MoPubAdManager& MoPubAdManager();

    void InitializeMoPub(Component& container, const MoPubAdManagerConfig& config, bool isConsentGiven) override;
    bool IsMoPubSdkInitialized() override { return MoPubAdManager().IsSdkInitialized(); }
    void ReportApplicationOpen(const std::string& id) override { MoPubAdManager().ReportApplicationOpen(id); }
    void SetMopubStatus(bool enabled) override { MoPubAdManager().SetStatus(enabled); }
    void Restart() override;

    void RequestBanner(const std::string& id, AdPosition position, MaxAdSize size) override {
        MoPubAdManager().RequestBanner(id, position, size);
    }
    bool IsBannerReady(const std::string& id) override { return MoPubAdManager().IsBannerReady(id); }
    bool IsBannerShown(const std::string& id) override { return MoPubAdManager().IsBannerShown(id); }
    void ShowBanner(const std::string& id) override { MoPubAdManager().ShowBanner(id); }
    void HideBanner(const std::string& id) override { MoPubAdManager().HideBanner(id); }
    void DestroyBanner(const std::string& id) override { MoPubAdManager().DestroyBanner(id); }
    bool IsBannerEnabled() override { return MoPubAdManager().IsBannerEnabled(); }
    void DisableBanner() override { MoPubAdManager().DisableBanner(); }
    // Needs the ids saved by InitializeMoPub, as the wrapper takes the units to enable with each
    // call.
    void EnableBanner() override { MoPubAdManager().EnableBanner(&bannerMoPubAdUnits); }

    void SetInterstitialParameters(const std::vector<int>& gaps) override {
        MoPubAdManager().SetInterstitialParameters(gaps);
    }
    void RequestInterstitialAd(const std::string& id) override { MoPubAdManager().RequestInterstitialAd(id); }
    void ShowInterstitialAd(const std::string& adUnitId) override;
    // The switch is tested first, so a loaded ad isn't ready while interstitials are disabled.
    // Pacing isn't part of the answer: ShowInterstitialAd may still hold back an ad that is ready
    // here.
    bool IsInterstitialReady(const std::string& id) override {
        return !isInterstitialDisabled && MoPubAdManager().IsInterstitialReady(id);
    }
    void DisableInterstitial() override;
    void EnableInterstitial() override;
    // Answers from this object's own switch, not from the wrapper's records, so it is true even
    // before InitializeMoPub has run.
    bool IsInterstitialEnabled() override { return !isInterstitialDisabled; }

    void SetRewardedVideoParameters(const std::vector<int>& gaps) override {
        MoPubAdManager().SetRewardedVideoParameters(gaps);
    }
    void RequestRewardedVideo(const std::string& id) override { MoPubAdManager().RequestRewardedVideo(id); }
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& id) override { return MoPubAdManager().HasRewardedVideo(id); }

    std::vector<Reward> GetAvailableRewards(const std::string& id) override {
        return MoPubAdManager().GetAvailableRewards(id);
    }
    void SelectReward(const std::string& id, const Reward& reward) override {
        MoPubAdManager().SelectReward(id, reward);
    }
    void DestroyInterstitialAd(const std::string& id) override { MoPubAdManager().DestroyInterstitialAd(id); }

    /// One attribution event with a single value, written with two decimals.
    void SendAppTrackingEvent(const std::string& eventName, const std::string& label, float value, bool tracing);

private:
    // Chooses which attempt time, event id and event name ReportOpportunity uses.
    enum class Format { Rewarded, Interstitial };

    void OnPauseChanged(bool paused);
    void ReportOpportunity(Format format, const std::string& status, const std::string& from);
    void SendAnalyticEvent(const std::string& eventName, AnalyticParameters parameters);

    // Members rather than locals because the wrapper receives their addresses and the enabling
    // calls reuse them.
    std::vector<std::string> interstitialMoPubAdUnits, rewardedVideoMoPubAdUnits, bannerMoPubAdUnits,
        rewardedRichMediaMoPubAdUnits;
    // Seconds of real time at the last reported opportunity. The value -1 means none yet and makes
    // the next report use the key "first" instead of "gap".
    float _lastIntShowAttemptTime = -1;
    float _lastRewShowAttemptTime = -1;
    // The moment the current pause began, or after a resume the length of that pause.
    float _backgroundTimeCounter = 0;
    // The sum of finished pauses in seconds; a pause still running isn't in it.
    float _totalBackgroundTime = 0;
    bool isInterstitialDisabled = false;
};

}  // namespace Production
