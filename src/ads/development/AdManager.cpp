/*
 * Copies the unit ids out of the configuration and answers a show request with an outcome event
 * raised inside the call itself, so listeners must be attached before the show.
 */
#include "ads/development/AdManager.h"

namespace Development {
namespace {

/// A draw at or below this closes a video without its reward.
constexpr int ClosedAtMost = 10;

std::vector<std::string> IdsOf(const std::vector<MoPubAdManagerConfig::AdInfo>& list) {
    std::vector<std::string> ids;
    for (const auto& info : list) ids.push_back(info.id);
    return ids;
}

}  // namespace

// An empty draw is replaced by a chance from 0 to 99, and the inner wrapper gets its own copy of
// the result.
AdManager::AdManager(MoPubAdManager::Draw draw)
    : _draw(draw ? std::move(draw) : MoPubAdManager::Draw{[] { return Chance().Below(100); }}), _ads(_draw) {
    _ads.OnBannerLoadedEvent.Add(this,
                                 [this](const std::string& id, float height) { OnBannerLoadedEvent(id, height); });
}

void AdManager::InitializeMoPub(Component&, const MoPubAdManagerConfig& config, bool) {
    _interstitialUnits = IdsOf(config.InterstitialAdUnits);
    _rewardedUnits = IdsOf(config.RewardedAdUnits);
    _bannerUnits = IdsOf(config.BannerAdUnits);
    _richMediaUnits = IdsOf(config.RichMediaAdUnits);
}

void AdManager::ShowInterstitialAd(const std::string& adUnitId) {
    if (!_interstitialDisabled) OnInterstitialShowEvent(adUnitId, AdResult::CLOSE);
}

void AdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    // A draw of 10 still closes the video and 11 pays; pass a fixed draw to force either outcome.
    OnRewardedVideoShowEvent(adUnitId, from, _draw() <= ClosedAtMost ? AdResult::CLOSE : AdResult::REWARD);
}

}  // namespace Development
