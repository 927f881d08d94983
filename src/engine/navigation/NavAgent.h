#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

struct NavAgentSetup {
    float speed = 3.5f;  ///< Units a second at most.
    float acceleration = 16;
    float radius = 0.4f;  ///< Up to the mesh's agent radius.
    float height = 2;
    float stoppingDistance = 0.1f;  ///< It stops this near its destination.
    bool avoidance = true;          ///< Steers round other agents.
    bool turns = true;              ///< Turns its object to face the way it walks.
    float turnSpeed = 720;          ///< Degrees a second.
};

/// Walks its object over the navigation surfaces to a destination, round obstacles and other agents. It moves its
/// object once a physics step. An agent whose ground has gone, or that stands on none, stops and reports that it is
/// off the mesh; one whose destination can't be reached walks as near to it as the mesh allows.
class NavAgent final : public Component, public NavAgentSetup {
public:
    using Setup = NavAgentSetup;

    explicit NavAgent(const NavAgentSetup& setup = {}) : NavAgentSetup(setup) {}
    ~NavAgent() override;

    /// False, and nothing changes, when no part of the mesh lies near the point or the agent is off the mesh.
    bool SetDestination(Vec3 point);
    Vec3 Destination() const { return _destination; }
    bool HasPath() const { return _hasPath; }
    /// Forgets the destination and slows to a stand.
    void Stop();
    /// Along its path to the destination; 0 with none.
    float RemainingDistance() const;
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    bool IsOnNavMesh() const;
    bool IsOnOffMeshLink() const;
    /// Puts it at the nearest point of the mesh to `point`; false when there is none near.
    bool Warp(Vec3 point);

private:
    friend class NavMap;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    int _slot = -1;  ///< In the crowd of the present mesh.
    Vec3 _destination;
    bool _hasPath = false;
    bool _arrived = false;
    bool _offMesh = false;
    bool _pending = false;  ///< Enters the crowd at the next step.
};

}  // namespace Engine
