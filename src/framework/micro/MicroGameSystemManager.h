#pragma once

#include "framework/micro/MicroGameManager.h"

namespace Managers {

/// The host of the micro-games: asks a template whether it may open for the level, makes the running copy and tells
/// of its start and end.
class MicroGameSystemManager final : public Component {
public:
    using MicroGameManager = GameMechBehaviours::MiniGames::MicroGameManager;

    static Ref<MicroGameSystemManager> Instance() { return *_instance; }

    /// Without micro-game numbers in the configuration, no level has one.
    void Initialize(const MicroGamesPrefabList& list);

    bool CheckMicroGameCanBeOpened(bool hasRewarded, MiniGameTypes miniType, MicroGameTypes microType,
                                   bool frontMicroGame, bool is2D, bool is3D, int prize, bool restarted) const;
    /// The micro-game that the level order gives the current level, in front or at the end.
    MicroGameManager& InstantiateMicroGame(bool front);
    void StartMicroGame(MiniGameTypes miniType);

    /// The last made copy; empty once it is gone.
    Ref<MicroGameManager> CurrentMicroGameManager() const { return _current; }

    Event<> MicroGameStarted;
    Event<bool> MicroGameFinished;

private:
    struct Entry {
        const MicroGamePrefab* prefab;
        Ref<MicroGameManager> sample;  ///< A hidden copy that answers for the template.
    };

    const Entry* Find(MicroGameTypes type) const;
    void OnMicroGameStarted();
    void OnMicroGameFinished(bool rewardedWatched);
    void DropRunningCopy();

    static inline Static<Ref<MicroGameSystemManager>> _instance;

    MicroGamesPrefabList _prefabs;
    std::vector<Entry> _microGames;
    Ref<SceneObject> _samples;
    Ref<MicroGameManager> _current;
};

}  // namespace Managers
