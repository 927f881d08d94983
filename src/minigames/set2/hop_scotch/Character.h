#pragma once

#include "minigames/common/Game.h"

namespace HopScotch {

class HopScotchLevel;

struct CharacterSetup {
    float _moveTime = 0.4f;
    Ref<Animator> _animator;
    Ref<AnimEventTriggerDetector> _detector;  ///< Beside the animator.
    float _rotateTime = 0.1f;
};

/// The hopper: it turns to a tile, hops onto it and turns back; it falls through a tile that gives way, and the
/// level is lost when the fall is over.
class HopScotchCharacter final : public ComponentWith<CharacterSetup> {
public:
    using ComponentWith::ComponentWith;

    /// When a hop has landed.
    Event<> OnMoveEnd;

    void Init();
    void DeInit();
    void MoveToTarget(Vec3 position);
    void MoveOnEndPoint(Vec3 position, HopScotchLevel& level);
    void CharFall(Vec3 position, HopScotchLevel& level);
    bool IsFalling() const { return bool(_level); }

private:
    /// Turns toward the point, then goes there in a hop.
    Tween HopTo(Vec3 position);
    void Falled(const std::string& cue);

    Ref<HopScotchLevel> _level;  ///< Set while a fall is pending.
};

}  // namespace HopScotch
