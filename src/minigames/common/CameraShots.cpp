#include "minigames/common/CameraShots.h"

#include "minigames/common/Stage.h"

namespace {

/// An angle the short way round, in [-180, 180].
float Short(float degrees) { return std::remainder(degrees, 360.0f); }

/// A shot as the camera's clips see it: its position added to the first shot's, and its turn from the first shot's,
/// in the camera's own space, as clips turn a part.
struct Offsets {
    Vec3 position;
    Vec3 euler;
};

Offsets OffsetsOf(const CameraShot& shot, const CameraShot& first) {
    const Quat home = Facing(first.aim - first.position);
    const Vec3 turn = ToEuler(glm::inverse(home) * Facing(shot.aim - shot.position));
    return {shot.position - first.position, {Short(turn.x), Short(turn.y), Short(turn.z)}};
}

Clip Glide(const Offsets& from, const Offsets& to, float seconds) {
    return Clip{}
        .X({{0, from.position.x}, {seconds, to.position.x}})
        .Y({{0, from.position.y}, {seconds, to.position.y}})
        .Z({{0, from.position.z}, {seconds, to.position.z}})
        .Pitch({{0, from.euler.x}, {seconds, to.euler.x}})
        .Yaw({{0, from.euler.y}, {seconds, to.euler.y}})
        .Roll({{0, from.euler.z}, {seconds, to.euler.z}});
}

}  // namespace

Camera& AddCameraShots(SceneObject& parent, const CameraShot& first, std::span<const CameraMove> moves,
                       float fieldOfView) {
    Camera& camera = AddGameCamera(parent, first.position, first.aim, fieldOfView);
    auto& animator = camera.Object().Add<Animator>();
    animator.StartIn("First", Clip{});
    CameraShot last = first;
    for (const CameraMove& move : moves) {
        Clip glide = Glide(OffsetsOf(move.from.value_or(last), first), OffsetsOf(move.to, first), move.seconds);
        if (!move.cue.empty()) glide.At(move.seconds, move.cue);
        animator.OnTrigger(move.trigger, glide, {.fade = 0});
        last = move.to;
    }
    camera.Object().Add<AnimEventTriggerDetector>();
    return camera;
}
