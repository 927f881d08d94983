/*
 * Runs the round: after a delay it hangs a can on the carrier, a tap lets it go, and OnFrame
 * watches it until it has landed or its time is up. A success arrives from the can itself through
 * OnBottleCollision, whereas a miss is found in OnFrame and leads back to NextBottle. Either
 * outcome waits in Ending before the sweep and the taps stop.
 */
#include "minigames/contest/object_stack_tower/Controller.h"

namespace ObjectStackTower {

void Controller::Init() {
    _movingPoint->SetMovingTime(CurrentLevel().MovingTime());
    _movingPoint->Moving_Start();
    PlayerControl_Enabled();
    StartGame();
}

void Controller::StartGame() { Start(StartGameLate()); }

Routine Controller::StartGameLate() {
    co_await Seconds(Tuning::FirstCanSeconds);
    NextBottle();
}

void Controller::FinishGame() { Won(Ending()); }

void Controller::FailGame() { Lost(Ending()); }

Routine Controller::Ending() {
    co_await Seconds(Tuning::EndSeconds);
    OnGameEnd();
}

void Controller::OnGameEnd() {
    _movingPoint->Moving_Stop();
    PlayerControl_Disabled();
    if (Tween::AnyOn(Object())) Tween::CancelAll(Object());
}

void Controller::PlayerControl_Enabled() {
    // Removing first keeps Tap registered once, however often this is called.
    _inputHandler->Pressed.Remove(this, &Controller::Tap);
    _inputHandler->Pressed.Add(this, &Controller::Tap);
}

void Controller::PlayerControl_Disabled() { _inputHandler->Pressed.Remove(this, &Controller::Tap); }

Can* Controller::CurrentCan() const {
    const auto& cans = CurrentLevel().CanList();
    // The counter starts at -1, so there is no can before the first NextBottle, nor after the last
    // one.
    return _counter >= 0 && std::size_t(_counter) < cans.size() ? cans[std::size_t(_counter)].Get() : nullptr;
}

void Controller::NextBottle() {
    ++_counter;
    if (Can* can = CurrentCan()) {
        _movingPoint->ActivateBottle(*can);
    } else if (_successCounter <= Tuning::SuccessesToSpare) {
        FailGame();
    }
}

void Controller::ReleaseBottle() {
    Can* can = CurrentCan();
    // A tap while nothing hangs from the carrier, as during a fall, does nothing.
    if (!can || !_movingPoint->Holds(*can)) return;
    _movingPoint->ReleaseBottle(*can);
    _falling = *can;
    _fallingSeconds = 0;
    VibrationManager::Vibrate(HapticTypes::Selection);
}

void Controller::OnBottleCollision(bool success) {
    if (!success) {
        VibrationManager::Vibrate(HapticTypes::Failure);
        return;
    }
    // OnFrame would otherwise take the landed can, whose Collided is now true, for a miss.
    _falling = {};
    ++_successCounter;
    VibrationManager::Vibrate(HapticTypes::Success);
    FinishGame();
}

// A can that lands on the table, or falls off it, or lies on something else for too long, has missed.
void Controller::OnFrame() {
    Can* can = _falling.Get();
    if (!can) return;
    _fallingSeconds += Time::Delta();
    if (!can->Collided() && _fallingSeconds < Tuning::LongestFallSeconds) return;
    _falling = {};
    OnBottleCollision(false);
    After(Tuning::NextCanSeconds, [this] { NextBottle(); });
}

}  // namespace ObjectStackTower
