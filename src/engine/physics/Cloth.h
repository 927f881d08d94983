#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// The knots and threads of a cloth, in its object's space. Pinned knots move only with the object.
struct ClothPattern {
    struct Thread {
        int from;
        int to;
        bool shown = true;  ///< Drawn as a cord; a hidden one only holds the shape.
    };

    std::vector<Vec3> knots;
    std::vector<bool> pinned;
    std::vector<Thread> threads;

    /// A hoop's net: rings of knots joined in diamonds, from `topRadius` about the origin, where the top ring is
    /// pinned, down to `bottomRadius` at `depth` below it.
    static ClothPattern Net(float topRadius, float bottomRadius, float depth, int around, int rings);
    /// A square-meshed sheet that hangs down from its top edge, which is pinned, centred on the origin in x.
    static ClothPattern Curtain(Vec2 size, int columns, int rows);
};

/// A sphere for a cloth to keep out of, or with `second` a capsule between two spheres.
struct ClothSpherePair {
    Ref<Collider> first;
    Ref<Collider> second;
};

struct ClothSetup {
    ClothPattern pattern;
    Vec3 acceleration = Physics::Gravity;  ///< On every free knot: gravity, and any wind.
    float damping = 0.03f;                 ///< The share of a knot's speed that it loses in a step.
    int iterations = 8;                    ///< Passes over the threads in a step; more pass for a stiffer cloth.
    float thickness = 0.03f;               ///< How far a knot keeps from a sphere's surface.
    float knotMass = 0.01f;                ///< What the body of a sphere feels of each knot that it pushes aside.
    float threadWidth = 0.035f;
    Material material;
};

/// A cloth of knots and threads that hangs from its pinned knots and is pushed aside by spheres: a net, a curtain, a
/// flag. It moves in the physics step, in the world's space, and draws its shown threads as cords.
class Cloth final : public ComponentWith<ClothSetup, Drawable> {
public:
    explicit Cloth(ClothSetup setup = {});

    using ClothSetup::acceleration;
    using ClothSetup::material;

    /// Read at every step, so they may change at any time.
    std::vector<ClothSpherePair> sphereColliders;

    int KnotCount() const { return int(_position.size()); }
    Vec3 KnotPosition(int knot) const { return _position.at(std::size_t(knot)); }
    /// Puts every knot back where the pattern has it, still.
    void ResetShape();

    void Draw(DrawList& list) const override;

private:
    struct Sphere {
        Vec3 from;
        Vec3 to;
        float radius;
        Body* body;
        Vec3 push;  ///< What it gave the knots in this step.
    };

    void OnCreate() override { ResetShape(); }
    void OnPhysicsStep() override;
    void Move(float seconds);
    void Tighten();
    void KeepOut(float seconds);
    void GatherSpheres();

    std::vector<Vec3> _position;
    std::vector<Vec3> _previous;
    std::vector<float> _rest;
    std::vector<Sphere> _spheres;  // Kept from step to step, only so as not to allocate.
    Shape _cord;
};

}  // namespace Engine
