/*
 * Runs a micro-game from opening to reward or refusal. Activation freezes time, hides the HUD
 * parts and floating objects, and listens for ad results; deactivation undoes this and reports
 * through `Finished`. In between, the rewarded button leads through the ad's result to
 * GrantReward, and the refusal button closes directly. Subclasses fill in the hooks around these
 * steps.
 */
#include "framework/micro/MicroGameManager.h"

#include "framework/GameManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/managers/RewardedObjectManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "ui/UIManager.h"
#include "ui/overlays/FeedbackUI.h"
#include "ui/overlays/Floating3DItemOverlayUI.h"
#include "ui/panels/GamePanelUI.h"

namespace GameMechBehaviours::MiniGames {
namespace {

using Managers::ItemStatus;
using Managers::RewardedObjectManager;

/// The item that a micro-game's offer must find locked before it may open.
constexpr int OfferedItem = 2;

/// While a micro-game stands in front, the game's floating things are put away.
void SetGameLayerShown(bool shown) {
    UI::Overlays::Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(shown);
}

void SetHudHideablesShown(bool shown) {
    if (!GameManager::Initialized()) return;
    auto panel = GameManager::UIManager().GetPanelUI<UI::Panels::GamePanelUI>(PanelTypes::GamePanel);
    if (!panel) return;
    shown ? panel->OpenHideableObjects() : panel->CloseHideableObjects();
}

}  // namespace

MicroGameManager::MicroGameManager(const MicroGameSetup& setup)
    : LightAndShadowSettings(setup.render),
      _is2DGame(setup.Is2DGame),
      _camera(setup.camera),
      _canvas(setup.canvas),
      _microGameType(setup.microGameType) {}

std::string MicroGameManager::Placement() const {
    return std::string{NameOf(_miniGameType)} + std::string{NameOf(_microGameType)};
}

bool MicroGameManager::CheckMicroGameCanBeOpened(bool, MiniGameTypes miniType, bool, bool, bool, int,
                                                 bool restarted) const {
    // A game with no registered items reads item 2 as Selected by default and so is refused.
    return !restarted && RewardedObjectManager::GetItemData(miniType, OfferedItem) == ItemStatus::Lock;
}

void MicroGameManager::ActivateMicroGame(MiniGameTypes type) {
    const auto miniGame = Managers::MiniGameSystemManager::CurrentMiniGameManager();
    // Taking over the mini-game's view makes a 2D micro-game line up with the scene it is drawn
    // over.
    if (_is2DGame && _camera && miniGame) {
        const Camera& gameCamera = miniGame->MiniGameCamera();
        _camera->Object().SetPosition(gameCamera.Object().Position());
        _camera->Object().SetRotation(gameCamera.Object().Rotation());
        _camera->fieldOfView = gameCamera.fieldOfView;
    }
    // Set ahead of the hooks, because Placement() and GrantReward depend on it.
    _miniGameType = type;
    OnJustBeforeMicroGameActivated();
    if (!_is2DGame) Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
    Object().SetActive(true);
    Time::SetScale(0);
    _isOpen = true;
    SetButtonsActive();
    QK_AdUtility::OnRewardedAdWatched.Add(this, &MicroGameManager::OnRewardedAdWatched);
    SetHudHideablesShown(false);
    SetGameLayerShown(false);
    OnJustAfterMicroGameActivated();
    Started();
}

void MicroGameManager::DeActivateMicroGame(bool rewardedWatched) {
    // Makes a second call do nothing, so `Finished` fires once per opening.
    if (!std::exchange(_isOpen, false)) return;
    OnJustBeforeMicroGameDeActivated();
    QK_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", {{"ScreenName", NameOf(_microGameType)}}, true,
                                                 true);
    Object().SetActive(false);
    Time::SetScale(1);
    SetButtonsDeactive();
    QK_AdUtility::OnRewardedAdWatched.Remove(this, &MicroGameManager::OnRewardedAdWatched);
    SetHudHideablesShown(true);
    SetGameLayerShown(true);
    OnJustAfterMicroGameDeActivated();
    // Comes last, so that listeners find time running and the HUD restored.
    Finished(rewardedWatched);
}

// Restores just the global state; the hooks, the analytics event and `Finished` are left out.
void MicroGameManager::OnDestroy() {
    if (!_isOpen) return;
    Time::SetScale(1);
    SetHudHideablesShown(true);
    SetGameLayerShown(true);
}

void MicroGameManager::OnRewardedPressed() {
    // The buttons go off before the ad is requested, so a second press can't ask twice. They stay
    // off while it shows, until OnRewardedAdWatched, and wake here if there is no video.
    SetButtonsDeactive();
    HandleRewardedButtonEvent();
    if (QK_AdUtility::HasRewardedVideo()) {
        QK_AdUtility::ShowRewardedAd(Placement());
        return;
    }
    if (GameManager::Initialized()) FeedbackUI::RequireRewardedVideo();
    SetButtonsActive();
}

void MicroGameManager::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    SetButtonsActive();
    // The event reports other placements' videos as well, so the tag must match before a reward is
    // given.
    if (result != AdResult::REWARD || from != Placement()) return;
    SetButtonsDeactive();
    GrantReward();
}

void MicroGameManager::GrantReward() {
    // Clears the selection so that one item of these holds it: Selected, Lock, Lock becomes
    // Unlock, Lock, Selected. Locked items stay locked.
    for (int item = 0; item <= OfferedItem; ++item) {
        if (RewardedObjectManager::GetItemData(_miniGameType, item) == ItemStatus::Selected)
            RewardedObjectManager::SetItemData(_miniGameType, item, ItemStatus::Unlock);
    }
    RewardedObjectManager::SetItemData(_miniGameType, OfferedItem, ItemStatus::Selected);
    HandleMicroGameClosing(true);
}

void MicroGameManager::OnNoThanksClicked() {
    SetButtonsDeactive();
    HandleNoThanksButtonEvent();
    HandleMicroGameClosing(false);
}

}  // namespace GameMechBehaviours::MiniGames
