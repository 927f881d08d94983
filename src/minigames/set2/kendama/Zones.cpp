/*
 * Turns trigger contacts into a ball's fate: each contact is traced to its ball, which a zone then
 * arms or disarms, or the cup catches.
 */
#include "minigames/set2/kendama/Zones.h"

namespace KendamaTime {

KendamaTimeBallBehaviour* BallOf(const Collider& collider) {
    return collider.Object().FindInParents<KendamaTimeBallBehaviour>();
}

void KendamaTimeSnapActivator::OnTriggerEnter(Collider& other) {
    KendamaTimeBallBehaviour* ball = BallOf(other);
    if (!ball || ball->Snapped()) return;
    if (!IsDeactivator) {
        if (!ball->Arm()) return;
        VibrationManager::Vibrate(HapticTypes::LightImpact);
        Armed();
    } else if (ball->Disarm()) {
        OnDeactivated();
    }
}

void KendamaBehaviour::OnTriggerEnter(Collider& other) {
    KendamaTimeBallBehaviour* ball = BallOf(other);
    if (_caught || !ball || !ball->IsAbleToSnap || ball->Snapped()) return;
    // Stays set once a ball is caught, so a later one is turned away at the check above.
    _caught = true;
    if (Animator) Animator->SetEnabled(false);
    ball->SnapToPos(*BallCorrectPosTransform);
}

}  // namespace KendamaTime
