/*
 * Runs a round from the first doll to a win or a loss. A hit is counted, taps are blocked and the
 * mallet is sent; when it lifts, `Turn` unblocks them and orders the next wave. Reaching the
 * target count wins and a doll turning cross loses, and either end stops the pending rises and
 * takes the handlers off.
 */
#include "minigames/set3/whac_a_mole/Rules.h"

#include "minigames/set3/whac_a_mole/Tuning.h"

namespace WhacAMole {

using namespace Tuning;

void WhacAMoleLevelManager::Begin() {
    Initialize();
    StartLevel();
}

void WhacAMoleLevelManager::Initialize() {
    // The bar's share for one hit, 0.125 for a target of 8. The target must not be 0.
    _fillIncrease = 1.0f / float(_targetHitCount);
    for (const Ref<WhacAMoleDollBehaviour>& doll : _dollBehaviours) {
        doll->SetStatus(Status::Hidden);
        doll->OnGotHit.Add(this, &WhacAMoleLevelManager::HammerHit);
        doll->OnGotMad.Add(this, &WhacAMoleLevelManager::OnFail);
    }
    _hammerController->Initialize();
    _hammerController->OnDeactivated.Add(this, &WhacAMoleLevelManager::Turn);
}

void WhacAMoleLevelManager::ActivateDolls(int numOfDolls) {
    if (HasOutcome()) return;
    for (const Ref<WhacAMoleDollBehaviour>& doll : Extensions::GetRandomElements(_dollBehaviours, numOfDolls)) {
        // A picked doll who is already up is passed over, not replaced, so fewer may rise than
        // were ordered.
        if (doll->GetStatus() != Status::Hidden) continue;
        const float delay = Chance().Range(RiseMinSeconds, RiseMaxSeconds);
        _rises.push_back(After(delay, [doll] { doll->SetStatus(Status::ShowedUp); }));
    }
    // Rises that have run are dropped here, which keeps the list from growing with each wave.
    std::erase_if(_rises, [](const Task& rise) { return !rise.IsRunning(); });
}

void WhacAMoleLevelManager::HammerHit(SceneObject& target) {
    ++_currentCount;
    if (_currentCount >= _targetHitCount && !HasOutcome()) {
        Won(WinSeconds);
        for (Task& rise : _rises) rise.Stop();
        // The last strike still plays below, but its end must not order another wave or lift the
        // blocker.
        _hammerController->OnDeactivated.Remove(this, &WhacAMoleLevelManager::Turn);
        Unsubscribe();
        for (const Ref<WhacAMoleDollBehaviour>& doll : _dollBehaviours) {
            doll->Deactivate();
            // The doll just hit is left to finish her bonk; the others sink.
            if (!doll->Doll().GetAnimator().IsIn(CrossDollKey::Bonked)) doll->Doll().GoAway();
        }
    }
    Progress();
    _inputBlocker->SetActive(true);
    _hammerController->MoveToPos(target.Position());
}

void WhacAMoleLevelManager::Progress() {
    _barTween.Cancel();
    // Toward the share of the hits made, so that hits that come quicker than the bar grows still fill it.
    const float to = float(_currentCount) * _fillIncrease;
    _barTween = Tween::Value(_image->Object(), _image->fill.amount, to, BarSeconds,
                             [bar = _image](float amount) { bar->fill.amount = amount; });
    _remainingText->text = fmt::format("{}/{}", _currentCount, _targetHitCount);
}

void WhacAMoleLevelManager::Turn() {
    if (HasOutcome()) return;
    _inputBlocker->SetActive(false);
    const int dolls = int(_dollBehaviours.size());
    // One to all but one of them; a board of one doll would still raise her.
    ActivateDolls(1 + Chance().Below(std::max(dolls - 1, 1)));
}

void WhacAMoleLevelManager::OnFail() {
    if (HasOutcome()) return;
    // The ribbon drops in over the board, and the second chance is offered once it has landed.
    VibrationManager::Vibrate(HapticTypes::Failure);
    _canvasAnimator->SetEnabled(true);
    Lost(LossSeconds);
    _hammerController->OnDeactivated.Remove(this, &WhacAMoleLevelManager::Turn);
    for (Task& rise : _rises) rise.Stop();
    Unsubscribe();
    // This makes them `Hidden`, so further taps on dolls still standing do nothing.
    for (const Ref<WhacAMoleDollBehaviour>& doll : _dollBehaviours) doll->Deactivate();
}

void WhacAMoleLevelManager::Unsubscribe() {
    for (const Ref<WhacAMoleDollBehaviour>& doll : _dollBehaviours) {
        doll->OnGotHit.Remove(this, &WhacAMoleLevelManager::HammerHit);
        doll->OnGotMad.Remove(this, &WhacAMoleLevelManager::OnFail);
    }
}

}  // namespace WhacAMole
