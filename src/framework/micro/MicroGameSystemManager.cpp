/*
 * Keeps one hidden sample of each micro-game prefab to answer whether that micro-game may open,
 * and builds a separate copy from the same prefab to be played. A caller first checks, then
 * instantiates, adds its own listeners and only then starts the copy. The copy's start and end are
 * passed on through the host's events, and the copy is destroyed after its end has been reported.
 * A level restart destroys it without reporting an end.
 */
#include "framework/micro/MicroGameSystemManager.h"

#include "framework/GameConfig.h"
#include "framework/managers/LevelManager.h"

namespace Managers {
namespace {

MicroGameSystemManager::MicroGameManager& InstantiateHidden(
    SceneObject& parent, const Template<MicroGameSystemManager::MicroGameManager>& build) {
    // Lives until the function returns, so it spans both the build and the switching off.
    const Wiring wiring;
    auto& manager = build(parent);
    manager.Object().SetActive(false);
    return manager;
}

}  // namespace

void MicroGameSystemManager::Initialize(const MicroGamesPrefabList& list) {
    *_instance = this;
    // The entries below point into this member copy, not into the caller's list, so it must not be
    // reassigned or resized while they are in use.
    _prefabs = list;
    _samples = Object().AddChild("Templates");
    _samples->SetActive(false);
    for (const MicroGamePrefab& prefab : _prefabs.MicroGamePrefabs) {
        _microGames.push_back({&prefab, InstantiateHidden(*_samples, prefab.Build)});
    }

    // One -1 for each level of the order. Micro-game numbers count from 1, so -1 opens nothing.
    // Front and end are filled in separately: a configuration that sets just one of them keeps it.
    const std::vector<int> none(GameConfig::LevelOrder().size(), -1);
    if (GameConfig::FrontMicroGameOrder().empty()) GameConfig::SetFrontMicroGameOrder(none);
    if (GameConfig::EndMicroGameOrder().empty()) GameConfig::SetEndMicroGameOrder(none);
    // Whatever ends the level under a running micro-game takes the micro-game down with it.
    LevelManager::LevelRestarted.Add(this, &MicroGameSystemManager::DropRunningCopy);
}

// The pointer goes into `_microGames` and holds until that vector grows. If two prefabs share a
// type, the first one is found.
const MicroGameSystemManager::Entry* MicroGameSystemManager::Find(MicroGameTypes type) const {
    const auto found =
        std::ranges::find(_microGames, type, [](const Entry& entry) { return entry.prefab->MicroGameType; });
    return found == _microGames.end() ? nullptr : &*found;
}

bool MicroGameSystemManager::CheckMicroGameCanBeOpened(bool hasRewarded, MiniGameTypes miniType,
                                                       MicroGameTypes microType, bool frontMicroGame, bool is2D,
                                                       bool is3D, int prize, bool restarted) const {
    const Entry* entry = Find(microType);
    // A type without a prefab counts as one that can't be opened, which is what keeps
    // `InstantiateMicroGame` from being reached with it.
    return entry && entry->sample->CheckMicroGameCanBeOpened(hasRewarded, miniType, frontMicroGame, is2D, is3D, prize,
                                                             restarted);
}

MicroGameSystemManager::MicroGameManager& MicroGameSystemManager::InstantiateMicroGame(bool front) {
    const auto& session = LevelManager::Session();
    // Session numbers start at 1 and the enum at 0, so number 3 becomes `MicroGameTypes(2)`.
    // `Find` is not tested for null here: call this only after `CheckMicroGameCanBeOpened` has
    // accepted the same type.
    const auto type = MicroGameTypes((front ? session.FrontMicroGameNumber() : session.EndMicroGameNumber()) - 1);
    MicroGameManager& copy = InstantiateHidden(Object(), Find(type)->prefab->Build);
    _current = copy;
    copy.Started.Add(this, &MicroGameSystemManager::OnMicroGameStarted);
    copy.Finished.Add(this, &MicroGameSystemManager::OnMicroGameFinished);
    return copy;
}

void MicroGameSystemManager::StartMicroGame(MiniGameTypes miniType) {
    if (_current) _current->ActivateMicroGame(miniType);
}

void MicroGameSystemManager::OnMicroGameStarted() {
    // Each copy reports its start once; the listener goes before the event is passed on.
    _current->Started.Remove(this, &MicroGameSystemManager::OnMicroGameStarted);
    MicroGameStarted();
}

void MicroGameSystemManager::OnMicroGameFinished(bool rewardedWatched) {
    // Held locally because a listener of `MicroGameFinished` may drop the copy or make a new one,
    // which changes `_current`. The copy to destroy is the one that finished, if it still exists.
    Ref<MicroGameManager> copy = _current;
    copy->Finished.Remove(this, &MicroGameSystemManager::OnMicroGameFinished);
    MicroGameFinished(rewardedWatched);
    if (copy) copy->Object().Destroy();
}

void MicroGameSystemManager::DropRunningCopy() {
    if (!_current) return;
    // Unhooked before the destruction, so nothing the copy raises on its way out reaches the
    // host's listeners and lets the mini-game play on.
    _current->Started.RemoveAll(this);
    _current->Finished.RemoveAll(this);
    _current->Object().Destroy();
    _current = nullptr;
}

}  // namespace Managers
