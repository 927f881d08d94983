/*
 * Runs both throwers from the start of a turn to the marble's release. SetStage brings the hand or
 * the buddy into the ready pose; a drag, or for the buddy a timer, then stores a power and
 * triggers the throw clip. The marble is shot only when that clip raises the cue Release, so the
 * power has to be kept until then.
 */
#include "minigames/set1/closest_marble/Throwers.h"

#include "minigames/set1/closest_marble/Rules.h"
#include "minigames/set1/closest_marble/Tuning.h"

namespace ClosestMarble {
namespace {

bool IsRelease(const Cue& cue) {
    const auto* name = std::get_if<std::string>(&cue);
    return name && ParseEnum<ThrowKey>(*name) == ThrowKey::Release;
}

/// Lets go of a marble where it is, to be thrown from there.
void Free(ClosestMarble_BallMovement& ball, SceneObject& freeParent) {
    // Keeping the world pose leaves the marble where the hand had it; keeping the local one would
    // make it jump.
    ball.Object().SetParent(freeParent, Keep::WorldPose);
}

}  // namespace

void ClosestMarble_PlayerBehaviour::Initialize(ClosestMarble_Gameplay& gameplay) {
    _gamePlay = gameplay;
    _inputController->InputReleased.Add(this, &ClosestMarble_PlayerBehaviour::OnInputReleased);
    _handAnimator->Cued.Add(this, &ClosestMarble_PlayerBehaviour::OnCue);
    for (const auto& ball : _balls) ball->InitBall(gameplay);
    InputAllowed = false;
}

void ClosestMarble_PlayerBehaviour::SetStage() {
    // ResetStage sets the last turn to Buddy, which picks the first marble. This method then sets
    // it to Player, so the next call picks the second.
    _ball = _balls[_lastTurn == TurnValue::Buddy ? 0 : 1];
    _ball->Object().SetActive(true);
    _handAnimator->SetTrigger(ThrowKey::ReadyToThrow);
    _ball->Object().SetParent(*_ballHandParent, Keep::LocalPose);
    Extensions::ResetLocalTransform(_ball->Object());
    _lastTurn = TurnValue::Player;
    InputAllowed = true;
}

void ClosestMarble_PlayerBehaviour::OnInputReleased(float power) {
    // One flick a marble: the flag falls with the first accepted release, and later drags do
    // nothing until SetStage raises it again.
    if (!InputAllowed) return;
    _gamePlay->CloseTutorial();
    InputAllowed = false;
    shootPower = power;
    _handAnimator->SetTrigger(ThrowKey::Throw);
}

void ClosestMarble_PlayerBehaviour::ShootNow() {
    Free(*_ball, *_ballFreeParent);
    _ball->Shoot(shootPower);
}

void ClosestMarble_PlayerBehaviour::Dispose() {
    _inputController->InputReleased.Remove(this, &ClosestMarble_PlayerBehaviour::OnInputReleased);
}

void ClosestMarble_PlayerBehaviour::OnCue(const Cue& cue) {
    if (IsRelease(cue)) ShootNow();
}

void ClosestMarble_BuddyBehaviour::Initialize(ClosestMarble_Gameplay& gameplay) {
    _gameplay = gameplay;
    _buddyAnimator->Cued.Add(this, &ClosestMarble_BuddyBehaviour::OnCue);
    _ball->InitBall(gameplay);
}

void ClosestMarble_BuddyBehaviour::SetStage() {
    _buddyAnimator->SetTrigger(ThrowKey::ReadyToThrow);
    SetDirection();
}

void ClosestMarble_BuddyBehaviour::SetDirection() {
    power = Chance().Range(minPower, maxPower);
    After(Tuning::AimSeconds, [this] { _buddyAnimator->SetTrigger(ThrowKey::Throw); });
}

void ClosestMarble_BuddyBehaviour::ShootNow() {
    Free(*_ball, *_ballFreeParent);
    _ball->Shoot(power);
}

void ClosestMarble_BuddyBehaviour::OnCue(const Cue& cue) {
    if (IsRelease(cue)) ShootNow();
}

}  // namespace ClosestMarble
