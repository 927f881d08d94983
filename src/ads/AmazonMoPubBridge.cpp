/*
 * Runs bids for three ad formats through the platform's bidder and holds the keywords of the
 * latest success until a caller takes them. InitializeAmazon stores the slot ids, sets up the
 * bidder and starts a first fetch for each format. After that, a take hands out the stored text
 * and starts the next fetch, a success stores new text, and a failure schedules a forced retry.
 * The public fetch and request methods lead to Fetch and Request with a Kind, and work on one
 * static state. Consent takes a separate path, from the mediation service's event through
 * HandleConsent to the bidder.
 */
#include "ads/AmazonMoPubBridge.h"

#include "platform/AdsBidding.h"
#include "platform/AdsMediation.h"
#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"

namespace QK::AdditionalNetworks::Amazon {
namespace {

using Platform::Ads::BidRequest;
using Status = Consent::Status;

constexpr float RetrySeconds = 3;
constexpr int BannerWidth = 320, BannerHeight = 50;
constexpr int VideoWidth = 480, VideoHeight = 320;

enum class Kind { Banner, Interstitial, Rewarded };

/// One format's bids.
struct Format {
    // Set when Fetch starts a bid and cleared only by a success, so it also stays set through the
    // wait after a failure.
    bool fetching = false;
    std::string keywords;
    // Holding the request here keeps it alive after Request returns and lets a forced fetch reach
    // its callbacks.
    std::shared_ptr<BidRequest> latest;
    Event<> forced;
    std::string slotId;
};

struct State {
    Format banner, interstitial, rewarded;
    std::string apiKey;
    // The key of the listener on ConsentChanged; the bridge has static methods only, so there is
    // no instance to serve as one.
    Tracked consentWatch;
};
Static<State> state;

Format& FormatOf(Kind kind) {
    return kind == Kind::Banner ? state->banner : kind == Kind::Interstitial ? state->interstitial : state->rewarded;
}

const char* LabelOf(Kind kind) {
    return kind == Kind::Banner ? "(Banner) | " : kind == Kind::Interstitial ? "(Interstitial) | " : "(Rewarded) | ";
}

/// A request's hold on the forced-fetch event, which ends when it answers or is superseded.
struct Pending : Tracked {};

// Starts one bid and gives it three possible endings: success, failure or a forced fetch. Each
// ending first removes the listener from the forced event, so an answered request no longer reacts
// to later forced fetches. The keywords and the fetching mark are left to the callbacks that the
// caller passes in.
void Request(Kind kind, AmazonMoPubBridge::Callback onSuccess, AmazonMoPubBridge::Callback onFailure) {
    Format& format = FormatOf(kind);
    auto& bidder = Platform::Ads::Bidding();
    format.latest = kind == Kind::Banner ? bidder.BannerRequest(BannerWidth, BannerHeight, format.slotId, false)
                                         : bidder.VideoRequest(VideoWidth, VideoHeight, format.slotId);
    // The closures below share this object, so its address stays valid as a listener key for as
    // long as one of them holds it.
    auto pending = std::make_shared<Pending>();
    format.latest->onSuccess = [kind, pending, onSuccess](const std::string& keywords) {
        FormatOf(kind).forced.RemoveAll(pending.get());
        onSuccess(keywords);
    };
    format.latest->onFailure = [kind, pending, onFailure](const std::string& error) {
        FormatOf(kind).forced.RemoveAll(pending.get());
        onFailure(error);
    };
    format.forced.Add(pending.get(), [kind, pending] {
        // Fetch raises the event before it calls Request, so latest still points at an earlier
        // request here, not at the one about to start.
        Format& muted = FormatOf(kind);
        muted.forced.RemoveAll(pending.get());
        muted.latest->onSuccess = [](const std::string&) {};
        muted.latest->onFailure = [](const std::string&) {};
    });
    // Loading comes last, so that the callbacks and the forced listener are in place even if the
    // answer arrives at once.
    format.latest->Load();
}

// A plain call does nothing while the mark is set; a forced call mutes the pending request and
// starts over. For example, after a failed bid a take's plain fetch returns early, and 3 seconds
// after the failure the forced call starts a new bid.
void Fetch(Kind kind, bool force) {
    Format& format = FormatOf(kind);
    if (force) {
        format.forced();
    } else if (format.fetching) {
        return;
    }
    format.fetching = true;
    Request(
        kind,
        [kind](const std::string& keywords) {
            FormatOf(kind).keywords = keywords;
            FormatOf(kind).fetching = false;
        },
        [kind](const std::string& error) {
            // The mark stays until the forced retry, so that plain fetches wait for it.
            KestriumLogger::LogError("AmazonMoPubBridge", LabelOf(kind) + error);
            if (Kestrium* hub = Kestrium::Instance()) {
                CoroutineUtilities::DoAfterSecondsRealtime(*hub, RetrySeconds, [kind] { Fetch(kind, true); });
            }
        });
}

// The stored text is emptied before the next fetch starts, so that an answer arriving during that
// call is kept for the next take.
std::string Take(Kind kind) {
    std::string keywords = std::exchange(FormatOf(kind).keywords, {});
    Fetch(kind, false);
    return keywords;
}

}  // namespace

void AmazonMoPubBridge::InitializeAmazon(const std::string& amazonApiKey, const std::string& amazonBannerId,
                                         const std::string& amazonInterstitialId, const std::string& amazonRVId,
                                         bool testMode, bool logsEnabled, bool geoLocation) {
    // The slot ids have to be in place before the fetches at the end, because Request reads them
    // when it creates a bid.
    state->apiKey = amazonApiKey;
    state->banner.slotId = amazonBannerId;
    state->interstitial.slotId = amazonInterstitialId;
    state->rewarded.slotId = amazonRVId;
    auto& bidder = Platform::Ads::Bidding();
    bidder.Initialize(amazonApiKey);
    bidder.SetTestMode(testMode);
    bidder.SetLogging(logsEnabled);
    bidder.SetUseGeoLocation(geoLocation);
    bidder.FollowMediationRichMedia();
    Platform::Ads::Service().ConsentChanged.Add(
        &state->consentWatch,
        [](Platform::Ads::ConsentState, Platform::Ads::ConsentState now, bool) { HandleConsent(Status(now)); });
    // Passes on the consent state that holds once the mediation service has started, whether or
    // not a change is ever reported.
    if (Kestrium* hub = Kestrium::Instance()) {
        CoroutineUtilities::DoAfterCondition(
            *hub, [] { return Platform::Ads::Service().IsStarted(); }, ReHandleConsent);
    }
    FetchBannerKeywords(false);
    FetchInterstitialKeywords(false);
    FetchRewardedKeywords(false);
}

bool AmazonMoPubBridge::IsInitialized() { return Platform::Ads::Bidding().IsInitialized(); }

std::string AmazonMoPubBridge::GetAndFetchBannerKeywords() { return Take(Kind::Banner); }
std::string AmazonMoPubBridge::GetAndFetchInterstitialKeywords() { return Take(Kind::Interstitial); }
std::string AmazonMoPubBridge::GetAndFetchRewardedKeywords() { return Take(Kind::Rewarded); }
void AmazonMoPubBridge::FetchBannerKeywords(bool force) { Fetch(Kind::Banner, force); }
void AmazonMoPubBridge::FetchInterstitialKeywords(bool force) { Fetch(Kind::Interstitial, force); }
void AmazonMoPubBridge::FetchRewardedKeywords(bool force) { Fetch(Kind::Rewarded, force); }

void AmazonMoPubBridge::RequestBannerKeywords(Callback onSuccess, Callback onFailure) {
    Request(Kind::Banner, std::move(onSuccess), std::move(onFailure));
}

void AmazonMoPubBridge::RequestInterstitialKeywords(Callback onSuccess, Callback onFailure) {
    Request(Kind::Interstitial, std::move(onSuccess), std::move(onFailure));
}

void AmazonMoPubBridge::RequestRewardedVideoKeywords(Callback onSuccess, Callback onFailure) {
    Request(Kind::Rewarded, std::move(onSuccess), std::move(onFailure));
}

// Leaves the bidder alone unless GDPR is known to apply: an empty answer returns early just as
// false does. Otherwise the five statuses become three, so that PotentialWhitelist, for example,
// reaches the bidder as an explicit yes.
void AmazonMoPubBridge::HandleConsent(Status newStatus) {
    const std::optional<bool> applies = Platform::Ads::Service().IsGdprApplicable();
    if (!applies || !*applies) return;
    auto& bidder = Platform::Ads::Bidding();
    bidder.FollowMediationConsent();
    switch (newStatus) {
        case Status::Denied:
        case Status::DoNotTrack: return bidder.SetConsent(Platform::Ads::BidderConsent::ExplicitNo);
        case Status::PotentialWhitelist:
        case Status::Consented: return bidder.SetConsent(Platform::Ads::BidderConsent::ExplicitYes);
        case Status::Unknown: return bidder.SetConsent(Platform::Ads::BidderConsent::Unknown);
    }
}

void AmazonMoPubBridge::ReHandleConsent() { HandleConsent(Status(Platform::Ads::Service().CurrentConsentState())); }

Event<>& AmazonMoPubBridge::BannerFetchingForced() { return state->banner.forced; }
Event<>& AmazonMoPubBridge::InterstitialFetchingForced() { return state->interstitial.forced; }
Event<>& AmazonMoPubBridge::RewardedFetchingForced() { return state->rewarded.forced; }

}  // namespace QK::AdditionalNetworks::Amazon
