#pragma once

#include <map>
#include <memory>

#include "ads/AdRequestData.h"
#include "ads/IMoPubAdManager.h"
#include "platform/AdsMediation.h"
#include "services/analytics/AnalyticParameters.h"

namespace Production {

/// The one wrapper around the ad-mediation service: it keeps a request record per ad unit and format, loads with a
/// back-off list per format, shows, and reports every request, show and impression.
class MoPubAdManager final : public IMoPubAdManager {
public:
    MoPubAdManager();

    void Initialize(Component& container, const std::string* anyAdUnitId, bool isConsentGiven) override;
    bool IsSdkInitialized() override { return Sdk().IsStarted(); }
    void EnableLocationSupport(bool shouldUseLocation) override { Sdk().EnableLocation(shouldUseLocation); }
    void ReportApplicationOpen(const std::string& iTunesAppId) override { Sdk().ReportApplicationOpen(iTunesAppId); }
    std::string GetSdkName() override { return Sdk().Name(); }
    void SetStatus(bool enabled) override { isEnabled = enabled; }
    bool IsEnabled() const { return isEnabled; }
    /// The back-off lists as given; an empty one means the default at the next restart.
    const std::vector<int>& InterstitialRequestIntervals() const { return interstitialRequestIntervals; }
    const std::vector<int>& RewardedRequestIntervals() const { return rewardedRequestIntervals; }
    void Restart() override;
    void RestartInterstitial() override;
    void RestartRewardedVideo() override;
    void RestartBanner() override;

    void SetupBanner(const Units* bannerAdUnits) override;
    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) override;
    bool IsBannerReady(const std::string& adUnitId) override;
    bool IsBannerShown(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void RefreshBanner(const std::string& adUnitId, const std::string& keywords) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void DisableBanner() override;
    void EnableBanner(const Units* bannerAdUnits) override;
    bool IsBannerEnabled() override { return !bannerAdUnitRequestMapping.empty(); }

    void SetupInterstitial(const Units* interstitialAdUnits) override;
    void SetInterstitialParameters(const std::vector<int>& gaps) override { interstitialRequestIntervals = gaps; }
    void RequestInterstitialAd(const std::string& adUnitId) override;
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void DestroyInterstitialAd(const std::string& adUnitId) override;
    void DisableInterstitialAd() override;
    void EnableInterstitialAd(const Units* interstitialAdUnits) override;
    bool IsInterstitialEnabled() override { return !interstitialAdUnitRequestMapping.empty(); }

    void SetupRichMedia(const Units* richMediaAdUnits) override { SetupRewardedVideo(richMediaAdUnits); }
    void SetupRewardedVideo(const Units* rewardedAdUnits) override;
    void SetRewardedVideoParameters(const std::vector<int>& gaps) override { rewardedRequestIntervals = gaps; }
    void RequestRewardedVideo(const std::string& adUnitId) override;
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& adUnitId) override;
    std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) override;
    void SelectReward(const std::string& adUnitId, const Reward& selectedReward) override;

    std::shared_ptr<AdRequestFillData> GetInterstitialFillData(const std::string& adUnitId) const;
    std::shared_ptr<AdRequestFillData> GetRewardedFillData(const std::string& adUnitId) const;

    /// The keywords that go with every request of a format: none.
    std::string GetAdditionalBannerKeywords() const { return {}; }
    std::string GetAdditionalInterstitialKeywords() const { return {}; }
    std::string GetAdditionalRewardedKeywords() const { return {}; }

    enum class ImpressionNetwork { None, Other, Amazon };
    /// The network class of the latest banner impression.
    static ImpressionNetwork& LatestBannerImpression();

private:
    enum class Kind { Interstitial, Rewarded };

    static Platform::Ads::Mediation& Sdk() { return Platform::Ads::Service(); }
    static float Now() { return float(Time::RealNow()); }

    void SetupRecords(std::map<std::string, AdRequestData>& records, const Units& units);
    Task DoAfterCondition(std::function<bool()> condition, Action action);
    void InitStep(const std::string* anyAdUnitId, bool isConsentGiven);
    void SubscribeEvents();
    Routine LoadRoutine(std::string adUnitId, int gapIndex, Kind kind);
    void StartLoad(std::map<std::string, AdRequestData>::iterator record, Kind kind);
    void Show(const std::string& adUnitId, Kind kind, const std::string& from);
    void SendAnalyticEvent(const std::string& eventName, bool withGameProgressTracing, bool isFunnelEvent);
    void SendAnalyticEvent(const std::string& eventName, AnalyticParameters parameters, bool withGameProgressTracing,
                           bool isFunnelEvent);
    void SendAdStartAnalyticEvent(const std::string& eventName, const std::string& from, const AdRequestFillData& fill,
                                  int showCount);
    void SendAppTrackingAnalyticEvent(const std::string& eventToken, const std::string& adUnitId,
                                      const AdRequestFillData& fill, int conversionValue, int showCount);

    // Callbacks of the mediation service.
    void OnLoaded(const std::string& adUnitId, Kind kind);
    void OnFailed(const std::string& adUnitId, const std::string& error, Kind kind);
    void OnBannerLoaded(const std::string& adUnitId, float height);
    void OnBannerFailed(const std::string& adUnitId, const std::string& error);
    void OnInterstitialDismissed(const std::string& adUnitId);
    void OnExpired(const std::string& adUnitId, Kind kind);
    void OnRewardedFailedToPlay(const std::string& adUnitId);
    void OnRewardedReceived(const std::string& adUnitId);
    void OnRewardedClosed(const std::string& adUnitId);
    void OnImpression(const std::string& adUnitId, const Platform::Ads::Impression& impression);
    void OnAdapterResponded(const std::string& adUnitId, float seconds);

    Ref<Component> container;
    bool isEnabled = false;
    bool eventsSubscribed = false;
    float _lastRewardedRequestStartTime = -999999;
    float _lastInterstitialRequestStartTime = -999999;
    bool _isInitCalled = false;
    Task _initCoroutine;
    Tracked _initWatch;
    std::map<std::string, AdRequestData> bannerAdUnitRequestMapping;
    std::map<std::string, bool> bannerAdUnitShownMapping;
    std::map<std::string, AdRequestData> interstitialAdUnitRequestMapping;
    std::vector<int> interstitialRequestIntervals{0};
    std::map<std::string, AdRequestData> rewardedAdUnitRequestMapping;
    std::map<std::string, AdResult> rewardedAdUnitResultMapping;
    Task requestRewardedAdRoutine;
    std::vector<int> rewardedRequestIntervals{0};
    std::string rewardedShowFrom;
};

/// Interstitial and rewarded shows started since launch; each show's number is its show order.
int& SessionStartedIntCount();
int& SessionStartedRVCount();

}  // namespace Production
