/*
 * Gives out bid requests that are answered by a routine one frame after Load, with keywords built
 * from the slot and size, or with a failure while the local ad network is unreachable.
 */
#include "platform/local/LocalAdBidder.h"

#include "platform/AdsMediation.h"

namespace Platform::Ads {
namespace {

Static<LocalBidder> bidder;

class LocalBidRequest final : public BidRequest {
public:
    LocalBidRequest(std::string keywords) : _keywords(std::move(keywords)) {}

    void Load() override;

private:
    static Routine Answer(std::shared_ptr<LocalBidRequest> request);

    std::string _keywords;
    // Weak, because a shared pointer to itself would keep the request alive for good. MakeRequest
    // sets it, and Load relies on that.
    std::weak_ptr<LocalBidRequest> _self;

    friend std::shared_ptr<BidRequest> MakeRequest(std::string keywords);
};

std::shared_ptr<BidRequest> MakeRequest(std::string keywords) {
    auto request = std::make_shared<LocalBidRequest>(std::move(keywords));
    request->_self = request;
    return request;
}

void LocalBidRequest::Load() { Routines().Start(*bidder, Answer(_self.lock())); }

// Static with a shared pointer as its parameter, so the waiting routine itself keeps the request
// alive when the caller lets go of it.
Routine LocalBidRequest::Answer(std::shared_ptr<LocalBidRequest> request) {
    co_await NextFrame();
    // Asked after the wait, so the network's state at the time of the answer decides.
    if (!IsReachable()) {
        if (request->onFailure) request->onFailure("The bidder can't be reached");
    } else if (request->onSuccess) {
        request->onSuccess(request->_keywords);
    }
}

}  // namespace

Bidder& Bidding() { return *bidder; }
LocalBidder& LocalBidding() { return *bidder; }

std::shared_ptr<BidRequest> LocalBidder::BannerRequest(int width, int height, const std::string& slotId, bool) {
    // Slot "s1" at 320 by 50 gives "local_bid:s1:320x50".
    return MakeRequest(fmt::format("local_bid:{}:{}x{}", slotId, width, height));
}

std::shared_ptr<BidRequest> LocalBidder::VideoRequest(int width, int height, const std::string& slotId) {
    return MakeRequest(fmt::format("local_bid:{}:{}x{}", slotId, width, height));
}

}  // namespace Platform::Ads
