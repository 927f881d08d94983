#pragma once

#include "engine/Engine.h"
#include "platform/AdsBidding.h"

namespace Platform::Ads {

/// A bidder of a desktop: every bid comes back a frame later with keywords that name its slot, or fails while the
/// ad network can't be reached.
class LocalBidder final : public Bidder, public Tracked {
public:
    void Initialize(const std::string&) override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }
    void SetTestMode(bool) override {}
    void SetLogging(bool) override {}
    void SetUseGeoLocation(bool) override {}
    void FollowMediationRichMedia() override {}
    void FollowMediationConsent() override {}
    void SetConsent(BidderConsent consent) override { _consent = consent; }
    BidderConsent Consent() const { return _consent; }

    std::shared_ptr<BidRequest> BannerRequest(int width, int height, const std::string& slotId, bool) override;
    std::shared_ptr<BidRequest> VideoRequest(int width, int height, const std::string& slotId) override;

    bool RunsWhilePaused() const override { return true; }

private:
    bool _initialized = false;
    BidderConsent _consent = BidderConsent::Unknown;
};

LocalBidder& LocalBidding();

}  // namespace Platform::Ads
