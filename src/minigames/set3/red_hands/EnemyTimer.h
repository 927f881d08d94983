#pragma once

#include "minigames/common/Game.h"

namespace RedHands {

/// The two sides of the duel.
NAMED_ENUM(RedHandsChar, Player, Enemy)

struct EnemyTimerSetup {
    float _timerSpeedMultipler{};       ///< Percentage points a second.
    float _dodgeAreaStartPercentage{};  ///< The dodge band, in percentage points.
    float _dodgeAreaLongPercentage{};
    float _attackAtTime = 0;         ///< Seconds into the rival's turn, before the 1 to 2 drawn ones, that it warns.
    float _attackAfterWarningGap{};  ///< Seconds from the warning to the strike.
    float _attackRandomLow{};        ///< The drawn seconds added to `_attackAtTime`, from this
    float _attackRandomHigh{};       ///< to this.
};

/// The rival's clock. While the player attacks, a marker sweeps from 0 to 100 and back, and the rival watches for a
/// slap while it is inside the dodge band; while the rival attacks, it warns after a drawn time and strikes a fixed
/// time after the warning.
class RedHands_EnemyTimer final : public ComponentWith<EnemyTimerSetup> {
public:
    using ComponentWith::ComponentWith;

    void InitTimer();
    /// Starts afresh for a stage in which `attacker` attacks.
    void SetStage(RedHandsChar attacker);
    /// Stops, with neither a dodge nor an attack on its way.
    void ResetTimer();
    bool IsInsideDodgeArea() const;

    float currentPercentage = 0;
    bool timerActivated = false;
    bool willDodge = false;
    bool willAttack = false;
    float currentTime = 0;
    float attackAtTimeGenerated = 0;

    /// Whether the rival now watches for a slap, each time that changes.
    Event<bool> SetHandPosition;
    /// The warning: the strike comes `_attackAfterWarningGap` seconds later.
    Event<> ReadyToAttack;
    Event<> NowAttacking;

private:
    void OnFrame() override;
    void SweepBand();
    void CountToStrike();

    float _direction = 1;
    RedHandsChar _attacker = RedHandsChar::Player;
};

}  // namespace RedHands
