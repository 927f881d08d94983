#pragma once

#include "minigames/common/Game.h"

namespace BallRace {

struct HorseSetup {
    Ref<SceneObject> _horseParent;  ///< Moved along world x; the horse itself wobbles and rears on it.
};

/// A wooden horse on its rail: each move takes it toward the finish at smaller x.
class HorseController final : public ComponentWith<HorseSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Heads `unit` further toward the finish.
    void AppendMove(float unit);
    void Move(float x);
    void Ticklish();
    void RearUp();
    void CheckReached();

    float TargetPosition() const { return _targetPosition; }

    /// When a move of its ends at the finish.
    Event<> OnPointReached;
    /// When a move is asked for that takes its target to the finish.
    Event<> OnPointReachedImmediate;
    Event<> OnStartMoving;
    Event<> OnEndMoving;

private:
    void OnCreate() override { _rest = Object().LocalRotation(); }
    void OnFirstFrame() override { _targetPosition = _horseParent->Position().x; }
    /// Tilts it about its own right axis from where it stands at rest.
    void Tilt(float degrees);

    float _targetPosition = 0;
    Quat _rest{};
};

}  // namespace BallRace
