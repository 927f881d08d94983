/*
 * Shows loaded ads and turns the service's callbacks into record changes, game events and
 * analytics. OnImpression stores the revenue data of a unit, and Show uses it to credit the
 * player's lifetime value and send the start events before it resets the record. A rewarded result
 * is collected over several callbacks: a reward or a playback failure is stored first, and the
 * close callback reports it and clears it. Banners are credited and reported when they load.
 */
#include "ads/AdvancedBiddingECMPs.h"
#include "ads/MoPubAdManager.h"
#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"

// Showing, the callbacks of the mediation service, and what each show and impression reports.
namespace Production {
namespace {

using BIToQKOverFirestore::AdvancedBiddingECMPs;

// With names equal to the enumerators, AD_INT_REQ and NO_FILL give "AD_INT_REQ_NO_FILL".
std::string EventName(AdAnalyticEvents stem, const auto& value) { return NameOf(stem) + "_" + NameOf(value); }
std::string TwoDecimals(float value) { return fmt::format("{:.2f}", value); }
void Warn(const std::exception& error) { Log::Warning("MopubAdManager - {}", std::string{error.what()}); }

// Works on its own lower-case copy, so the match ignores case: "No ads found" gives NO_FILL, while
// "Timeout" or an empty text gives ERROR.
AdRequestStatus StatusOfError(std::string error) {
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char& c : error) c = char(std::tolower(static_cast<unsigned char>(c)));
    const bool noFill =
        error.find("no ads for ad unit") != std::string::npos || error.find("no ads found") != std::string::npos;
    return noFill ? AdRequestStatus::NO_FILL : AdRequestStatus::ERROR;
}

/// Adds an impression's worth to the player's estimated lifetime value.
void CreditLifetimeValue(const AdRequestFillData& fill, void (*undisclosed)(int), void (*estimate)(double),
                         float fallback) {
    // An undisclosed fill counts as one undisclosed impression and is credited with the fallback
    // estimate. Otherwise the fill's own estimate is added if it is above zero, so an estimate of
    // 0 or -1 changes nothing.
    if (fill.isUndisclosed()) {
        undisclosed(1);
        estimate(fallback);
    } else if (fill.estValue() > 0) {
        estimate(fill.estValue());
    }
}

}  // namespace

void MoPubAdManager::ShowInterstitialAd(const std::string& adUnitId) { Show(adUnitId, Kind::Interstitial, ""); }

void MoPubAdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    Show(adUnitId, Kind::Rewarded, from);
}

