/*
 * Ties an agent to the crowd of the current `NavMap`, which does the walking. Enabling only marks
 * the agent as pending; the map enters it at its next step, or sooner when a destination is set.
 * Disabling or destroying it takes it out. Destination and flags are kept here, so the map can
 * send it on its way again after a rebuild.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavMap.h"

namespace Engine {

NavAgent::~NavAgent() {
    if (_slot >= 0) NavMap::Current().Leave(*this);
}

void NavAgent::OnCreate() { NavMap::Current().Join(*this); }

void NavAgent::OnEnable() {
    _offMesh = false;
    _pending = true;
}

void NavAgent::OnDisable() {
    _pending = false;
    NavMap::Current().Leave(*this);
}

void NavAgent::OnPhysicsStep() { NavMap::Current().StepCrowd(); }

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsRunning() || _offMesh) return false;
    // `MoveTo` may enter the agent in the crowd, which reads these fields, so they are set first
    // and put back on failure.
    const Vec3 before = _destination;
    const bool hadPath = _hasPath, arrived = _arrived;
    _destination = point;
    _hasPath = true;
    _arrived = false;
    if (NavMap::Current().MoveTo(*this, point)) return true;
    _destination = before;
    _hasPath = hadPath;
    _arrived = arrived;
    return false;
}

void NavAgent::Stop() {
    _hasPath = false;
    _arrived = false;
    NavMap::Current().Halt(*this);
}

float NavAgent::RemainingDistance() const {
    if (!_hasPath || _arrived) return 0;
    return NavMap::Current().Remaining(*this);
}

Vec3 NavAgent::Velocity() const { return NavMap::Current().VelocityOf(*this); }

void NavAgent::SetVelocity(Vec3 velocity) { NavMap::Current().SetVelocityOf(*this, velocity); }

bool NavAgent::IsOnNavMesh() const { return IsRunning() && !_offMesh && !IsOnOffMeshLink(); }

bool NavAgent::IsOnOffMeshLink() const { return NavMap::Current().OnLink(*this); }

bool NavAgent::Warp(Vec3 point) {
    NavMap& map = NavMap::Current();
    const auto found = map.Sample(point, std::max(radius, 1.0f));
    if (!found) return false;
    // The crowd keeps its own position, so the agent leaves and enters again at the new place.
    map.Leave(*this);
    Object().SetPosition(*found);
    _offMesh = false;
    if (IsRunning()) map.Enter(*this);
    return true;
}

}  // namespace Engine
