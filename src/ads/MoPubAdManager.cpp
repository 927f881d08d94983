/*
 * Carries out banner calls and loads interstitials and rewarded videos through the mediation
 * service, using one record per ad unit. A request call finds the record and StartLoad runs
 * LoadRoutine, which asks the service and waits until the status is no longer REQUESTING. Apart
 * from a request that throws, that change has to come from outside the routine. A fill ends the
 * loop, and another outcome leads to a new attempt after the next gap in the list.
 */
#include "ads/MoPubAdManager.h"

namespace Production {
namespace {

using Platform::Ads::Format;

struct Counters {
    int interstitial = 0;
    int rewarded = 0;
    MoPubAdManager::ImpressionNetwork latestBanner = MoPubAdManager::ImpressionNetwork::None;
};
Static<Counters> counters;

// Fills both location arguments of a rewarded request, as no location is passed on.
constexpr double NoLocation = 99999;
constexpr int BannerWidth = 320;
constexpr int BannerHeight = 50;

void Warn(const std::exception& error) { Log::Warning("MopubAdManager - {}", std::string{error.what()}); }

// The cast keeps the number, so both enums must list the places in the same order.
Platform::Ads::BannerPlace PlaceOf(AdPosition position) { return Platform::Ads::BannerPlace(int(position)); }

}  // namespace

// Returns a reference into the shared counters, so callers can change the count as well as read
// it.
int& SessionStartedIntCount() { return counters->interstitial; }
int& SessionStartedRVCount() { return counters->rewarded; }
MoPubAdManager::ImpressionNetwork& MoPubAdManager::LatestBannerImpression() { return counters->latestBanner; }

MoPubAdManager::MoPubAdManager() = default;

// Set-up

void MoPubAdManager::SetupInterstitial(const Units* units) {
    // Without a list the format is left alone: no plugins are loaded and no units enabled. With
    // one, the plugins are loaded before the units are enabled. The next two set-up methods keep
    // the same rule.
    if (!units) return;
    Sdk().LoadPlugins(Format::Interstitial, *units);
    EnableInterstitialAd(units);
}

void MoPubAdManager::SetupRewardedVideo(const Units* units) {
    if (!units) return;
    Sdk().LoadPlugins(Format::Rewarded, *units);
    EnableRewardedVideo(*units);
}

void MoPubAdManager::SetupBanner(const Units* units) {
    if (!units) return;
    Sdk().LoadPlugins(Format::Banner, *units);
    EnableBanner(units);
}

void MoPubAdManager::DestroyBanner(const std::string& adUnitId) {
    // The service is called only for a unit whose record has left NONE, while the base class does
    // its part in either case.
    const AdRequestData* record = Find(bannerAdUnitRequestMapping, adUnitId);
    if (record && record->requestStatus != AdRequestStatus::NONE) Sdk().DestroyBanner(adUnitId);
    AdUnitRecords::DestroyBanner(adUnitId);
}

// Banner

void MoPubAdManager::RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize) {
    if (!isEnabled || !bannerAdUnitRequestMapping.contains(adUnitId)) return;
    // Always the one size that the strip at the bottom is made for.
    Sdk().CreateBanner(adUnitId, PlaceOf(position), BannerWidth, BannerHeight, GetAdditionalBannerKeywords(), "");
}

void MoPubAdManager::ShowBanner(const std::string& adUnitId) {
    // Switched off, the banner stays as it is on the screen, but a loaded one counts as shown again.
    if (isEnabled) Sdk().SetBannerVisible(adUnitId, true);
    MarkBannerShown(adUnitId, true);
}

void MoPubAdManager::HideBanner(const std::string& adUnitId) {
    // Unlike showing, hiding does not depend on isEnabled, so a banner can still be taken off the
    // screen after ads are switched off.
    Sdk().SetBannerVisible(adUnitId, false);
    MarkBannerShown(adUnitId, false);
}

void MoPubAdManager::RefreshBanner(const std::string& adUnitId, const std::string& keywords) {
    Sdk().RefreshBanner(adUnitId, keywords, "");
}

// Loading

void MoPubAdManager::RequestInterstitialAd(const std::string& adUnitId) {
    // A running routine makes the call a no-op, so that repeated requests do not start a second
    // loop for the same unit.
    const auto record = interstitialAdUnitRequestMapping.find(adUnitId);
    if (!isEnabled || record == interstitialAdUnitRequestMapping.end() || record->second.requestRoutine.IsRunning()) {
        return;
    }
    const AdRequestStatus status = record->second.requestStatus;
    // LoadRoutine ends at once on a status left by a failure, so such a record has to be reset
    // before it can load again.
    if (status == AdRequestStatus::NO_FILL || status == AdRequestStatus::ERROR) record->second.Reset();
    StartLoad(record, Kind::Interstitial);
}

void MoPubAdManager::RequestRewardedVideo(const std::string& adUnitId) {
    const auto record = rewardedAdUnitRequestMapping.find(adUnitId);
    if (!isEnabled || record == rewardedAdUnitRequestMapping.end() || record->second.requestRoutine.IsRunning()) {
        return;
    }
    const AdRequestStatus status = record->second.requestStatus;
    if (status == AdRequestStatus::NO_FILL || status == AdRequestStatus::ERROR) {
        record->second.Reset();
        requestRewardedAdRoutine.Stop();
    }
    StartLoad(record, Kind::Rewarded);
}

