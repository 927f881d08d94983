#pragma once

#include "minigames/common/CameraFollower.h"
#include "minigames/common/LevelGame.h"
#include "minigames/common/Touch.h"

namespace ClimbMaster {

/// The game's touch relay: a press swings or strikes, a release launches.
using ClimbMasterInputManager = Touch;

/// The camera follows the climber each physics step, on every axis.
using ClimbCameraFollower = CameraFollower;

/// The wall's one climb: it plays the same whatever the level's index. The climber ends it by reaching the top or
/// falling into the lagoon.
class ClimbMasterRules final : public LevelRules {
public:
    using LevelRules::LevelRules;

    /// The climb is decided, won or lost, and the attempt ends once `ending` has played.
    void OnCompleted(bool value, Routine ending) { value ? Won(std::move(ending)) : Lost(std::move(ending)); }

    /// Once, when play starts.
    Event<> Started;

private:
    void Begin() override { Started(); }
    void End() override;
};

/// The manager of the game: the rules stand in its scene.
using ClimbMasterMinigameManager = LevelGame;

}  // namespace ClimbMaster
