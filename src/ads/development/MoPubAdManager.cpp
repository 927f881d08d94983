/*
 * Simulates loading and showing over the shared unit records. An interstitial or rewarded request
 * starts a routine on the container, which waits a gap, draws a fill and repeats until one
 * succeeds; a show raises the outcome event and sets the status back to NONE, from which the next
 * load can begin. Banners draw at once, without a routine. Initialize must come first, since those
 * routine-based requests do nothing without a container.
 */
#include "ads/development/MoPubAdManager.h"

#include "platform/AdsMediation.h"

namespace Development {
namespace {

constexpr int FilledBelow = 85;
constexpr int NoFillBelow = 95;
constexpr float BannerHeight = 50;

}  // namespace

MoPubAdManager::MoPubAdManager(Draw draw) : _draw(draw ? std::move(draw) : Draw{[] { return Chance().Below(100); }}) {}

// Of the draws 0 to 99, 0 to 84 fill, 85 to 94 find no ad and 95 to 99 fail.
AdRequestStatus MoPubAdManager::DrawFill() {
    const int d = _draw();
    return d < FilledBelow   ? AdRequestStatus::FILLED
           : d < NoFillBelow ? AdRequestStatus::NO_FILL
                             : AdRequestStatus::ERROR;
}

AdResult MoPubAdManager::DrawOutcome() {
    const int d = _draw();
    return d < FilledBelow ? AdResult::REWARD : d < NoFillBelow ? AdResult::CLOSE : AdResult::ERROR;
}

// Banner

void MoPubAdManager::RequestBanner(const std::string& adUnitId, AdPosition, MaxAdSize) {
    const auto record = bannerAdUnitRequestMapping.find(adUnitId);
    if (!isEnabled || record == bannerAdUnitRequestMapping.end()) return;
    record->second.requestStatus = DrawFill();
    if (record->second.requestStatus == AdRequestStatus::FILLED) {
        OnBannerLoadedEvent(adUnitId, BannerHeight);
        ShowBanner(adUnitId);
    } else {
        HideBanner(adUnitId);
    }
    bannerAdUnitShownMapping[adUnitId] = true;
}

void MoPubAdManager::ShowBanner(const std::string& adUnitId) {
    if (isEnabled) MarkBannerShown(adUnitId, true);
}

void MoPubAdManager::HideBanner(const std::string& adUnitId) { MarkBannerShown(adUnitId, false); }

// Interstitial and rewarded

void MoPubAdManager::RequestInterstitialAd(const std::string& adUnitId) {
    Request(interstitialAdUnitRequestMapping, adUnitId, interstitialRequestIntervals);
}

void MoPubAdManager::RequestRewardedVideo(const std::string& adUnitId) {
    Request(rewardedAdUnitRequestMapping, adUnitId, rewardedRequestIntervals);
}

void MoPubAdManager::Request(Records& records, const std::string& adUnitId, const std::vector<int>& gaps) {
    const auto record = records.find(adUnitId);
    if (!isEnabled || !container || record == records.end() || record->second.requestRoutine.IsRunning()) return;
    const Task task = container->Start(LoadRoutine(records, adUnitId, gaps));
    // A routine that has already ended when Start returns has cleared this field itself, so only a
    // running task is stored.
    record->second.requestRoutine = task.IsRunning() ? task : Task{};
}

// The id is copied because the routine outlives the caller's string. Each draw, the first
// included, follows a wait, and the last gap repeats: gaps of 6 and 16 draw after 6, 22 and 38 s
// until one fills.
Routine MoPubAdManager::LoadRoutine(Records& records, std::string adUnitId, const std::vector<int>& given) {
    const auto found = records.find(adUnitId);
    if (found == records.end()) co_return;
    AdRequestData& record = found->second;
    // Only a unit at NONE starts loading, so a request for a filled one keeps the ad it has.
    if (record.requestStatus != AdRequestStatus::NONE) {
        record.requestRoutine = {};
        co_return;
    }
    record.requestStatus = AdRequestStatus::REQUESTING;
    // The list is read afresh at each gap, since it may be replaced, or emptied, while the routine waits.
    const auto lastIndex = [&given] { return int(GapsOf(given).size()) - 1; };
    int index = 0;
    while (true) {
        while (!Platform::Ads::IsReachable()) co_await RealSeconds(1);
        // The list may have shrunk during the waits: index 3 becomes 1 when only two gaps remain.
        index = std::min(index, lastIndex());
        co_await RealSeconds(float(std::max(GapsOf(given)[std::size_t(index)], 0)));
        index = std::min(index + 1, lastIndex());
        record.requestStatus = DrawFill();
        if (record.requestStatus == AdRequestStatus::FILLED) {
            record.requestRoutine = {};
            co_return;
        }
    }
}

bool MoPubAdManager::HasRewardedVideo(const std::string& adUnitId) {
    const auto record = rewardedAdUnitRequestMapping.find(adUnitId);
    return isEnabled && record != rewardedAdUnitRequestMapping.end() &&
           record->second.requestStatus == AdRequestStatus::FILLED;
}

void MoPubAdManager::ShowInterstitialAd(const std::string& adUnitId) {
    if (!IsInterstitialReady(adUnitId)) return;
    OnInterstitialShowEvent(adUnitId, AdResult::CLOSE);
    AdRequestData& record = interstitialAdUnitRequestMapping.at(adUnitId);
    record.requestRoutine.Stop();
    record.requestRoutine = {};
    // Must precede the new request, because LoadRoutine returns at once for any other status.
    record.requestStatus = AdRequestStatus::NONE;
    RequestInterstitialAd(adUnitId);
}

void MoPubAdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    if (HasRewardedVideo(adUnitId)) rewardedShowFrom = from;
    // A known unit reports an outcome even when nothing had loaded, as the simulator always has.
    const auto record = rewardedAdUnitRequestMapping.find(adUnitId);
    if (record == rewardedAdUnitRequestMapping.end()) return;
    OnRewardedVideoShowEvent(adUnitId, from, DrawOutcome());
    record->second.requestRoutine.Stop();
    record->second.requestRoutine = {};
    // Unlike an interstitial, a video isn't requested again here; the next one needs its own
    // RequestRewardedVideo call.
    record->second.requestStatus = AdRequestStatus::NONE;
}

}  // namespace Development
