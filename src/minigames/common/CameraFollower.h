#pragma once

#include "engine/Engine.h"

NAMED_ENUM(FollowType, Rigid, Lerp, Slerp)

/// When a follower places its camera.
enum class FollowTiming { AfterFrame, PhysicsStep };

/// The world axes that a follower may move; the others keep the camera where it stands.
struct FollowAxes {
    bool x = true, y = true, z = true;

    static constexpr FollowAxes All() { return {}; }
    static constexpr FollowAxes DepthOnly() { return {false, false, true}; }
    static constexpr FollowAxes NotSideways() { return {false, true, true}; }
    static constexpr FollowAxes SidewaysOnly() { return {true, false, false}; }
};

struct CameraFollowerSetup {
    Ref<SceneObject> TargetToFollow;
    Vec3 FollowOffset{0, 0, -10};
    float FollowSpeed = 5;
    FollowType FollowMethod = FollowType::Lerp;
    FollowAxes _axes;
    FollowTiming _timing = FollowTiming::AfterFrame;
    /// Starts following on the first frame; a game that waits for its first touch sets it false.
    bool _followAtOnce = true;
    /// Stops following for good once anything else tweens the camera, so that a game's own camera moves stand.
    bool _yieldsToTweens = false;
};

/// Keeps the camera it sits on at an offset from a target, rigidly or easing toward it.
class CameraFollower : public ComponentWith<CameraFollowerSetup> {
public:
    using CameraFollowerSetup::FollowMethod;
    using CameraFollowerSetup::FollowOffset;
    using CameraFollowerSetup::FollowSpeed;
    using CameraFollowerSetup::TargetToFollow;
    using ComponentWith::ComponentWith;

    /// Following happens only while this is set.
    bool Enabled = false;

    void ChangeFollowMethod(FollowType type);
    void FocusOnPlayer() { FollowOffset.x = 2; }
    void SetOffset(Vec3 offset) { FollowOffset = offset; }
    /// Moves to a new offset at `rate` a second for `seconds`, then follows at its own rate again. A glide that
    /// starts during another takes over from it.
    void GlideTo(Vec3 offset, float seconds, float rate);

    /// Where each method would put the camera now, on all three axes; following applies only the followed ones.
    Vec3 Rigid() const;
    Vec3 Lerp() const;
    Vec3 Slerp() const;

protected:
    /// Puts the camera at `goal` on the followed axes; it keeps where it stands on the others.
    void MoveTo(Vec3 goal);

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnPhysicsStep() override;
    void Follow();

    Routine Glide(float seconds);

    Vec3 (CameraFollower::*_followTypeMethod)() const = &CameraFollower::Lerp;
    std::optional<float> _ownSpeed;  ///< While a glide lasts.
    Task _glide;
};

struct IntroGlide {
    Vec3 from;        ///< Where the camera starts, from where it stands.
    float pitch = 0;  ///< Degrees more than it ends with.
    float seconds = 1.6f;
    std::string cue;  ///< Raised at the end, for an `AnimEventTriggerDetector` on the camera.
};
/// The states and trigger of a camera's glide in.
NAMED_ENUM(IntroGlideKey, Intro, Move)
/// The camera's way in as a level shows: it waits in its `Intro` state until the trigger `Move` glides it home.
Animator& AddIntroGlide(Camera& camera, const IntroGlide& glide);
