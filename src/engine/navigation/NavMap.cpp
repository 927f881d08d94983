/*
 * Builds one navigation mesh from the colliders under the joined surfaces and moves agents over it
 * as a Detour crowd. A surface that joins or an obstacle that moves only marks the mesh as
 * changed; `Prepare` rebuilds it, and the methods that search the mesh or place agents on it call
 * that first. A rebuild gathers triangles, runs them through Recast, makes a single Detour tile
 * and enters the running agents again. `Switch` needs no rebuild, as it changes only the flags of
 * a surface's polygons. `StepCrowd` moves the crowd and copies the result to the objects.
 */
#include "engine/navigation/NavMap.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <chrono>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace Engine {
namespace {

constexpr int MaxAgents = 128;
constexpr int SearchNodes = 4096;
constexpr unsigned short Walkable = 1;  // The one flag: a polygon that agents may use.
// Links take the highest area number and surfaces those from 1 up to the one below it, so the two
// never share one. 0 is Recast's mark for ground that can't be walked.
constexpr unsigned char LinkArea = RC_WALKABLE_AREA;
constexpr int LastSurfaceArea = RC_WALKABLE_AREA - 1;
constexpr float StillSeconds = 0.25f;  // An obstacle is cut out again once it has stood this long.

/// Triangles in the world, each with its area mark.
struct Soup {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    // Starts inside out, so that the first point sets both ends.
    Bounds bounds{Vec3{1e9f}, Vec3{-1e9f}};

    int Add(Vec3 point) {
        vertices.insert(vertices.end(), {point.x, point.y, point.z});
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
        return int(vertices.size() / 3 - 1);
    }
    /// Walkable where it faces up no steeper than the slope.
    void Triangle(int a, int b, int c, Vec3 up, unsigned char area, float slopeCosine) {
        triangles.insert(triangles.end(), {a, b, c});
        // A steep triangle is still added, only marked as not walkable: it must stand in the grid
        // as something solid.
        areas.push_back(up.y >= slopeCosine ? area : RC_NULL_AREA);
    }
};

// The inverse transpose keeps a normal at right angles to its face when the scale is uneven, where
// the matrix itself would tilt it. The matrix must have an inverse, so no scale may be 0.
Vec3 Normal(const Mat4& matrix, Vec3 normal) {
    return Normalized(Vec3{glm::transpose(glm::inverse(glm::mat3{matrix})) * normal});
}

/// Recast walks polygons whose winding faces up from its own point of view; give each triangle the other way round
/// when needed.
void AddFacing(Soup& soup, int a, int b, int c, Vec3 up, unsigned char area, float slopeCosine) {
    const auto at = [&](int i) {
        return Vec3{soup.vertices[3 * i], soup.vertices[3 * i + 1], soup.vertices[3 * i + 2]};
    };
    // `up` is the outward normal of the face in the world, whichever way it points. The winding is
    // compared with that, which also puts right the triangles that a mirroring matrix has turned
    // round.
    const Vec3 wound = glm::cross(at(b) - at(a), at(c) - at(a));
    if (glm::dot(wound, up) < 0) std::swap(b, c);
    soup.Triangle(a, b, c, up, area, slopeCosine);
}

void AddBox(Soup& soup, const Mat4& matrix, unsigned char area, float slopeCosine) {
    int corner[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the side on x, y and z: corner 6 has bits 2 and 4 set and lies at
        // (-0.5, 0.5, 0.5).
        corner[i] = soup.Add(Vec3{matrix * Vec4{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f, 1}});
    }
    // Each face as four corners and its outward normal in the box's space.
    const int faces[6][4] = {{2, 3, 7, 6}, {0, 1, 5, 4}, {1, 3, 7, 5}, {0, 2, 6, 4}, {4, 5, 7, 6}, {0, 1, 3, 2}};
    // In the order of `faces`: 2, 3, 7 and 6 all have bit 2 set, so they form the top. The corners
    // of a face go round its edge, so the triangles 0-1-2 and 0-2-3 cover it.
    const Vec3 normals[6] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int f = 0; f < 6; ++f) {
        const Vec3 up = Normal(matrix, normals[f]);
        const int* q = faces[f];
        AddFacing(soup, corner[q[0]], corner[q[1]], corner[q[2]], up, area, slopeCosine);
        AddFacing(soup, corner[q[0]], corner[q[2]], corner[q[3]], up, area, slopeCosine);
    }
}

