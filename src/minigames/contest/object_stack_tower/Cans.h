#pragma once

#include "minigames/common/Game.h"

namespace ObjectStackTower {

class Controller;

/// Marks the table's top.
class Table final : public Component {};
/// Marks whatever belongs to the stack.
class StackObject final : public Component {};

struct CanSetup {
    Ref<Controller> _rules;
    Ref<Body> _rigidbody;
    /// A can that others may land on: the editor sets it on the top of the first stack.
    bool _groundSuccess = false;
};

/// A can that counts once, by what it first lands on: a can of the stack makes it one, the table makes it a miss.
class Can final : public ComponentWith<CanSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    bool GroundSuccess() const { return _groundSuccess; }
    bool Collided() const { return _collided; }
    Body& Rigidbody() const { return *_rigidbody; }

    /// It has landed on the stack, and is now part of it.
    Event<> Stacked;
    /// It has landed on the table or the floor first, at that point.
    Event<Vec3> Missed;

private:
    void OnCollisionEnter(const Contact& contact) override;

    bool _collided = false;
};

}  // namespace ObjectStackTower
