#include "art/Ragdoll.h"

#include "engine/physics/Joint.h"

namespace Art {
namespace {

struct Limb {
    const char* path;
    Volume volume;
    Vec3 centre;
    float mass;
};

// In each part's own space, as `AddPeg` builds it: the torso from the hip, the head from the neck, the arms from the
// shoulders and the legs from the hips.
const Limb Torso{"Body/Torso", Volume::Capsule(0.36f, 0.92f), {0, 0.34f, 0}, 3};
const Limb Limbs[] = {
    {"Body/Torso/Head", Volume::Sphere(0.47f), {0, 0.42f, 0}, 1.4f},
    {"Body/Torso/ArmL", Volume::Capsule(0.11f, 0.62f), {-0.04f, -0.22f, 0}, 0.4f},
    {"Body/Torso/ArmR", Volume::Capsule(0.11f, 0.62f), {0.04f, -0.22f, 0}, 0.4f},
    {"Body/LegL", Volume::Capsule(0.12f, 0.5f), {0, -0.2f, 0}, 0.5f},
    {"Body/LegR", Volume::Capsule(0.12f, 0.5f), {0, -0.2f, 0}, 0.5f},
};

Body& AddPart(SceneObject& peg, const Limb& limb) {
    SceneObject& part = peg.GetChild(limb.path);
    part.Add<Collider>({.volume = limb.volume,
                        .centre = limb.centre,
                        .friction = 0.8f,
                        .meets = LayerMask::All().Without(RagdollLayer)});
    return part.Add<Body>({.kinematic = true, .mass = limb.mass, .angularDrag = 0.6f});
}

}  // namespace

std::vector<Ref<Body>> AddRagdoll(Peg& peg) {
    SceneObject& root = peg.Object();
    root.GetChild("Body").SetLayer(RagdollLayer);
    Body& torso = AddPart(root, Torso);
    std::vector<Ref<Body>> bodies{torso};
    for (const Limb& limb : Limbs) {
        bodies.emplace_back(AddPart(root, limb));
        bodies.back()->Object().Add<Joint>({.connectedBody = torso});
    }
    return bodies;
}

}  // namespace Art
