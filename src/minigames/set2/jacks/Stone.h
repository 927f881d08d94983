#pragma once

#include "minigames/common/Touch.h"

namespace Jacks {

class JacksGameplay;

NAMED_ENUM(StoneKey, Waiting, Spawn, Collect)
/// Raised by the end of the stone's `Collect` clip, when it is out of sight in the hand.
NAMED_ENUM(StoneCue, Dissappear)

struct StoneSetup {
    Ref<Touch> _touch;  ///< On the stone's collider.
    Ref<Animator> _animator;
    Ref<Collider> _collider;
    Ref<SceneObject> _readyGlow;  ///< Shown under it while a tap takes it.
};

/// A stone of the game, which takes its own taps while it is collectable: a tap picks it up.
class JacksStone final : public ComponentWith<StoneSetup>, public CueReceiver {
public:
    using ComponentWith::ComponentWith;

    /// Once its `Collect` clip has lifted it away: it goes to the bowl.
    Event<JacksStone&> Collected;
    /// At the tap that picks it up.
    Event<> Evaluate;
    /// For the looks, at the same tap.
    Event<JacksStone&> Picked;

    /// Puts it down for a stage of the gameplay, not yet collectable.
    void Lay(JacksGameplay& gameplay);
    void SetCollectable(bool collectable);
    bool IsCollectable() const { return _collider->IsEnabled(); }
    /// Pops it up where it now stands.
    void Spawn();
    /// From the end of the `Collect` clip.
    void Dissappear() { Collected(*this); }

    /// Its place in the bowl, taken when it was picked; -1 before.
    int BowlSlot() const { return _bowlSlot; }
    void TakeBowlSlot(int slot) { _bowlSlot = slot; }

private:
    void OnCreate() override;
    void OnCue(const Cue& cue) override;
    void OnObjectSelected(const PointerEvent&);

    Ref<JacksGameplay> _gamePlay;
    int _bowlSlot = -1;
};

}  // namespace Jacks
