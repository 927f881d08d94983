#pragma once

#include "art/Palette.h"
#include "engine/Engine.h"
#include "engine/render/Shapes.h"

/// The art kit: everything that more than one scene is built from.
namespace Art {

using namespace Engine::Shapes;

/// Adds a painted shape as a new child.
Model& Add(SceneObject& parent, Shape shape, Material material, const Pose& pose = {});
/// The same with a name, for a part that a clip, a rule or a bot looks for.
Model& Add(SceneObject& parent, std::string name, Shape shape, Material material, const Pose& pose = {});
/// Adds it twice: as posed, and mirrored in x.
void AddPair(SceneObject& parent, const Shape& shape, const Material& material, Pose pose);
/// A capsule from one point to another.
Model& AddRod(SceneObject& parent, Vec3 from, Vec3 to, float radius, Material material);
/// A flat picture in space, `size` world units large, that faces -z.
Image& AddSprite(SceneObject& parent, std::string name, TexturePtr picture, Vec2 size, const Pose& pose = {});

/// The one state of a looping prop.
NAMED_ENUM(LoopKey, Idle)

/// Plays a clip on the object for ever, starting at a fraction of it: for whatever sways, bobs or spins by itself.
Animator& Animate(SceneObject& object, Clip clip, float phase = 0, bool realTime = false);
/// A quick squash and recovery about scale 1: the answer to a touch.
void Squash(SceneObject& object, float amount = 0.2f, bool realTime = false);

/// A sun at the height and side from which toys look their best to a camera with that yaw.
Sun& AddSun(SceneObject& parent, float cameraYaw = 0);

/// Wood with its grain.
Material Timber(Color color = Palette::Wood, float grain = 0.25f, float plank = 0);

}  // namespace Art
