#pragma once

#include "minigames/contest/i_have_you/Player.h"
#include "minigames/contest/i_have_you/Runners.h"

namespace IHaveYou {

struct LevelSetup {
    Ref<IHaveYou::PlayerController> _playerController;
    Ref<IHaveYou::AiController> _aiController;
    int _eliminateDuration = 0;  ///< Seconds between eliminations after the first, from the level table.
};

/// The root of one level: the player and the runners.
class Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    IHaveYou::PlayerController& PlayerController() const { return *_playerController; }
    IHaveYou::AiController& AIController() const { return *_aiController; }
    int EliminateDuration() const { return _eliminateDuration; }
};

}  // namespace IHaveYou
