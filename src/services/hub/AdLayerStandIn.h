#pragma once

// Until the ad layer stands beside this one: the few things of it that the hub and remote configuration call,
// with the same names and meaning, so that they can be swapped for the real ones without a change here.

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Consent {
enum class Status { Unknown, Denied, DoNotTrack, PotentialWhitelist, Consented };
}

/// The ad units of each format, by name and id.
struct MoPubAdManagerConfig {
    struct AdInfo {
        std::string name;
        std::string id;
    };
    std::vector<AdInfo> InterstitialAdUnits{{"Interstitial", "local-interstitial"}};
    std::vector<AdInfo> RewardedAdUnits{{"Rewarded", "local-rewarded"}};
    std::vector<AdInfo> RichMediaAdUnits;
    std::vector<AdInfo> BannerAdUnits{{"Banner", "local-banner"}};
};

namespace Production {

/// The ad facade, as far as the service layer core drives it.
class AdManager final : public Engine::Tracked {
public:
    Engine::Event<const std::string&> OnSdkInitializedEvent;
    Engine::Event<> Restarted;

    void SetInterstitialParameters(std::vector<int> requestWaitIntervals) { _interstitialGaps = requestWaitIntervals; }
    void SetRewardedVideoParameters(std::vector<int> requestWaitIntervals) { _rewardedGaps = requestWaitIntervals; }
    void SetMopubStatus(bool enabled) { _enabled = enabled; }
    void Restart() { Restarted(); }

    const std::vector<int>& InterstitialGaps() const { return _interstitialGaps; }
    const std::vector<int>& RewardedGaps() const { return _rewardedGaps; }
    bool IsEnabled() const { return _enabled; }

private:
    std::vector<int> _interstitialGaps;
    std::vector<int> _rewardedGaps;
    bool _enabled = true;
};

/// The consent manager, as far as the hub listens to it.
class GDPRManager final : public Engine::Tracked {
public:
    Engine::Event<Consent::Status, Consent::Status, bool> OnConsentStatusChanged;

    bool ShouldShowConsentDialog() const { return false; }
    void ShowConsentDialog() {}
    bool CanCollectPersonalInfo() const { return true; }

    static bool QK_GDPR_CONSENT() { return Engine::Store::GetInt("QK_GDPR_CONSENT", 1) != 0; }
    static void SetQK_GDPR_CONSENT(bool value) { Engine::Store::SetInt("QK_GDPR_CONSENT", value ? 1 : 0); }
};

}  // namespace Production