// A prism of 16 sides, one unit wide and high before the matrix. Each cap is a fan of 14 triangles
// from its first rim point.
void AddCylinder(Soup& soup, const Mat4& matrix, unsigned char area, float slopeCosine) {
    constexpr int Sides = 16;
    int top[Sides], bottom[Sides];
    for (int i = 0; i < Sides; ++i) {
        const Vec2 rim = OnCircle(360.0f * float(i) / Sides) * 0.5f;
        top[i] = soup.Add(Vec3{matrix * Vec4{rim.x, 0.5f, rim.y, 1}});
        bottom[i] = soup.Add(Vec3{matrix * Vec4{rim.x, -0.5f, rim.y, 1}});
    }
    const Vec3 up = Normal(matrix, Axis::Up), down = -up;
    for (int i = 1; i + 1 < Sides; ++i) {
        AddFacing(soup, top[0], top[i], top[i + 1], up, area, slopeCosine);
        AddFacing(soup, bottom[0], bottom[i], bottom[i + 1], down, area, slopeCosine);
    }
    for (int i = 0; i < Sides; ++i) {
        const int j = (i + 1) % Sides;
        // A flat side faces the angle halfway between its two edges: the first one spans 0 to 22.5
        // degrees and faces 11.25.
        const Vec2 mid = OnCircle(360.0f * (float(i) + 0.5f) / Sides);
        const Vec3 out = Normal(matrix, {mid.x, 0, mid.y});
        AddFacing(soup, top[i], top[j], bottom[j], out, area, slopeCosine);
        AddFacing(soup, top[i], bottom[j], bottom[i], out, area, slopeCosine);
    }
}

void AddShape(Soup& soup, const Shape& shape, const Mat4& matrix, unsigned char area, float slopeCosine) {
    const Mesh& mesh = *shape.meshes[Shape::NavigationDetail];
    // The indices of the mesh count from its own first vertex, so they are shifted past those
    // already in the soup.
    const int first = int(soup.vertices.size() / 3);
    for (const Vertex& vertex : mesh.vertices) soup.Add(Vec3{matrix * Vec4{shape.Place(vertex), 1}});
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& v = mesh.vertices;
        // The sum of the three vertex normals stands for the face's outward side. It decides both
        // the winding and the slope test.
        const Vec3 up = Normal(matrix, Normalized(v[mesh.indices[i]].normal + v[mesh.indices[i + 1]].normal +
                                                  v[mesh.indices[i + 2]].normal));
        AddFacing(soup, first + int(mesh.indices[i]), first + int(mesh.indices[i + 1]),
                  first + int(mesh.indices[i + 2]), up, area, slopeCosine);
    }
}

// A hull or mesh brings its own triangles and is not scaled by `size`; without a first mesh it
// adds nothing. Kinds not named here count as a box of their size.
void AddCollider(Soup& soup, const Collider& collider, unsigned char area, float slopeCosine) {
    const Mat4 placed = glm::translate(collider.Object().Matrix(), collider.centre);
    switch (collider.volume.kind) {
        case Volume::Kind::Cylinder:
            return AddCylinder(soup, glm::scale(placed, collider.volume.size), area, slopeCosine);
        case Volume::Kind::Hull:
        case Volume::Kind::Mesh:
            if (collider.volume.shape.meshes[0])
                return AddShape(soup, collider.volume.shape, placed, area, slopeCosine);
            return;
        default: return AddBox(soup, glm::scale(placed, collider.volume.size), area, slopeCosine);
    }
}

