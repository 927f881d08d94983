/*
 * Moves the doll's gaze and radar and times her lasers. The radar swings from the first frame on,
 * but its contact volume and the gaze wait for Patrol_Start, and Patrol_Stop halts the gaze alone.
 * OpenRays starts the Strike routine, which switches the lasers on and off.
 */
#include "minigames/contest/hide_arena/Doll.h"

namespace HideArena {

void Doll::SetTargetPoint(SceneObject& target) {
    _targetPoint = target;
    _targetLookAt->SetPosition(target.Position());
}

void Doll::OnFirstFrame() {
    const float ahead = _radar->LocalEuler().y;
    _radar->SetLocalEuler({0, ahead - _sweepAngle, 0});
    Tween::RotateY(*_radar, ahead + _sweepAngle, _sweepSeconds).Ease(Ease::InOutSine).PingPong();
}

void Doll::Patrol_Start() {
    // Nobody is seen before play begins: the player may look round and walk first.
    if (_radarTrigger && _radar->IsActive()) _radarTrigger->SetActive(true);
    OnUpdate.Add(this, &Doll::Gaze_Update);
    _targetLookAt->SetActive(true);
}

void Doll::Patrol_Stop() {
    OnUpdate.Remove(this, &Doll::Gaze_Update);
    _targetLookAt->SetActive(false);
}

void Doll::Gaze_Update() {
    if (!_targetPoint) return;
    // Closes a share of the gap each frame: 0.028 of it at a speed of 1.4 and a frame of 0.02
    // seconds. The clamp keeps a long frame from carrying the gaze past its target.
    const float k = Clamp01(Time::Delta() * _followSpeed);
    const Vec3 from = _targetLookAt->Position();
    _targetLookAt->SetPosition(from + (_targetPoint->Position() - from) * k);
    _head->LookAt(_targetLookAt->Position());
}

void Doll::OpenRays() {
    // One strike at a time: contacts during a strike are ignored until Strike clears the flag.
    if (_raysOpen) return;
    _raysOpen = true;
    _laserIndicator->SetActive(true);
    VibrationManager::Vibrate(HapticTypes::Warning);
    _radarAnimator->SetTrigger(RadarMove::Alarm);
    Start(Strike());
}

Routine Doll::Strike() {
    co_await Seconds(WarningSeconds);
    _laserRay->SetActive(true);
    _laserTrigger->SetActive(true);
    co_await Seconds(LaserSeconds);
    _laserIndicator->SetActive(false);
    _laserRay->SetActive(false);
    _laserTrigger->SetActive(false);
    _raysOpen = false;
}

void Doll::BrokeAnim() {
    _radar->SetActive(false);
    _dollAnimator->SetTrigger(DollMove::Broke);
}

}  // namespace HideArena
