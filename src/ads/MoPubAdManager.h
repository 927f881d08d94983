/*
 * Declares the class that drives interstitials, rewarded videos and banners through one mediation
 * service. A request leaves a record for its ad unit, the service's callbacks update that record
 * with status and fill data, and a show reads it for its reports and then resets it. Initialize
 * has to come first, because it starts the service and registers the callbacks. Interstitial and
 * rewarded ads share most of their private methods and are told apart by Kind.
 */
#pragma once

#include <map>
#include <memory>

#include "ads/AdUnitRecords.h"
#include "platform/AdsMediation.h"
#include "services/analytics/AnalyticParameters.h"

namespace Production {

/// The one wrapper around the ad-mediation service: it keeps a request record per ad unit and format, loads with a
/// back-off list per format, shows, and reports every request, show and impression.
class MoPubAdManager final : public AdUnitRecords {
public:
    MoPubAdManager();

    void Initialize(Component& container, const std::string* anyAdUnitId, bool isConsentGiven) override;
    // Asks the service on each call, so it is independent of _isInitCalled, which marks a start
    // that has not yet been reported as done.
    bool IsSdkInitialized() override { return Sdk().IsStarted(); }
    void EnableLocationSupport(bool shouldUseLocation) override { Sdk().EnableLocation(shouldUseLocation); }
    void ReportApplicationOpen(const std::string& iTunesAppId) override { Sdk().ReportApplicationOpen(iTunesAppId); }
    std::string GetSdkName() override { return Sdk().Name(); }

    void SetupBanner(const Units* bannerAdUnits) override;
    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void RefreshBanner(const std::string& adUnitId, const std::string& keywords) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void SetupInterstitial(const Units* interstitialAdUnits) override;
    void RequestInterstitialAd(const std::string& adUnitId) override;
    void ShowInterstitialAd(const std::string& adUnitId) override;

    void SetupRewardedVideo(const Units* rewardedAdUnits) override;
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

    // OnImpression writes Amazon or Other here and does not write None.
    enum class ImpressionNetwork { None, Other, Amazon };
    /// The network class of the latest banner impression.
    static ImpressionNetwork& LatestBannerImpression();

private:
    // Selects the record map and the event names in the methods that serve both formats.
    enum class Kind { Interstitial, Rewarded };

    static Platform::Ads::Mediation& Sdk() { return Platform::Ads::Service(); }
    static float Now() { return float(Time::RealNow()); }

    // Waits on the container's coroutine for the condition, then runs the action. Without a
    // container it returns an empty Task and the action does not run.
    Task DoAfterCondition(std::function<bool()> condition, Action action);
    void InitStep(const std::string* anyAdUnitId, bool isConsentGiven);
    void SubscribeEvents();
    Routine LoadRoutine(std::string adUnitId, int gapIndex, Kind kind);
    void StartLoad(std::map<std::string, AdRequestData>::iterator record, Kind kind);
    // The common path of both public show methods. Interstitials pass an empty from, which keeps
    // that parameter out of their start event.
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

    // Runs the waiting coroutine, so Initialize sets it before any wait is begun.
    Ref<Component> container;
    // Keeps a second start from registering the handlers again, which would double every report.
    bool eventsSubscribed = false;
    // Lies far before any value of Now(), so an interval measured from it is long until a real
    // start time is stored: at 10 it is 1000009.
    float _lastRewardedRequestStartTime = -999999;
    float _lastInterstitialRequestStartTime = -999999;
    // True from the call that starts the service until the service reports itself started. An
    // Initialize call in between waits instead of starting it a second time.
    bool _isInitCalled = false;
    // The wait of the latest repeated Initialize call; a newer call stops it and takes its place.
    Task _initCoroutine;
    // A separate owner key for the one-time Started handler, so that removing it leaves the
    // handler registered under this in place.
    Tracked _initWatch;
    Task requestRewardedAdRoutine;
};

/// Interstitial and rewarded shows started since launch; each show's number is its show order.
int& SessionStartedIntCount();
int& SessionStartedRVCount();

}  // namespace Production
