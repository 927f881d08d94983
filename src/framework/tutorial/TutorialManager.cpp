/*
 * Drives the tutorial hand overlay through static calls that act on the one registered manager.
 * Initialize registers it and opens the overlay; after that, ShowHand remembers each demonstration
 * so that RestartTutorialHand can replay it until HideHand marks it finished. Showing also depends
 * on the current game being configured for a hand.
 */
#include "framework/tutorial/TutorialManager.h"

#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/LevelManager.h"
#include "ui/UIManager.h"
#include "ui/overlays/TutorialHandOverlayUI.h"

namespace Managers {
namespace {

constexpr auto HandOverlay = OverlayTypes::TutorialHandOverlayUI;

UI::Overlays::TutorialHandOverlayUI& Hand() {
    return *GameManager::UIManager().GetOverlayUI<UI::Overlays::TutorialHandOverlayUI>(HandOverlay);
}

bool LevelHasHand() { return GameConfig::CanGameTutorialHand(LevelManager::Session().GameType); }

}  // namespace

void TutorialManager::Initialize() {
    *_instance = this;
    GameManager::UIManager().OpenOverlay(HandOverlay);
    LevelManager::LevelSessionStarted.Add(this, &TutorialManager::OnLevelSessionStarted);
    // Comes after the overlay is opened, because it looks the overlay up. It also sets the
    // finished flag, so a restart before the first demonstration does nothing.
    HideHand();
}

void TutorialManager::ShowHand(const HandMovementData& data) {
    if (!*_instance || !LevelHasHand()) return;
    (*_instance)->_isAlreadyFinished = false;
    GameManager::UIManager().OpenOverlay(HandOverlay);
    Hand().DoHandMovement(data);
    (*_instance)->_lastHand = data;
}

void TutorialManager::HideHand() {
    if (!*_instance) return;
    (*_instance)->_isAlreadyFinished = true;
    Hand().HideHand();
}

void TutorialManager::RestartTutorialHand() {
    if (!*_instance || (*_instance)->_isAlreadyFinished) return;
    // Copied, because ShowHand assigns to the member that its argument would otherwise refer to.
    const auto last = (*_instance)->_lastHand;
    if (last && last->RenderingCam) ShowHand(*last);
}

void TutorialManager::OnLevelSessionStarted() {
    // Forgotten here, so that a later game with a hand cannot replay a demonstration from an
    // earlier one.
    if (!LevelHasHand()) _lastHand.reset();
}

}  // namespace Managers
