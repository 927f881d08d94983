/*
 * Moves the two dolls through per-frame listeners: the little one glides after its target until
 * dropped, the big one turns its head except while its rays burn.
 */
#include "minigames/contest/i_have_you/Dolls.h"

namespace IHaveYou {

void MiniDoll::SetTarget(SceneObject& targetTransform) {
    _target = targetTransform;
    if (!OnUpdate.Has(this, &MiniDoll::Follow_Update)) OnUpdate.Add(this, &MiniDoll::Follow_Update);
}

void MiniDoll::Follow_Update() {
    if (!_target) return;
    // A rate of 5 and a frame of 0.02 s would close a tenth of the gap; the clamp keeps a long
    // frame from overshooting.
    const float k = Clamp01(Time::Delta() * _followSmoothMultiplier);
    const Vec3 from = Object().Position();
    Object().SetPosition(from + (_target->Position() - from) * k);
}

void MiniDoll::Drop() {
    // Following must stop first, or it would pull the height back each frame.
    OnUpdate.Remove(this, &MiniDoll::Follow_Update);
    Tween::MoveY(Object(), Tuning::DropHeight, Tuning::DropSeconds).Ease(Ease::InQuad);
}

void Doll::LookAt_Start(SceneObject& lookTarget) {
    _lookTarget = lookTarget;
    OnUpdate.Clear();
    OnUpdate.Add(this, &Doll::LookAt_Update);
}

void Doll::LookAt_Update() {
    if (!_isRayOn && _lookTarget) _head->LookAt(_lookTarget->Position() + Vec3{0, 1, 0});
}

void Doll::RayFire() {
    _isRayOn = true;
    _rays->SetActive(true);
    Tween::After(*_game, RaySeconds, [this] {
        _rays->SetActive(false);
        _isRayOn = false;
    });
}

}  // namespace IHaveYou
