#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

/// The side of physics that speaks to Bullet. Nothing outside `physics/` includes these headers.
namespace Engine::Detail {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Quat rotation, Vec3 position) {
    return btTransform{ToBullet(rotation), ToBullet(position)};
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace Engine::Detail
