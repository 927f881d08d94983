#pragma once

#include <string>

#include "ads/AdTypes.h"
#include "engine/core/Event.h"

/// The game's only door to advertising. It works on the first ad unit of each format, and tags every rewarded view
/// with its placement, so that each subscriber knows its own. Grant a reward only on `AdResult::REWARD`.
class QK_AdUtility {
public:
    /// True when a video was ready. The outcome comes later through `OnRewardedAdWatched`, tagged with `from`, and
    /// never when none was ready.
    static bool ShowRewardedAd(const std::string& from);
    static bool HasRewardedVideo();
    /// The pacing decides whether one shows; true when one was ready.
    static bool ShowInterstitialAd(const std::string& target);
    static bool IsInterstitialReady();
    static void RequestRewardedAd();
    static void RequestInterstitialAd();
    static void RequestBanner();
    static void ShowBanner();
    static void HideBanner();

    static void HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result);
    static void HandleInterstitialAdShow(const std::string& unitId, AdResult result);

    /// The unit's id, the placement's tag and the outcome.
    static inline Engine::StaticEvent<const std::string&, const std::string&, AdResult> OnRewardedAdWatched;
    /// The unit's id, the target of the last request and the outcome.
    static inline Engine::StaticEvent<const std::string&, const std::string&, AdResult> OnInterstitialAdWatched;
};
