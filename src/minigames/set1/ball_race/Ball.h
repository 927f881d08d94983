#pragma once

#include <map>

#include "engine/physics/ConstantForce.h"
#include "minigames/common/Game.h"

namespace BallRace {

enum class HoleColor { Yellow = 0, Blue = 1, Red = 2 };

/// The layer of the holes' triggers, and the one of the balls, which the pool takes.
inline constexpr Layer HoleLayer = Layer::FirstFree;
inline constexpr Layer BallLayer = Layer(int(Layer::FirstFree) + 1);

/// The parts of a ball that a throw sets going.
struct RaceBallPhysics {
    float _acceleration = 1;  ///< Force for each unit of the swipe.
    Ref<Body> Rigidbody;
    Ref<Engine::Collider> Collider;
    Ref<Engine::ConstantForce> ConstantForce;  ///< Pulls it back down the lane once thrown.

    void AddForce(float x, float y);
    /// Still again, until the next throw.
    void Reset();
};

struct RaceBallSetup {
    RaceBallPhysics _ballPhysics;
};

/// A hole's trigger, under the lane.
struct BallHoleSetup {
    HoleColor Color = HoleColor::Yellow;
    Ref<Emitter> _scoreEffect;
};

class BallHole final : public ComponentWith<BallHoleSetup> {
public:
    using BallHoleSetup::Color;
    using ComponentWith::ComponentWith;

    void Play() { _scoreEffect->Play(); }
};

/// A ball that waits on the shelf for one swipe, rolls up the lane, and ends in a hole or in the pool.
class RaceBallBehaviour final : public ComponentWith<RaceBallSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    /// The swipe's listener, with the swipe in screen pixels.
    void Force(Vec2 delta);
    void Initialize() { ScaleUp(); }
    void ScaleUp();
    /// Shows it on the shelf; one still out on the lane from its last turn is put back first.
    void Activate();
    void Deactivate();
    void Reset();
    /// Thrown and not yet put back.
    bool InPlay() const { return !_ballPhysics.Rigidbody->kinematic; }

    /// The ball's turn is over: a while after its throw, whatever became of it.
    Event<> OnRoll;
    /// At the throw.
    Event<> OnSwipe;
    Event<HoleColor> OnScore;

private:
    void OnCreate() override { _initialScale = Object().LocalScale(); }
    void OnFirstFrame() override { _initialPosition = Object().Position(); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Contact& contact) override;

    Vec3 _initialScale{1};
    Vec3 _initialPosition;
};

/// The balls of a booth, as one list; nothing uses it but the scene's own order.
struct RaceBallPoolBase {
    std::vector<Ref<RaceBallBehaviour>> RaceBalls;
};

struct PoolSetup {
    LayerMask _layerMask = BallLayer;
    std::vector<Ref<Collider>> _colliders;           ///< The balls' colliders,
    std::vector<Ref<RaceBallBehaviour>> _raceBalls;  ///< and the balls, in the same order.
};

/// The troughs where missed balls end: each ball that falls in is put back.
class PoolBehaviour final : public ComponentWith<PoolSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    std::map<const Collider*, Ref<RaceBallBehaviour>> _ballColliderPairs;
};

}  // namespace BallRace
