#pragma once

#include "minigames/common/RestWatch.h"

namespace KendamaTime {

/// The physics layer of the balls that wait in the queue: the holder under the tube stops them.
inline constexpr Layer HeldBall = Layer::FirstFree;
/// The physics layer of a released ball: the holder lets it through.
inline constexpr Layer FreeBall = Layer(std::uint8_t(Layer::FirstFree) + 1);

struct BallSetup {
    Ref<RestWatch> _rest;
};

/// A ball of the queue. Released, it falls; an arming zone arms it, and an armed ball that touches the cup snaps into
/// it. One that reaches the losing zone, or comes to rest anywhere without being caught, is lost, once.
class KendamaTimeBallBehaviour final : public ComponentWith<BallSetup> {
public:
    using ComponentWith::ComponentWith;

    /// It has been caught, and is settling into the cup.
    Event<> OnSnapped;
    /// It has been released, uncaught, and lies still outside the losing zone: it is lost all the same.
    Event<> CameToRest;
    /// For the looks: it is armed, or lost.
    Event<> Armed;
    Event<> Lost;

    bool IsAbleToSnap = false;
    bool IsFailed = false;

    /// Takes its body, and lets it fall where nothing holds it.
    void Initialize();
    /// Lets it go from the queue.
    void ActivateMovement();
    /// Stops it and moves it onto the target.
    void SnapToPos(SceneObject& target);
    /// Whether it was not armed before.
    bool Arm();
    /// Disarms it; whether it was not lost before.
    bool Disarm();

    bool Released() const { return _released; }
    bool Snapped() const { return _snapped; }
    Body& Rigidbody() const { return *_rigidbody; }

private:
    void OnRest();

    Ref<Body> _rigidbody;
    bool _released = false;
    bool _snapped = false;
};

}  // namespace KendamaTime