void MoPubAdManager::Show(const std::string& adUnitId, Kind kind, const std::string& from) {
    const bool rewarded = kind == Kind::Rewarded;
    // Leaves before anything is counted or reported, so a call without a ready ad has no effect on
    // the session counts or the lifetime value.
    if (rewarded ? !HasRewardedVideo(adUnitId) : !IsInterstitialReady(adUnitId)) return;
    // Kept in a member because the close callback carries just the unit id; OnRewardedClosed hands
    // this value to the event and the listeners.
    if (rewarded) rewardedShowFrom = from;
    auto& records = rewarded ? rewardedAdUnitRequestMapping : interstitialAdUnitRequestMapping;
    const auto record = records.find(adUnitId);
    // A unit without a record or fill gets a default fill, so its show is still reported. The fill
    // is a copy, so later changes to the record do not alter the values used below.
    const AdRequestFillData fill =
        record != records.end() && record->second.fillData ? *record->second.fillData : AdRequestFillData{};
    // Has its own try block, so that an error while crediting does not stop the ad from being
    // shown.
    try {
        rewarded ? CreditLifetimeValue(fill, UserProperties::Increase_QK_undisclosed_RV,
                                       UserProperties::Increase_QK_estLTV_RV,
                                       AdvancedBiddingECMPs::RewardedECPMonetisationValues().Facebook)
                 : CreditLifetimeValue(fill, UserProperties::Increase_QK_undisclosed_INT,
                                       UserProperties::Increase_QK_estLTV_INT,
                                       AdvancedBiddingECMPs::InterstitialECPMonetisationValues().Facebook);
    } catch (const std::exception& error) {
        if (rewarded) KestriumLogger::LogError(error.what());
    }
    // The reports and the show share one block. An exception from a report therefore skips the
    // show as well, and the listeners are told ERROR in the catch below.
    try {
        // Raised before it is read, so the first show of a format has order 1. The count stays
        // raised even if a later step throws.
        const int order = ++(rewarded ? SessionStartedRVCount() : SessionStartedIntCount());
        SendAdStartAnalyticEvent(rewarded ? "AD_REW_START" : "AD_INT_START", from, fill, order);
        const auto& tracking = *Kestrium::AppTrackingManager;
        SendAppTrackingAnalyticEvent(rewarded ? tracking.GetRewardedEventId() : tracking.GetInterstitialEventId(),
                                     adUnitId, fill, Kestrium::ConversionValuesManager->CurrentConversionValue(),
                                     order);
        // OnImpression stores -1 when the service gave no revenue; the lower bound turns that into
        // 0, while 0.02 passes unchanged.
        Kestrium::AnalyticManager->SendROASEvent("MoPub", fill.networkName, fill.format, adUnitId,
                                                 std::max(fill.rawRevenue, 0.0), fill.currency, fill.valueType);
        // Comes after the crediting above, so the total that is sent already includes this show.
        FirebaseUserAnalytics::SendEstLTVUpdatedEvents(UserProperties::QK_estLTV_ALL_DOUBLE());
        rewarded ? Sdk().ShowRewarded(adUnitId, "") : Sdk().ShowInterstitial(adUnitId);
    } catch (const std::exception& error) {
        Warn(error);
        rewarded ? OnRewardedVideoShowEvent(adUnitId, rewardedShowFrom, AdResult::ERROR)
                 : OnInterstitialShowEvent(adUnitId, AdResult::ERROR);
    }
    // Looks the unit up again instead of using the earlier iterator, because the calls above can
    // run handlers that change the map.
    if (const auto after = records.find(adUnitId); after != records.end()) {
        // Stopped before the reset, while the record still holds the routine's handle.
        after->second.requestRoutine.Stop();
        after->second.Reset();
    }
}

// Reports

void MoPubAdManager::SendAnalyticEvent(const std::string& eventName, bool tracing, bool funnel) {
    // Exceptions derived from std::exception end here, so a failed report does not break the
    // callback or show that sent it. "AD_INT_REQ_FILLED" goes out as "AD_INT_REQ_FILLED_Mopub".
    try {
        QK_AnalyticsUtility::SendEvent(fmt::format("{}_{}", eventName, "Mopub"), tracing, funnel);
    } catch (const std::exception& error) {
        Log::Info("\n+Send Analytic exception - AdManager\n|-{}\n |-", std::string{error.what()});
    }
}

void MoPubAdManager::SendAnalyticEvent(const std::string& eventName, AnalyticParameters parameters, bool tracing,
                                       bool funnel) {
    // Same error handling and suffix as the overload without parameters; the list is taken by
    // value so that it can be moved on.
    try {
        QK_AnalyticsUtility::SendEventWithParameters(fmt::format("{}_{}", eventName, "Mopub"), std::move(parameters),
                                                     tracing, funnel);
    } catch (const std::exception& error) {
        Log::Info("\n+Send Analytic exception - AdManager\n|-{}\n |-", std::string{error.what()});
    }
}

