#pragma once

#include "minigames/contest/object_stack_tower/Cans.h"
#include "minigames/contest/object_stack_tower/Tuning.h"

namespace ObjectStackTower {

struct MovingPointSetup {
    Ref<SceneObject> _point;
    /// Where the top of a held can hangs, below the point.
    Ref<SceneObject> _hook;
    float _canLength{};   ///< From a can's foot, where its object stands, to its top.
    float _movingTime{};  ///< Seconds of one sweep.
};

/// The carrier that sweeps to and fro above the table and holds the can that is to drop.
class MovingPoint final : public ComponentWith<MovingPointSetup> {
public:
    using ComponentWith::ComponentWith;

    SceneObject& Point() const { return *_point; }
    /// For the sweeps that follow.
    void SetMovingTime(float seconds) { _movingTime = seconds; }
    void Moving_Start();
    void Moving_Stop();
    /// Hangs the can from the hook, still.
    void ActivateBottle(Can& can);
    /// Lets go of the can if it is the one held; it falls among the carrier's own things.
    void ReleaseBottle(Can& can);
    bool Holds(const Can& can) const { return _held.Get() == &can; }

private:
    Tween _movingTween;
    Ref<Can> _held;
};

}  // namespace ObjectStackTower
