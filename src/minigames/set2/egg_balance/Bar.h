#pragma once

#include "minigames/common/Game.h"
#include "minigames/set2/egg_balance/Tuning.h"

namespace EggBalance {

NAMED_ENUM(TapHintKey, Closed, Open, End, Tapped)

struct TapAnimatorSetup {
    Ref<Animator> SelfAnimator;
};

/// The hint on one side of the screen that says "tap here" while the bar leans away from it.
class TapAnimatorController final : public ComponentWith<TapAnimatorSetup> {
public:
    using ComponentWith::ComponentWith;

    Ref<TapAnimatorController> OtherAnimator;
    bool IsActivated = false;

    void Activate();
    void Deactivate();
    void PlayTapAnim();
    /// Closes it only while it is not open, as its design has it; nothing calls it.
    void ForceDeactivate();
};

struct BarSetup {
    Ref<SceneObject> _rotateParent;  ///< Turns with the bar's angle about the screen's depth.
    Ref<TapAnimatorController> _leftTapAnimator;
    Ref<TapAnimatorController> _rightTapAnimator;
    Ref<SceneObject> TapToStart;
    float _changeOffset = 0;  ///< The tipping step, until a tap sets it.
    // Degrees, + to the left: the fall angles, the balanced angles reached from either side, and the tipped angles.
    float _zLimitMin = 0;       ///< The fall on the left.
    float _zLimitMax = 0;       ///< The fall on the right.
    float _normalMinLimit = 0;  ///< Balanced, coming back from the left.
    float _normalMaxLimit = 0;  ///< Balanced, coming back from the right.
    float _leftyUnbalanceZ = 0;
    float _rightyUnbalanceZ = 0;
};

/// The balance bar: it tips to a side, drifts toward the fall, and each tap turns it back. Every mark counts as met
/// once a turn has come to it or gone past it, so that no long frame steps over one.
class EggBalanceBarController final : public ComponentWith<BarSetup> {
public:
    using ComponentWith::ComponentWith;

    Event<> OnFail;
    Event<> OnNormalStage;

    float Angle() const { return _angle; }

    void TappedToStart();
    /// Tips the bar to a side in steps until it reaches that side's tipped angle, then runs `done` and drifts.
    void BarToUnBalance(bool isLefty, std::function<void()> done);
    /// Drifts toward the fall on that side.
    void ForceToFail(bool lefty);
    /// A tap's turn, up (to the left) or down.
    void ChangeBar(bool increase, float amount);
    void Dispose();

private:
    /// Turns to `to` over `seconds`; `each` sees every angle on the way, and the one the turn started from.
    void TurnTo(float to, float seconds, std::function<void(float from, float angle)> each,
                std::function<void()> done = {});
    void SetAngle(float angle);
    void StopTurning() { Tween::CancelAll(*_rotateParent); }

    float _angle = 0;
};

}  // namespace EggBalance
