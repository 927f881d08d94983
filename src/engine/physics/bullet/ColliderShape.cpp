#include "engine/physics/bullet/ColliderShape.h"

#include "engine/physics/Body.h"
#include "engine/physics/bullet/BodyState.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {
namespace Detail {
namespace {

constexpr float SmallestSize = 1e-3f;

std::unique_ptr<btCollisionShape> MakeHull(const Shape& shape, Vec3 scale, Vec3 offset) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vertex& vertex : shape.meshes[Shape::ColliderDetail]->vertices)
        hull->addPoint(ToBullet(shape.Place(vertex) * scale - offset), false);
    hull->optimizeConvexHull();
    hull->setMargin(0.005f);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

Geometry::Geometry(const Volume& volume, Vec3 scale) : size(glm::max(volume.size * glm::abs(scale), SmallestSize)) {
    const float girth = std::max(size.x, size.z) / 2;
    switch (volume.kind) {
        case Volume::Kind::Box: shape = std::make_unique<btBoxShape>(ToBullet(size / 2.0f)); break;
        case Volume::Kind::Sphere: shape = std::make_unique<btSphereShape>(std::max(girth, size.y / 2)); break;
        case Volume::Kind::Capsule:
            shape = std::make_unique<btCapsuleShape>(girth, std::max(size.y - 2 * girth, 0.0f));
            break;
        case Volume::Kind::Cylinder:
            shape = std::make_unique<btCylinderShape>(btVector3{girth, size.y / 2, girth});
            break;
        case Volume::Kind::Hull:
            offset = volume.shape.GetBounds().Centre() * scale;
            shape = MakeHull(volume.shape, scale, offset);
            break;
        case Volume::Kind::Mesh: {
            const Mesh& mesh = *volume.shape.meshes[Shape::ColliderDetail];
            const auto corner = [&](std::size_t i) {
                return ToBullet(volume.shape.Place(mesh.vertices[mesh.indices[i]]) * scale);
            };
            triangles = std::make_unique<btTriangleMesh>();
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
                triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
            shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            break;
        }
    }
    if (volume.shape.meshes[0]) size = glm::max(volume.shape.GetBounds().Size() * glm::abs(scale), SmallestSize);
}

ColliderShape::ColliderShape(Collider& collider) : collider(collider), serial(Simulation::Current().NextSerial()) {}
ColliderShape::~ColliderShape() = default;

bool ColliderShape::Follow() {
    const SceneObject& object = collider.Object();
    const bool resized = _size != collider.volume.size;
    if (geometry && _poseVersion == object.PoseVersion() && !resized && _centre == collider.centre) return false;
    _poseVersion = object.PoseVersion();
    _centre = collider.centre;

    if (!geometry || resized || Distance(object.WorldScale(), _scale) > 1e-3f * Length(_scale)) {
        _scale = object.WorldScale();
        _size = collider.volume.size;
        geometry = std::make_shared<Geometry>(collider.volume, _scale);
        probe.setCollisionShape(geometry->shape.get());
    }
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

Body* Collider::GetBody() const { return Object().FindInParents<Body>(); }

Bounds Collider::WorldBounds() const {
    _shape->Follow();
    return _shape->bounds;
}

}  // namespace Engine
