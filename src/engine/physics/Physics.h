#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Hit, Ignore };

/// Questions to the colliders, as they stand at this moment. A cast does not see a collider that it starts inside.
namespace Physics {

inline const Vec3 Gravity{0, -9.81f, 0};

std::optional<RayHit> Raycast(const Ray& ray, float reach = 1000, LayerMask mask = LayerMask::All(),
                              Triggers triggers = Triggers::Hit);
/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float reach = 1000, LayerMask mask = LayerMask::All(),
                               Triggers triggers = Triggers::Hit);
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float reach = 1000, LayerMask mask = LayerMask::All(),
                                 Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask = LayerMask::All(),
                                         Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 size, Quat rotation = {}, LayerMask mask = LayerMask::All(),
                                      Triggers triggers = Triggers::Hit);
/// The same into a list that the caller keeps, so that a question asked every frame allocates nothing.
void OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 centre, float radius, LayerMask mask = LayerMask::All(),
                   Triggers triggers = Triggers::Hit);
void OverlapBox(std::vector<Ref<Collider>>& found, Vec3 centre, Vec3 size, Quat rotation = {},
                LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);

namespace Control {
void Step(float seconds);
}

}  // namespace Physics
}  // namespace Engine
