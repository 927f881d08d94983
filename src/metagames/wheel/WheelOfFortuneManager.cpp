/*
 * Runs the booth from its free spins to the mega spin. Presses on a button or on a wheel itself
 * reach the same handler, and `_animInProgress` keeps out presses while a spin or a change of
 * wheels is under way. A finished spin returns through `OnTurnComplete`, which frees the wheel for
 * another free spin, brings in the mega wheel or closes the game; the prize arrives separately
 * through `OnSliceGot`. The handlers are added just before activation and removed just before
 * deactivation, both through `_currentLevel`.
 */
#include "metagames/wheel/WheelOfFortuneManager.h"

#include "framework/managers/GameDataManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/managers/RewardedObjectManager.h"
#include "framework/managers/VibrationManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"

namespace GameMechBehaviours::MicroMiniGames::Spinner {
namespace {

using Managers::RewardedObjectManager;
using Managers::VibrationManager;

}  // namespace

// Only a restart keeps the wheel shut; the other conditions are ignored.
bool WheelOfFortuneManager::CheckMicroGameCanBeOpened(bool, MiniGameTypes, bool, bool, bool, int,
                                                      bool restarted) const {
    return !restarted;
}

std::vector<Ref<Wheel3DButton>> WheelOfFortuneManager::Buttons() const {
    return {_currentLevel->TurnButton, _currentLevel->NoThanksButton, _currentLevel->RewardedButton};
}

void WheelOfFortuneManager::OnJustBeforeMicroGameActivated() {
    // There must be at least one level: `front()` of an empty list is undefined.
    _currentLevel = _fortuneLevels.front();
    _currentLevel->Object().SetActive(true);
    for (const auto& button : {_currentLevel->TurnButton, _currentLevel->RewardedButton})
        button->OnTurnClicked.Add(this, &WheelOfFortuneManager::OnTurnButtonClicked);
    _currentLevel->NoThanksButton->OnTurnClicked.Add(this, &WheelOfFortuneManager::OnNoThanksClicked);
    for (const auto& wheel : {_currentLevel->SoftWheel, _currentLevel->RewardedWheel}) {
        wheel->OnTurnClicked.Add(this, &WheelOfFortuneManager::OnTurnButtonClicked);
        wheel->OnTurnComplete.Add(this, &WheelOfFortuneManager::OnTurnComplete);
        for (const auto& slice : wheel->Slices) slice->SliceGot.Add(this, &WheelOfFortuneManager::OnSliceGot);
        wheel->Object().SetLocalScale(0);
        wheel->Object().SetActive(false);
    }

    // Without a locked item the mega wheel keeps the slices it was set up with.
    if (!DrawLockedItem()) return;
    const auto game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
    // The level holds both wheels as plain `Wheel`, which has no `SetRewObject`; a mega wheel of
    // another type gives null here and stays unchanged.
    auto* rewarded = dynamic_cast<RewardedWheel*>(_currentLevel->RewardedWheel.Get());
    if (!game || !rewarded) return;
    // Items count from 1 and the lists from 0, so item 3 reads index 2. An item of 0 would wrap to
    // a huge index, which fails both size checks below.
    const auto index = std::size_t(_itemToChange - 1);
    if (game->RewardedObjectsShowIs2D() && index < game->RewardedObjectSprites().size()) {
        rewarded->SetRewObject(game->RewardedObjectSprites()[index]);
    } else if (game->RewardedObjectsShowIs3D() && index < game->RewardedGameObjects().size()) {
        rewarded->SetRewObject(*game->RewardedGameObjects()[index]);
    }
}

void WheelOfFortuneManager::OnJustAfterMicroGameActivated() {
    _currentLevel->NoThanksButton->Object().SetActive(false);
    _currentLevel->RewardedButton->Object().SetActive(false);
    // Set before the wheel starts to show, so that presses are ignored until its callback clears
    // the flag.
    _animInProgress = true;
    _currentWheel = _currentLevel->SoftWheel;
    _currentLevel->TurnButton->Activate();
    _currentWheel->Activate([this] { _animInProgress = false; });
}

void WheelOfFortuneManager::OnJustBeforeMicroGameDeActivated() {
    for (const auto& button : Buttons()) button->OnTurnClicked.RemoveAll(this);
    for (const auto& wheel : {_currentLevel->SoftWheel, _currentLevel->RewardedWheel}) {
        wheel->OnTurnClicked.RemoveAll(this);
        wheel->OnTurnComplete.RemoveAll(this);
        for (const auto& slice : wheel->Slices) slice->SliceGot.RemoveAll(this);
    }
}

void WheelOfFortuneManager::OnTurnButtonClicked() {
    if (_animInProgress) return IgnorePress();
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    // In the mega stage a press does not spin the wheel; the spin starts in `GrantReward`.
    if (_currentIsRewarded) return OnRewardedPressed();
    _animInProgress = true;
    // Counted as the spin starts, so `OnTurnComplete` already sees it: with two chances the first
    // spin gives 1 < 2 and frees the wheel, the second gives 2 < 2 and moves on to the mega stage.
    ++_freeSpinCounter;
    _currentWheel->RotateWheel();
    _currentLevel->TurnButton->ButtonClicked();
}

void WheelOfFortuneManager::OnSliceGot(int prize) {
    // -1 stands for the reward item; any other value, 0 included, is scored as money.
    if (prize != -1) return Managers::GameDataManager::OnBonusGameScored(prize);
    RewardedObjectManager::Select(_miniGameType, _itemToChange);
}

void WheelOfFortuneManager::OnTurnComplete() {
    if (_currentIsRewarded) {
        _currentWheel->Deactivate([this] { HandleMicroGameClosing(true); });
        return;
    }
    if (_freeSpinCounter < TurnChance()) {
        _animInProgress = false;
        return;
    }
    _currentLevel->TurnButton->Deactivate();
    QK_AnalyticsUtility::SendEvent("GD_Wheel_LastSpin_Completed", true, true);
    // The free wheel must be gone before `_currentWheel` changes, hence the nested callbacks.
    // `_animInProgress` stays set from the last free spin until the mega wheel is up, so no press
    // can fall between the stages.
    _currentWheel->Deactivate([this] {
        _currentLevel->RewardedButton->Activate();
        _currentLevel->NoThanksButton->Activate();
        _currentWheel = _currentLevel->RewardedWheel;
        _currentWheel->Activate([this] {
            _currentIsRewarded = true;
            _animInProgress = false;
        });
    });
}

void WheelOfFortuneManager::GrantReward() {
    _animInProgress = true;
    _currentLevel->RewardedButton->ButtonClicked();
    _currentWheel->RotateWheel();
}

void WheelOfFortuneManager::OnNoThanksClicked() {
    if (_animInProgress) return IgnorePress();
    // Blocks a spin while the wheel is leaving, since touches on the wheel itself do not depend on
    // the buttons.
    _animInProgress = true;
    SetButtonsDeactive();
    HandleNoThanksButtonEvent();
    _currentWheel->Deactivate([this] { HandleMicroGameClosing(false); });
}

void WheelOfFortuneManager::IgnorePress() {
    // A button gives up its press when it takes one; a press that came too early must not leave it dead.
    SetButtonsActive();
}

void WheelOfFortuneManager::SetButtonsActive() {
    // Before the first activation there is no level, and `Buttons` would reach through a null
    // reference.
    if (!_currentLevel) return;
    for (const auto& button : Buttons()) button->Enable();
}

void WheelOfFortuneManager::SetButtonsDeactive() {
    if (!_currentLevel) return;
    for (const auto& button : Buttons()) button->Disable();
}

}  // namespace GameMechBehaviours::MicroMiniGames::Spinner
