#pragma once

#include <functional>
#include <memory>
#include <string>

/// What the service layer needs of a header-bidding service: bids that come back as keywords for a mediation
/// request, and the player's consent passed on.
namespace Platform::Ads {

/// One bid request. Set the callbacks before `Load`; each request answers once.
class BidRequest {
public:
    virtual ~BidRequest() = default;
    virtual void Load() = 0;

    std::function<void(const std::string& mediationKeywords)> onSuccess;
    std::function<void(const std::string& error)> onFailure;
};

enum class BidderConsent { ExplicitYes, ExplicitNo, Unknown };

class Bidder {
public:
    virtual ~Bidder() = default;

    virtual void Initialize(const std::string& apiKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetTestMode(bool on) = 0;
    virtual void SetLogging(bool on) = 0;
    virtual void SetUseGeoLocation(bool on) = 0;
    /// Rich media as the mediation service allows it.
    virtual void FollowMediationRichMedia() = 0;
    /// Consent comes from the mediation service's consent management.
    virtual void FollowMediationConsent() = 0;
    virtual void SetConsent(BidderConsent consent) = 0;

    /// `refreshes` is the bidder's own refresh, which mediation does not want.
    virtual std::shared_ptr<BidRequest> BannerRequest(int width, int height, const std::string& slotId,
                                                      bool refreshes) = 0;
    virtual std::shared_ptr<BidRequest> VideoRequest(int width, int height, const std::string& slotId) = 0;
};

/// The bidder of this launch.
Bidder& Bidding();

}  // namespace Platform::Ads
