/*
 * Keeps the load records of interstitial, rewarded and banner units in one map per format.
 * Enabling a unit adds its record, and a unit without one is never ready. Restarting resets
 * records in place, while disabling also removes them. A banner has a second entry that says
 * whether it is to be seen, which counts only once the banner is filled.
 */
#include "ads/AdUnitRecords.h"

AdRequestData* AdUnitRecords::Find(Records& records, const std::string& adUnitId) {
    const auto record = records.find(adUnitId);
    return record == records.end() ? nullptr : &record->second;
}

const AdRequestData* AdUnitRecords::RecordOf(const std::string& adUnitId) const {
    // The cast is harmless because the other overload only looks records up, and the result
    // becomes const again.
    return const_cast<AdUnitRecords*>(this)->RecordOf(adUnitId);
}

AdRequestData* AdUnitRecords::RecordOf(const std::string& adUnitId) {
    // An id used in more than one format gives the interstitial record first, then the rewarded
    // one.
    for (Records* records :
         {&interstitialAdUnitRequestMapping, &rewardedAdUnitRequestMapping, &bannerAdUnitRequestMapping}) {
        if (AdRequestData* record = Find(*records, adUnitId)) return record;
    }
    return nullptr;
}

// Enable and disable

void AdUnitRecords::EnableInterstitialAd(const Units* units) {
    if (!units) return;
    // An existing record is left alone, so enabling twice doesn't lose a load that is running or
    // filled.
    for (const std::string& id : *units) interstitialAdUnitRequestMapping.try_emplace(id);
}

void AdUnitRecords::EnableRewardedVideo(const Units& units) {
    for (const std::string& id : units) {
        if (rewardedAdUnitRequestMapping.try_emplace(id).second) rewardedAdUnitResultMapping.try_emplace(id);
    }
}

void AdUnitRecords::EnableBanner(const Units* units) {
    if (!units) return;
    for (const std::string& id : *units) {
        // New banners start marked as shown, so IsBannerShown turns true as soon as the load is
        // filled, without a call to show it.
        if (bannerAdUnitRequestMapping.try_emplace(id).second) bannerAdUnitShownMapping.try_emplace(id, true);
    }
}

void AdUnitRecords::DisableInterstitialAd() {
    // Stops the routines while their records still exist; clearing first would lose the handles.
    RestartInterstitial();
    interstitialAdUnitRequestMapping.clear();
}

void AdUnitRecords::DisableBanner() {
    RestartBanner();
    bannerAdUnitRequestMapping.clear();
    bannerAdUnitShownMapping.clear();
}

// Restart and destroy

void AdUnitRecords::Restart() {
    RestartInterstitial();
    RestartRewardedVideo();
    RestartBanner();
}

void AdUnitRecords::RestartInterstitial() {
    // Destroying resets the record but doesn't erase it, which keeps this loop over the same map
    // valid.
    for (auto& [id, record] : interstitialAdUnitRequestMapping) DestroyInterstitialAd(id);
}

void AdUnitRecords::RestartRewardedVideo() {
    for (auto& [id, record] : rewardedAdUnitRequestMapping) {
        record.requestRoutine.Stop();
        record.Reset();
    }
}

void AdUnitRecords::RestartBanner() {
    for (auto& [id, record] : bannerAdUnitRequestMapping) {
        // Stopped here because DestroyBanner below resets the record without stopping its routine.
        record.requestRoutine.Stop();
        DestroyBanner(id);
    }
}

void AdUnitRecords::DestroyInterstitialAd(const std::string& adUnitId) {
    AdRequestData* record = Find(interstitialAdUnitRequestMapping, adUnitId);
    if (!record) return;
    record->requestRoutine.Stop();
    record->Reset();
}

void AdUnitRecords::DestroyBanner(const std::string& adUnitId) {
    AdRequestData* record = Find(bannerAdUnitRequestMapping, adUnitId);
    if (!record) return;
    record->Reset();
    if (const auto shown = bannerAdUnitShownMapping.find(adUnitId); shown != bannerAdUnitShownMapping.end()) {
        // Back to the starting mark, so a banner hidden before is shown again after its next load.
        shown->second = true;
    }
}

// State

bool AdUnitRecords::IsBannerReady(const std::string& adUnitId) {
    const AdRequestData* record = Find(bannerAdUnitRequestMapping, adUnitId);
    return record && record->requestStatus == AdRequestStatus::FILLED;
}

bool AdUnitRecords::IsBannerShown(const std::string& adUnitId) {
    const auto shown = bannerAdUnitShownMapping.find(adUnitId);
    return IsBannerReady(adUnitId) && shown != bannerAdUnitShownMapping.end() && shown->second;
}

void AdUnitRecords::MarkBannerShown(const std::string& adUnitId, bool shown) {
    if (IsBannerReady(adUnitId)) bannerAdUnitShownMapping[adUnitId] = shown;
}

bool AdUnitRecords::IsInterstitialReady(const std::string& adUnitId) {
    const AdRequestData* record = Find(interstitialAdUnitRequestMapping, adUnitId);
    // Also needs the switch, which is off until SetStatus turns it on; IsBannerReady doesn't ask
    // for it.
    return isEnabled && record && record->requestStatus == AdRequestStatus::FILLED;
}
