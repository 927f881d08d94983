#pragma once

#include <span>

#include "minigames/common/Callout.h"
#include "minigames/common/LevelGame.h"
#include "minigames/set3/unlock_suitcase/Card.h"
#include "minigames/set3/unlock_suitcase/EnvironmentAnims.h"
#include "minigames/set3/unlock_suitcase/Timer.h"
#include "minigames/set3/unlock_suitcase/Wheel.h"

namespace UnlockSuitcase {

/// The camera's glides: to the first stage's wheels, to the second's, and back for the end.
NAMED_ENUM(CameraKey, Move1, Move2, End)
/// The camera's cues as each glide arrives.
NAMED_ENUM(CameraCue, CameraSet1, CameraSet2, EndComplete)
/// The lock's look when the time runs out.
NAMED_ENUM(LockKey, Still, Jammed)

struct LevelSetup {
    std::span<const ShapeWrapper> _allPossibilities;  ///< The pool the code is drawn from.
    std::vector<Ref<UnlockSuitcaseWheel>> _wheels;    ///< Six: the first stage's three, then the second's.
    Ref<UnlockSuitcaseCard> _card;
    Ref<Animator> _cameraAnimator;
    Ref<AnimEventTriggerDetector> _cameraAnimEventTriggerDetector;
    Ref<EasyTutorialHandler> _tutorial;
    std::vector<Ref<UnlockSuitcaseTimer>> _timers;  ///< The first stage's, then the second's.
    Ref<EnvironmentAnims> _environmentAnims;
    Ref<Animator> _lock;     ///< `Jammed` when the time runs out.
    Ref<Callout> _timeUp;    ///< Says so when the time runs out.
    Ref<Emitter> _confetti;  ///< At the open door.
    Ref<SceneObject> _hint;  ///< Says what to do, until the first touch.
};

/// A lock of six wheels in two stages: the player turns each to the symbol the card shows above it. The first touch
/// on a wheel starts both countdowns; the lock must be open before either runs out.
class UnlockSuitcaseLevel final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    const std::vector<ShapeWrapper>& CorrectOrder() const { return _correctOrder; }
    bool Stage1Completed() const { return _stage1Completed; }
    bool Stage2Completed() const { return _stage2Completed; }

    void StartStage1() { StartStage(0); }
    void StartStage2() { StartStage(1); }
    void OnWheelTurned();
    void FirstInput();

    Event<> Stage1Complete;
    Event<> Stage2Complete;

private:
    void Prepare(int levelIndex) override;
    void Begin() override;
    void End() override;

    std::span<const Ref<UnlockSuitcaseWheel>> WheelsOf(int stage) const;
    void StartStage(int stage);
    bool Shows(int stage) const;
    void CompleteStage(int stage);
    void OnCameraEvent(const std::string& name);
    void OnStage1Complete();
    void OnStage2Complete();
    void OnStage1Played();
    void OnStage2Played();
    void OnFullComplete();
    void OnTimeOut();

    std::vector<ShapeWrapper> _correctOrder;
    bool _firstInput = false;
    bool _stage1Completed = false;
    bool _stage2Completed = false;
};

/// The manager of the game, which plays one level of the list of pools.
using UnlockSuitcaseMinigameManager = LevelGame;

}  // namespace UnlockSuitcase
