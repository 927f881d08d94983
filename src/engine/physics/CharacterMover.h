#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

struct CharacterMoverSetup {
    float radius = 0.45f;
    float height = 2;
    float slopeLimit = 50;  ///< Degrees; it slides off anything steeper.
    LayerMask meets = LayerMask::All();
};

/// An upright capsule, standing on its object, that walks where it is told and slides along what is in the way.
/// It has no gravity of its own, and enters triggers.
class CharacterMover final : public Collider {
public:
    using Setup = CharacterMoverSetup;

    explicit CharacterMover(const CharacterMoverSetup& setup = {});

    /// However long the move, it passes through nothing.
    void Move(Vec3 offset);
    /// The last move ended on something that it can stand on.
    bool IsGrounded() const { return _grounded; }

    bool MovesItself() const override { return true; }

private:
    /// Pushes it out of whatever it overlaps, and takes from `remaining` the part that leads back in.
    void PushOut(Vec3& remaining);

    float _groundCosine;
    bool _grounded = false;
};

}  // namespace Engine
