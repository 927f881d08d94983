/*
 * Turns touches into steps to the left or right, and switches the body between animation and
 * physics. It moves nothing itself: whoever hears the step plays the hop and sets when taps count.
 */
#include "minigames/contest/glass_bridge/Player.h"

namespace GlassBridge {

void Player::Initialize(Input& inputManager) {
    _inputManager = inputManager;
    _rigidbodies = Object().FindAllInChildren<Body>();
    for (const auto& body : _rigidbodies) body->kinematic = true;
    Animator->SetEnabled(true);
    inputManager.Pressed.Add(this, &Player::Select);
}

void Player::Dispose() { _inputManager->Pressed.Remove(this, &Player::Select); }

void Player::ActivateRagDoll() {
    Animator->SetEnabled(false);
    if (_playerMark) _playerMark->SetActive(false);
    for (const auto& body : _rigidbodies) body->kinematic = false;
}

void Player::PlayStepAnim(Step step) {
    // Clears a trigger left over from an earlier hop, so it can't play after this one.
    Animator->ResetTrigger(PlayerKey::RightStep);
    Animator->ResetTrigger(PlayerKey::LeftStep);
    Animator->SetTrigger(step == Step::Right ? PlayerKey::RightStep : PlayerKey::LeftStep);
}

void Player::Select(const PointerEvent& event) {
    if (!IsEnabled) return;
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    // The exact middle counts as right: 540 of 1080 gives 0.5.
    StepTaken(event.position.x / Screen::Width >= 0.5f ? Step::Right : Step::Left);
}

}  // namespace GlassBridge
