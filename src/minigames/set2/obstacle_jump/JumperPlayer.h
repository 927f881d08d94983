#pragma once

#include "minigames/set2/obstacle_jump/JumperBase.h"

namespace ObstacleJump {

struct PlayerSetup {
    Ref<Animator> _indicatorAnimator;
    Ref<SceneObject> _circleIndicator;
};

/// The player's jumper: it jumps on a press once the tutorial has bound it, warns while the bar is near, and asks
/// for the tutorial the first time the bar comes close.
class ObstacleJumperPlayer final : public ComponentWith<PlayerSetup, ObstacleJumperBase> {
public:
    using ComponentWith::ComponentWith;

    void Init(ObstacleJumpLevelManager& level) override;
    void Idle() override;
    void StartLevel(Touch& inputManager);
    void Dispose();
    void BlockIndicatorAnimAfterTutorial();
    bool IsAnim = false;

    Event<> PlayerDied;
    Event<> OnTutorial;

private:
    void OnFrame() override;
    void Press(const PointerEvent&) { JumpCharacter(); }
    void WarningAnimation();
    Routine Warn();
    void OnPlayerDied();

    bool _isTutorial = true;
    Ref<Touch> _inputManager;
    Task _indicatorRoutine;
};

}  // namespace ObstacleJump
