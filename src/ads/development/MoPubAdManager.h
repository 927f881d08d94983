#pragma once

#include <map>

#include "ads/AdRequestData.h"
#include "ads/IMoPubAdManager.h"

namespace Development {

/// A stand-in for the wrapper that needs no mediation service: it keeps the same records and draws fills and
/// rewarded outcomes at random. It sends no analytics and makes no fill records.
class MoPubAdManager final : public IMoPubAdManager {
public:
    /// An integer from 0 to 99; by default the launch's chance.
    using Draw = std::function<int()>;

    explicit MoPubAdManager(Draw draw = {});

    void Initialize(Component& container, const std::string*, bool) override { this->container = container; }
    bool IsSdkInitialized() override { return true; }
    void EnableLocationSupport(bool) override {}
    void ReportApplicationOpen(const std::string&) override {}
    std::string GetSdkName() override { return "TestSDK"; }
    void SetStatus(bool enabled) override { isEnabled = enabled; }
    void Restart() override;
    void RestartInterstitial() override;
    void RestartRewardedVideo() override;
    void RestartBanner() override;

    void SetupBanner(const Units* units) override { EnableBanner(units); }
    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) override;
    bool IsBannerReady(const std::string& adUnitId) override;
    bool IsBannerShown(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void RefreshBanner(const std::string&, const std::string&) override {}
    void DestroyBanner(const std::string& adUnitId) override;
    void DisableBanner() override;
    void EnableBanner(const Units* units) override;
    bool IsBannerEnabled() override { return !bannerAdUnitRequestMapping.empty(); }

    void SetupInterstitial(const Units* units) override { EnableInterstitialAd(units); }
    void SetInterstitialParameters(const std::vector<int>& gaps) override { interstitialRequestIntervals = gaps; }
    void RequestInterstitialAd(const std::string& adUnitId) override;
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void DestroyInterstitialAd(const std::string& adUnitId) override;
    void DisableInterstitialAd() override;
    void EnableInterstitialAd(const Units* units) override;
    bool IsInterstitialEnabled() override { return !interstitialAdUnitRequestMapping.empty(); }

    void SetupRichMedia(const Units* units) override { SetupRewardedVideo(units); }
    void SetupRewardedVideo(const Units* units) override;
    void SetRewardedVideoParameters(const std::vector<int>& gaps) override { rewardedRequestIntervals = gaps; }
    void RequestRewardedVideo(const std::string& adUnitId) override;
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& adUnitId) override;
    std::vector<Reward> GetAvailableRewards(const std::string&) override { return {}; }
    void SelectReward(const std::string&, const Reward&) override {}

    /// The record of a unit, or null.
    const AdRequestData* RecordOf(const std::string& adUnitId) const;

private:
    using Records = std::map<std::string, AdRequestData>;

    AdRequestStatus DrawFill();
    AdResult DrawOutcome();
    void Request(Records& records, const std::string& adUnitId, const std::vector<int>& gaps);
    Routine LoadRoutine(Records& records, std::string adUnitId, const std::vector<int>& gaps);

    Draw _draw;
    Ref<Component> container;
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

}  // namespace Development
