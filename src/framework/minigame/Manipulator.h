#pragma once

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

}  // namespace GameMechBehaviours::MiniGames::Template
