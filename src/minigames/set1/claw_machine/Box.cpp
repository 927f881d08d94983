/*
 * Turns the prize's collisions into the level's events by the tag of what it hit, and paints the
 * floor's balls.
 */
#include "minigames/set1/claw_machine/Box.h"

namespace ClawMachine {

void ClawMachineBoxBehaviour::OnCollisionEnter(const Contact& contact) {
    const std::string& tag = contact.other->Object().Tag();
    if (tag == FinishTag) {
        VibrationManager::Vibrate(HapticTypes::MediumImpact);
        OnFinish();
    } else if (tag == RespawnTag) {
        // Stilled before the event goes out, so listeners find the box already at rest.
        Rigidbody->kinematic = true;
        OnRespawn();
    }
}

void ClawMachineBallColorizer::ColorizeBalls() {
    for (const auto& ball : _ballMeshRenderers) ball->material.color = Extensions::PickRandom(_colorPool);
}

}  // namespace ClawMachine
