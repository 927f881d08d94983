/*
 * Runs the doll round: touches pass the little doll on, and a count strikes whoever holds it when
 * it reaches zero. The pieces meet through Controller::Instance(), where Doll_Get records the
 * holder and retargets both dolls. An elimination fires the rays and drops the little doll before
 * the next holder is picked. The doors swap on a timer of their own.
 */
#include "minigames/contest/i_have_you/Players.h"

#include "minigames/contest/i_have_you/Controller.h"

namespace IHaveYou {
namespace {

constexpr float CountDelay = 0.1f;
constexpr float DropSeconds = 0.5f;
constexpr float DropHeight = -0.5f;

}  // namespace

void GamePlayer::Doll_Get() {
    _canGivedoll = false;
    Tween::After(Object(), GiveBackSeconds, [this] { _canGivedoll = true; });
    _hasDoll = true;
    Controller& controller = Controller::Instance();
    controller.GamePlayManager().PlayerWithDoll = *this;
    controller.MiniDoll().SetTarget(*_dollPosition);
    controller.Doll().LookAt_Start(Object());
    _hasDollIndicator->SetActive(true);
    OnDollGet();
}

void GamePlayer::Doll_Give() {
    _hasDoll = false;
    _hasDollIndicator->SetActive(false);
    OnDollGive();
}

void GamePlayer::OnTriggerEnter(Collider& other) {
    if (auto* player = other.Object().Find<GamePlayer>()) GiveDollToOtherPlayer(*player);
}

void GamePlayer::GiveDollToOtherPlayer(GamePlayer& other) {
    // Doll_Get on the other side needs the controller, so a touch without one is ignored before
    // any state changes.
    if (!_canGivedoll || !_hasDoll || !Controller::HasInstance()) return;
    _canGivedoll = false;
    Doll_Give();
    other.Doll_Get();
    Tween::After(Object(), GiveBackSeconds, [this] { _canGivedoll = true; });
}

void GamePlayer::Eliminate() {
    _hasDollIndicator->SetActive(false);
    OnEliminate();
    Controller& controller = Controller::Instance();
    controller.Doll().RayFire();
    controller.MiniDoll().Drop();
}

void GamePlayManager::GamePlay_Start() {
    _remainPlayers.at(1)->Doll_Get();
    // With the counter at 4 the ticks fall at about 0.1, 1.1, 2.1 and 3.1 seconds, and the last
    // one eliminates.
    _count = Every(CountDelay, 1, [this] { CountInvoke(); });
}

void GamePlayManager::CountInvoke() {
    _counter -= 1;
    // A count that starts at 0 or less ends on its first tick.
    if (_counter <= 0) {
        VibrationManager::Vibrate(HapticTypes::HeavyImpact);
        // The loser leaves the list before the pick below, so it can't be dealt the doll again.
        EliminatePlayer(*PlayerWithDoll);
        if (_remainPlayers.size() < 2) return GamePlay_Finish();
        _counter = EliminateDuration;
        Chance().Pick(_remainPlayers)->Doll_Get();
        return;
    }
    if (PlayerHasDoll) VibrationManager::Vibrate(HapticTypes::LightImpact);
}

void GamePlayManager::GamePlay_Finish() {
    _count.Stop();
    Controller::Instance().FinishGame();
}

void GamePlayManager::EliminatePlayer(GamePlayer& player) {
    player.Eliminate();
    std::erase_if(_remainPlayers, [&](const auto& p) { return p.Get() == &player; });
}

void MiniDoll::SetTarget(SceneObject& targetTransform) {
    _target = targetTransform;
    // Follow_Update may already be registered from the last holder; a second entry would move the
    // doll twice a frame.
    if (!OnUpdate.Has(this, &MiniDoll::Follow_Update)) OnUpdate.Add(this, &MiniDoll::Follow_Update);
}

void MiniDoll::Follow_Update() {
    if (!_target) return;
    // At 12 per second a 1/60 s frame closes 0.2 of the gap; the clamp keeps a long frame from
    // overshooting.
    const float k = Clamp01(Time::Delta() * _followSmoothMultiplier);
    const Vec3 from = Object().Position();
    Object().SetPosition(from + (_target->Position() - from) * k);
}

void MiniDoll::Drop() {
    // Following would pull the doll back up toward the seat while it falls.
    OnUpdate.Remove(this, &MiniDoll::Follow_Update);
    Tween::MoveY(Object(), DropHeight, DropSeconds).Ease(Ease::InQuad);
}

void Doll::LookAt_Start(SceneObject& lookTarget) {
    _lookTarget = lookTarget;
    OnUpdate.Clear();
    OnUpdate.Add(this, &Doll::LookAt_Update);
}

void Doll::LookAt_Update() {
    // The head holds still while the rays are on, even if the next holder is already the look
    // target.
    if (!_isRayOn && _lookTarget) _head->LookAt(_lookTarget->Position() + Vec3{0, 1, 0});
}

void Doll::RayFire() {
    _isRayOn = true;
    // RayBeams takes its aim from LookTarget as this switches on, so it must come before the next
    // LookAt_Start.
    _rays->SetActive(true);
    // Bound to the controller's object: the end of the game cancels it, so the deciding rays stay.
    Tween::After(Controller::Instance().Object(), RaySeconds, [this] {
        _rays->SetActive(false);
        _isRayOn = false;
    });
}

void DoorsController::FirstOpenGreen() {
    // The flag decides which door goes next: starting with green open makes the first swap open
    // blue.
    _greenOpen = true;
    _greenDoorAnimator->SetTrigger("Open");
    _blueDoorAnimator->SetTrigger("Close");
}

void DoorsController::DoorsAnimation_Start() {
    DoorAnimationInvoke();
    // The direct call lights the first bulbs at once; at 1.2 seconds a step the rest follow at 0.1
    // and 1.3, and the swap at 2.5.
    _steps = Every(0.1f, _duration, [this] { DoorAnimationInvoke(); });
}

void DoorsController::DoorAnimationInvoke() {
    const int n = _counter++;
    // Steps 0 to 2 light bulbs and step 3 swaps; the size checks allow rows shorter than three.
    if (n < 3) {
        if (std::size_t(n) < _leftBulbs.size()) _leftBulbs[std::size_t(n)]->SetActive(true);
        if (std::size_t(n) < _rightBulbs.size()) _rightBulbs[std::size_t(n)]->SetActive(true);
        return;
    }
    for (const auto& bulb : _leftBulbs) bulb->SetActive(false);
    for (const auto& bulb : _rightBulbs) bulb->SetActive(false);
    _counter = 0;
    if (_greenOpen) {
        Swap(*_blueDoorAnimator, *_blueCollider, _greenDoorAnimator, _greenCollider);
    } else {
        Swap(*_greenDoorAnimator, *_greenCollider, _blueDoorAnimator, _blueCollider);
    }
    _greenOpen = !_greenOpen;
}

void DoorsController::Swap(Animator& opening, SceneObject& openingCollider, Ref<Animator> closing,
                           Ref<SceneObject> closingCollider) {
    opening.SetTrigger("Open");
    openingCollider.SetActive(false);
    // Both ways stay passable until this runs. It isn't part of _steps, so DoorsAnimation_Stop
    // leaves a pending close to finish.
    Tween::After(Object(), CloseAfterSeconds, [closing, closingCollider] {
        closing->SetTrigger("Close");
        closingCollider->SetActive(true);
    });
}

}  // namespace IHaveYou
