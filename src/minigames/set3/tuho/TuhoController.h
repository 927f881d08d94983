#pragma once

#include "engine/input/FingerSwipe.h"
#include "minigames/common/CountdownTimer.h"
#include "minigames/common/LevelGame.h"
#include "minigames/common/Touch.h"
#include "minigames/set3/tuho/AnimatedSticks.h"
#include "minigames/set3/tuho/Stick.h"

namespace Tuho {

/// How a swipe becomes a throw, along one of the thrower's axes: clamp(swipe x factor, min, max).
struct ForceFactor {
    float factor = 0;  ///< Newtons for each thousandth of the screen's height.
    float min = 0;
    float max = 0;

    float Of(float power) const { return std::clamp(power * factor, min, max); }
};

struct TuhoSetup {
    Ref<Touch> _genericInputHandler;  ///< Its first press starts the round.
    Ref<FingerSwipe> _swipe;
    Ref<Label> _scoreText;
    Ref<AnimatedSticksController> _animatedSticks;
    Ref<SceneObject> _tutorial;
    /// The tutorial's words: first that a swipe starts the round, then, once it has, how to throw.
    Ref<Label> _tutorialText;
    std::string _throwHint;
    Ref<CountdownTimer> _timer;
    std::vector<Ref<SceneObject>> _scoreParticles;  ///< Shown in turn, at each score from 100 on.
    std::vector<Ref<Stick>> _sticks;                ///< Thrown in order.
    std::vector<Ref<HoleTrigger>> _holes;
    /// Shown while a stick in the hand waits for a swipe.
    Ref<SceneObject> _readyMark;
    float _nextStickTime = 0;
    int _gameTime = 0;
    float _minPowerForThrow = 0;
    ForceFactor _forward;
    ForceFactor _side;
    ForceFactor _up;
};

/// The stick toss: a swipe throws each stick at the pot in turn, and more than 74 points when the sticks or the
/// seconds run out wins. Its own pose gives the directions of a throw: forward toward the pot, right and up.
class TuhoController final : public ComponentWith<TuhoSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    bool Success() const { return _success; }
    int CurrentScore() const { return _currentScore; }

    /// As the result is taken.
    Event<> OnFinish;
    /// Once, as the score first reaches what wins.
    Event<> ReachedWinningScore;

private:
    void Begin() override;

    void OnFirstTouch();
    void TakeStick();
    Routine BringStick(int index);
    void Throw(Vec2 delta);
    void StickHitTo_Score(int score);
    void StickHitTo_Ground();
    void CountTime();
    void ScoreParticleCheck();
    void FinishTheGame();
    Routine Finishing();
    void PlayerControl_Enabled();
    void PlayerControl_Disabled();

    Ref<Stick> _currentStick;
    int _currentStickIndex = -1;
    int _secondsPassed = 0;
    bool _finished = false;
    bool _judged = false;  ///< The result is taken: the score stands as shown.
    bool _success = false;
    bool _controlled = false;
    int _currentScore = 0;
    int _scoreParticleCounter = 0;
    Task _clock;
};

using TuhoMiniGameManager = LevelGame;

}  // namespace Tuho
