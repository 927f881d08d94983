#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

/// What the service layer needs of an ad-mediation service: loading, showing and reporting ads of three formats, and
/// asking the player's consent. Every answer comes later, on the main thread, through the events below.
namespace Platform::Ads {

enum class Format { Banner, Interstitial, Rewarded };

/// Where a banner stands on the screen.
enum class BannerPlace { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

/// What the service knows of one shown ad.
struct Impression {
    std::string adUnitFormat;  ///< "Banner", "Interstitial" or "Rewarded".
    std::string lineItemId;
    std::string lineItemName;
    std::string precision;  ///< "publisher_defined", "exact", "estimated" or "undisclosed".
    std::optional<double> publisherRevenue;
    std::string currency;
    std::string networkName;
    std::string country;
};

struct RewardOption {
    std::string label;
    int amount = 0;
};

/// A network that the service may take ads from, with its settings.
struct MediatedNetwork {
    std::string name;
    std::vector<std::pair<std::string, std::string>> networkSettings;
    std::vector<std::pair<std::string, std::string>> mediationSettings;
};

struct StartSettings {
    std::string adUnitId;
    bool logging = false;
    bool legitimateInterestAllowed = true;
    std::vector<MediatedNetwork> networks;
};

/// The consent status, numbered as the service numbers it.
enum class ConsentState { Unknown, Denied, DoNotTrack, PotentialWhitelist, Consented };

class Mediation {
public:
    virtual ~Mediation() = default;

    // Start-up

    virtual void Start(const StartSettings& settings) = 0;
    virtual bool IsStarted() const = 0;
    virtual std::string Name() const = 0;
    virtual void LoadPlugins(Format format, const std::vector<std::string>& adUnitIds) = 0;
    virtual void ReportApplicationOpen(const std::string& storeAppId) = 0;
    virtual void EnableLocation(bool enabled) = 0;
    /// The two ad services that start beside the mediation.
    virtual void StartAudienceNetwork() = 0;
    virtual void StartDemandOnly(const std::string& appKey) = 0;

    // Loading and showing. Each request ends in exactly one loaded or failed event for its unit.

    virtual void CreateBanner(const std::string& adUnitId, BannerPlace place, int width, int height,
                              const std::string& keywords, const std::string& userKeywords) = 0;
    virtual void SetBannerVisible(const std::string& adUnitId, bool visible) = 0;
    virtual void RefreshBanner(const std::string& adUnitId, const std::string& keywords,
                               const std::string& userKeywords) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void RequestInterstitial(const std::string& adUnitId, const std::string& keywords,
                                     const std::string& userKeywords) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    /// No location is given as 99999 for both.
    virtual void RequestRewarded(const std::string& adUnitId, const std::string& keywords,
                                 const std::string& userKeywords, double latitude, double longitude,
                                 const std::string& customerId) = 0;
    virtual bool HasRewarded(const std::string& adUnitId) const = 0;
    virtual void ShowRewarded(const std::string& adUnitId, const std::string& customData) = 0;
    virtual std::vector<RewardOption> AvailableRewards(const std::string& adUnitId) const = 0;
    virtual void SelectReward(const std::string& adUnitId, const RewardOption& reward) = 0;

    // Consent

    virtual std::optional<bool> IsGdprApplicable() const = 0;
    virtual bool ShouldShowConsentDialog() const = 0;
    virtual void LoadConsentDialog() = 0;
    virtual bool IsConsentDialogReady() const = 0;
    virtual void ShowConsentDialog() = 0;
    virtual bool CanCollectPersonalInfo() const = 0;
    virtual ConsentState CurrentConsentState() const = 0;
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;

    // What the service reports, in the order a subscriber usually wants them.

    Event<const std::string&> Started;
    Event<const std::string&, float> BannerLoaded;  ///< The unit and the banner's height.
    Event<const std::string&, const std::string&> BannerFailed;
    Event<const std::string&> BannerClicked, BannerExpanded, BannerCollapsed;
    Event<const std::string&> InterstitialLoaded;
    Event<const std::string&, const std::string&> InterstitialFailed;
    Event<const std::string&> InterstitialShown, InterstitialClicked, InterstitialDismissed, InterstitialExpired;
    Event<const std::string&> RewardedLoaded;
    Event<const std::string&, const std::string&> RewardedFailed;
    Event<const std::string&> RewardedExpired, RewardedShown, RewardedClicked;
    Event<const std::string&, const std::string&> RewardedFailedToPlay;
    Event<const std::string&, const std::string&, float> RewardedReceived;  ///< The label and the amount.
    Event<const std::string&> RewardedClosed, RewardedLeftApplication;
    Event<const std::string&, const Impression&> ImpressionTracked;
    Event<const std::string&, float> AdapterResponded;  ///< Seconds.

    Event<> ConsentDialogLoaded;
    Event<const std::string&> ConsentDialogFailed;
    Event<> ConsentDialogShown;
    Event<ConsentState, ConsentState, bool> ConsentChanged;  ///< Old, new, and whether personal data may be kept.
};

/// The service of this launch.
Mediation& Service();
/// Whether the engine can reach the network.
bool IsReachable();

}  // namespace Platform::Ads