void MoPubAdManager::StartLoad(std::map<std::string, AdRequestData>::iterator record, Kind kind) {
    if (!container) return;
    const Task task = container->Start(LoadRoutine(record->first, 0, kind));
    // A routine that ended at once has already let go of its handle.
    record->second.requestRoutine = task.IsRunning() ? task : Task{};
    if (kind == Kind::Rewarded) requestRewardedAdRoutine = record->second.requestRoutine;
}

// Keeps requesting one unit until it fills. The id is taken by value because the routine lives on
// across its waits, when the caller's string may be gone.
Routine MoPubAdManager::LoadRoutine(std::string adUnitId, int gapIndex, Kind kind) {
    const bool rewarded = kind == Kind::Rewarded;
    auto& records = rewarded ? rewardedAdUnitRequestMapping : interstitialAdUnitRequestMapping;
    // The start time belongs to the format and not to the unit, so a request for one unit also
    // lengthens the next wait worked out for another.
    float& lastStart = rewarded ? _lastRewardedRequestStartTime : _lastInterstitialRequestStartTime;
    const auto found = records.find(adUnitId);
    if (found == records.end()) co_return;
    // This reference is used across waits. A std::map keeps it valid when other units are added,
    // but this entry must not be erased while the routine runs.
    AdRequestData& record = found->second;
    const auto letGo = [&] {
        record.requestRoutine = {};
        if (rewarded) requestRewardedAdRoutine = {};
    };

    const bool stillLoaded = rewarded ? HasRewardedVideo(adUnitId) : IsInterstitialReady(adUnitId);
    // A FILLED record loads again only when its ad is gone, as after a show. FILLED with the ad
    // still ready ends the routine, and so does NO_FILL or ERROR.
    const bool reloads = record.requestStatus == AdRequestStatus::FILLED && !stillLoaded;
    if (record.requestStatus != AdRequestStatus::NONE && !reloads) co_return letGo();

    record.requestStatus = AdRequestStatus::REQUESTING;
    while (true) {
        // An empty list, which no caller should pass, means the default one.
        const std::vector<int>& gaps = GapsOf(rewarded ? rewardedRequestIntervals : interstitialRequestIntervals);
        // The list is fetched anew for each attempt and may have become shorter, so the index is
        // brought back into range: with four gaps it stays within 0 to 3.
        gapIndex = std::clamp(gapIndex, 0, int(gaps.size()) - 1);
        while (!Platform::Ads::IsReachable()) co_await RealSeconds(1);
        // Even a gap of 0 or less lets a frame pass between two requests.
        co_await RealSeconds(std::max(0.0f, lastStart + float(gaps[std::size_t(gapIndex)]) - Now()));

        // Taken when the request starts, not when it is answered: with a next gap of 16, a failure
        // after 5 seconds leaves 11 to wait.
        lastStart = Now();
        record.reqStartTime = lastStart;
        try {
            if (rewarded) {
                Sdk().RequestRewarded(adUnitId, GetAdditionalRewardedKeywords(), "", NoLocation, NoLocation, "");
            } else {
                Sdk().RequestInterstitial(adUnitId, GetAdditionalInterstitialKeywords(), "");
            }
        } catch (const std::exception& error) {
            Warn(error);
            // Ends the wait below at once, so a request that threw is tried again after the next
            // gap, like one that got no fill.
            record.requestStatus = AdRequestStatus::ERROR;
            if (!rewarded) record.fillData.reset();
        }
        gapIndex = std::min(gapIndex + 1, int(gaps.size()) - 1);

        // There is no time limit here: until something sets another status, no further request
        // goes out for this unit.
        co_await While([&record] { return record.requestStatus == AdRequestStatus::REQUESTING; });
        if (record.requestStatus == AdRequestStatus::FILLED) co_return letGo();
        record.requestStatus = AdRequestStatus::REQUESTING;
    }
}

bool MoPubAdManager::HasRewardedVideo(const std::string& adUnitId) {
    if (!isEnabled) return false;
    // A query that throws counts as no ad, which also makes LoadRoutine load a FILLED rewarded
    // record again.
    try {
        return Sdk().HasRewarded(adUnitId);
    } catch (const std::exception& error) {
        Warn(error);
        return false;
    }
}

// Gives null for an unknown unit and also when the record holds no fill data. The shared pointer
// keeps the data alive for the caller after the record drops it.
std::shared_ptr<AdRequestFillData> MoPubAdManager::GetInterstitialFillData(const std::string& adUnitId) const {
    const auto record = interstitialAdUnitRequestMapping.find(adUnitId);
    return record == interstitialAdUnitRequestMapping.end() ? nullptr : record->second.fillData;
}

std::shared_ptr<AdRequestFillData> MoPubAdManager::GetRewardedFillData(const std::string& adUnitId) const {
    const auto record = rewardedAdUnitRequestMapping.find(adUnitId);
    return record == rewardedAdUnitRequestMapping.end() ? nullptr : record->second.fillData;
}

std::vector<Reward> MoPubAdManager::GetAvailableRewards(const std::string& adUnitId) {
    std::vector<Reward> rewards;
    for (const auto& option : Sdk().AvailableRewards(adUnitId)) rewards.push_back({option.label, option.amount});
    return rewards;
}

void MoPubAdManager::SelectReward(const std::string& adUnitId, const Reward& reward) {
    // The service gets the reward back as its label and amount, the same pair that
    // GetAvailableRewards copied out.
    Sdk().SelectReward(adUnitId, {reward.Label, reward.Amount});
}

}  // namespace Production
