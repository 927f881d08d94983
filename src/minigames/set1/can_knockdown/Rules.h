#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/common/Resting.h"
#include "minigames/set1/can_knockdown/Level.h"
#include "minigames/set1/can_knockdown/Thrower.h"

namespace CanKnockdown {

struct GameplaySetup {
    std::vector<Template<CanKnockdown_Level>> _levels;  ///< One a level; past the end of the list they start over.
    Ref<CanKnockdown_BallThrower> _ballThrower;
    Ref<Label> _ballText;  ///< The balls left.
    /// The balls seen waiting in the basket, one for each ball left after the one in play.
    std::vector<Ref<SceneObject>> _basketBalls;
};

/// A stand of cans and a few balls: the level is won at once when every can is down, and lost when the last ball
/// has landed and the cans have stopped with some still up.
class CanKnockdown_Gameplay final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void InitGameplay();
    /// After each throw: counts it, and brings the next ball, or waits on the last one.
    void SetNextBall();
    /// A thrown ball has met something, or its flight's time is up.
    void BallLanded(CanKnockdown_Ball& ball);
    void WinGame();
    void FailGame();

    CanKnockdown_Level& CurrentLevel() const { return *_currentLevel; }
    int BallsLeft() const { return _currentLevel->howManyBalls - currentBallIndex; }

    /// Balls thrown.
    int currentBallIndex = 0;

private:
    void Prepare(int levelIndex) override;
    void Begin() override { InitGameplay(); }
    void ShowBallsLeft();
    void LookAtTheCans();
    /// Waits while cans move, a few looks at most, and then fails.
    Routine PostponeCheckRoutine();

    Ref<CanKnockdown_Level> _currentLevel;
    Task finishTween;
    Task _settleCheck;
    bool _waitingOnLastBall = false;
};

/// The game's manager: it starts the gameplay and relays its end.
using CanKnockdown_Minigame = LevelGame;

}  // namespace CanKnockdown
