#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/common/TimeLimit.h"
#include "minigames/set3/ring_game/Jets.h"
#include "minigames/set3/ring_game/Peg.h"
#include "minigames/set3/ring_game/Ring.h"

namespace Rings {

/// The score's looks: `Check` at each ring counted, `Finish` at the last.
NAMED_ENUM(ScoreKey, Shown, Check, Finish)

/// The countdown: it runs from the start, and its end is ignored once the game is decided.
using RingGame_Timer = TimeLimit;

struct GameplaySetup {
    Ref<ButtonsBehaviour> _leftButton;
    Ref<ButtonsBehaviour> _rightButton;
    std::vector<Ref<RingsController>> _rings;
    Ref<BlowZoneBehaviour> _LForceOrigin;
    Ref<BlowZoneBehaviour> _RForceOrigin;
    Ref<SceneObject> _LForceDirection;  ///< What the left jet points at.
    Ref<SceneObject> _RForceDirection;
    float _maxDistanceForceEffect{};  ///< Metres from a nozzle within which its jet pushes.
    float _forceMultiplier{};         ///< The push a metre from the nozzle; nearer rings get more.
    /// Metres: the push is never reckoned over a shorter distance, so that a ring at the nozzle gets a finite one.
    float _nearestForceDistance{};
    Ref<Label> _scoreText;
    Ref<RingGame_Timer> _timer;
    float _initialTimeInSeconds{};
    Ref<Animator> _uiAnimator;
    Ref<SceneObject> _finishConfetti;
    int _winnerScore{};
};

/// Two buttons fire the jets in the tank's floor, and each press pushes the rings near that jet along it, the
/// nearer the harder. Each ring that drops over a peg counts once; enough of them win, and the countdown's end first
/// loses.
class RingsGameplay final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void InitGameplay();
    void LeftButtonPressed() { Blow(*_LForceOrigin, _LForceNormal); }
    void RightButtonPressed() { Blow(*_RForceOrigin, _RForceNormal); }
    void OneMoreCheck();
    void TimeIsOver();
    void SetScoreText();

    /// The push that a jet gives a ring at `distance` from its nozzle along `direction`, or nothing out of reach.
    Vec3 PushAt(Vec3 direction, float distance) const;

    int currentScore = 0;

private:
    void Begin() override { InitGameplay(); }
    void Blow(BlowZoneBehaviour& nozzle, Vec3 direction);

    Vec3 _LForceNormal;
    Vec3 _RForceNormal;
};

/// The game's manager: one tank, whatever the level.
using RingsMinigameManager = LevelGame;

}  // namespace Rings
