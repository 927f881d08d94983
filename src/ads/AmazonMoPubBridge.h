#pragma once

#include <functional>
#include <string>

#include "ads/Consent.h"
#include "engine/Engine.h"

namespace QK::AdditionalNetworks::Amazon {

/// Keeps one header bid running ahead of time per ad format and holds the keywords of the latest, for the next
/// mediation request of that format to take once; passes the mediation service's consent on to the bidder. Nothing
/// connects it to the mediation requests.
class AmazonMoPubBridge {
public:
    using Callback = std::function<void(const std::string&)>;

    static void InitializeAmazon(const std::string& amazonApiKey, const std::string& amazonBannerId,
                                 const std::string& amazonInterstitialId, const std::string& amazonRVId, bool testMode,
                                 bool logsEnabled, bool geoLocation);
    static bool IsInitialized();

    /// The keywords of the latest bid, or the empty text when none came since the last take; starts the next bid.
    static std::string GetAndFetchBannerKeywords();
    static std::string GetAndFetchInterstitialKeywords();
    static std::string GetAndFetchRewardedKeywords();

    static void FetchBannerKeywords(bool force);
    static void FetchInterstitialKeywords(bool force);
    static void FetchRewardedKeywords(bool force);

    static void RequestBannerKeywords(Callback onSuccess, Callback onFailure);
    static void RequestInterstitialKeywords(Callback onSuccess, Callback onFailure);
    static void RequestRewardedVideoKeywords(Callback onSuccess, Callback onFailure);

    static void HandleConsent(Consent::Status newStatus);
    static void ReHandleConsent();

    /// Raised when a forced fetch of that format begins; a pending request mutes itself.
    static Event<>& BannerFetchingForced();
    static Event<>& InterstitialFetchingForced();
    static Event<>& RewardedFetchingForced();
};

}  // namespace QK::AdditionalNetworks::Amazon

namespace QK::AdditionalNetworks::PangleChina::Scripts {

/// A place kept for a regional ad network; it does nothing.
class PangleSDKInterface {
public:
    static void SetPangleSDK(bool) {}
};

}  // namespace QK::AdditionalNetworks::PangleChina::Scripts
