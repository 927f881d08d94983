#pragma once

#include "minigames/common/arena/AiRunners.h"
#include "minigames/common/arena/JoystickPlayer.h"
#include "minigames/common/arena/Triggers.h"

namespace SimonSays {

class Controller;

namespace Triggers {
using Arena::Triggers::FallTrigger;
}  // namespace Triggers

namespace Player {

using Arena::AnimationController;
using Arena::GravityChecker;
using Arena::MovementController;

struct PlayerSetup {
    Ref<Controller> _rules;
};

/// The player's runner: walked by the stick from the first touch, and out once it drops below the course.
class PlayerController final : public ComponentWith<PlayerSetup, Arena::JoystickPlayer>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    void Fall();
    void Victory() { _characterAnimator->SetTrigger(Art::PegKey::Victory); }

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Player

namespace Ai {

using Arena::Triggers::AiFallTrigger;

struct AiPlayerSetup {};

/// A runner that crosses row by row to the point it is sent to.
class AiPlayer final : public ComponentWith<AiPlayerSetup, Arena::AiPlayer> {
public:
    using ComponentWith::ComponentWith;

private:
    void AgentStranded() override { Log::Info("Agent InActive"); }
};

struct AiOrderPoints {
    std::vector<Ref<SceneObject>> _points;
};

struct AiControllerSetup {
    std::vector<AiOrderPoints> _orderPoints;  ///< One entry a row: a point on each cell.
    std::vector<int> _truePath;               ///< For each row, which of its points is safe.
};

/// The arena's roster of runners still in the race, which also sends each to a cell of every row as it rises.
class AiController final : public ComponentWith<AiControllerSetup, Arena::AiController> {
public:
    using ComponentWith::ComponentWith;

    /// The first runner still in goes to the safe cell, the others each to a cell drawn at random.
    void SendRemainAisToRandomOrderPoint(int orderIndex);
};

/// Tells the roster what a runner's volume has run into.
struct SimonSaysAiTriggerSetup {
    Ref<Controller> _rules;
    Ref<AiPlayer> _aiPlayer;
};

class SimonSaysAiTrigger final : public ComponentWith<SimonSaysAiTriggerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Ai
}  // namespace SimonSays
