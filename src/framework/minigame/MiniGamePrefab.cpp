/*
 * Finds a mini-game's template by type and builds a manager from it, which has its type assigned
 * before its object is hidden.
 */
#include "framework/minigame/MiniGamePrefab.h"

#include "framework/minigame/MiniGameManager.h"

GameMechBehaviours::MiniGames::MiniGameManager& MiniGamePrefab::InstantiateHidden(SceneObject& parent) const {
    const Wiring wiring;
    auto& manager = Build(parent);
    manager.AssignGameType(GameType);
    manager.Object().SetActive(false);
    return manager;
}

const MiniGamePrefab* MiniGamesPrefabList::Find(MiniGameTypes type) const {
    const auto prefab = std::ranges::find(MiniGamePrefabs, type, &MiniGamePrefab::GameType);
    // Points into the vector, so it stays valid only until the list changes.
    return prefab == MiniGamePrefabs.end() ? nullptr : &*prefab;
}
