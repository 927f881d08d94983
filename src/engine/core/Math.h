#pragma once

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <utility>

/// The world is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value a fraction `t` of the way from `a` to `b`; `t` is held to [0, 1].
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// How far `value` lies from `a` to `b`, held to [0, 1]; 0 when the two are equal.
constexpr float Fraction(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

template <int N>
float Length(const glm::vec<N, float>& v) {
    return glm::length(v);
}

template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::length(b - a);
}

/// The vector at length 1, or zero when it has no direction.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec<N, float>{0};
}

/// The unsigned angle between two vectors; 0 when either has no length.
template <int N>
float AngleBetween(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    const float lengths = glm::length(a) * glm::length(b);
    return lengths < 1e-12f ? 0 : Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// The point of the unit circle at an angle counted from +x toward +y.
inline Vec2 OnCircle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// The level direction that an object faces at this yaw.
inline Vec3 Heading(float yaw) { return {std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))}; }
inline float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, in (-180, 180].
float TurnBetween(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Interpolates direction and length separately, so the result swings around the origin.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// One step of a critically damped spring that takes about `smoothTime` to arrive. The caller keeps `velocity`.
float Spring(float from, float to, float& velocity, float smoothTime, float deltaTime);
float SpringAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The angles of `FromEuler`, each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat TurnAbout(Vec3 axis, float degrees);
/// The rotation whose forward axis is `forward`.
Quat Facing(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest rotation that takes one direction to another.
Quat TurnFromTo(Vec3 from, Vec3 to);

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets a plane, if it does.
    std::optional<Vec3> MeetPlane(Vec3 point, Vec3 normal) const;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

/// A factor for each axis, which may be written as one number.
struct Factors : Vec3 {
    constexpr Factors(float all = 1) : Vec3(all) {}
    constexpr Factors(float x, float y, float z) : Vec3(x, y, z) {}
    constexpr Factors(Vec3 each) : Vec3(each) {}
};

}  // namespace Engine
