/*
 * Takes a level-end popup from its opening to the loading of the next level. The host builds the
 * variant before it opens and initializes it afterwards; the variant then plays its opening,
 * triggers its own closing on one cue and asks the UI manager to close the popup on the other.
 */
#include "ui/popups/LevelEndPopupUI.h"

#include "ads/QK_AdUtility.h"
#include "framework/GameManager.h"
#include "framework/managers/LevelManager.h"
#include "ui/UIManager.h"
#include "ui/overlays/FeedbackUI.h"

void LevelEndPopupVariantUI::Initialize() {
    // Listening starts before the animation, so that no cue can be missed.
    _animEventTriggerDetector->AnimEventOccured.Add(this, &LevelEndPopupVariantUI::OnAnimEvent);
    PlayOpening();
}

void LevelEndPopupVariantUI::OnAnimEvent(const std::string& key) {
    if (key == "OnEnableFinished") _animator->SetTrigger("Close");
    if (key != "OnDisableFinished") return;
    // This comes first because closing the popup leads to OnAfterClose, which destroys this
    // variant.
    _animEventTriggerDetector->AnimEventOccured.RemoveAll(this);
    GameManager::UIManager().CloseCurrentPopup();
}

namespace UI::Popups {

void LevelCompletePopupUIVariant::Initialize() {
    LevelEndPopupVariantUI::Initialize();
    _levelText->text = fmt::format("Challenge {0}", Managers::LevelManager::Session().Number());
}

void x3CollectPopupUIVariant::OnX3ButtonClicked() {
    // The flag drops only once a video is available, so a click without one can be repeated, while
    // a second click after a successful one does nothing.
    if (!_clickEnabled || !FeedbackUI::RequireRewardedVideo()) return;
    _clickEnabled = false;
    QK_AdUtility::ShowRewardedAd("x3CollectPopup");
}

void LevelEndPopupUI::OnBeforeOpen(const std::any& parameters) {
    // The popup must be opened with a LevelResult held by value; anything else makes the cast
    // throw.
    const auto result = std::any_cast<Managers::LevelResult>(parameters);
    if (result.isSuccessful) GameManager::UIManager().ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    _currentPopupObject = Object().Instantiate(Prefab, result);
    OnLevelEndPopUpOpening();
}

void LevelEndPopupUI::OnAfterClose() {
    // The reference is cleared before the variant is destroyed and the next level loads, so the
    // host never keeps one to a dead object.
    std::exchange(_currentPopupObject, nullptr)->Object().Destroy();
    GameManager::LevelManager().LoadNextLevel();
}

}  // namespace UI::Popups
