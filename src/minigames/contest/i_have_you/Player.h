#pragma once

#include "minigames/common/arena/JoystickPlayer.h"
#include "minigames/contest/i_have_you/GamePlayer.h"

namespace IHaveYou {

class Controller;

struct PlayerSetup {
    Ref<IHaveYou::GamePlayer> _gamePlayer;
    Ref<Controller> _rules;
};

/// The player's contestant: walked by the stick once play starts, and out when the count ends on it.
class PlayerController final : public ComponentWith<PlayerSetup, Arena::JoystickPlayer> {
public:
    using ComponentWith::ComponentWith;

    IHaveYou::GamePlayer& GamePlayer() const { return *_gamePlayer; }
    void Eliminate();
    void DollGet();
    void DollGive();
};

}  // namespace IHaveYou
