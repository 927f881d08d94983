/*
 * Shows the stage's time as a ball on the gauge, and passes the limit's end on to the rules.
 */
#include "minigames/set2/jacks/Timer.h"

#include "minigames/set2/jacks/Rules.h"
#include "minigames/set2/jacks/Tuning.h"

namespace Jacks {

void JacksTimer::Initialize(JacksGameplay& gameplay) {
    _ballImageInitialX = _ballImage->LocalPosition().x;
    _gamePlay = gameplay;
    _limit->RanOut.Add(this, &JacksTimer::TimeIsOver);
    SetBallPosition(0);
}

void JacksTimer::Run() { _limit->Run(timeForStage); }

void JacksTimer::SetWorking(bool working) { working ? _limit->Resume() : _limit->Pause(); }

void JacksTimer::SetBallPosition(float ratio) {
    // With the scene's curve, a ratio of 0.5 gives the top point, and 0 or 1 the bottom. The clamp
    // keeps the image on the track should a curve overshoot.
    const float y = std::lerp(_bottomPoint, _topPoint, std::clamp(_ballCurve.At(ratio), 0.0f, 1.0f));
    _ballImage->SetLocalPosition({_ballImageInitialX, y, 0});
}

void JacksTimer::OnFrame() {
    // A limit of zero would make the ratio below a division by zero.
    if (!_gamePlay || !IsTimeWorking() || _limit->Limit() <= 0) return;
    const float ratio = CurrentTime() / _limit->Limit();
    SetBallPosition(ratio);
    if (!_gamePlay->TutorShown() && ratio < Tuning::HintBelow) _gamePlay->ShowTutorial();
}

void JacksTimer::TimeIsOver() {
    SetBallPosition(0);
    _gamePlay->TimeIsOver();
}

}  // namespace Jacks
