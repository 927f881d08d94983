#pragma once

#include "minigames/common/Game.h"

namespace CandyMatch {

struct BoxSetup {
    Ref<SceneObject> _boxCap;        ///< Hinged so that a turn about its forward axis opens it.
    Ref<SceneObject> _outTransform;  ///< Where the box goes to be refilled.
};

/// The box that the cases tumble out of, with the candies of the present stage showing over its rim.
class CandyMatchBox final : public ComponentWith<BoxSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init(SceneObject& inBox);
    void OpenBox();
    /// Closes, goes away, comes back with the next stage's candies and opens again.
    void ChangeBox(SceneObject& stageCandies);
    void CancelTween();

private:
    Tween TurnCap(float degrees, Ease ease);

    Ref<SceneObject> _currentCandies;
};

struct TimerSetup {
    Ref<Label> _timerText;
};

/// The countdown. It runs once through every stage, and each start goes on from where it stands.
class CandyMatchTimer final : public ComponentWith<TimerSetup> {
public:
    using ComponentWith::ComponentWith;

    void SetTimer(float timer);
    void StartTimer();
    void StopTimer() { Tween::CancelAll(_timerText->Object()); }
    float SecondsLeft() const { return _timer; }

    /// With false: the time ran out.
    Event<bool> OnTimerCompleted;

private:
    void Show();

    float _timer = 0;
};

}  // namespace CandyMatch
