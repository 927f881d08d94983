#pragma once

#include "minigames/common/HeartRow.h"

namespace RedHands {

/// The states of the incoming-attack sign that a heart row may carry, and its triggers.
NAMED_ENUM(IncomingKey, Hidden, Show, Hide)

struct CharacterUISetup {
    Ref<HeartRow> _hearts;
    Ref<Animator> _incomingAttackAnimator;  ///< None where the row has no sign of its own.
};

/// One side's row of hearts, which are struck by their index.
class RedHands_CharacterUIBehaviour final : public ComponentWith<CharacterUISetup> {
public:
    using ComponentWith::ComponentWith;

    void Init() {}
    /// Strikes the heart at `currentHeart`, the hearts left after the loss: so from the last index down.
    void LoseHeart(int currentHeart);
    void ShowIncomingAttackIndicator();
    void CloseIncomingAttackIndicator();
};

}  // namespace RedHands
