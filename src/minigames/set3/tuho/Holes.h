#pragma once

#include "minigames/common/Game.h"

namespace Tuho {

NAMED_ENUM(HoleKey, Still, Score)

struct HoleSetup {
    int _score = 0;           ///< Points for a stick that goes in.
    Ref<Animator> _animator;  ///< Answers `HoleKey::Score`.
};

/// The trigger inside one of the pot's openings: the mouth or an ear.
class HoleTrigger final : public ComponentWith<HoleSetup> {
public:
    using ComponentWith::ComponentWith;

    int Score() const { return _score; }
    /// A stick has gone in.
    void OnScore();

    /// After each stick that goes in.
    Event<> Scored;
};

/// Marks the ground: a stick that lands on it lies where it fell.
class GroundTrigger final : public Component {};

}  // namespace Tuho
