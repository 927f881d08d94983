/*
 * Takes a ball from release to a catch or a loss. Initialize must come first, since release and
 * snap both use the body it fetches. The rest watch runs from the release until a snap stops it.
 */
#include "minigames/set2/kendama/Ball.h"

#include "minigames/set2/kendama/Tuning.h"

namespace KendamaTime {

void KendamaTimeBallBehaviour::Initialize() {
    _rigidbody = Object().Get<Body>();
    _rigidbody->kinematic = false;
    if (_rest) _rest->CameToRest.Add(this, &KendamaTimeBallBehaviour::OnRest);
}

void KendamaTimeBallBehaviour::ActivateMovement() {
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    Object().SetLayer(FreeBall);
    // A ball asleep on the holder would not notice that the holder no longer stops it: a push of nothing wakes it.
    _rigidbody->AddForce({}, Push::Impulse);
    _released = true;
    if (_rest) _rest->Watch();
}

void KendamaTimeBallBehaviour::SnapToPos(SceneObject& target) {
    _snapped = true;
    if (_rest) _rest->Stop();
    // Kinematic from here on, so the tween moves the ball, not gravity; it joins the target only
    // at the tween's end.
    _rigidbody->kinematic = true;
    _rigidbody->SetVelocity({});
    OnSnapped();
    Tween::Move(Object(), target.Position(), Tuning::SnapSeconds).Ease(Ease::OutQuad).OnComplete([this, &target] {
        Object().SetParent(target, Keep::WorldPose);
        VibrationManager::Vibrate(HapticTypes::MediumImpact);
    });
}

bool KendamaTimeBallBehaviour::Arm() {
    if (IsAbleToSnap) return false;
    IsAbleToSnap = true;
    Armed();
    return true;
}

bool KendamaTimeBallBehaviour::Disarm() {
    IsAbleToSnap = false;
    if (IsFailed) return false;
    IsFailed = true;
    Lost();
    return true;
}

void KendamaTimeBallBehaviour::OnRest() {
    // A caught ball returns before Disarm could mark it lost, and one already lost raises no
    // CameToRest, so the queue does not count it twice.
    if (_snapped || !Disarm()) return;
    CameToRest();
}

}  // namespace KendamaTime
