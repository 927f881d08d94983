#include "minigames/set3/ring_game/Ring.h"

#include "minigames/set3/ring_game/Tuning.h"

namespace Rings {

using namespace Tuning;

void RingsController::OnCreate() {
    // Held where it settled, a counted ring costs a frame nothing more, and the rings that land on it stack on it.
    _rest->CameToRest.Add(this, [this] { _body->kinematic = true; });
}

void RingsController::CheckStick() {
    if (std::exchange(isChecked, true)) return;
    _body->mass = CountedMass;
    for (const auto& piece : Object().FindAllInChildren<Collider>(Search::All))
        piece->Object().SetLayer(CountedRingLayer);
    _rest->Watch();
    OnCheckStick();
}

void RingsController::ApplyForce(Vec3 force) {
    _body->AddForce(force, Push::Force);
    _body->AddTorque(force * TorquePerForce, Push::Force);
}

void RingsController::OnPhysicsStep() {
    const Vec3 at = Object().Position();
    const Vec3 kept = glm::clamp(at, _inside.min, _inside.max);
    if (kept == at) return;
    // Only a ring that got through a wall is here: it comes back to the water's edge, moving no further out.
    Object().SetPosition(kept);
    Vec3 velocity = _body->Velocity();
    for (int axis = 0; axis < 3; ++axis) {
        if ((kept[axis] - at[axis]) * velocity[axis] < 0) velocity[axis] = 0;
    }
    _body->SetVelocity(velocity);
}

}  // namespace Rings
