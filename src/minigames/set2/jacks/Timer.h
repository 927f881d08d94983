#pragma once

#include "minigames/common/TimeLimit.h"

namespace Jacks {

class JacksGameplay;

struct TimerSetup {
    Ref<TimeLimit> _limit;   ///< Counts the stage's seconds.
    float _topPoint = 0;     ///< Local y of the ball image at the curve's 1,
    float _bottomPoint = 0;  ///< and at its 0.
    Ref<SceneObject> _ballImage;
    Curve _ballCurve;  ///< From the share of the stage's time left to the ball image's height.
};

/// The ball on the screen, which rises and falls with the stage's time: when it is down, the time is out.
class JacksTimer final : public ComponentWith<TimerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(JacksGameplay& gameplay);
    /// The seconds the next stage's ball is in the air.
    float timeForStage = 0;

    /// Fills the clock with the stage's seconds and runs it.
    void Run();
    /// Stops it where it is, or lets it run on from there.
    void SetWorking(bool working);
    /// Stops it for the stage: it will not run out.
    void Stop() { _limit->Stop(); }
    bool IsTimeWorking() const { return _limit->IsCounting(); }
    float CurrentTime() const { return _limit->SecondsLeft(); }
    void SetBallPosition(float ratio);

private:
    void OnFrame() override;
    void TimeIsOver();

    Ref<JacksGameplay> _gamePlay;
    float _ballImageInitialX = 0;
};

}  // namespace Jacks
