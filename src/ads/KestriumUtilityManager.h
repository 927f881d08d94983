#pragma once

#include "ads/AdTypes.h"
#include "engine/Engine.h"

/// Issues the first ad requests once the mediation service has started, after every restart; keeps the gap that an
/// interstitial must wait; and wires the facade's show results to the game's ad API. One a launch.
class KestriumUtilityManager final : public Component {
public:
    static KestriumUtilityManager& Instance();

    /// More than a second since the last rewarded result, and a whole show gap since the last interstitial.
    bool CanShowInterstitial() const;

    void OnRestart();
    void HandleInterstitialAdShow(const std::string& unitId, AdResult result);
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);

    /// Seconds counted since the last interstitial closed, or since the last restart.
    float WaitTimer() const { return interstitalWaitTimer; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { OnRestart(); }
    void OnDestroy() override;
    Routine InitialRequests();
    Routine CountGap();

    Task _initialRequestRoutine;
    Task _gapRoutine;
    float _time = 0;
    float interstitalWaitTimer = 0;
    bool _isInstance = false;
};
