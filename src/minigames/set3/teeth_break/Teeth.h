#pragma once

#include "minigames/common/Game.h"

namespace TeethBreak {

NAMED_ENUM(ToothKey, Set, Break)
NAMED_ENUM(HeadKey, Wander, End)

/// Marks what a bullet is, for the teeth it meets.
class Bullet final : public Component {};

struct TeethSetup {
    Ref<Animator> _animator;
    Ref<SceneObject> _ps;  ///< Its bits, flying off as it breaks.
};

/// A peg of a tooth in the head's mouth: the first bullet that reaches it knocks it out.
class Teeth final : public ComponentWith<TeethSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    Event<Teeth&> Broken;

    bool Fallen() const { return _fallen; }

private:
    void OnTriggerEnter(Collider& other) override;

    bool _fallen = false;
};

}  // namespace TeethBreak
