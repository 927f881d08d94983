/*
 * Reports falls and finishes to the rules and sends the computer's runners across the rows. The
 * player fails through a fall trigger or by dropping below `LostBelow`, a height tested on each
 * frame, so one drop can call `Fail()` more than once. A computer's runner has a separate trigger
 * that makes it fall and tells the roster.
 */
#include "minigames/contest/simon_says/Runners.h"

#include "minigames/contest/simon_says/Controller.h"

namespace SimonSays {
namespace Player {

void PlayerController::Fall() {
    _characterAnimator->SetTrigger(Art::PegKey::Fall);
    Tween::MoveY(Object(), Object().Position().y - Tuning::FallDepth, Tuning::FallSeconds);
}

void PlayerController::OnFrame() {
    JoystickPlayer::OnFrame();
    if (Object().Position().y < Tuning::LostBelow && _rules) _rules->Fail();
}

void PlayerController::OnTriggerEnter(Collider& other) {
    if (!_rules) return;
    if (other.Object().Find<Triggers::FallTrigger>()) _rules->Fail();
    if (other.Object().Find<Arena::FinishTrigger>()) _rules->Finish();
}

}  // namespace Player

namespace Ai {

void SimonSaysAiTrigger::OnTriggerEnter(Collider& other) {
    if (other.Object().Find<AiFallTrigger>()) {
        _aiPlayer->Fall();
        if (_rules) _rules->CurrentLevel().AIController().Ai_SetFall(*_aiPlayer);
    }
    if (other.Object().Find<Arena::FinishTrigger>()) {
        _aiPlayer->DeActivate();
        _aiPlayer->Victory();
    }
}

void AiController::SendRemainAisToRandomOrderPoint(int orderIndex) {
    const auto& points = _orderPoints.at(std::size_t(orderIndex))._points;
    const auto& runners = RemainAiPlayers();
    for (std::size_t i = 0; i < runners.size(); ++i) {
        // A random draw may land on the safe cell too, so more than one runner can be right.
        const int index = i == 0 ? _truePath.at(std::size_t(orderIndex)) : Chance().Below(int(points.size()));
        runners[i]->Agent().SetDestination(points.at(std::size_t(index))->Position());
    }
}

}  // namespace Ai
}  // namespace SimonSays
