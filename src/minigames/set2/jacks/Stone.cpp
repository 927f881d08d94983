/*
 * Takes a tap while the stone's collider is enabled, closes the stone to further taps, starts the
 * `Collect` clip and tells the listeners; the clip's closing cue later raises `Collected`.
 */
#include "minigames/set2/jacks/Stone.h"

#include "minigames/set2/jacks/Rules.h"

namespace Jacks {

void JacksStone::OnCreate() {
    _touch->Pressed.Add(this, &JacksStone::OnObjectSelected);
    SetCollectable(false);
}

void JacksStone::Lay(JacksGameplay& gameplay) {
    _gamePlay = gameplay;
    _bowlSlot = -1;
    SetCollectable(false);
}

void JacksStone::SetCollectable(bool collectable) {
    _collider->SetEnabled(collectable);
    _readyGlow->SetActive(collectable);
}

void JacksStone::Spawn() { _animator->SetTrigger(StoneKey::Spawn); }

void JacksStone::OnCue(const Cue& cue) {
    if (const auto* name = std::get_if<std::string>(&cue); name && *name == NameOf(StoneCue::Dissappear)) Dissappear();
}

void JacksStone::OnObjectSelected(const PointerEvent&) {
    if (!IsCollectable() || !_gamePlay || _gamePlay->IsGameFinished()) return;
    // Closed before any event goes out, so a second tap during the `Collect` clip cannot pick the
    // stone again.
    SetCollectable(false);
    _animator->SetTrigger(StoneKey::Collect);
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    Picked(*this);
    Evaluate();
}

}  // namespace Jacks