void MoPubAdManager::SendAdStartAnalyticEvent(const std::string& eventName, const std::string& from,
                                              const AdRequestFillData& fill, int showCount) {
    AnalyticParameters parameters{
        {"responseTime", fill.responseTime}, {"LineItemName", fill.lineItemName()}, {"LineItemKey", fill.lineItemKey},
        {"NetworkName", fill.networkName},   {"ValueType", fill.valueType},         {"EstValue", fill.estValue()},
        {"Undisclosed", fill.undisclosed()}, {"FormatIssue", fill.formatIssue},     {"ShowOrder", showCount}};
    // Interstitials arrive here with an empty origin, so their events have no "from" key at all
    // instead of an empty one.
    if (!from.empty()) parameters.emplace_back("from", from);
    // Start events set both the tracing and the funnel flag, as the close and result events do;
    // the request events set neither.
    SendAnalyticEvent(eventName, std::move(parameters), true, true);
}

void MoPubAdManager::SendAppTrackingAnalyticEvent(const std::string& eventToken, const std::string& adUnitId,
                                                  const AdRequestFillData& fill, int conversionValue, int showCount) {
    // Catches its own exceptions, so a tracking failure does not reach Show, where it would
    // prevent the ad from being shown.
    try {
        AppTrackingEvent event{eventToken};
        // Every value becomes text, since the pairs hold strings. The two times are rounded to two
        // decimals, so 1.238 becomes "1.24".
        const std::pair<const char*, std::string> parameters[] = {
            {"med", "mopub"},
            {"adUnit", adUnitId},
            {"item", fill.lineItemKey},
            {"respT", TwoDecimals(fill.responseTime)},
            {"netRespT", TwoDecimals(fill.networkResponseTime)},
            {"precType", std::to_string(fill.precision())},
            {"rev", std::to_string(fill.revenue())},
            {"conValue", std::to_string(conversionValue)},
            {"EstValue", fmt::format("{}", fill.estValue())},
            {"Undisclosed", std::to_string(fill.undisclosed())},
            {"FormatIssue", std::to_string(fill.formatIssue)},
            {"ShowOrder", std::to_string(showCount)},
            {"InFirstDay", IOSATTConversionManager::IsInFirstDay() ? "True" : "False"},
            {"UserLTV", UserProperties::QK_estLTV_ALL()},
        };
        for (const auto& [key, value] : parameters) event.addCallbackParameter(key, value);
        Kestrium::AppTrackingManager->TrackEvent(event, true);
    } catch (const std::exception&) {
        Log::Info("Send App Tracking Analytic exception - MopubAdManager");
    }
}

// Callbacks

void MoPubAdManager::OnLoaded(const std::string& adUnitId, Kind kind) {
    // Serves both formats; a callback for a unit without a record is dropped.
    auto& records = kind == Kind::Rewarded ? rewardedAdUnitRequestMapping : interstitialAdUnitRequestMapping;
    const auto record = records.find(adUnitId);
    if (record == records.end()) return;
    AdRequestData& data = record->second;
    // An existing fill is kept, so values already stored in it survive and just the response time
    // is renewed.
    if (!data.fillData) data.fillData = std::make_shared<AdRequestFillData>();
    // A request begun at 100 and loaded at 102.5 has a response time of 2.5.
    data.fillData->responseTime = Now() - data.reqStartTime;
    data.requestStatus = AdRequestStatus::FILLED;
    const auto stem = kind == Kind::Rewarded ? AdAnalyticEvents::AD_REW_REQ : AdAnalyticEvents::AD_INT_REQ;
    SendAnalyticEvent(EventName(stem, AdRequestStatus::FILLED), false, false);
}

void MoPubAdManager::OnFailed(const std::string& adUnitId, const std::string& error, Kind kind) {
    auto& records = kind == Kind::Rewarded ? rewardedAdUnitRequestMapping : interstitialAdUnitRequestMapping;
    const auto record = records.find(adUnitId);
    if (record == records.end()) return;
    // Dropped so that a later show cannot report the values of an earlier ad.
    record->second.fillData.reset();
    // Set before the event is built, because the status is part of its name: a missing fill and a
    // real error are counted as separate events.
    record->second.requestStatus = StatusOfError(error);
    const auto stem = kind == Kind::Rewarded ? AdAnalyticEvents::AD_REW_REQ : AdAnalyticEvents::AD_INT_REQ;
    SendAnalyticEvent(EventName(stem, record->second.requestStatus), false, false);
}

