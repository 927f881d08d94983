/*
 * Helpers that hang shapes, sprites, light and simple motion on scene objects. The solid parts all
 * come down to the named Add, which makes a child and gives it a Model; AddPair and AddRod only
 * work out poses for it.
 */
#include "art/Parts.h"

namespace Art {

Model& Add(SceneObject& parent, Shape shape, Material material, const Pose& pose) {
    return Add(parent, "Part", std::move(shape), std::move(material), pose);
}

Model& Add(SceneObject& parent, std::string name, Shape shape, Material material, const Pose& pose) {
    return parent.AddChild(std::move(name), pose).Add<Model>(std::move(shape), std::move(material));
}

// Mirrors the pose across x = 0: a turn of {0, 12, -10} becomes {0, -12, 10}, with pitch
// unchanged. The shape itself is not mirrored, so it should be the same on its left and right.
void AddPair(SceneObject& parent, const Shape& shape, const Material& material, Pose pose) {
    Add(parent, shape, material, pose);
    pose.position.x = -pose.position.x;
    pose.rotation *= Vec3{1, -1, -1};
    Add(parent, shape, material, pose);
}

Model& AddRod(SceneObject& parent, Vec3 from, Vec3 to, float radius, Material material) {
    // The added two radii put the middles of the round ends on `from` and `to`. The points must
    // differ, since the line between them gives the rod its direction.
    Model& rod =
        Add(parent, Capsule{radius, Distance(from, to) + 2 * radius}, std::move(material), {(from + to) / 2.0f});
    rod.Object().SetLocalRotation(TurnFromTo(Axis::Up, to - from));
    return rod;
}

Image& AddSprite(SceneObject& parent, std::string name, TexturePtr picture, Vec2 size, const Pose& pose) {
    SceneObject& sprite = AddRect(parent, std::move(name), {.size = size});
    sprite.SetPose(pose);
    sprite.Add<WorldCanvas>();
    return sprite.Add<Image>({.picture = std::move(picture)});
}

Animator& Animate(SceneObject& object, Clip clip, float phase, bool realTime) {
    auto& animator = object.Add<Animator>({.realTime = realTime});
    // Only the fraction of the phase counts, so 2.25 starts at 0.25 and -0.25 at 0.75.
    animator.StartIn(LoopKey::Idle, clip.Loop()).Play(LoopKey::Idle, phase - std::floor(phase));
    return animator;
}

void Squash(SceneObject& object, float amount, bool realTime) {
    // Writes the whole scale, so an object's own scale other than 1 is lost. A squash of 0.2 gives
    // {1.1, 0.8, 1.1}, which roughly keeps the volume.
    const auto apply = [&object](float squash) { object.SetLocalScale({1 + squash / 2, 1 - squash, 1 + squash / 2}); };
    Tween::Value(object, 0.0f, amount, 0.4f, apply).Ease(Ease::Punch).RealTime(realTime);
}

Sun& AddSun(SceneObject& parent, float cameraYaw) {
    // Adding the camera's yaw keeps the light at the same angle to the view.
    return parent.AddChild("Sun", {.rotation = {52, cameraYaw + 42, 0}}).Add<Sun>();
}

Material Timber(Color color, float grain, float plank) {
    // Blue is cut most and red least, so the grain is warmer as well as darker.
    const Color dark{color.r * 0.9f, color.g * 0.82f, color.b * 0.74f};
    return Material{color, Pattern::Wood(dark, grain, plank)}.Gloss(0.25f);
}

}  // namespace Art
