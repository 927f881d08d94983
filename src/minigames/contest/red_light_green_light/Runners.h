#pragma once

#include "minigames/common/Touch.h"
#include "minigames/contest/red_light_green_light/Doll.h"
#include "minigames/contest/red_light_green_light/LaserWindow.h"
#include "minigames/contest/red_light_green_light/Tuning.h"

namespace RedLightGreenLight {

/// A runner's animator. "Idle" leads to "GoalkeeperIdle" from the first trigger on; the two floats scale its moves.
NAMED_ENUM(RunnerKey, Idle, GoalkeeperIdle, Run, Win, Fail, IdleSpeed, AnimSpeed)

/// The runner runs for as long as any finger touches.
using RedLightGreenLightInputManager = Touch;
using Lasers = std::vector<Ref<LaserWindow>>;

/// Marks the finish line's trigger.
class RedLightGreenLightFinishCollider final : public Component {};

struct RunnerSetup {
    Ref<Animator> _animator;
};

/// What the player's runner and the computer's share: they run toward -x, watch the doll and cross the line.
class Runner : public ComponentWith<RunnerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    /// Of equally near ones, the first.
    LaserWindow& FindClosestWindow() const;
    virtual void Dispose();

protected:
    void Watch(Doll& doll, Lasers lasers);
    void OnFrame() override;

    virtual void EbeOnLookingToPlayer() { _ebeLooking = true; }
    virtual void EbeOnNotLookingToPlayer() { _ebeLooking = false; }
    virtual void Win();
    void GetShot();

    float _speed = Tuning::PlayerSpeed;
    bool _isRunning = false;
    bool _ebeLooking = false;
    bool _finished = false;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Doll> _ebeBehaviour;
    Lasers _lasers;
};

class RedLightGreenLightPlayerBehaviour final : public Runner {
public:
    using Runner::Runner;

    void Initialize(RedLightGreenLightInputManager& input, Doll& doll, Lasers lasers);
    void Dispose() override;

    Event<> Caught;
    Event<> ReachedEnd;

private:
    void InputManagerOnSelected();
    void InputManagerOnReleased();
    void EbeOnLookingToPlayer() override;
    void OnFrame() override;
    void Fail();
    void Win() override;

    Ref<RedLightGreenLightInputManager> _inputManager;
};

/// Runs and rests at random, never starts on red, and is caught when a run lasts into it.
class RedLightGreenLightAIBehaviour : public Runner {
public:
    using Runner::Runner;

    virtual void Initialize(Doll& doll, Lasers lasers);
    void StartRunning();

protected:
    virtual void Run();

    Tween _nextChange;

private:
    void Stop();
    void EbeOnLookingToPlayer() override;
    void EbeOnNotLookingToPlayer() override;
    void Fail();
    void Win() override;
    void ChangeAfter(Between seconds, void (RedLightGreenLightAIBehaviour::*change)());

    bool _waitForEbe = false;
};

/// Faster, and never stops by itself.
class DumbAI final : public RedLightGreenLightAIBehaviour {
public:
    using RedLightGreenLightAIBehaviour::RedLightGreenLightAIBehaviour;

    void Initialize(Doll& doll, Lasers lasers) override;

private:
    void Run() override;
};

using PlayerRunner = RedLightGreenLightPlayerBehaviour;
using Rival = RedLightGreenLightAIBehaviour;

}  // namespace RedLightGreenLight