void MoPubAdManager::OnBannerFailed(const std::string& adUnitId, const std::string& error) {
    if (const auto record = bannerAdUnitRequestMapping.find(adUnitId); record != bannerAdUnitRequestMapping.end()) {
        // The same error texts are told apart as for the other formats, but the banner's fill data
        // stays in place.
        record->second.requestStatus = StatusOfError(error);
        SendAnalyticEvent(EventName(AdAnalyticEvents::AD_BANNER_REQ, record->second.requestStatus), false, false);
    }
    if (const auto shown = bannerAdUnitShownMapping.find(adUnitId); shown != bannerAdUnitShownMapping.end()) {
        shown->second = true;
    }
}

void MoPubAdManager::OnBannerLoaded(const std::string& adUnitId, float height) {
    const auto record = bannerAdUnitRequestMapping.find(adUnitId);
    if (record == bannerAdUnitRequestMapping.end()) return;
    AdRequestData& data = record->second;
    // The rest of the method reads the fill, so a banner whose impression data has not arrived is
    // reported with default values.
    if (!data.fillData) data.fillData = std::make_shared<AdRequestFillData>();
    data.requestStatus = AdRequestStatus::FILLED;
    // Listeners hear of the banner before its reports are sent, with the height the service gave.
    OnBannerLoadedEvent(adUnitId, height);
    const AdRequestFillData& fill = *data.fillData;
    // Sent directly rather than through SendAnalyticEvent, so the name gets no "_Mopub" suffix and
    // an exception is not caught here.
    Kestrium::AnalyticManager->SendEvent("AD_BANNER_REQ_FILLED", {{"LineItemName", fill.lineItemName()},
                                                                  {"LineItemKey", fill.lineItemKey},
                                                                  {"NetworkName", fill.networkName},
                                                                  {"ValueType", fill.valueType},
                                                                  {"EstValue", fill.estValue()},
                                                                  {"Undisclosed", fill.undisclosed()},
                                                                  {"FormatIssue", fill.formatIssue}});
    // Banners do not pass through Show, so their value is credited on each load, ahead of the
    // total sent below.
    CreditLifetimeValue(fill, UserProperties::Increase_QK_undisclosed_Banner, UserProperties::Increase_QK_estLTV_Banner,
                        AdvancedBiddingECMPs::BannerECPMonetisationValues().Facebook);
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(UserProperties::QK_estLTV_ALL_DOUBLE());
    Kestrium::AnalyticManager->SendROASEvent("MoPub", fill.networkName, fill.format, adUnitId,
                                             std::max(fill.rawRevenue, 0.0), fill.currency, fill.valueType);
    // Marks these values as used; the next impression puts a new fill in place with the flag set
    // to true.
    data.fillData->readyToUse = false;
}

void MoPubAdManager::OnInterstitialDismissed(const std::string& adUnitId) {
    // The analytics event goes out before the listeners run, so it precedes whatever they send or
    // request in response.
    SendAnalyticEvent(EventName(AdAnalyticEvents::AD_INT_SHOW, AdResult::CLOSE), true, true);
    OnInterstitialShowEvent(adUnitId, AdResult::CLOSE);
}

void MoPubAdManager::OnExpired(const std::string& adUnitId, Kind kind) {
    auto& records = kind == Kind::Rewarded ? rewardedAdUnitRequestMapping : interstitialAdUnitRequestMapping;
    const auto record = records.find(adUnitId);
    if (record == records.end()) return;
    // The status no longer says FILLED once the loaded ad has run out.
    record->second.requestStatus = AdRequestStatus::NONE;
    // A rewarded ad is requested again at once, while an expired interstitial waits for the next
    // request made by a caller.
    if (kind == Kind::Rewarded) RequestRewardedVideo(adUnitId);
}

