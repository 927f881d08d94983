#pragma once

#include <map>

#include "ads/AdRequestData.h"
#include "ads/IMoPubAdManager.h"

/// The bookkeeping both wrappers share: a request record per ad unit and format, whether each banner is shown, the
/// outcome of each rewarded unit's show, the back-off lists, and the switch. It enables, disables and restarts the
/// records; what a request, a show and a destroyed banner do is each wrapper's own.
class AdUnitRecords : public IMoPubAdManager {
public:
    using Records = std::map<std::string, AdRequestData>;

    void SetStatus(bool enabled) override { isEnabled = enabled; }
    bool IsEnabled() const { return isEnabled; }
    /// The back-off lists as given; the load routines read an empty one as the default.
    const std::vector<int>& InterstitialRequestIntervals() const { return interstitialRequestIntervals; }
    const std::vector<int>& RewardedRequestIntervals() const { return rewardedRequestIntervals; }

    void Restart() override;
    void RestartInterstitial() override;
    void RestartRewardedVideo() override;
    void RestartBanner() override;

    bool IsBannerReady(const std::string& adUnitId) override;
    bool IsBannerShown(const std::string& adUnitId) override;
    /// Forgets the banner's load; the wrapper tears down what it showed first.
    void DestroyBanner(const std::string& adUnitId) override;
    void DisableBanner() override;
    void EnableBanner(const Units* units) override;
    bool IsBannerEnabled() override { return !bannerAdUnitRequestMapping.empty(); }

    void SetInterstitialParameters(const std::vector<int>& gaps) override { interstitialRequestIntervals = gaps; }
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void DestroyInterstitialAd(const std::string& adUnitId) override;
    void DisableInterstitialAd() override;
    void EnableInterstitialAd(const Units* units) override;
    bool IsInterstitialEnabled() override { return !interstitialAdUnitRequestMapping.empty(); }

    void SetupRichMedia(const Units* units) override { SetupRewardedVideo(units); }
    void SetRewardedVideoParameters(const std::vector<int>& gaps) override { rewardedRequestIntervals = gaps; }

    /// The record of a unit of any format, or null.
    const AdRequestData* RecordOf(const std::string& adUnitId) const;
    AdRequestData* RecordOf(const std::string& adUnitId);

protected:
    /// The unit's record in one format, or null.
    static AdRequestData* Find(Records& records, const std::string& adUnitId);
    void EnableRewardedVideo(const Units& units);
    /// Marks a loaded banner shown or hidden; one that has not loaded keeps its mark.
    void MarkBannerShown(const std::string& adUnitId, bool shown);
    /// The back-off list of a format, the default in place of an empty one.
    static const std::vector<int>& GapsOf(const std::vector<int>& given) {
        return given.empty() ? DefaultRequestGaps : given;
    }

    bool isEnabled = false;
    Records bannerAdUnitRequestMapping;
    std::map<std::string, bool> bannerAdUnitShownMapping;
    Records interstitialAdUnitRequestMapping;
    std::vector<int> interstitialRequestIntervals{0};
    Records rewardedAdUnitRequestMapping;
    std::map<std::string, AdResult> rewardedAdUnitResultMapping;
    std::vector<int> rewardedRequestIntervals{0};
    std::string rewardedShowFrom;
};
