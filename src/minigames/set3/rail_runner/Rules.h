#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/common/ReadySetGo.h"
#include "minigames/common/TimeLimit.h"
#include "minigames/set3/rail_runner/Ball.h"
#include "minigames/set3/rail_runner/Handles.h"

namespace RailRunner {

/// The countdown: it runs from the first tap and keeps running through a respawn; it never shows less than nothing.
using RailRunnerTimerController = GlassBridgeCountDown;
/// The ready-set-go sign, whose end lets the marble go again after a fall.
using RailRunnerEventTrigger = ReadySetGo;

struct LevelSetup {
    Ref<RailRunnerMachineBehaviour> _machine;  ///< The level's machine.
    Ref<RailRunnerTimerController> TimerController;
    Ref<RailRunnerBallBehaviour> BallBehaviour;
    Ref<RailRunnerBarManager> _railRunnerBarManager;
    Ref<RailRunnerEventTrigger> _readySetGoAnimator;
    Ref<RailRunnerInputManager> _inputManager;
    Ref<SceneObject> _confetti;  ///< Bursts over the finish at a win.
    float _countdownSeconds = 0;
};

/// One marble run: the first tap widens the view, lets the marble drop and starts the clock; a marble that falls
/// comes back after a ready-set-go while the track levels out; one held in the finish long enough wins, and the
/// clock's end loses.
class RailRunnerLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(RailRunnerBarManager& barManager, RailRunnerEventTrigger& readySetGoAnimator);
    void Dispose();
    void OnMachineResetted();
    void FinishGame(bool isSuccess);

private:
    void Prepare(int levelIndex) override;
    void Begin() override;
    void TapToStart(const PointerEvent&);
    void Winner();
    void OnBallRespawned();
    void OnTimesUp() { FinishGame(false); }

    bool _finished = false;
};

/// The manager of the game: each track's rules are its own.
using RailRunnerMinigameManager = LevelGame;

}  // namespace RailRunner