void MoPubAdManager::OnRewardedFailedToPlay(const std::string& adUnitId) {
    if (const auto entry = rewardedAdUnitResultMapping.find(adUnitId); entry != rewardedAdUnitResultMapping.end()) {
        // Stored without telling anyone yet: OnRewardedClosed reads the entry and reports it. A
        // unit without an entry is ignored.
        entry->second = AdResult::ERROR;
    }
}

void MoPubAdManager::OnRewardedReceived(const std::string& adUnitId) {
    if (const auto entry = rewardedAdUnitResultMapping.find(adUnitId); entry != rewardedAdUnitResultMapping.end()) {
        // Overwrites whatever was stored, so a reward that arrives after a playback failure wins.
        // The listeners hear of it when the ad closes.
        entry->second = AdResult::REWARD;
    }
}

void MoPubAdManager::OnRewardedClosed(const std::string& adUnitId) {
    const auto entry = rewardedAdUnitResultMapping.find(adUnitId);
    if (entry == rewardedAdUnitResultMapping.end()) return;
    // Without listeners neither the event nor the call is made, but the stored result is still
    // cleared below.
    if (OnRewardedVideoShowEvent.HasSubscribers()) {
        // Any stored value other than REWARD or ERROR is reported as CLOSE. An ad closed early
        // still holds NONE and so counts as closed without a reward.
        const AdResult result = entry->second == AdResult::REWARD  ? AdResult::REWARD
                                : entry->second == AdResult::ERROR ? AdResult::ERROR
                                                                   : AdResult::CLOSE;
        SendAnalyticEvent(EventName(AdAnalyticEvents::AD_REW_SHOW, result), {{"from", rewardedShowFrom}}, true, true);
        OnRewardedVideoShowEvent(adUnitId, rewardedShowFrom, result);
    }
    // Cleared after the report; otherwise a REWARD left from this ad would be reported again when
    // the next one is closed early. The key is looked up anew because listeners may have changed
    // the map.
    rewardedAdUnitResultMapping[adUnitId] = AdResult::NONE;
}

void MoPubAdManager::OnImpression(const std::string& adUnitId, const Platform::Ads::Impression& impression) {
    AdRequestData* record = RecordOf(adUnitId);
    if (impression.adUnitFormat == "Banner") {
        const std::string& name = impression.lineItemName;
        // "Top-APS-1" and "APS_Top" count as Amazon, while "Top_APS_1" counts as Other, because
        // the second form must stand at the start of the name.
        const bool bidder = name.find("-APS-") != std::string::npos || name.starts_with("APS_");
        LatestBannerImpression() = bidder ? ImpressionNetwork::Amazon : ImpressionNetwork::Other;
    }
    // Comes after the banner class is set, so that class is updated even for a unit without a
    // record.
    if (!record) return;
    // Builds a new fill instead of editing the old one, so code that still holds the earlier
    // shared pointer keeps a consistent set of values.
    auto fill = std::make_shared<AdRequestFillData>();
    fill->currency = impression.currency;
    fill->format = impression.adUnitFormat;
    fill->networkName = impression.networkName;
    fill->valueType = impression.precision;
    fill->SetLineItemName(impression.lineItemName);
    fill->lineItemKey = impression.lineItemId;
    // The value -1 separates missing revenue from a true 0; the senders raise it to 0 before
    // reporting.
    fill->rawRevenue = impression.publisherRevenue.value_or(-1);
    fill->readyToUse = true;
    record->fillData = std::move(fill);
}

void MoPubAdManager::OnAdapterResponded(const std::string& adUnitId, float seconds) {
    AdRequestData* record = RecordOf(adUnitId);
    // A time that arrives before the record has a fill is dropped, since there is nowhere to keep
    // it.
    if (record && record->fillData) record->fillData->networkResponseTime = seconds;
}

}  // namespace Production
