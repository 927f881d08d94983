#pragma once

#include "minigames/common/Touch.h"
#include "minigames/common/arena/Controller.h"
#include "minigames/contest/object_stack_tower/MovingPoint.h"

namespace ObjectStackTower {

struct LevelSetup {
    std::vector<Ref<Can>> _canList;
    float _movingTime = 2;  ///< Seconds of one sweep of the carrier.
};

/// One table: the stack to build on, and the cans to drop on it, in order.
class Level final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;

    const std::vector<Ref<Can>>& CanList() const { return _canList; }
    float MovingTime() const { return _movingTime; }
};

struct ControllerSetup {
    Ref<Touch> _inputHandler;
    Ref<MovingPoint> _movingPoint;
    std::vector<Template<Level>> _levels;
};

/// Drops the cans one by one from the carrier: the first that lands on the stack wins, and running out of cans
/// loses. A tap drops the can that the carrier holds, and a miss brings the next.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller> {
public:
    using ComponentWith::ComponentWith;

    void Init(int levelIndex) override;
    void StartGame();
    void FinishGame();
    void FailGame();
    void OnGameEnd();
    void PlayerControl_Enabled();
    void PlayerControl_Disabled();
    void NextBottle();
    void ReleaseBottle();
    void OnBottleCollision(bool success);

    int SuccessCount() const { return _successCounter; }

private:
    void OnFrame() override;
    void Tap(const PointerEvent&) { ReleaseBottle(); }
    Can* CurrentCan() const;
    Routine StartGameLate();
    Routine EndLate(bool won);

    Ref<Level> _currentLevel;
    int _counter = -1;
    int _successCounter = 0;
    /// The can that has dropped and not yet come to rest on the stack or elsewhere.
    Ref<Can> _falling;
    float _fallingSeconds = 0;
};

/// Its rules hide the restart button.
using ObjectStackTowerMiniGameManager = LevelGame;

}  // namespace ObjectStackTower
