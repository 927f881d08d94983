#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set1/dodge_ball/Character.h"
#include "minigames/set1/dodge_ball/Turret.h"

namespace DodgeBall {

/// The game's touch relay: the followed finger's press, drags and release.
using DodgeBallInputManager = Touch;

/// The sign that a ball is on its way.
NAMED_ENUM(WarnKey, Hidden, Warn)

struct LevelSetup {
    Ref<DodgeBallCharacterController> CharacterController;
    Ref<DodgeBallTurretBehaviour> TurretBehaviour;
    Ref<DodgeBallScoreBoardManager> _boardManager;
    Ref<DodgeBallInputManager> _inputManager;
    Ref<Animator> _warnAnimator;
    Ref<Animator> _tutorial;  ///< The glove that shows how to lean.
    Ref<SceneObject> _cameraObject;
};

/// One court: the first tap sets the thrower going; two hits lose, with the player gone limp, and the thrower's
/// stock used up with at most one hit wins.
class DodgeBallLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(DodgeBallInputManager& input, DodgeBallScoreBoardManager& scoreBoard, SceneObject& camTransform,
                    Animator& tutorialHand);
    void Dispose();
    void TurretShooting() { OnLaunch(); }
    void TurretInventoryEmptied() { OnComplete(true); }
    void OnPlayerHit();
    int Hits() const { return _playerHitCount; }

    Event<> OnLaunch;
    Event<bool> OnComplete;

private:
    void Prepare(int levelIndex) override;
    void Begin() override;
    void TapToStart(const PointerEvent&);
    void Warn() { _warnAnimator->SetTrigger(WarnKey::Warn); }
    void Finish(bool isSuccess);

    int _playerHitCount = 0;
};

/// The manager of the game: each court's rules are its own.
using DodgeBallMinigameManager = LevelGame;

}  // namespace DodgeBall
