#include "minigames/set3/finger_wrestling/Grip.h"

#include "minigames/set3/finger_wrestling/Hands.h"
#include "minigames/set3/finger_wrestling/Tuning.h"

namespace FingerWrist {
namespace {

using Art::ThumbClip;
using Art::ThumbPose;
using Tuning::PlayerDownSeconds;
using Tuning::RivalDownSeconds;

constexpr float GloveScale = 1.6f;
constexpr float ThumbScale = 1.45f;     ///< The thumbs are what the duel is about: a size bigger than the fist's own.
constexpr float ThumbHatScale = 0.22f;  ///< Of a peg's hat, to sit on a thumb's tip.
constexpr Vec3 GripAt{0, 0.9f, 0};      ///< The middle of the two fists, over the table.

/// A thumb that wobbles a little while it waits.
Clip Ready() {
    return ThumbClip({{0, ThumbPose::Up()}, {0.6f, {.rise = 40, .lean = 6}}, {1.2f, ThumbPose::Up()}}).Loop();
}

/// Down in `down` seconds, with the cue there, then held for as long as the finger is.
Clip Strike(float down) {
    return ThumbClip({{0, ThumbPose::Up()}, {down, ThumbPose::Struck()}}).At(down, NameOf(HandCue::Down));
}

Clip Release() { return ThumbClip({{0, ThumbPose::Struck()}, {0.14f, {.rise = 52}}, {0.24f, ThumbPose::Up()}}); }

/// A dip toward the other thumb that stops halfway and comes back: it never reaches the down position.
Clip Fake() {
    return ThumbClip({{0, ThumbPose::Up()},
                      {0.12f, {.rise = 38, .lean = -24, .bend = 12}},
                      {0.3f, {.rise = 50, .lean = 4}},
                      {0.45f, ThumbPose::Up()}});
}

/// Over onto the other thumb and pressed down on it, then back up.
Clip Win(float down) {
    const ThumbPose pinning{.rise = 8, .lean = -78, .bend = 38};
    return ThumbClip({{0, ThumbPose::Up()},
                      {down, ThumbPose::Struck()},
                      {down + 0.12f, pinning},
                      {down + 0.3f, {.rise = 4, .lean = -82, .bend = 44}},
                      {down + 0.5f, pinning},
                      {1.2f, pinning},
                      {1.5f, ThumbPose::Up()}})
        .At(down + 0.12f, NameOf(HandCue::Thud))
        .On("Hand")
        .Y({{0, 0}, {down + 0.12f, -0.05f}, {down + 0.3f, 0}});
}

/// Flattened under the other thumb, wriggling, then up again.
Clip Hurt() {
    return ThumbClip({{0, ThumbPose::Up()},
                      {0.1f, ThumbPose::Pinned()},
                      {0.3f, {.rise = -30, .lean = 4, .bend = 14}},
                      {0.5f, ThumbPose::Pinned()},
                      {0.7f, {.rise = -30, .lean = -14, .bend = 14}},
                      {1.2f, ThumbPose::Pinned()},
                      {1.5f, ThumbPose::Up()}})
        .On("Hand")
        .ScaleY({{0, 1}, {0.1f, 0.92f}, {0.3f, 1}});
}

/// The beaten thumb droops and the fist sags.
Clip LoseGame() {
    return ThumbClip({{0, ThumbPose::Up()}, {0.5f, ThumbPose::Pinned()}})
        .On("Hand")
        .Y({{0, 0}, {0.5f, -0.1f}})
        .Roll({{0, 0}, {0.5f, 8}});
}

/// The winning thumb pumps up and down.
Clip WinGame() {
    return ThumbClip({{0, ThumbPose::Up()}, {0.2f, {.rise = 60}}, {0.4f, ThumbPose::Up()}})
        .On("Hand")
        .Y({{0, 0}, {0.2f, 0.12f}, {0.4f, 0}})
        .Loop();
}

Animator& Animate(SceneObject& glove, float down) {
    auto& animator = glove.Add<Animator>();
    const std::string ready = NameOf(HandKey::Ready);
    animator.StartIn(HandKey::Ready, Ready())
        .OnTrigger(HandKey::Attack, Strike(down), {.fade = 0})
        .OnTrigger(HandKey::Release, Release(), {.next = ready, .fade = 0.03f})
        .OnTrigger(HandKey::Fake, Fake(), {.next = ready, .fade = 0.05f})
        .OnTrigger(HandKey::Win, Win(down), {.next = ready, .fade = 0})
        .OnTrigger(HandKey::Hurt, Hurt(), {.next = ready, .fade = 0.03f})
        .OnTrigger(HandKey::LoseGame, LoseGame(), {.fade = 0.1f, .final = true})
        .OnTrigger(HandKey::WinGame, WinGame(), {.fade = 0.1f, .final = true});
    return animator;
}

/// A fist on its side, the thumb on top and the fingers turned `yaw` from +x. The thumb wears its owner's hat, so
/// that whose thumb is whose reads at a glance.
SceneObject& BuildFist(SceneObject& root, std::string name, const GripSide& owner, Vec3 at, float yaw, float tilt) {
    SceneObject& pivot = root.AddChild(std::move(name), {GripAt + at, {0, yaw, 0}});
    // Rolled onto its side, its fingers point along +x and its thumb's side up; `tilt` lifts the fingers and lowers
    // the sleeve toward its owner's shoulder.
    SceneObject& side = pivot.AddChild("Side", {{}, {0, 0, tilt - 90}});
    SceneObject& glove = Art::AddHand(side, "Glove", owner.glove, {{}, {}, GloveScale});
    SceneObject& thumb = glove.GetChild("Hand/Thumb");
    thumb.SetLocalScale(Vec3{ThumbScale});
    // Turned about the thumb so that a cap's peak faces the camera.
    Art::AddHat(thumb.GetChild("Tip"), owner.peg.hat, owner.peg.hatColor, {{0, 0.1f, 0}, {0, 90, 0}, ThumbHatScale});
    return glove;
}

}  // namespace

Grip BuildGrip(SceneObject& root, const GripSide& player, const GripSide& rival) {
    SceneObject& grip = root.AddChild("Grip");
    SceneObject& near = BuildFist(grip, "PlayerHand", player, {-0.3f, 0, -0.12f}, -90, 8);
    SceneObject& far = BuildFist(grip, "RivalHand", rival, {0.3f, 0, 0.12f}, 90, 22);
    return {Animate(near, PlayerDownSeconds), Animate(far, RivalDownSeconds), far.GetChild("Hand/Thumb")};
}

}  // namespace FingerWrist
