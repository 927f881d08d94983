#pragma once

#include "minigames/common/Game.h"

namespace HideArena {

struct DollSetup {
    Ref<SceneObject> _head;
    Ref<SceneObject> _radar;
    Ref<SceneObject> _radarTrigger;  ///< The sweep's contact volume, live from the start of play.
    Ref<SceneObject> _laserRay;
    Ref<SceneObject> _laserTrigger;
    Ref<SceneObject> _laserIndicator;
    Ref<SceneObject> _targetLookAt;  ///< The gaze point; the runners flee from it.
    float _followSpeed = 2;          ///< Follow rate of the gaze point, per second.
    Ref<Animator> _dollAnimator;
    Ref<Animator> _radarAnimator;
    float _sweepSeconds = 4;  ///< One pass of the radar from side to side.
    float _sweepAngle = 60;   ///< Degrees to either side of straight ahead.
};

/// The doll that watches the arena: its gaze trails the player, its radar sweeps, and whoever the radar touches sets
/// off its lasers at the gaze point.
class Doll final : public ComponentWith<DollSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float WarningSeconds = 1;
    static constexpr float LaserSeconds = 0.5f;

    void Patrol_Start();
    void Patrol_Stop();
    void OpenRays();
    void BrokeAnim();
    void BurnAnim() { _dollAnimator->SetTrigger("BurnRay"); }

    SceneObject& TargetLookAt() const { return *_targetLookAt; }
    /// The gaze starts on its target, so that it trails it and never sweeps in from afar.
    void SetTargetPoint(SceneObject& target);
    bool RaysOpen() const { return _raysOpen; }
    /// The level's pace, before play.
    void SetPace(float followSpeed, float sweepSeconds) {
        _followSpeed = followSpeed;
        _sweepSeconds = sweepSeconds;
    }

    Event<> OnUpdate;

private:
    void OnFirstFrame() override;
    void OnFrame() override { OnUpdate(); }
    void Gaze_Update();

    Ref<SceneObject> _targetPoint;
    bool _raysOpen = false;
};

}  // namespace HideArena
