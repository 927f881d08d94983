#pragma once

#include "art/Peg.h"
#include "minigames/common/Touch.h"

namespace ObstacleJump {

class ObstacleJumpLevelManager;

/// The animator keys of the player's warning: a sign over the head that pops up while the bar is near.
NAMED_ENUM(IndicatorKey, Idle, Warning)
/// The floats that pace the jump clips: "Speed" the take-off and the rise, "DownSpeed" the fall.
NAMED_ENUM(JumpPace, Speed, DownSpeed)

struct JumperSetup {
    Ref<Art::Peg> _peg;
    Ref<Animator> _animator;
    Ref<Collider> _collisionCollider;  ///< The column that the bar hits while the jumper stands.
    Ref<SceneObject> _jumpPosition;    ///< The top of a jump.
};

/// A jumper on the ring: it jumps by its clips and a rise and fall of its object, and tumbles as a ragdoll when
/// the bar hits it. The clips cue the take-off, and the level paces them.
class ObstacleJumperBase : public ComponentWith<JumperSetup>, public CueReceiver {
public:
    using ComponentWith::ComponentWith;

    /// Set while a jump is under way, from the trigger to the landing.
    bool IsJump = false;
    /// Set at `Init`; a jumper that the bar has knocked over is still alive, only limp.
    bool IsAlive = false;

    virtual void Init(ObstacleJumpLevelManager& level);
    virtual void JumpCharacter();
    virtual void Idle();
    void ToggleRagdoll(bool isActive);
    /// The take-off: up to the top of the jump, then down to where it left.
    void Jump();
    void PauseJump();
    void ResumeJump();
    /// The bar has struck it at that point.
    void ObstacleHit(Vec3 point, float hitForce);
    /// Whether the bar is within that many metres of its feet.
    bool CheckIfShouldJump(float radius) const;

    Event<> OnRagdolled;

protected:
    ObstacleJumpLevelManager& Level() const { return *_level; }

private:
    void OnCue(const Cue& cue) override;

    Ref<ObstacleJumpLevelManager> _level;
    std::vector<Ref<Body>> _ragdollBodies;
    std::vector<Ref<Collider>> _ragdollColliders;
    Vec3 _start;
    mutable std::vector<Ref<Collider>> _found;
};

/// The cue of the jump clip at the moment the feet leave the mat.
inline const Cue TakeOffCue{std::string{"Jump"}};

}  // namespace ObstacleJump
