#pragma once

#include "engine/input/FingerSwipe.h"
#include "minigames/common/LevelGame.h"
#include "minigames/set1/ball_race/Bulbs.h"
#include "minigames/set1/ball_race/Rivals.h"

namespace BallRace {

struct GameplaySetup {
    Ref<AIManager> _aiManager;
    Ref<HorseController> _horseController;       ///< The player's horse.
    std::vector<Ref<RaceBallBehaviour>> _balls;  ///< Taken in turn, the first again after the last.
    Ref<FingerSwipe> _fingerSwipe;
    Ref<SceneObject> _camera;  ///< Moved in its rig's space.
    Ref<BulbManager> _bulbManager;
};

/// The race: the swipe throws one ball at a time, the holes move the player's horse, and the first horse home ends it.
class BallRaceGameplayManager final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    bool Completed() const { return _completed; }

private:
    void Begin() override;

    void SubscribeEvents();
    void UnSubscribeEvents();
    void TakeBall(int index);
    void Iterate();
    void UnSubscribeSwipe();
    void OnScoreEvent(HoleColor color);
    void OnPlayerWin();
    void OnAIWin();

    Ref<RaceBallBehaviour> _currentBall;
    int _index = 0;
    bool _completed = false;
};

using BallRaceMinigameManager = LevelGame;

}  // namespace BallRace
