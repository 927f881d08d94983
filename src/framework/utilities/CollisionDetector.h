/*
 * Passes each contact callback of its object straight on to a public event, so that other code can
 * listen without being a receiver itself. Trigger events carry the other collider and collision
 * events the whole contact; nothing is filtered or stored.
 */
#pragma once

#include "engine/Engine.h"

namespace Utilities {

/// Raises its object's contacts as events.
class CollisionDetector final : public Component, public ContactReceiver {
public:
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerStayed;
    Event<Collider&> TriggerExited;
    Event<const Contact&> CollisionEntered;
    Event<const Contact&> CollisionStayed;
    Event<const Contact&> CollisionExited;

private:
    void OnTriggerEnter(Collider& other) override { TriggerEntered(other); }
    void OnTriggerStay(Collider& other) override { TriggerStayed(other); }
    void OnTriggerExit(Collider& other) override { TriggerExited(other); }
    void OnCollisionEnter(const Contact& contact) override { CollisionEntered(contact); }
    void OnCollisionStay(const Contact& contact) override { CollisionStayed(contact); }
    void OnCollisionExit(const Contact& contact) override { CollisionExited(contact); }
};

}  // namespace Utilities
