#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set3/red_hands/Characters.h"

namespace RedHands {

/// The states of the rival's warning and its triggers.
NAMED_ENUM(WarningKey, Hidden, Show, Exit)

struct GameplaySetup {
    Ref<RedHands_EnemyBehaviour> _enemy;
    Ref<RedHands_PlayerBehaviour> _player;
    int _maxHeart{};
    Ref<Animator> _warningIndicator;
};

/// The duel: one side attacks at a time and keeps the attack while its slaps land; a slap that lands costs the
/// other side a heart, and a side with none left has lost.
class RedHands_Gameplay final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void InitGameplay();
    void SetNextStage(bool turnChanged);
    void SetWarning(bool value);
    void EvaluateMovement(RedHandsChar attacker, bool isSuccess);
    void EvaluateStage(bool turnChange);
    int playerLive() const { return _playerLive; }
    int enemyLive() const { return _enemyLive; }
    /// Stores the hearts left and takes one off the side.
    void SetPlayerLive(int value);
    void SetEnemyLive(int value);

    RedHandsChar currentAttacker = RedHandsChar::Player;
    bool inputEnabled = false;
    bool warningEnabled = false;

    /// At each stage's start, with the side that now attacks.
    Event<RedHandsChar> StageSet;

private:
    void Begin() override { InitGameplay(); }

    int _playerLive = 0;
    int _enemyLive = 0;
    Tween _inputReturn;
    Tween _nextStage;
};

/// The manager of the game, whose one duel the gameplay plays.
using RedHands_MinigameManager = LevelGame;

}  // namespace RedHands
