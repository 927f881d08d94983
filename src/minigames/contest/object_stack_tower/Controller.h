#pragma once

#include "minigames/common/Touch.h"
#include "minigames/common/arena/Controller.h"
#include "minigames/contest/object_stack_tower/Level.h"
#include "minigames/contest/object_stack_tower/MovingPoint.h"

namespace ObjectStackTower {

struct ControllerSetup {
    Ref<Touch> _inputHandler;
    Ref<MovingPoint> _movingPoint;
};

/// Drops the cans one by one from the carrier: the first that lands on the stack wins, and running out of cans
/// loses. A tap drops the can that the carrier holds, and a miss brings the next.
class Controller final : public ComponentWith<ControllerSetup, Arena::Controller<Level>> {
public:
    using ComponentWith::ComponentWith;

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
    void Init() override;
    void OnFrame() override;
    void Tap(const PointerEvent&) { ReleaseBottle(); }
    Can* CurrentCan() const;
    Routine StartGameLate();
    /// The can's last moment, before the game ends.
    Routine Ending();

    int _counter = -1;
    int _successCounter = 0;
    /// The can that has dropped and not yet come to rest on the stack or elsewhere.
    Ref<Can> _falling;
    float _fallingSeconds = 0;
};

/// Its rules hide the restart button.
using ObjectStackTowerMiniGameManager = LevelGame;

}  // namespace ObjectStackTower
