/*
 * Shows the current game's description in the banner and remembers whether it has faded away. The
 * end of a front game, or a static call, leads to ShowDescription, which opens the overlay, sets
 * the text and starts the animation. The animation's "Faded" event then marks the description
 * finished, and RestartDescription does nothing until another is shown. The state is static, so
 * callers need no instance, but nothing is shown before OnInitialize has registered one.
 */
#include "ui/overlays/MiniGameDescriptionOverlayUI.h"

#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/LevelManager.h"
#include "metagames/keys/RewardedKeysManager.h"
#include "ui/UIManager.h"

namespace UI::Overlays {

void MiniGameDescriptionOverlayUI::OnInitialize() {
    _state->instance = this;
    Object().SetActive(true);
    RewardedKeysManager::RewardedGameOpening.Add(this, [this] { _maskableGraphics->SetActive(false); });
    RewardedKeysManager::RewardedGameClosed.Add(this, [this] { _maskableGraphics->SetActive(true); });
    _animEvents->AnimEventOccured.Add(this, [this](const std::string& key) {
        if (key == "Faded") OnDescriptionFadedAway();
    });
    if (GameConfig::IsDescriptionsActive()) {
        GameManager::UIManager().OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
    }
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any&) {
    Managers::LevelManager::FrontMicroGameFinished.Add(this, &MiniGameDescriptionOverlayUI::OnLevelSessionStarted);
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() {
    Managers::LevelManager::FrontMicroGameFinished.Remove(this, &MiniGameDescriptionOverlayUI::OnLevelSessionStarted);
}

void MiniGameDescriptionOverlayUI::OnLevelSessionStarted() {
    ShowDescription(Managers::LevelManager::Session().GameDescription);
}

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text) {
    const Ref<MiniGameDescriptionOverlayUI> self = _state->instance;
    // An early return leaves the finished flag as it was, so an empty text does not revive a
    // description that has faded.
    if (!self || !GameConfig::IsDescriptionsActive() || text.empty()) return;
    _state->isAlreadyFinished = false;
    GameManager::UIManager().OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
    self->_descriptionText->text = text;
    self->_animator->SetTrigger("Show");
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
    if (!_state->isAlreadyFinished) ShowDescription(Managers::LevelManager::Session().GameDescription);
}

}  // namespace UI::Overlays