using Sources = std::map<const SceneObject*, const NavSurface*>;

SceneObject& SourceOf(const NavSurface& surface) { return surface.source ? *surface.source : surface.Object(); }

// Says whether this surface is the one to take the collider. Triggers, things that move themselves
// and bodies that are not kinematic are left out, as the mesh holds only what stays put. Going up
// from the collider, the first object that is the source of a surface decides, so a surface nested
// below another keeps its own colliders and none is added twice.
bool Ours(const Collider& collider, const NavSurface& surface, const Sources& sources) {
    if (collider.trigger || collider.MovesItself() || !collider.IsRunning()) return false;
    if (!surface.layers.Has(collider.Object().GetLayer())) return false;
    const Body* body = collider.GetBody();
    if (body && !body->kinematic) return false;
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent()) {
        const auto found = sources.find(object);
        if (found != sources.end()) return found->second == &surface;
    }
    return false;
}

Vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

// Owns the Detour objects. `mesh`, `query` and `crowd` are filled together at the end of a good
// build and are null otherwise, so a test of one stands for the others.
struct NavMap::Library {
    rcContext context{false};
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;

    Library() {
        filter.setIncludeFlags(Walkable);
        filter.setExcludeFlags(0);
    }
    ~Library() { Clear(); }
    // The crowd and the query point into the mesh, so the mesh goes last. Calling it again finds
    // null pointers, which Detour's free functions accept.
    void Clear() {
        dtFreeCrowd(std::exchange(crowd, nullptr));
        dtFreeNavMeshQuery(std::exchange(query, nullptr));
        dtFreeNavMesh(std::exchange(mesh, nullptr));
    }
    // `reach` is half the size of the search box. Gives 0 without a mesh or when the box holds no
    // polygon that passes the filter, so ground that is switched off is not found. `found` is
    // written only on a hit.
    dtPolyRef Nearest(Vec3 point, Vec3 reach, Vec3* found = nullptr) const {
        if (!query) return 0;
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&point.x, &reach.x, &filter, &ref, nearest);
        if (ref && found) *found = ToVec(nearest);
        return ref;
    }
};

NavMap& NavMap::Current() {
    static Static<NavMap> map;
    return *map;
}

NavMap::NavMap() : _library(std::make_unique<Library>()) {}
// Defined here because destroying `_library` needs the full type of `Library`.
NavMap::~NavMap() = default;

void NavMap::Join(NavSurface& surface) {
    _surfaces.Join(surface);
    // Only marked, so that many surfaces joining before the next `Prepare` cost one rebuild.
    _changed = true;
}
void NavMap::Join(NavAgent& agent) { _agents.Join(agent); }
void NavMap::Join(NavObstacle& obstacle) { _obstacles.Join(obstacle); }
void NavMap::Join(NavLink& link) { _links.Join(link); }

void NavMap::Prepare() {
    CheckObstacles();
    if (_changed) Rebuild();
}

void NavMap::CheckObstacles() {
    _obstacles.ForEachRunning([this](NavObstacle& obstacle) {
        const std::uint32_t version = obstacle.Object().PoseVersion();
        // The mesh already has this obstacle cut out at its present pose.
        if (version == obstacle._carvedVersion) return;
        if (obstacle._movedAt == 0) obstacle._movedAt = Time::Now();
        if (Time::Now() - obstacle._movedAt >= StillSeconds || !_library->mesh) _changed = true;
    });
}

