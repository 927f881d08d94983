#pragma once

#include "minigames/set1/candy_challenge/BalanceBar.h"
#include "minigames/set1/candy_challenge/Needle.h"

namespace CandyChallenge {

class CandyChallengeGameplayManager;

/// The glove's moves.
NAMED_ENUM(HandMove, Idle, Break)
/// The states and triggers of the camera's and the candy's moves between the stages.
NAMED_ENUM(StageMove, Tracing, Second_Stage)
/// The failed text's.
NAMED_ENUM(FailedTextMove, Hidden, Fail)

struct BalanceBarControllerSetup {
    Ref<CandyChallengeInputManager> _inputManager;
    Ref<CandyChallenge::ArrowIndicator> _arrowIndicator;
    Ref<CandyChallenge::BalanceBarBehaviour> BalanceBarBehaviour;
};

/// Stops the swinging bar at a tap, while it may be stopped.
class BalanceBarController final : public ComponentWith<BalanceBarControllerSetup> {
public:
    using BalanceBarControllerSetup::BalanceBarBehaviour;
    using ComponentWith::ComponentWith;

    bool Enabled = false;

    void Initialize() { _inputManager->Pressed.Add(this, &BalanceBarController::OnSelected); }
    void OnSelected() {
        if (Enabled) BalanceBarBehaviour->Deactivate();
    }
};

struct HandSetup {
    std::vector<Ref<SceneObject>> _targetPositions;  ///< A pose for each piece.
    Ref<Animator> _animator;
    Ref<SceneObject> _armature;  ///< What a held piece hangs from.
};

/// The glove that takes the candy's pieces one by one.
class HandBehaviour final : public ComponentWith<HandSetup> {
public:
    using ComponentWith::ComponentWith;

    void SetPosition(int index, Action callback);
    void SetToArmature(SceneObject& piece) { piece.SetParent(*_armature); }
    void Break() { _animator->SetTrigger(HandMove::Break); }
    void Idle() { _animator->SetTrigger(HandMove::Idle); }
    void StopAnimator() { _animator->SetEnabled(false); }
};

/// The second stage: each piece outside the shape is broken off with a well-timed stop of the bar.
struct CrackStage {
    std::vector<Ref<CandyPieceBehaviour>> CandyPieceBehaviours;  ///< In breaking order.
    Ref<CandyChallenge::BarPowerColorizer> BarPowerColorizer;
    Ref<CandyChallenge::BalanceBarController> BalanceBarController;
    Ref<ArrowIndicator> _arrowIndicator;
    Ref<HandBehaviour> _handBehaviour;
    Ref<SceneObject> _fullCandy;
    Ref<Animator> _cameraAnimator;
    Ref<Animator> _candyContainerAnimator;
    Ref<Animator> _failedTextAnimator;
    /// The rules that the stage is part of, which end the level and run its timed steps.
    Ref<CandyChallengeGameplayManager> _rules;

    void PlayAnimation();
    void OnInstaller();
    void Iterate();
    void OnArrowStop(BalanceColor color) { _balanceColor = color; }
    void Calculate(BalanceColor color);
    void Success();
    void Fail();
    void PlayFailText() { _failedTextAnimator->SetTrigger(FailedTextMove::Fail); }

    int _index = 0;
    bool _failed = false;
    BalanceColor _balanceColor = BalanceColor::Red;

private:
    Routine ShowBar();
    Routine BreakOff(Ref<CandyPieceBehaviour> piece);
    Routine CrackApart(Ref<CandyPieceBehaviour> piece);
    void DropAway(SceneObject& piece);
};

}  // namespace CandyChallenge
