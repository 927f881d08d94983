#pragma once

#include "ads/AdUnitRecords.h"

namespace Development {

/// A stand-in for the wrapper that needs no mediation service: it keeps the same records and draws fills and
/// rewarded outcomes at random. It sends no analytics and makes no fill records.
class MoPubAdManager final : public AdUnitRecords {
public:
    /// An integer from 0 to 99; by default the launch's chance.
    using Draw = std::function<int()>;

    explicit MoPubAdManager(Draw draw = {});

    void Initialize(Component& container, const std::string*, bool) override { this->container = container; }
    bool IsSdkInitialized() override { return true; }
    void EnableLocationSupport(bool) override {}
    void ReportApplicationOpen(const std::string&) override {}
    std::string GetSdkName() override { return "TestSDK"; }

    void SetupBanner(const Units* units) override { EnableBanner(units); }
    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void RefreshBanner(const std::string&, const std::string&) override {}

    void SetupInterstitial(const Units* units) override { EnableInterstitialAd(units); }
    void RequestInterstitialAd(const std::string& adUnitId) override;
    void ShowInterstitialAd(const std::string& adUnitId) override;

    void SetupRewardedVideo(const Units* units) override {
        if (units) EnableRewardedVideo(*units);
    }
    void RequestRewardedVideo(const std::string& adUnitId) override;
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& adUnitId) override;
    std::vector<Reward> GetAvailableRewards(const std::string&) override { return {}; }
    void SelectReward(const std::string&, const Reward&) override {}

private:
    AdRequestStatus DrawFill();
    AdResult DrawOutcome();
    void Request(Records& records, const std::string& adUnitId, const std::vector<int>& gaps);
    Routine LoadRoutine(Records& records, std::string adUnitId, const std::vector<int>& gaps);

    Draw _draw;
    Ref<Component> container;
};

}  // namespace Development
