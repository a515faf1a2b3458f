#pragma once
#include <memory>
#include <vector>

#include "platform/math/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

class NavMeshGeometry;

// The size of the walkers a mesh is baked for and the grain of the bake.
struct NavMeshSettings {
    float cellSize = 0.4f;      // horizontal grain (m)
    float cellHeight = 0.05f;   // vertical grain (m): how far a walker may float over the ground
    float agentRadius = 0.35f;
    float agentHeight = 1.8f;
    float maxClimb = 0.4f;      // steps a walker takes in its stride
    float maxSlope = 45.0f;     // degrees
};

// A navigation mesh: the walkable surface of some ground as convex polygons, baked from
// geometry, with the queries walkers need. Positions off the mesh are taken to the nearest point
// on it within a few metres.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Null (logged) when the geometry has no walkable ground.
    static std::shared_ptr<NavMesh> Bake(const NavMeshGeometry& geometry, const NavMeshSettings& settings = {});

    int PolygonCount() const;
    // The nearest point on the mesh within `reach` metres (sideways; twice that up and down).
    bool NearestPoint(const Vec3& position, Vec3& onMesh, float reach = 2.0f) const;
    // The corners of the shortest way from one point to another, the end included; false when
    // either end is off the mesh. When the end cannot be reached, the way leads as near as it can.
    bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;
    // Where a walker at `from` heading for `to` ends up kept on the surface (sliding along edges).
    Vec3 MoveAlongSurface(const Vec3& from, const Vec3& to) const;
    const Vec3& BoundsMin() const { return _min; }
    const Vec3& BoundsMax() const { return _max; }

private:
    NavMesh() = default;
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    Vec3 _min{0}, _max{0};
};

}  // namespace platform
