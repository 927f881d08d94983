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

    void SetTarget(SceneObject& goTo) { _agent->SetDestination(goTo.Position()); }
    void Victory() {
        DeActivate();
        _animationController->VictoryAnim();
    }

private:
    void AgentStranded() override { Log::Info("Agent InActive"); }
};

struct AiOrderPoints {
    std::vector<Ref<SceneObject>> _points;
};

struct AiControllerSetup {
    std::vector<Ref<AiPlayer>> _aiPlayers;
    std::vector<AiOrderPoints> _orderPoints;  ///< One entry a row: a point on each cell.
    std::vector<int> _truePath;               ///< For each row, which of its points is safe.
};

/// The runners still in the race, and where each is sent on every row.
class AiController final : public ComponentWith<AiControllerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init() { _remainAiPlayers = _aiPlayers; }
    void RemainAi_Init();
    void SendRemainAisToRandomOrderPoint(int orderIndex);
    void Ai_SetFall(AiPlayer& aiPlayer);

    const std::vector<Ref<AiPlayer>>& RemainAiPlayers() const { return _remainAiPlayers; }
    const std::vector<Ref<AiPlayer>>& AiPlayers() const { return _aiPlayers; }

private:
    std::vector<Ref<AiPlayer>> _remainAiPlayers;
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
