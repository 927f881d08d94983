#pragma once

#include "minigames/set1/dodge_ball/Ball.h"
#include "minigames/set1/dodge_ball/ScoreBoard.h"

namespace DodgeBall {

struct TurretSetup {
    Ref<SceneObject> _target;             ///< Where the balls are thrown: the player's chest, which leans with it.
    Ref<SceneObject> _upperBodyToRotate;  ///< What wobbles.
    std::vector<Ref<DodgeBallTurretBallBehaviour>> _ballBehaviours;  ///< The stock, in throwing order.
    std::vector<Ref<SceneObject>> _visualBallsOnInventory;           ///< The stock as the rack shows it.
    float _xRotMin = 0, _xRotMax = 0, _zRotMin = 0, _zRotMax = 0;    ///< Degrees of a wobble.
    float _shootDelayMin = 0, _shootDelayMax = 0;                    ///< Seconds from a wobble to its throw.
};

/// The thrower: she wobbles, throws the next ball of her stock at the player after a moment, and wobbles again when
/// it has hit or missed, until the player has been hit twice or her stock is gone.
class DodgeBallTurretBehaviour final : public ComponentWith<TurretSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(DodgeBallScoreBoardManager& scoreBoard);
    void Activate();
    void LoopyRotate();
    void Shoot();
    void OnHit(bool isPlayerHit);
    void Dispose();
    int Thrown() const { return _currentIndex + 1; }

    Event<> OnPlayerHit;
    Event<> OnInventoryEmptied;
    Event<> OnLaunched;

private:
    void Launch();
    int Stock() const { return int(_ballBehaviours.size()); }

    int _currentIndex = -1;
    int _hitCount = 0;
    Ref<DodgeBallScoreBoardManager> _scoreBoardManager;
    bool _finished = false;
    bool _shooting = false;
};

}  // namespace DodgeBall
