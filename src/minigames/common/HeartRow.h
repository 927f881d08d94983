#pragma once

#include "minigames/common/Game.h"

NAMED_ENUM(HeartKey, Full, Hurt)

struct HeartRowSetup {
    /// From the first to lose to the last, each with the trigger `Hurt`.
    std::vector<Ref<Animator>> _hearts;
};

/// A side's lives, shown as a row of hearts; each one lost pops and fades, from the end of the row inwards.
class HeartRow final : public ComponentWith<HeartRowSetup> {
public:
    using ComponentWith::ComponentWith;

    int Count() const { return int(_hearts.size()); }
    int Left() const { return Count() - _lost; }
    /// The heart animators, for rules that strike a heart by its index.
    const std::vector<Ref<Animator>>& Hearts() const { return _hearts; }

    /// Strikes the next heart; past the last, nothing happens. Returns how many are left.
    int Lose();

    /// When the last heart is struck.
    Event<> Emptied;

private:
    int _lost = 0;
};

struct HeartRowLook {
    int count = 3;
    float size = 96;  ///< Of one heart, in canvas pixels.
    float gap = 14;
    /// The heart struck first is at this end: a row on the left loses from its right-hand end inward, and the other
    /// way round.
    bool losesFromTheRight = true;
};

/// A row of hearts centred on `place` on a canvas.
HeartRow& AddHeartRow(SceneObject& parent, std::string name, const Place& place, const HeartRowLook& look = {});
