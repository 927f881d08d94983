/*
 * Moves the walker to the finish and alternates between balanced and tipped walking. A balance
 * shuts out taps and schedules a tip; the bar's callback then starts the leaning walk and lets
 * taps in again. `_readyToTap` and `IsWalking` together gate both touch handlers, and a fall or a
 * cheer ends it all through `Dispose`.
 */
#include "minigames/set2/egg_balance/Character.h"

#include "minigames/set2/egg_balance/Tuning.h"

namespace EggBalance {

using Art::PegKey;

void EggBalanceCharacterBehaviour::Initialize(EggBalanceInputManager& input) {
    _walkSpeed = _normalWalkSpeed;
    _inputManager = input;
    input.Pressed.Add(this, &EggBalanceCharacterBehaviour::OnTap);
    input.Released.Add(this, &EggBalanceCharacterBehaviour::Release);
    // Lets the first `OnNormalStageAchieved` past its guard, which would otherwise return without
    // starting the walk.
    _readyToTap = true;
}

void EggBalanceCharacterBehaviour::StartWalking(WalkState state) {
    CurrentWalk = state;
    IsWalking = true;
    _walkSpeed = state == WalkState::Normal ? _normalWalkSpeed : _unbalancedWalkSpeed;
    // The design's walks are the peg's own: "NormalWalk", "LeftyWalk" and "RightyWalk".
    _animator->SetTrigger(state == WalkState::Normal  ? PegKey::Walk
                          : state == WalkState::Lefty ? PegKey::WalkLeaningLeft
                                                      : PegKey::WalkLeaningRight);
}

void EggBalanceCharacterBehaviour::OnFrame() {
    if (!IsWalking) return;
    Object().SetPosition(Object().Position() + Vec3{0, 0, _walkSpeed * Time::Delta()});
    if (Object().Position().z < _finishZ) return;
    // Cleared before the event, so that success is raised once and later touches are ignored.
    IsWalking = false;
    OnSuccess();
}

void EggBalanceCharacterBehaviour::OnNormalStageAchieved() {
    if (!_readyToTap) return;
    // A second report of balance before the tip completes is dropped, so two tips never wait at
    // once.
    _readyToTap = false;
    StartWalking(WalkState::Normal);
    _tip = Tween::After(Object(), Tuning::TipDelaySeconds, [this] {
        const bool lefty = Chance().Value() < 0.5f;
        Unbalance(lefty, [this, lefty] {
            _readyToTap = true;
            StartWalking(lefty ? WalkState::Lefty : WalkState::Righty);
        });
    });
}

void EggBalanceCharacterBehaviour::OnTap(const PointerEvent& pointer) {
    if (!IsWalking || !_readyToTap) return;
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    // A press at 300 on a width of 1080 gives 0.28, the left half; the exact middle counts as
    // right.
    OnTapped(pointer.position.x / Screen::Width < 0.5f, Tuning::TapDegrees);
}

void EggBalanceCharacterBehaviour::Release(const PointerEvent&) {
    if (!IsWalking || !_readyToTap) return;
    OnRelease(CurrentWalk == WalkState::Lefty);
}

void EggBalanceCharacterBehaviour::Dispose() {
    IsWalking = false;
    // A tip still waiting would otherwise tip the bar after the walk has ended. There is none
    // before the first balance.
    if (_tip) _tip->Cancel();
    if (_inputManager) {
        _inputManager->Pressed.Remove(this, &EggBalanceCharacterBehaviour::OnTap);
        _inputManager->Released.Remove(this, &EggBalanceCharacterBehaviour::Release);
    }
}

void EggBalanceCharacterBehaviour::Fall() {
    // `Dispose` leaves `CurrentWalk` alone, so it still tells the side; a fall from a normal walk
    // goes right.
    Dispose();
    // The design's "LeftFall" and "RightFall".
    _animator->SetTrigger(CurrentWalk == WalkState::Lefty ? PegKey::TumbleLeft : PegKey::TumbleRight);
}

void EggBalanceCharacterBehaviour::Cheer() {
    Dispose();
    _animator->SetTrigger(PegKey::Victory);
}

}  // namespace EggBalance
