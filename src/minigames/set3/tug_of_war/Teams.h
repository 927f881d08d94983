#pragma once

#include "minigames/set3/tug_of_war/Tuning.h"

namespace TugOfWar {

/// A puller's animator: its states and their triggers, and the floats that set their speeds.
NAMED_ENUM(PullerKey, Idle, TriggerToSpeed, Loop, Finish, FallDown, FallOver, PlaySpeed, ManualSpeed)

struct PullerSetup {
    Ref<Engine::Animator> Animator;
    float Speed = 1;  ///< Multiplies the pulling clip's speed; the team raises it as the rope comes its way.
};

/// One puller on the rope. Its animator has the floats `PlaySpeed` and `ManualSpeed` and the triggers
/// `TriggerToSpeed` (heaving in place), `Loop` (pulling), `Finish`, `FallDown` and `FallOver`.
class PlayerRopeActionController final : public ComponentWith<PullerSetup> {
public:
    using ComponentWith::ComponentWith;
    using PullerSetup::Animator;
    using PullerSetup::Speed;

    float PlaySpeed() const { return _playSpeed; }
    float ManualSpeed = 1;

    void ManualSpeeding();
    void StopManualSpeeding();
    void OnFinish();
    void Dispose();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float _playSpeed = 1;
};

struct TeamSetup {
    std::vector<Ref<PlayerRopeActionController>> _playerRopeActionControllers;
};

/// A team's pullers, told what to do together.
class TeamController final : public ComponentWith<TeamSetup> {
public:
    using ComponentWith::ComponentWith;

    void SetAnimationSpeed(float delta);
    void SetManualSpeed();
    void StopManuelSpeed();
    void SetOnFinish();
    void DisposeAll();
};

}  // namespace TugOfWar