// Makes everything from the start. Each early return leaves `_library` empty, which the other
// methods read as having no mesh; agents that were running stay pending, and `Enter` then reports
// them as off the mesh.
void NavMap::Rebuild() {
    // Cleared first, because `Enter` below calls `Prepare` again and would otherwise start another
    // rebuild from inside this one.
    _changed = false;
    const auto started = std::chrono::steady_clock::now();
    // Agents leave the old crowd and join the new one where they stand, keeping their destinations.
    _agents.ForEach([](NavAgent& agent) {
        // A slot is an index into the crowd that is about to be freed and means nothing in the
        // next one.
        agent._slot = -1;
        agent._pending = agent.IsRunning();
    });
    _library->Clear();

    _settings = {};
    bool chosen = false;
    // There is one mesh for all surfaces, so the first joined surface that brings settings decides
    // for all. With none, the defaults hold.
    _surfaces.ForEach([&](NavSurface& surface) {
        if (surface._joined && surface.mesh && !chosen) {
            _settings = *surface.mesh;
            chosen = true;
        }
    });
    Soup soup;
    const float slopeCosine = std::cos(Radians(_settings.maxSlope));
    int nextArea = 1;
    Sources sources;
    _surfaces.ForEach([&](NavSurface& surface) {
        // All sources must be known before the first collider is tested, since `Ours` looks for
        // the nearest one. If two surfaces share a source, the first keeps it.
        if (surface._joined) sources.emplace(&SourceOf(surface), &surface);
    });
    _surfaces.ForEach([&](NavSurface& surface) {
        if (!surface._joined) return;
        // Counts from 1, as `Switch` takes 0 for a surface that is not in the mesh. Surfaces
        // beyond the last number share it and so are switched together.
        surface._area = std::min(nextArea++, LastSurfaceArea);
        SourceOf(surface).Visit(
            [&](SceneObject& object) {
                object.ForEach<Collider>([&](const Collider& collider) {
                    if (Ours(collider, surface, sources)) {
                        AddCollider(soup, collider, (unsigned char)surface._area, slopeCosine);
                    }
                });
            },
            Search::All);
    });
    if (nextArea > LastSurfaceArea + 1) Log::Warning("More navigation surfaces than can be switched apart");

    if (soup.triangles.empty()) return;

    const NavMeshSettings& s = _settings;
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    // Recast counts in whole cells, so each value is rounded to the careful side: height and
    // radius up, climb down. With cells of 0.3, a radius of 0.4 takes 2 cells and a climb of 0.4
    // only 1.
    config.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = int(std::floor(s.maxClimb / s.cellHeight));
    config.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
    // In cells, for edges of at most 12 units: 48 cells of 0.25.
    config.maxEdgeLen = int(12 / s.cellSize);
    config.maxSimplificationError = 1.3f;
    // Both areas are in cells: islands under 64 cells are dropped, and regions under 400 are
    // merged into a neighbour where that is possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6 * s.cellSize;
    config.detailSampleMaxError = s.cellHeight;
    const Vec3 pad{s.agentRadius + 2 * s.cellSize, 0.5f, s.agentRadius + 2 * s.cellSize};
    const Vec3 low = soup.bounds.min - pad, high = soup.bounds.max + pad;
    rcVcopy(config.bmin, &low.x);
    rcVcopy(config.bmax, &high.x);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext& ctx = _library->context;
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    // Each way out from here on must call this once.
    const auto release = [&] {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    };

    // The stages are joined with `&&`, so the first that fails skips the rest, which need its
    // result.
    bool built = rcCreateHeightfield(&ctx, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                     config.ch) &&
                 rcRasterizeTriangles(&ctx, soup.vertices.data(), int(soup.vertices.size() / 3), soup.triangles.data(),
                                      soup.areas.data(), int(soup.areas.size()), *solid, config.walkableClimb);
    if (built) {
        // The order matters: this one makes low steps walkable again, and would undo part of the
        // ledge filter if it ran after it.
        rcFilterLowHangingWalkableObstacles(&ctx, config.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, config.walkableHeight, config.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, config.walkableHeight, *solid);
        built = rcBuildCompactHeightfield(&ctx, config.walkableHeight, config.walkableClimb, *solid, *compact);
    }
    if (built) {
        // Obstacles are cut out before the erosion below, so that agents keep their radius away
        // from them as from walls. Noting the version here is what tells `CheckObstacles` that the
        // mesh is up to date.
        _obstacles.ForEachRunning([&](NavObstacle& obstacle) {
            obstacle._carvedVersion = obstacle.Object().PoseVersion();
            obstacle._movedAt = 0;
            const auto corners = obstacle.Footprint();
            float outline[12];
            float bottom = 1e9f, top = -1e9f;
            for (int i = 0; i < 4; ++i) {
                rcVcopy(outline + 3 * i, &corners[std::size_t(i)].x);
                bottom = std::min(bottom, corners[std::size_t(i)].y);
            }
            top = bottom + obstacle.size.y * obstacle.Object().WorldScale().y;
            // The range reaches one climb below the lowest corner, so an obstacle that hovers a
            // little or stands on uneven ground still cuts the ground under it.
            rcMarkConvexPolyArea(&ctx, outline, 4, bottom - s.maxClimb, top, RC_NULL_AREA, *compact);
        });
        // The erosion takes the agent radius off every edge. After that an agent's centre may
        // stand anywhere on the mesh.
        built = rcErodeWalkableArea(&ctx, config.walkableRadius, *compact) && rcBuildDistanceField(&ctx, *compact) &&
                rcBuildRegions(&ctx, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
                rcBuildContours(&ctx, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
                rcBuildPolyMesh(&ctx, *contours, config.maxVertsPerPoly, *polys) &&
                rcBuildPolyMeshDetail(&ctx, *polys, *compact, config.detailSampleDist, config.detailSampleMaxError,
                                      *detail);
    }
    // Ground with nothing walkable on it is no error and is not logged; there is just no mesh.
    if (!built || polys->npolys == 0) {
        if (!built) Log::Error("The navigation mesh could not be built");
        release();
        return;
    }
    // A polygon without this flag is shut out by the filter. `ApplySwitches` takes it away again
    // from surfaces that are off.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = Walkable;

    std::vector<float> linkEnds;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirections;
    std::vector<unsigned int> linkIds;
    _links.ForEachRunning([&](NavLink& link) {
        // Taken at the present pose, so a link that moves later stays where it was until the next
        // rebuild.
        const Vec3 from = link.Object().ToWorld(link.start), to = link.Object().ToWorld(link.end);
        linkEnds.insert(linkEnds.end(), {from.x, from.y, from.z, to.x, to.y, to.z});
        linkRadii.push_back(link.radius);
        linkFlags.push_back(Walkable);
        linkAreas.push_back(LinkArea);
        linkDirections.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back((unsigned int)linkIds.size());
    });

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.offMeshConVerts = linkEnds.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirections.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = int(linkRadii.size());
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    const bool created = dtCreateNavMeshData(&params, &data, &size);
    // Detour has copied what it needs, so the Recast objects can go. The pointers in `params` are
    // dead from here on; only its plain numbers, such as `polyCount` below, may still be read.
    release();
    if (!created) {
        Log::Error("The navigation mesh could not be built");
        return;
    }
    Library& library = *_library;
    library.mesh = dtAllocNavMesh();
    // With this flag the mesh owns `data` once `init` succeeds and frees it itself. After a
    // failure it is still ours to free.
    if (dtStatusFailed(library.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        library.Clear();
        return;
    }
    library.query = dtAllocNavMeshQuery();
    library.query->init(library.mesh, SearchNodes);
    library.crowd = dtAllocCrowd();
    // The crowd sizes its searches by this radius, the largest that `SyncParameters` lets an agent
    // have.
    library.crowd->init(MaxAgents, s.agentRadius, library.mesh);
    dtObstacleAvoidanceParams avoidance = *library.crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    // Set 0 is the one that `SyncParameters` gives to each agent. The same goes for filter 0
    // below, which makes the crowd keep off switched-off ground just as our own searches do.
    library.crowd->setObstacleAvoidanceParams(0, &avoidance);
    *library.crowd->getEditableFilter(0) = library.filter;

    // Comes before the agents enter, so that none is placed on a surface that is off.
    ApplySwitches();
    _agents.ForEachRunning([this](NavAgent& agent) {
        if (agent._pending) Enter(agent);
    });
    _buildMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::Info("Navigation mesh: {} polygons in {:.1f} ms", params.polyCount, _buildMilliseconds);
}

// Finds a surface's polygons by their area number and opens or shuts them. Links are left alone,
// being of another polygon type. Agents already standing there are dealt with in `StepCrowd`.
void NavMap::Switch(NavSurface& surface, bool on) {
    dtNavMesh* mesh = _library->mesh;
    if (!mesh || surface._area == 0) return;
    // The cast picks the public overload of `getTile`; the other is private. The mesh is made from
    // one block of data, so tile 0 is the whole of it.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh)->getTile(0);
    if (!tile || !tile->header) return;
    const dtPolyRef base = mesh->getPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount; ++i) {
        const dtPoly& poly = tile->polys[i];
        if (poly.getType() == DT_POLYTYPE_GROUND && poly.getArea() == surface._area) {
            // A polygon's reference is that of its tile with the index in the low bits.
            mesh->setPolyFlags(base | dtPolyRef(i), on ? Walkable : 0);
        }
    }
}

void NavMap::ApplySwitches() {
    _surfaces.ForEach([this](NavSurface& surface) { Switch(surface, surface.IsRunning()); });
}

// Puts an agent in the crowd where it stands, or marks it as off the mesh. `_pending` is cleared
// in both cases, so a failure is not tried again at each step; enabling, warping or a rebuild
// gives it another chance.
void NavMap::Enter(NavAgent& agent) {
    Prepare();
    Library& library = *_library;
    agent._pending = false;
    // `Prepare` may have rebuilt the mesh and entered this agent already.
    if (agent._slot >= 0) return;
    if (!library.crowd) {
        agent._offMesh = true;
        return;
    }
    const Vec3 at = agent.Object().Position();
    Vec3 placed;
    const float reach = std::max(agent.radius, 0.5f);
    // The search box has corners, so the flat distance is tested as well: with a reach of 0.5, a
    // point 0.4 away on both x and z lies in the box but is 0.57 off.
    if (!library.Nearest(at, {reach, 1.5f, reach}, &placed) || Distance(Flat(placed), Flat(at)) > reach) {
        agent._offMesh = true;
        return;
    }
    dtCrowdAgentParams params{};
    agent._slot = library.crowd->addAgent(&placed.x, &params);
    if (agent._slot < 0) {
        Log::Warning("Too many navigation agents");
        agent._offMesh = true;
        return;
    }
    agent._offMesh = false;
    SyncParameters(agent);
    // Takes up the journey again after a rebuild or after the agent was switched off.
    if (agent._hasPath && !agent._arrived) MoveTo(agent, agent._destination);
}

void NavMap::Leave(NavAgent& agent) {
    if (agent._slot >= 0 && _library->crowd) _library->crowd->removeAgent(agent._slot);
    agent._slot = -1;
}

// Passes on the agent's public settings, which may change at any time; `StepCrowd` therefore calls
// this at each step. The agent must have a slot.
void NavMap::SyncParameters(NavAgent& agent) {
    dtCrowd& crowd = *_library->crowd;
    const dtCrowdAgent& current = *crowd.getAgent(agent._slot);
    dtCrowdAgentParams params = current.params;
    // The mesh keeps only the settings' radius free along walls, so a wider agent would reach into
    // them.
    params.radius = std::min(agent.radius, _settings.agentRadius);
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    // Both ranges grow with the agent: a radius of 0.4 looks 4.8 units round for neighbours and 12
    // along the path for shortcuts.
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    params.separationWeight = agent.avoidance ? 2.0f : 0.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.avoidance) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    // `params` began as a copy of the present ones, so fields not set here and padding are equal
    // too, and a comparison of bytes finds real changes only.
    if (std::memcmp(&params, &current.params, sizeof params) != 0) crowd.updateAgentParameters(agent._slot, &params);
}

// Aims at the point of the mesh nearest to `point`. The crowd only takes the request here and
// finds the path in later updates. On false its former target stands.
bool NavMap::MoveTo(NavAgent& agent, Vec3 point) {
    Prepare();
    // `Enter` may call this method again for a stored destination; that goes no deeper, since it
    // has cleared `_pending` by then.
    if (agent._pending) Enter(agent);
    Library& library = *_library;
    if (agent._slot < 0 || !library.crowd) return false;
    Vec3 target;
    const dtPolyRef ref =
        library.Nearest(point,
                        Vec3{library.crowd->getQueryHalfExtents()[0], library.crowd->getQueryHalfExtents()[1],
                             library.crowd->getQueryHalfExtents()[2]} *
                            2.0f,
                        &target);
    if (!ref) return false;
    return library.crowd->requestMoveTarget(agent._slot, ref, &target.x);
}

void NavMap::Halt(NavAgent& agent) {
    if (agent._slot < 0 || !_library->crowd) return;
    _library->crowd->resetMoveTarget(agent._slot);
}

// Follows the corners that the crowd has worked out. It knows only the next few, so unless one of
// them is the end, the rest counts as a straight line: corners 3 and 4 apart and a target 5 beyond
// give 12, which may fall short of the true way. An agent outside the crowd gets the flat straight
// distance.
float NavMap::Remaining(const NavAgent& agent) const {
    if (agent._slot < 0 || !_library->crowd) return Distance(Flat(agent._destination), Flat(agent.Object().Position()));
    const dtCrowdAgent& crowdAgent = *_library->crowd->getAgent(agent._slot);
    Vec3 from = ToVec(crowdAgent.npos);
    float length = 0;
    for (int i = 0; i < crowdAgent.ncorners; ++i) {
        const Vec3 corner = ToVec(crowdAgent.cornerVerts + 3 * i);
        length += Distance(from, corner);
        from = corner;
        if (crowdAgent.cornerFlags[i] & DT_STRAIGHTPATH_END) return length;
    }
    return length + Distance(from, ToVec(crowdAgent.targetPos));
}

Vec3 NavMap::VelocityOf(const NavAgent& agent) const {
    if (agent._slot < 0 || !_library->crowd) return {};
    return ToVec(_library->crowd->getAgent(agent._slot)->vel);
}

void NavMap::SetVelocityOf(NavAgent& agent, Vec3 velocity) {
    if (agent._slot < 0 || !_library->crowd) return;
    dtCrowdAgent& crowdAgent = *_library->crowd->getEditableAgent(agent._slot);
    rcVcopy(crowdAgent.vel, &velocity.x);
    rcVcopy(crowdAgent.nvel, &velocity.x);
}

bool NavMap::OnLink(const NavAgent& agent) const {
    return agent._slot >= 0 && _library->crowd &&
           _library->crowd->getAgent(agent._slot)->state == DT_CROWDAGENT_STATE_OFFMESH;
}

void NavMap::StepCrowd() {
    // Every agent calls this from its own physics step. The first call in a frame does the work
    // for all, and the others return here.
    if (_steppedFrame == Time::FrameCount()) return;
    _steppedFrame = Time::FrameCount();
    Prepare();
    _agents.ForEachRunning([this](NavAgent& agent) {
        if (agent._pending) Enter(agent);
    });
    Library& library = *_library;
    if (!library.crowd) return;

    // An agent whose ground was switched off stops where it stands.
    _agents.ForEachRunning([&](NavAgent& agent) {
        if (agent._slot < 0) return;
        SyncParameters(agent);
        const dtCrowdAgent& crowdAgent = *library.crowd->getAgent(agent._slot);
        // An agent crossing a link has no ground under it to test and is left to finish.
        if (crowdAgent.state == DT_CROWDAGENT_STATE_OFFMESH) return;
        unsigned short flags = 0;
        const dtPolyRef ground = crowdAgent.corridor.getFirstPoly();
        if (crowdAgent.state == DT_CROWDAGENT_STATE_INVALID || !ground ||
            dtStatusFailed(library.mesh->getPolyFlags(ground, &flags)) || !(flags & Walkable)) {
            Leave(agent);
            agent._offMesh = true;
        }
    });
    library.crowd->update(Time::Delta(), nullptr);

    _agents.ForEachRunning([&](NavAgent& agent) {
        if (agent._slot < 0) return;
        const dtCrowdAgent& crowdAgent = *library.crowd->getAgent(agent._slot);
        SceneObject& object = agent.Object();
        const Vec3 velocity = ToVec(crowdAgent.vel);
        // The crowd's position wins over whatever else moved the object; `Warp` is the way to put
        // an agent somewhere else.
        object.SetPosition(ToVec(crowdAgent.npos));
        // Near a standstill the direction of the velocity means little, so the object keeps its
        // heading.
        if (agent.turns && Length(Flat(velocity)) > 0.1f) {
            const float yaw = object.Euler().y;
            const float turn = TurnBetween(yaw, YawOf(velocity));
            // At 720 degrees a second and a step of 0.02 it turns by 14.4 at most. Setting the
            // other two angles to 0 keeps it upright.
            const float step = agent.turnSpeed * Time::Delta();
            object.SetEuler({0, yaw + std::clamp(turn, -step, step), 0});
        }
        // Only a valid target counts: while a new path is still being sought, the corners belong
        // to no finished path and the distance could look too short. `_hasPath` stays true after
        // arriving, and `_arrived` is what brings `RemainingDistance` to 0.
        if (agent._hasPath && !agent._arrived && crowdAgent.state == DT_CROWDAGENT_STATE_WALKING &&
            crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID && Remaining(agent) <= agent.stoppingDistance) {
            agent._arrived = true;
            library.crowd->resetMoveTarget(agent._slot);
        }
    });
}

std::optional<Vec3> NavMap::Sample(Vec3 point, float maxDistance) {
    Prepare();
    Vec3 found;
    // The box searched reaches farther at its corners than `maxDistance`, hence the second test.
    if (!_library->Nearest(point, Vec3{maxDistance}, &found) || Distance(found, point) > maxDistance) return {};
    return found;
}

bool NavMap::CanReach(Vec3 from, Vec3 to) {
    Prepare();
    Library& library = *_library;
    const Vec3 reach{1, 2, 1};
    Vec3 start, end;
    const dtPolyRef a = library.Nearest(from, reach, &start), b = library.Nearest(to, reach, &end);
    if (!a || !b) return false;
    dtPolyRef path[256];
    int count = 0;
    library.query->findPath(a, b, &start.x, &end.x, &library.filter, path, &count, 256);
    // When the goal can't be reached, Detour gives a path to the nearest polygon that can, so the
    // last one must be `b`. A path cut off at 256 polygons fails the test as well.
    return count > 0 && path[count - 1] == b;
}

std::vector<std::vector<Vec3>> NavMap::Polygons(bool activeOnly) {
    Prepare();
    std::vector<std::vector<Vec3>> outlines;
    const dtNavMesh* mesh = _library->mesh;
    const dtMeshTile* tile = mesh ? mesh->getTile(0) : nullptr;
    if (!tile || !tile->header) return outlines;
    for (int i = 0; i < tile->header->polyCount; ++i) {
        const dtPoly& poly = tile->polys[i];
        // Links are stored among the polygons too, but have no outline to give.
        if (poly.getType() != DT_POLYTYPE_GROUND || (activeOnly && !(poly.flags & Walkable))) continue;
        auto& outline = outlines.emplace_back();
        for (int v = 0; v < poly.vertCount; ++v) outline.push_back(ToVec(tile->verts + 3 * poly.verts[v]));
    }
    return outlines;
}

}  // namespace Engine
