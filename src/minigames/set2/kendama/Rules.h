#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set2/kendama/BallQueue.h"

namespace KendamaTime {

/// The game's touch relay: a tap anywhere releases the next ball.
using KendamaTimeInputManager = Touch;

struct LevelManagerSetup {
    Ref<KendamaTimeBallQueueManager> BallQueueManager;
    Ref<SceneObject> Confetti;  ///< Shown at a catch.
    Ref<KendamaTimeInputManager> _inputManager;
};

/// The rules of one level: a cup moving below a queue of balls, released one a tap. Play starts at once, with no
/// tap to start; a catch wins, and losing every ball loses.
class KendamaTimeLevelManager final : public ComponentWith<LevelManagerSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;
    using LevelManagerSetup::BallQueueManager;

    /// Once, with whether the level was won: the design's name for `Decided`.
    Event<bool>& LevelComplete = Decided;

    void Initialize(KendamaTimeInputManager& input);

private:
    void Prepare(int levelIndex) override;
    void Begin() override {}
    void OnLevelComplete(bool won);
};

/// The manager of the game: each level's rules are its own.
using KendamaTimeMinigameManager = LevelGame;

}  // namespace KendamaTime
