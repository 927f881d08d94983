#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/NamedEnum.h"

NAMED_ENUM(AdResult, NONE, CLOSE, ERROR, REWARD)

/// The game's way to show ads.
class QK_AdUtility {
public:
    /// The outcome comes later through `OnRewardedAdWatched`, tagged with `from`.
    static bool ShowRewardedAd(const std::string& from);
    static bool HasRewardedVideo();
    static bool ShowInterstitialAd(const std::string& target);

    /// The unit's id, the placement's tag and the outcome.
    static inline Engine::StaticEvent<const std::string&, const std::string&, AdResult> OnRewardedAdWatched;
};
