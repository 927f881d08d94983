/*
 * Supplies the angle, motion and rotation helpers behind the engine's maths. Rotations build on
 * each other: Slerp uses TurnFromTo, which falls back on TurnAbout for opposite directions.
 * Vectors too short to have a direction are handled apart, so they don't cause a division by zero.
 */
#include "engine/core/Math.h"

namespace Engine {
namespace {

// Expects a unit vector. It crosses with Up when `v` lies near the x axis, where the product with
// Right would vanish.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(glm::cross(v, std::abs(v.x) < 0.9f ? Axis::Right : Axis::Up)); }

}  // namespace

float WrapAngle(float degrees) {
    // Rounding down makes negatives wrap too: -90 becomes -90 + 360 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A hair below a full turn is rounding noise around 0.
    return wrapped > 359.9995f || wrapped < 0 ? 0 : wrapped;
}

// From 10 to 350 wraps to 340 and gives -20; exactly half a turn stays 180.
float TurnBetween(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Length(from) < 1e-6f || Length(to) < 1e-6f) return Lerp(from, to, t);
    const Quat swing = glm::slerp(Quat{}, TurnFromTo(from, to), Clamp01(t));
    return swing * Normalized(from) * Lerp(Length(from), Length(to), t);
}

// Uses the exact solution of the spring's motion, not a small-step estimate, so long frames don't
// make it unstable.
float Spring(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const float push = (velocity + rate * (from - to)) * deltaTime;
    velocity = (velocity - rate * push) * decay;
    return to + (from - to + push) * decay;
}

// Aims at the equivalent angle nearest to `from`, so the result may leave [0, 360): 350 to 10
// springs towards 370.
float SpringAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Spring(from, from + TurnBetween(from, to), velocity, smoothTime, deltaTime);
}

Quat FromEuler(Vec3 degrees) {
    Quat rotation;
    if (degrees.y != 0) rotation = glm::angleAxis(Radians(degrees.y), Axis::Up);
    if (degrees.x != 0) rotation *= glm::angleAxis(Radians(degrees.x), Axis::Right);
    if (degrees.z != 0) rotation *= glm::angleAxis(Radians(degrees.z), Axis::Forward);
    return rotation;
}

// Pitch comes from the forward column and stays within 90 degrees of level, so other angles may
// come back for the same rotation: (100, 0, 0) returns as (80, 180, 180).
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};
    return {WrapAngle(Degrees(angles.x)), WrapAngle(Degrees(angles.y)), WrapAngle(Degrees(angles.z))};
}

Quat TurnAbout(Vec3 axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{0} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat Facing(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, which leaves the roll open, so any sideways axis will do.
    if (x == Vec3{0}) x = Normalized(glm::cross(AnyPerpendicular(z), z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat TurnFromTo(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both parts of the quaternion below shrink to nothing, so a half turn
    // about any perpendicular stands in.
    if (cosine < -0.999999f) return TurnAbout(AnyPerpendicular(a), 180);
    // Normalizing this halves the angle as a quaternion needs: at 90 degrees, 1 and a unit axis
    // become cos 45 and sin 45.
    return glm::normalize(Quat{1 + cosine, glm::cross(a, b)});
}

std::optional<Vec3> Ray::MeetPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    // A ray parallel to the plane counts as a miss, even when it lies within it.
    if (std::abs(approach) < 1e-9f) return {};
    const float distance = glm::dot(point - origin, normal) / approach;
    // A negative distance puts the plane behind the origin. From height 10 straight down to the
    // ground it is -10 / -1 = 10.
    return distance < 0 ? std::nullopt : std::optional{At(distance)};
}

}  // namespace Engine
