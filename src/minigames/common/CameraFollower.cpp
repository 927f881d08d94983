/*
 * Places the camera once a frame or once a physics step, as `_timing` says, at the point given by
 * the chosen follow method. It also changes the offset and speed for a limited glide, and builds
 * the separate animator for a camera's way in.
 */
#include "minigames/common/CameraFollower.h"

void CameraFollower::ChangeFollowMethod(FollowType type) {
    switch (type) {
        case FollowType::Slerp: _followTypeMethod = &CameraFollower::Slerp; break;
        case FollowType::Lerp: _followTypeMethod = &CameraFollower::Lerp; break;
        default: _followTypeMethod = &CameraFollower::Rigid; break;
    }
}

Vec3 CameraFollower::Rigid() const { return TargetToFollow->Position() + FollowOffset; }

Vec3 CameraFollower::Lerp() const {
    const Vec3 camera = Object().Position();
    // At speed 5 a frame of 0.02 s covers 0.1 of the gap. A frame of 0.3 s would give 1.5, and the
    // clamp to 1 stops the camera at the goal instead of beyond it.
    return camera + (Rigid() - camera) * std::clamp(Time::Delta() * FollowSpeed, 0.0f, 1.0f);
}

Vec3 CameraFollower::Slerp() const { return Engine::Slerp(Object().Position(), Rigid(), Time::Delta() * FollowSpeed); }

void CameraFollower::OnFirstFrame() {
    if (!TargetToFollow) Log::Error("TargetToFollow is null ({})", Describe());
    ChangeFollowMethod(FollowMethod);
    // A follower switched on before its first frame keeps following.
    if (_followAtOnce) Enabled = true;
}

void CameraFollower::OnAfterFrame() {
    if (_timing == FollowTiming::AfterFrame) Follow();
}

void CameraFollower::OnPhysicsStep() {
    if (_timing == FollowTiming::PhysicsStep) Follow();
}

void CameraFollower::Follow() {
    // Tested before the move, so that the follower does not overwrite the tween's position even
    // once.
    if (_yieldsToTweens && Tween::AnyOn(Object())) Enabled = false;
    if (!Enabled || !TargetToFollow) return;
    // Each method works in all three axes; only the followed ones are applied.
    MoveTo((this->*_followTypeMethod)());
}

void CameraFollower::MoveTo(Vec3 goal) {
    const Vec3 now = Object().Position();
    Object().SetPosition({_axes.x ? goal.x : now.x, _axes.y ? goal.y : now.y, _axes.z ? goal.z : now.z});
}

void CameraFollower::GlideTo(Vec3 offset, float seconds, float rate) {
    _glide.Stop();
    // Saved only by the first of overlapping glides; a later one would otherwise save the earlier
    // glide's rate as the camera's own.
    if (!_ownSpeed) _ownSpeed = FollowSpeed;
    FollowOffset = offset;
    FollowSpeed = rate;
    _glide = Start(Glide(seconds));
}

Routine CameraFollower::Glide(float seconds) {
    co_await Seconds(seconds);
    FollowSpeed = *std::exchange(_ownSpeed, std::nullopt);
}

Animator& AddIntroGlide(Camera& camera, const IntroGlide& glide) {
    const Vec3 d = glide.from;
    Clip moving = Clip{}
                      .X({{0, d.x}, {glide.seconds, 0}})
                      .Y({{0, d.y}, {glide.seconds, 0}})
                      .Z({{0, d.z}, {glide.seconds, 0}})
                      .Pitch({{0, glide.pitch}, {glide.seconds, 0}});
    if (!glide.cue.empty()) moving.At(glide.seconds, glide.cue);
    // The keys run from the offset to 0, the camera's own place. `Move` starts in the very pose
    // that `Intro` holds, so it needs no fade.
    return camera.Object()
        .Add<Animator>()
        .StartIn(IntroGlideKey::Intro, Clip{}.X(d.x).Y(d.y).Z(d.z).Pitch(glide.pitch))
        .OnTrigger(IntroGlideKey::Move, moving, {.fade = 0});
}
