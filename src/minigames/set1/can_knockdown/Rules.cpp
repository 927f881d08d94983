#include "minigames/set1/can_knockdown/Rules.h"

#include "minigames/set1/can_knockdown/Tuning.h"

namespace CanKnockdown {

using namespace Tuning;

void CanKnockdown_Gameplay::Prepare(int levelIndex) {
    _currentLevel = _levels[std::size_t(levelIndex) % _levels.size()](Object());
}

void CanKnockdown_Gameplay::InitGameplay() {
    _currentLevel->InitLevel(*this);
    currentBallIndex = 0;
    _ballThrower->InitThrower(*this);
    _ballThrower->BringNextBall(0);
    ShowBallsLeft();
}

void CanKnockdown_Gameplay::ShowBallsLeft() {
    _ballText->text = fmt::format("{}x", BallsLeft());
    const int waiting = BallsLeft() - 1;
    for (std::size_t i = 0; i < _basketBalls.size(); ++i) _basketBalls[i]->SetActive(int(i) < waiting);
}

void CanKnockdown_Gameplay::SetNextBall() {
    ++currentBallIndex;
    ShowBallsLeft();
    if (currentBallIndex < _currentLevel->howManyBalls) {
        // A win while the next ball is on its way brings none.
        After(NextBallSeconds, [this] {
            if (!HasOutcome()) _ballThrower->BringNextBall(currentBallIndex);
        });
        return;
    }
    _waitingOnLastBall = true;
}

void CanKnockdown_Gameplay::BallLanded(CanKnockdown_Ball& ball) {
    // The wait after the last ball starts when it lands, not when it leaves the hand.
    if (!_waitingOnLastBall || &ball != _ballThrower->CurrentBall()) return;
    _waitingOnLastBall = false;
    After(LastBallWaitSeconds, [this] { LookAtTheCans(); });
}

void CanKnockdown_Gameplay::LookAtTheCans() {
    if (HasOutcome()) return;
    if (_currentLevel->CheckIfCansMovin()) {
        _settleCheck = Start(PostponeCheckRoutine());
        return;
    }
    FailGame();
}

Routine CanKnockdown_Gameplay::PostponeCheckRoutine() {
    for (int look = 0; look < SettleLooks && _currentLevel->CheckIfCansMovin(); ++look) {
        co_await Seconds(SettleStepSeconds);
    }
    if (!HasOutcome()) FailGame();
}

void CanKnockdown_Gameplay::FailGame() {
    // A can that is still going may yet fall: the loss stands only once this wait is over.
    finishTween = After(FailSeconds, [this] { Finish(false); });
}

void CanKnockdown_Gameplay::WinGame() {
    if (HasOutcome()) return;
    _settleCheck.Stop();
    finishTween.Stop();
    Finish(true);
}

}  // namespace CanKnockdown
