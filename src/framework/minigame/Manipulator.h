#pragma once

#include "framework/LevelIDs.h"
#include "framework/minigame/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames::Template {

struct ManipulatorSetup {
    Ref<MiniGameManager> _manager;
    int _miniGameLevelIndex = 0;
};

/// Runs one game in a scene with no game manager, and loads that scene afresh whenever the game ends.
class Manipulator final : public ComponentWith<ManipulatorSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override;
    void StartAfresh();
};

struct CreativeSceneSetup {
    Ref<MiniGameManager> _manager;
    bool _useLevelID = true;  ///< The level is named by `_targetLevel`, else by `_gameType` and `_miniGameIndex`.
    LevelIDs _targetLevel{};
    MiniGameTypes _gameType{};
    int _miniGameIndex = 0;
};

/// Marks a scene staged for recording a game's level: it names the level that the scene shows, for the tools that
/// stage it, and does nothing while the game runs.
class CreativeSceneManipulator final : public ComponentWith<CreativeSceneSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Where the tools find the configuration files.
    static constexpr std::string_view _sObjectsLocation = "config/";

private:
    void OnCreate() override {}
};

}  // namespace GameMechBehaviours::MiniGames::Template
