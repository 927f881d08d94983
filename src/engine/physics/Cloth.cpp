/*
 * Moves a cloth as loose points held together by lengths, and stores no speed: a knot's speed is
 * the gap between its present and previous position. A physics step gathers the spheres once, then
 * runs its substeps of moving, tightening and pushing out, and last hands the summed push back to
 * the bodies. Positions run parallel to the pattern's knots and rest lengths to its threads, so
 * the pattern must be laid out by ResetShape before a step or a draw.
 */
#include "engine/physics/Cloth.h"

#include "engine/physics/Body.h"
#include "engine/render/Shapes.h"

namespace Engine {
namespace {

constexpr int Substeps = 2;

// Clamping keeps the answer between the ends. A segment of no length gives `from`, so a lone
// sphere, stored with two equal ends, needs no case of its own.
Vec3 ClosestOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float squared = glm::dot(along, along);
    const float t = squared > 0 ? std::clamp(glm::dot(point - from, along) / squared, 0.0f, 1.0f) : 0;
    return from + along * t;
}

// Stands for an uneven scale by its largest axis: (1, -3, 2) counts as 3, and mirroring does not
// make a length negative.
float MaxOf(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

ClothPattern ClothPattern::Net(float topRadius, float bottomRadius, float depth, int around, int rings) {
    ClothPattern net;
    for (int ring = 0; ring < rings; ++ring) {
        // A net of one ring would divide by zero without the max.
        const float down = float(ring) / float(std::max(rings - 1, 1));
        const float radius = Lerp(topRadius, bottomRadius, down);
        for (int i = 0; i < around; ++i) {
            // Every other ring is turned half a mesh, so that the threads between them make diamonds.
            const float angle = 2 * Pi * (float(i) + 0.5f * float(ring % 2)) / float(around);
            net.knots.push_back({radius * std::cos(angle), -depth * down, radius * std::sin(angle)});
            net.pinned.push_back(ring == 0);
        }
    }
    // Wraps round the ring: with 12 around, at(1, -1) is knot 23 and at(1, 12) is knot 12.
    const auto at = [around](int ring, int i) { return ring * around + (i + around) % around; };
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int i = 0; i < around; ++i) {
            // An odd ring is turned forward, so its knot i hangs between knots i and i + 1 below;
            // an even ring's hangs between i - 1 and i.
            const int beside = ring % 2 ? i + 1 : i - 1;
            net.threads.push_back({at(ring, i), at(ring + 1, i)});
            net.threads.push_back({at(ring, i), at(ring + 1, beside)});
            // Hidden hoops keep the inner rings from changing their girth. The pinned ring needs
            // none, and the last gets visible ones below.
            if (ring > 0) net.threads.push_back({at(ring, i), at(ring, i + 1), false});
        }
    }
    for (int i = 0; i < around; ++i) net.threads.push_back({at(rings - 1, i), at(rings - 1, i + 1)});
    return net;
}

ClothPattern ClothPattern::Curtain(Vec2 size, int columns, int rows) {
    ClothPattern curtain;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 at = Vec2{float(column) / float(columns - 1) - 0.5f, -float(row) / float(rows - 1)} * size;
            curtain.knots.push_back({at.x, at.y, 0});
            curtain.pinned.push_back(row == 0);
            // Each knot ties itself to the left and upward, so no thread is made twice.
            if (column > 0) curtain.threads.push_back({row * columns + column - 1, row * columns + column});
            if (row > 0) curtain.threads.push_back({(row - 1) * columns + column, row * columns + column});
        }
    }
    return curtain;
}

Cloth::Cloth(ClothSetup setup) : ComponentWith(std::move(setup)), _cord(Shapes::Capsule{}) {}

void Cloth::ResetShape() {
    _position.clear();
    for (const Vec3 knot : pattern.knots) _position.push_back(Object().ToWorld(knot));
    // Equal positions mean no speed, so the cloth starts at rest.
    _previous = _position;
    _rest.clear();
    // Rest lengths are measured here alone, so a later change of scale reaches them at the next
    // reset.
    for (const auto& thread : pattern.threads) {
        _rest.push_back(Distance(pattern.knots.at(std::size_t(thread.from)), pattern.knots.at(std::size_t(thread.to))) *
                        MaxOf(Object().WorldScale()));
    }
}

void Cloth::OnPhysicsStep() {
    const float seconds = Time::Delta() / Substeps;
    // KeepOut divides by the time, so a step of none is left out.
    if (seconds <= 0 || _position.empty()) return;
    GatherSpheres();
    for (int step = 0; step < Substeps; ++step) {
        Move(seconds);
        for (int pass = 0; pass < iterations; ++pass) Tighten();
        KeepOut(seconds);
    }
    // Returned once, after all substeps, and reversed, so that the body feels what it gave the
    // knots.
    for (const Sphere& sphere : _spheres) {
        if (sphere.body && sphere.push != Vec3{}) sphere.body->AddForce(-sphere.push, Push::Impulse);
    }
}

