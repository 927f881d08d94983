#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/common/TimeLimit.h"
#include "minigames/set1/bullseye/Gun.h"
#include "minigames/set1/bullseye/Target.h"

namespace Bullseye {

/// The design's input relay and stage timer, under their own names.
using BullseyeInputManager = Touch;
using BullseyeTimer = TimeLimit;

struct LevelSetup {
    Ref<BullseyeGunBehaviour> _gunBehaviour;
    Ref<BullseyeTargetBehaviour> _targetBehaviour;
    Ref<BullseyeInputManager> _inputManager;
    Ref<HoldToFire> _trigger;
    Ref<BullseyeTimer> _timer;
    float _startTime = 0;         ///< Seconds to burst the balloon in.
    float _bullseyeMoveRate = 0;  ///< Seconds that the target rests between hops.
};

/// A water-gun stall: after the first lift of a finger, the target hops and the time runs; keeping the jet on the
/// target blows the balloon up until it bursts, which wins, and the time running out first loses.
class BullseyeLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    /// With whether the balloon burst in time.
    Event<bool>& OnFinished = Decided;

private:
    void Begin() override;
    void TapToStart(const PointerEvent&);
    void PlayerWin();
    void TimeEnd();
    void Dispose();
};

/// The game's manager: it builds the stall of the level and relays its end.
using BullseyeMinigameManager = LevelGame;

}  // namespace Bullseye
