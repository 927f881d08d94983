/*
 * Answers ray casts, sphere casts and overlap questions by testing each collider's probe directly,
 * without going through the Bullet world. `ForEachCandidate` narrows the running colliders by
 * layer, trigger setting and bounds, and `Cast` or `Overlap` then makes the exact test. Since the
 * bounds are brought up to date on the way, an answer reflects where objects are now, not where
 * the last step left them.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine::Physics {
namespace {

using Detail::ColliderShape;
using Detail::FromBullet;
using Detail::Simulation;
using Detail::ToBullet;

// Caps the reach, so that an endless ray still has a finite end point and region.
constexpr float LongestReach = 2000;

template <class Visitor>
void ForEachCandidate(const Bounds& region, LayerMask mask, Triggers triggers, Visitor visitor) {
    Simulation::Current().colliders.ForEachRunning([&](Collider& collider) {
        if (!mask.Has(collider.Object().GetLayer()) || (collider.trigger && triggers == Triggers::Ignore)) return;
        // `WorldBounds` makes the shape follow its object, so the visitor gets a probe and bounds
        // that are current. Calling the visitor without it could test an old pose.
        if (collider.WorldBounds().Overlaps(region)) visitor(ColliderShape::Of(collider));
    });
}

/// A ray when `radius` is 0. Gives each hit to `keep`, in no order.
template <class Keeper>
void Cast(const Ray& ray, float radius, float reach, LayerMask mask, Triggers triggers, Keeper keep) {
    reach = std::min(reach, LongestReach);
    const Vec3 end = ray.At(reach);
    // Grown by the radius on all sides, so a ball that only grazes a collider beside the ray still
    // finds it.
    const Bounds region{glm::min(ray.origin, end) - radius, glm::max(ray.origin, end) + radius};
    ForEachCandidate(region, mask, triggers, [&](ColliderShape& shape) {
        // Bullet's casts lose precision with length, so each runs only across the collider's own extent.
        const float middle = glm::dot(shape.bounds.Centre() - ray.origin, ray.direction);
        // Half the diagonal of the bounds reaches every corner, and the small extra keeps a hit
        // from falling right on an end. For a unit cube centred 100 along a ray, the span is about
        // 0.876 and the cast runs from 99.124 to 100.876. The sum relies on a direction of unit
        // length.
        const float span = Length(shape.bounds.Size()) / 2 + radius + 0.01f;
        const float near = std::max(middle - span, 0.0f);
        const float far = std::min(middle + span, reach);
        // The first test drops a collider behind the origin or beyond the reach; the second drops
        // one whose enclosing sphere the ray passes by.
        if (near >= far || Distance(ray.At(middle), shape.bounds.Centre()) > span) return;

        const btTransform from = ToBullet({}, ray.At(near));
        const btTransform to = ToBullet({}, ray.At(far));
        const auto take = [&](const auto& result) {
            if (!result.hasHit()) return;
            // Bullet's fraction counts along the shortened cast, so it is turned back into a
            // distance from the ray's origin: 0.5 between 99.124 and 100.876 is 100. For a sphere
            // cast, that is how far the ball's centre has come.
            keep(RayHit{shape.collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                        Lerp(near, far, result.m_closestHitFraction)});
        };
        btCollisionObject& probe = shape.probe;
        if (radius > 0) {
            const btSphereShape ball{radius};
            btCollisionWorld::ClosestConvexResultCallback result{from.getOrigin(), to.getOrigin()};
            btCollisionWorld::objectQuerySingle(&ball, from, to, &probe, probe.getCollisionShape(),
                                                probe.getWorldTransform(), result, 0);
            take(result);
        } else {
            btCollisionWorld::ClosestRayResultCallback result{from.getOrigin(), to.getOrigin()};
            btCollisionWorld::rayTestSingle(from, to, &probe, probe.getCollisionShape(), probe.getWorldTransform(),
                                            result);
            take(result);
        }
    });
}

/// The nearest hit, and of two as near the first found.
std::optional<RayHit> Nearest(const Ray& ray, float radius, float reach, LayerMask mask, Triggers triggers) {
    std::optional<RayHit> nearest;
    Cast(ray, radius, reach, mask, triggers, [&](const RayHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

void Overlap(std::vector<Ref<Collider>>& found, btCollisionShape& volume, const btTransform& place, LayerMask mask,
             Triggers triggers) {
    // A passing probe that joins no world. It only borrows the volume, which has to live until the
    // call returns.
    btCollisionObject probe;
    probe.setCollisionShape(&volume);
    probe.setWorldTransform(place);
    btVector3 min, max;
    volume.getAabb(place, min, max);
    // Old results go, but the vector keeps its memory, so a caller that asks often can pass the
    // same one again.
    found.clear();
    ForEachCandidate({FromBullet(min), FromBullet(max)}, mask, triggers, [&](ColliderShape& shape) {
        if (Simulation::Current().Test(probe, shape.probe)) found.emplace_back(shape.collider);
    });
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float reach, LayerMask mask, Triggers triggers) {
    return Nearest(ray, 0, reach, mask, triggers);
}

std::vector<RayHit> RaycastAll(const Ray& ray, float reach, LayerMask mask, Triggers triggers) {
    std::vector<RayHit> hits;
    Cast(ray, 0, reach, mask, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    // Hits arrive in the order of the colliders, not of distance. The stable sort leaves equally
    // distant ones in the order they were found.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float reach, LayerMask mask, Triggers triggers) {
    return Nearest(ray, radius, reach, mask, triggers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    OverlapSphere(found, centre, radius, mask, triggers);
    return found;
}

void OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    btSphereShape ball{radius};
    Overlap(found, ball, ToBullet({}, centre), mask, triggers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 size, Quat rotation, LayerMask mask, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    OverlapBox(found, centre, size, rotation, mask, triggers);
    return found;
}

void OverlapBox(std::vector<Ref<Collider>>& found, Vec3 centre, Vec3 size, Quat rotation, LayerMask mask,
                Triggers triggers) {
    // Bullet takes half extents, while the caller gives the full size: {2, 4, 2} becomes {1, 2,
    // 1}.
    btBoxShape box{ToBullet(size / 2.0f)};
    Overlap(found, box, ToBullet(rotation, centre), mask, triggers);
}

}  // namespace Engine::Physics