void Cloth::Move(float seconds) {
    // Damping is meant for a whole step, so each substep takes its root: 0.03 keeps about 0.985
    // twice, which makes 0.97.
    const float keep = std::pow(1 - damping, 1.0f / Substeps);
    for (std::size_t i = 0; i < _position.size(); ++i) {
        if (pattern.pinned[i]) {
            // Setting both positions leaves a pinned knot no speed.
            _previous[i] = _position[i] = Object().ToWorld(pattern.knots[i]);
            continue;
        }
        // This is a distance per substep, not per second, which is why the time enters only
        // through the acceleration.
        const Vec3 speed = (_position[i] - _previous[i]) * keep;
        _previous[i] = _position[i];
        _position[i] += speed + acceleration * seconds * seconds;
    }
}

void Cloth::Tighten() {
    for (std::size_t t = 0; t < pattern.threads.size(); ++t) {
        const auto [from, to, shown] = pattern.threads[t];
        Vec3& a = _position[std::size_t(from)];
        Vec3& b = _position[std::size_t(to)];
        const bool aFree = !pattern.pinned[std::size_t(from)];
        const bool bFree = !pattern.pinned[std::size_t(to)];
        const float length = Distance(a, b);
        // Ends that coincide give no direction to mend along, and two pinned ends can't be moved.
        if (length <= 0 || !(aFree || bFree)) continue;
        // Works against stretch and squeeze alike: a thread of 1 that measures 1.2 closes by 0.2,
        // and one that measures 0.8 opens by 0.2. Mending one thread disturbs its neighbours,
        // hence the repeated passes.
        const Vec3 mend = (b - a) * ((length - _rest[t]) / length);
        if (aFree && bFree) {
            a += mend / 2.0f;
            b -= mend / 2.0f;
        } else if (aFree) {
            a += mend;
        } else {
            b -= mend;
        }
    }
}

void Cloth::KeepOut(float seconds) {
    for (Sphere& sphere : _spheres) {
        const float reach = sphere.radius + thickness;
        for (std::size_t i = 0; i < _position.size(); ++i) {
            if (pattern.pinned[i]) continue;
            const Vec3 centre = ClosestOnSegment(_position[i], sphere.from, sphere.to);
            const Vec3 out = _position[i] - centre;
            const float distance = Length(out);
            if (distance >= reach) continue;
            // A knot on the centre line has no way out of its own, so it is sent down.
            const Vec3 away = distance > 1e-5f ? out / distance : -Axis::Up;
            const Vec3 push = away * (reach - distance);
            _position[i] += push;
            // Mass times distance over time is an impulse: 0.01 moved 0.02 in 0.01 seconds adds
            // 0.02.
            sphere.push += push * (knotMass / seconds);
        }
    }
}

void Cloth::GatherSpheres() {
    _spheres.clear();
    const auto centreOf = [](const Collider& collider) { return collider.Object().ToWorld(collider.centre); };
    const auto radiusOf = [](const Collider& collider) {
        // The size holds the diameter, so half of it is the radius.
        return collider.volume.size.x / 2 * MaxOf(collider.Object().WorldScale());
    };
    for (const auto& [first, second] : sphereColliders) {
        if (!first || !first->IsRunning()) continue;
        const bool capsule = second && second->IsRunning();
        // A capsule takes its speed from the first collider's body, and that body alone gets the
        // push back.
        Body* body = first->GetBody();
        // The cloth moves before the bodies do, so it meets a sphere where this step will take it.
        const Vec3 ahead = body && !body->kinematic ? body->Velocity() * Time::Delta() : Vec3{};
        const Vec3 from = centreOf(*first) + ahead;
        const float radius = capsule ? std::max(radiusOf(*first), radiusOf(*second)) : radiusOf(*first);
        _spheres.push_back({from, capsule ? centreOf(*second) + ahead : from, radius, body, {}});
    }
}

void Cloth::Draw(DrawList& list) const {
    Shape segment = _cord;
    segment.radius = threadWidth / 2;
    for (const auto& thread : pattern.threads) {
        if (!thread.shown) continue;
        const Vec3 from = _position[std::size_t(thread.from)];
        const Vec3 to = _position[std::size_t(thread.to)];
        // Half the length, since the placement puts the cord's middle midway between the knots.
        segment.extent = {0, Distance(from, to) / 2, 0};
        Mat4 placement = glm::mat4_cast(TurnFromTo(Axis::Up, to - from));
        placement[3] = {(from + to) / 2.0f, 1};
        list.Add(segment, material, placement, Object().WorldOpacity());
    }
}

}  // namespace Engine
