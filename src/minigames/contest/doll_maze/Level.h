/*
 * Gathers one maze's runner, dolls and finish point, for the rules to reach through the current
 * level.
 */
#pragma once

#include "minigames/contest/doll_maze/Doll.h"
#include "minigames/contest/doll_maze/Player.h"

namespace DollMaze {

// The accessors dereference the runner and the finish point unchecked, so both must be set.
struct LevelSetup {
    Ref<Player::PlayerController> _playerController;
    std::vector<Ref<Doll>> _dolls;
    Ref<SceneObject> _finishRunTo;
};

class Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    Player::PlayerController& PlayerController() const { return *_playerController; }
    const std::vector<Ref<Doll>>& Dolls() const { return _dolls; }
    SceneObject& FinishRunTo() const { return *_finishRunTo; }
};

}  // namespace DollMaze
