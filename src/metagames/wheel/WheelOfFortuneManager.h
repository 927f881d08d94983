#pragma once

#include "framework/micro/RewardedItemGame.h"
#include "metagames/wheel/Wheel.h"

namespace GameMechBehaviours::MicroMiniGames::Spinner {

struct WheelLevelSetup {
    Ref<Wheel> SoftWheel;
    Ref<Wheel> RewardedWheel;
    Ref<Wheel3DButton> TurnButton;
    Ref<Wheel3DButton> NoThanksButton;
    Ref<Wheel3DButton> RewardedButton;
};

/// One layout of the booth: the free wheel, the mega wheel and their buttons.
class WheelOfFortuneLevelManager final : public ComponentWith<WheelLevelSetup> {
public:
    using ComponentWith::ComponentWith;
    using WheelLevelSetup::NoThanksButton;
    using WheelLevelSetup::RewardedButton;
    using WheelLevelSetup::RewardedWheel;
    using WheelLevelSetup::SoftWheel;
    using WheelLevelSetup::TurnButton;
};

struct WheelOfFortuneSetup {
    std::vector<Ref<WheelOfFortuneLevelManager>> _fortuneLevels;
    int _wheelTurnChance = 1;  ///< Free spins; fewer than one count as one.
};

/// Free spins of a wheel of money, then a mega spin for a video that lands on a locked reward item when there is one.
class WheelOfFortuneManager final : public ComponentWith<WheelOfFortuneSetup, MiniGames::RewardedItemGame> {
public:
    WheelOfFortuneManager(WheelOfFortuneSetup setup, const MiniGames::MicroGameSetup& base)
        : ComponentWith(std::move(setup), base,
                        MiniGames::ButtonEvents{"UI_Button_Rewarded_SpinMega", "UI_Button_SpinMega_NoThanks"}) {}

    bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame, bool is2D,
                                   bool is3D, int prize, bool restarted) const override;
    void OnNoThanksClicked() override;

private:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;
    void SetButtonsActive() override;
    void SetButtonsDeactive() override;
    void GrantReward() override;

    void OnTurnButtonClicked();
    void IgnorePress();
    void OnTurnComplete();
    void OnSliceGot(int prize);
    int TurnChance() const { return std::max(_wheelTurnChance, 1); }
    std::vector<Ref<Wheel3DButton>> Buttons() const;

    Ref<Wheel> _currentWheel;
    bool _currentIsRewarded = false;
    bool _animInProgress = false;
    int _freeSpinCounter = 0;
    Ref<WheelOfFortuneLevelManager> _currentLevel;
};

}  // namespace GameMechBehaviours::MicroMiniGames::Spinner
