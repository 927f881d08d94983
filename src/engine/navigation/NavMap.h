#pragma once

#include <memory>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Roster.h"

namespace Engine {

/// The running world's one navigation mesh, with its crowd of agents. Its library stays inside its source file.
class NavMap {
public:
    static NavMap& Current();

    NavMap();
    ~NavMap();

    void Join(NavSurface& surface);
    void Join(NavAgent& agent);
    void Join(NavObstacle& obstacle);
    void Join(NavLink& link);
    void MarkChanged() { _changed = true; }
    void Switch(NavSurface& surface, bool on);

    /// Builds if something changed since the last build.
    void Prepare();
    /// Runs the crowd once a frame, whichever agent asks first, and moves every agent's object.
    void StepCrowd();

    void Enter(NavAgent& agent);
    void Leave(NavAgent& agent);
    bool MoveTo(NavAgent& agent, Vec3 point);
    void Halt(NavAgent& agent);
    float Remaining(const NavAgent& agent) const;
    Vec3 VelocityOf(const NavAgent& agent) const;
    void SetVelocityOf(NavAgent& agent, Vec3 velocity);
    bool OnLink(const NavAgent& agent) const;

    std::optional<Vec3> Sample(Vec3 point, float maxDistance);
    bool CanReach(Vec3 from, Vec3 to);
    double BuildMilliseconds() const { return _buildMilliseconds; }
    std::vector<std::vector<Vec3>> Polygons(bool activeOnly);

private:
    struct Library;

    void Rebuild();
    void CheckObstacles();
    void ApplySwitches();
    void SyncParameters(NavAgent& agent);

    std::unique_ptr<Library> _library;
    NavMeshSettings _settings;  ///< Of the present mesh.
    Roster<NavSurface> _surfaces;
    Roster<NavAgent> _agents;
    Roster<NavObstacle> _obstacles;
    Roster<NavLink> _links;
    bool _changed = true;
    std::int64_t _steppedFrame = -1;
    double _buildMilliseconds = 0;
};

}  // namespace Engine
