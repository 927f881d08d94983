/*
 * Turns a collider's volume into a Bullet shape at its object's scale and keeps a probe with that
 * shape at the object's pose. `Follow` is the way in: it compares pose, size and centre with what
 * it last took, then resizes the geometry in place or makes a new one, places the probe and
 * measures its bounds. The probe and bounds are as old as the last `Follow`, so `WorldBounds`
 * calls it before it answers.
 */
#include "engine/physics/bullet/ColliderShape.h"

#include "engine/physics/Body.h"
#include "engine/physics/bullet/BodyState.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {
namespace Detail {
namespace {

// Keeps a flat or zero-scaled volume from making a shape with no thickness: a size of {2, 0, 2}
// becomes {2, 0.001, 2}.
constexpr float SmallestSize = 1e-3f;

std::unique_ptr<btCollisionShape> MakeHull(const Shape& shape, Vec3 scale, Vec3 offset) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the box calculation that would otherwise run for each point.
    // `recalcLocalAabb` does it once at the end, when the margin, which widens the box, is set.
    for (const Vertex& vertex : shape.meshes[Shape::ColliderDetail]->vertices)
        hull->addPoint(ToBullet(shape.Place(vertex) * scale - offset), false);
    hull->optimizeConvexHull();
    hull->setMargin(0.005f);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

Geometry::Geometry(const Volume& volume, Vec3 scale)
    : size(glm::max(volume.size * glm::abs(scale), SmallestSize)), _kind(volume.kind) {
    switch (volume.kind) {
        case Volume::Kind::Box:
        case Volume::Kind::Sphere:
        case Volume::Kind::Capsule:
        case Volume::Kind::Cylinder: MakeSimple(volume); break;
        case Volume::Kind::Hull:
            // The hull is built around the centre of its bounds, and `Follow` adds the offset
            // back. With bounds centred on {0, 1, 0} and a scale of 2, the offset is {0, 2, 0} and
            // that centre point lands on the hull's origin.
            offset = volume.shape.GetBounds().Centre() * scale;
            _made = MakeHull(volume.shape, scale, offset);
            shape = _made.get();
            break;
        case Volume::Kind::Mesh: {
            const Mesh& mesh = *volume.shape.meshes[Shape::ColliderDetail];
            const auto corner = [&](std::size_t i) {
                return ToBullet(volume.shape.Place(mesh.vertices[mesh.indices[i]]) * scale);
            };
            // Bullet's mesh shape only points at these triangles, so they are kept as a member,
            // declared before `_made` so that they outlive it.
            _triangles = std::make_unique<btTriangleMesh>();
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
                _triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
            _made = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
            shape = _made.get();
            break;
        }
    }
    // Comes after the shape is made, because `MakeSimple` builds from `size`. From here on `size`
    // tells the extent of the mesh, not of the volume.
    if (volume.shape.meshes[0]) size = glm::max(volume.shape.GetBounds().Size() * glm::abs(scale), SmallestSize);
}

void Geometry::MakeSimple(const Volume& volume) {
    // Made again in the same place, so that whatever holds the shape holds it still, at its new size.
    const float girth = std::max(size.x, size.z) / 2;
    switch (volume.kind) {
        case Volume::Kind::Box: shape = &_simple.emplace<btBoxShape>(ToBullet(size / 2.0f)); break;
        // Takes the largest half extent, as a sphere cannot be stretched: {1, 3, 2} gives a radius
        // of 1.5.
        case Volume::Kind::Sphere: shape = &_simple.emplace<btSphereShape>(std::max(girth, size.y / 2)); break;
        case Volume::Kind::Capsule:
            // Bullet wants the height between the centres of the caps. {1, 2, 1} gives a radius of
            // 0.5 and a height of 1, 2 in all; a volume wider than tall ends as a sphere.
            shape = &_simple.emplace<btCapsuleShape>(girth, std::max(size.y - 2 * girth, 0.0f));
            break;
        case Volume::Kind::Cylinder:
            shape = &_simple.emplace<btCylinderShape>(btVector3{girth, size.y / 2, girth});
            break;
        case Volume::Kind::Hull:
        case Volume::Kind::Mesh: break;
    }
}

bool Geometry::Resize(const Volume& volume, Vec3 scale) {
    if (volume.kind != _kind || volume.kind == Volume::Kind::Hull || volume.kind == Volume::Kind::Mesh) return false;
    size = glm::max(volume.size * glm::abs(scale), SmallestSize);
    MakeSimple(volume);
    if (volume.shape.meshes[0]) size = glm::max(volume.shape.GetBounds().Size() * glm::abs(scale), SmallestSize);
    // The pointer to the shape stays the same, so this count is the only sign of the new size for
    // those who compare geometry.
    ++version;
    return true;
}

ColliderShape::ColliderShape(Collider& collider) : collider(collider), serial(Simulation::Current().NextSerial()) {}
ColliderShape::~ColliderShape() = default;

bool ColliderShape::Follow() {
    const SceneObject& object = collider.Object();
    const bool resized = _size != collider.volume.size;
    // A new scale is noticed only through the pose version, as the scale itself is compared
    // further down.
    if (geometry && _poseVersion == object.PoseVersion() && !resized && _centre == collider.centre) return false;
    _poseVersion = object.PoseVersion();
    _centre = collider.centre;

    // The tolerance is a thousandth of the scale's length, about 0.0017 at {1, 1, 1}, so rounding
    // in the world scale does not remake the shape.
    if (!geometry || resized || Distance(object.WorldScale(), _scale) > 1e-3f * Length(_scale)) {
        _scale = object.WorldScale();
        _size = collider.volume.size;
        if (!geometry || !geometry->Resize(collider.volume, _scale)) {
            geometry = std::make_shared<Geometry>(collider.volume, _scale);
            probe.setCollisionShape(geometry->shape);
        }
    }
    // The offset already holds the scale, so it is only rotated, while the centre goes through the
    // whole transform.
    probe.setWorldTransform(
        ToBullet(object.Rotation(), object.ToWorld(_centre) + object.Rotation() * geometry->offset));
    btVector3 min, max;
    geometry->shape->getAabb(probe.getWorldTransform(), min, max);
    bounds = {FromBullet(min), FromBullet(max)};
    return true;
}

}  // namespace Detail

Collider::Collider(ColliderSetup setup)
    : ColliderSetup(std::move(setup)), _shape(std::make_unique<Detail::ColliderShape>(*this)) {
    Detail::Simulation::Current().colliders.Join(*this);
}

Collider::~Collider() = default;

// Forgets the old place, or the next step would sweep from where the collider stood before it was
// turned off.
void Collider::OnEnable() { _shape->stepped.reset(); }

Body* Collider::GetBody() const { return Object().FindInParents<Body>(); }

Bounds Collider::WorldBounds() const {
    _shape->Follow();
    return _shape->bounds;
}

}  // namespace Engine
