/*
 * Runs the covers' shuffles and lets one pick through after each. The cue at a shuffle's end opens
 * the covers to picks and switches the animator off; the first pick closes them again and goes out
 * as one of three events, by what the cover holds. `Init` has to come first, since it starts the
 * opening shuffle and listens for the cue.
 */
#include "minigames/set3/shell_game/ObjectsManager.h"

#include "minigames/set3/shell_game/Tuning.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {

void ShellGameObjectsManager::Init() {
    _animator->SetTrigger(ShuffleKey::Start);
    _detector->AnimEventOccured.Add(this, [this](const std::string&) { OnAfterShuffleAnim(); });
}

void ShellGameObjectsManager::OnAfterShuffleAnim() {
    ActiveInputs();
    // Nothing in this class switches it on again: a caller has to, through `GetAnimator`, before
    // another shuffle can play.
    _animator->SetEnabled(false);
}

void ShellGameObjectsManager::ActiveInputs() {
    for (const auto& cover : _objects) cover->ObjectSelected.Add(this, &ShellGameObjectsManager::OnObjectClicked);
}

void ShellGameObjectsManager::DeActiveInputs() {
    for (const auto& cover : _objects) cover->ObjectSelected.Remove(this, &ShellGameObjectsManager::OnObjectClicked);
}

void ShellGameObjectsManager::OnObjectClicked(HoldType hold, ShellGameSelectObject& cover) {
    // One pick a shuffle.
    DeActiveInputs();
    switch (hold) {
        case HoldType::None: NoneSelected(cover); break;
        case HoldType::KeyPart: KeyPartSelected(cover); break;
        case HoldType::Doll: DollSelected(cover); break;
    }
}

void ShellGameObjectsManager::PlayAppearAnim() {
    for (const auto& cover : _objects) cover->AppearAnim();
    Tween::After(Object(), Tuning::AppearedSeconds, [this] { OnAfterAppeared(); });
}

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
