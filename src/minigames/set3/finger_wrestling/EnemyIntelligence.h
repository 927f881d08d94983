#pragma once

#include "minigames/common/Game.h"

namespace FingerWrist {

class EnemyBehaviour;
class PlayerBehaviour;

/// What the rival's clock does when its time is up.
NAMED_ENUM(AiAction, None, GiveDecision, Attack, ReleaseWithNewDecision)

struct EnemyIntelligenceSetup {
    Ref<EnemyBehaviour> _enemy;
    Ref<PlayerBehaviour> _player;
    Ref<SceneObject> _warningSign;  ///< Shown while a strike is on its way.
    float decisionDelayTime{};      ///< Seconds between choices, before the drawn extra.
    float decisionDrawn{};          ///< The most seconds drawn, once a duel, on top of the delay.
    float attackReflexTime{};       ///< Seconds from the warning to the strike.
    float dodgeReflexTime{};        ///< Seconds from a strike that misses to the thumb going up.
    int attackRolls{};              ///< Against a thumb that is up, a roll below this
    int attackBelow{};              ///< strikes under this, and feints otherwise.
};

/// The rival's clock. After each period it strikes at a thumb that is down, or else strikes or feints by a roll;
/// a strike is warned `attackReflexTime` ahead, and one that misses leaves its thumb down for `dodgeReflexTime`.
class EnemyIntelligence final : public ComponentWith<EnemyIntelligenceSetup> {
public:
    using ComponentWith::ComponentWith;

    /// The hands it moves and watches, which are made after it.
    void SetHands(EnemyBehaviour& enemy, PlayerBehaviour& player);
    /// Draws the period of the whole duel and stops.
    void Init();
    /// Stops with nothing to do, and takes down the warning: nothing is on its way.
    void StopDecision();
    void GiveNewDecision();
    void GiveDecision();
    void ToBeAttacked();
    void ToBeDodge();
    void HideWarning() { _warningSign->SetActive(false); }

    AiAction CurrentAction() const { return _currentAction; }
    float DecisionPeriod() const { return _randomizedDecisionTime; }
    bool Working() const { return _aiWorking; }
    void SetWorking(bool working) { _aiWorking = working; }

    /// When the warning goes up.
    Event<> Warned;

private:
    void OnFrame() override;
    void Run(AiAction action);

    AiAction _currentAction = AiAction::None;
    float _currentTime = 0;
    float _targetTime = 0;
    float _randomizedDecisionTime = 0;
    bool _aiWorking = false;
};

}  // namespace FingerWrist
