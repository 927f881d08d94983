#pragma once

// The player pieces first: they name the engine's trigger options, which the arena's marks would hide.
#include "minigames/common/arena/AiRunners.h"
#include "minigames/common/arena/JoystickPlayer.h"
#include "minigames/common/arena/Triggers.h"

namespace HideArena {

class Controller;

namespace Triggers {
using namespace Arena::Triggers;
using Arena::PlayerTrigger;
}  // namespace Triggers

namespace Ai {

struct AiTriggerSetup {
    Ref<Arena::AiPlayer> _aiPlayer;
    Ref<Controller> _rules;
};

/// Tells the roster what a runner's volume has run into.
class HideArenaAiTrigger final : public ComponentWith<AiTriggerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Ai
}  // namespace HideArena
