#pragma once

#include "minigames/common/arena/AiRunners.h"
#include "minigames/common/arena/JoystickPlayer.h"
#include "minigames/contest/hide_arena/GroundPiece.h"

namespace HideArena {

namespace Player {
using Arena::AnimationController;
using Arena::MovementController;
using PlayerController = Arena::JoystickPlayer;
}  // namespace Player

namespace Ai {
using Arena::AiController;
using Arena::AiPlayer;
}  // namespace Ai

struct LevelSetup {
    Ref<Player::PlayerController> _player;
    std::vector<Ref<GroundPiece>> _pieces;  ///< In falling order.
    Ref<Ai::AiController> _aiController;
    float _gazeSpeed = 0;  ///< The doll's pace on this level, from the level table.
    float _sweepSeconds = 0;
};

/// The root of one level: its player, its floor and its runners.
class Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    Player::PlayerController& Player() const { return *_player; }
    const std::vector<Ref<GroundPiece>>& Pieces() const { return _pieces; }
    Ai::AiController& AIController() const { return *_aiController; }
    float GazeSpeed() const { return _gazeSpeed; }
    float SweepSeconds() const { return _sweepSeconds; }
};

}  // namespace HideArena
