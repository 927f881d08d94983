#pragma once

namespace TugOfWar {

struct PullerSetup {
    Ref<Engine::Animator> Animator;
    float Speed = 1;  ///< Multiplies the pulling clip's speed; the team raises it as the rope comes its way.
};

/// One puller on the rope. Its animator has the floats "PlaySpeed" and "ManualSpeed" and the triggers
/// "TriggerToSpeed" (heaving in place), "Loop" (pulling), "Finish", "FallDown" and "FallOver".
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

    static constexpr float FinishStagger = 0.05f;  ///< Seconds between one puller's finish and the next's.

    void SetAnimationSpeed(float delta);
    void SetManualSpeed();
    void StopManuelSpeed();
    void SetOnFinish();
    void DisposeAll();
};

}  // namespace TugOfWar
