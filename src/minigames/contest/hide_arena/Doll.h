#pragma once

#include "minigames/common/Game.h"
#include "minigames/contest/hide_arena/Tuning.h"

namespace HideArena {

/// The doll's moves: she watches, throws her arms up to fire, and breaks when the last count ends.
NAMED_ENUM(DollMove, Watching, BurnRay, Broke)
/// The radar's: it sweeps, and its alarm blinks when it finds someone.
NAMED_ENUM(RadarMove, Sweeping, Alarm)

struct DollSetup {
    Ref<SceneObject> _head;
    Ref<SceneObject> _radar;
    Ref<SceneObject> _radarTrigger;  ///< The sweep's contact volume, live from the start of play.
    Ref<SceneObject> _laserRay;
    Ref<SceneObject> _laserTrigger;
    Ref<SceneObject> _laserIndicator;
    Ref<SceneObject> _targetLookAt;  ///< The gaze point; the runners flee from it.
    Ref<Animator> _dollAnimator;
    Ref<Animator> _radarAnimator;
    float _sweepAngle = Tuning::RadarAngle;  ///< Degrees to either side of straight ahead.
};

/// The doll that watches the arena: its gaze trails the player, its radar sweeps, and whoever the radar touches sets
/// off its lasers at the gaze point.
class Doll final : public ComponentWith<DollSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float WarningSeconds = Tuning::WarningSeconds;
    static constexpr float LaserSeconds = Tuning::LaserSeconds;

    void Patrol_Start();
    void Patrol_Stop();
    void OpenRays();
    void BrokeAnim();
    void BurnAnim() { _dollAnimator->SetTrigger(DollMove::BurnRay); }

    SceneObject& TargetLookAt() const { return *_targetLookAt; }
    /// The gaze starts on its target, so that it trails it and never sweeps in from afar.
    void SetTargetPoint(SceneObject& target);
    bool RaysOpen() const { return _raysOpen; }
    /// The level's pace, before play: the gaze's follow rate per second, and one pass of the radar in seconds.
    void SetPace(float followSpeed, float sweepSeconds) {
        _followSpeed = followSpeed;
        _sweepSeconds = sweepSeconds;
    }

    Event<> OnUpdate;

private:
    void OnFirstFrame() override;
    void OnFrame() override { OnUpdate(); }
    void Gaze_Update();
    /// A second of warning, then half a second of lasers.
    Routine Strike();

    Ref<SceneObject> _targetPoint;
    float _followSpeed = 0;
    float _sweepSeconds = 0;
    bool _raysOpen = false;
};

}  // namespace HideArena
