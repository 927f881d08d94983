#include "ads/QK_AdUtility.h"

#include "engine/motion/Tween.h"
#include "engine/scene/World.h"

// PROVISIONAL: every video is ready and pays at once until the ad layer stands.
bool QK_AdUtility::ShowRewardedAd(const std::string& from) {
    Engine::Tween::After(Engine::World::Current().Root(), 0.1f, [from] {
        OnRewardedAdWatched("", from, AdResult::REWARD);
    }).RealTime();
    return true;
}

bool QK_AdUtility::HasRewardedVideo() { return true; }
bool QK_AdUtility::ShowInterstitialAd(const std::string&) { return false; }
