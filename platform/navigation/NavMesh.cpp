/*
 * Bakes level geometry into a single-tile Detour mesh with Recast and answers the walkers' queries
 * on it. Bake runs the stages in a fixed order, each feeding the next, and returns null as soon as
 * one fails. A mesh it does return has both its Detour objects set up, which is why the queries
 * use _query unchecked. Each query first snaps its starting input to a polygon, through one shared
 * filter that accepts only polygons Bake flagged as walkable.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace platform {

namespace {

// Sizes the stack arrays in FindPath, for the polygons crossed and for the corners. A route
// through more polygons is cut off there and then handled like a partial path.
constexpr int kMaxPathPolygons = 256;
// Bake sets this bit on walkable polygons and WalkFilter demands it; the two must agree.
constexpr unsigned short kWalkFlag = 1;

// Frees the bake's intermediate results on every way out.
struct BakeScratch {
    // The pointers start as null and Recast's free functions accept null, so the destructor works
    // after a return at any stage.
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~BakeScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

dtQueryFilter& WalkFilter() {
    static dtQueryFilter filter = [] {
        dtQueryFilter f;
        f.setIncludeFlags(kWalkFlag);
        f.setExcludeFlags(0);
        return f;
    }();
    return filter;
}

}  // namespace

NavMesh::~NavMesh() {
    // The query refers to the mesh, so it goes first. Either can be null when Bake gave up
    // halfway, which Detour's free functions accept.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

std::shared_ptr<NavMesh> NavMesh::Bake(const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    if (geometry.Empty()) {
        Log::Warning("NavMesh: nothing to bake");
        return nullptr;
    }
    // False turns off Recast's own log and timers, so a failed stage shows only in its return
    // value.
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Recast wants these three in whole cells, rounded to the cautious side: height and radius up,
    // climb down. With the defaults, 1.8 / 0.05 gives 36 cells of height, 0.4 / 0.05 gives 8 of
    // climb, and 0.35 / 0.4 = 0.875 becomes a radius of 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.0f;
    // Areas are counted in cells. At the default 0.4 m a cell covers 0.16 square metres, so
    // isolated patches under 64 cells, about 10 square metres, are dropped.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = s.cellSize * 6;
    cfg.detailSampleMaxError = s.cellHeight;
    // The box gets headroom for a walker on the highest ground, and some depth even when all
    // ground is flat: a floor at height 0 gives -0.5 to 1.8 with the defaults.
    const Vec3 lo = geometry.Min() - Vec3(0, 0.5f, 0), hi = geometry.Max() + Vec3(0, s.agentHeight, 0);
    std::memcpy(cfg.bmin, &lo.x, sizeof cfg.bmin);
    std::memcpy(cfg.bmax, &hi.x, sizeof cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    const float* verts = geometry.Vertices().data();
    const int nverts = static_cast<int>(geometry.Vertices().size() / 3);
    const int* tris = geometry.Triangles().data();
    const int ntris = static_cast<int>(geometry.Triangles().size() / 3);

    BakeScratch b;
    b.solid = rcAllocHeightfield();
    if (!b.solid || !rcCreateHeightfield(&ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Log::Error("NavMesh: no room for the height field");
        return nullptr;
    }
    // Every triangle starts as unwalkable and the next call marks those that are not too steep.
    // Steep ones are still rasterized, so they block the way.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), ntris, *b.solid, cfg.walkableClimb)) return nullptr;
    // This filter makes spans walkable again while the next two only take walkability away, so it
    // must run first or it could restore spans they rejected.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *b.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *b.solid);

    b.compact = rcAllocCompactHeightfield();
    if (!b.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.compact))
        return nullptr;
    for (const NavMeshGeometry::Footprint& f : geometry.Footprints()) {
        // Corners are packed as x, y, z. For a block from height 0 to 1 the marked range is -0.5
        // to 0.9, so the floor at 0 is taken out and the top at 1 is kept.
        float poly[12];
        for (int i = 0; i < 4; ++i) std::memcpy(poly + 3 * i, &f.corners[i].x, 3 * sizeof(float));
        // The ground inside a solid block, before erosion keeps walkers a radius off its sides;
        // its top stays (low blocks can be stepped onto).
        rcMarkConvexPolyArea(&ctx, poly, 4, f.bottom - 0.5f, f.top - 0.1f, RC_NULL_AREA, *b.compact);
    }
    // Shrinks the ground by the agent's radius, so that the queries can treat a walker as a point.
    rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.compact);
    // The monotone method needs no distance field, so none is built; rcBuildRegions would require
    // one first.
    if (!rcBuildRegionsMonotone(&ctx, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
    b.contours = rcAllocContourSet();
    if (!b.contours || !rcBuildContours(&ctx, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours))
        return nullptr;
    b.polys = rcAllocPolyMesh();
    if (!b.polys || !rcBuildPolyMesh(&ctx, *b.contours, cfg.maxVertsPerPoly, *b.polys)) return nullptr;
    b.detail = rcAllocPolyMeshDetail();
    if (!b.detail || !rcBuildPolyMeshDetail(&ctx, *b.polys, *b.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *b.detail))
        return nullptr;
    // Checked here because dtCreateNavMeshData refuses an empty mesh, which would then be logged
    // as an error.
    if (b.polys->npolys == 0) {
        Log::Warning("NavMesh: no walkable ground");
        return nullptr;
    }
    // Recast leaves the flags at 0, and without this step WalkFilter would match no polygon.
    for (int i = 0; i < b.polys->npolys; ++i) b.polys->flags[i] = b.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = b.polys->verts;
    params.vertCount = b.polys->nverts;
    params.polys = b.polys->polys;
    params.polyAreas = b.polys->areas;
    params.polyFlags = b.polys->flags;
    params.polyCount = b.polys->npolys;
    params.nvp = b.polys->nvp;
    params.detailMeshes = b.detail->meshes;
    params.detailVerts = b.detail->verts;
    params.detailVertsCount = b.detail->nverts;
    params.detailTris = b.detail->tris;
    params.detailTriCount = b.detail->ntris;
    // Detour takes the agent's size in metres, unlike the cell counts in cfg. The vertices are
    // still grid coordinates, so the origin and cell sizes must go along with them.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    std::memcpy(params.bmin, b.polys->bmin, sizeof params.bmin);
    std::memcpy(params.bmax, b.polys->bmax, sizeof params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("NavMesh: the baked mesh could not be packed");
        return nullptr;
    }
    // The constructor is private, which rules out make_shared. From here on, an early return frees
    // the Detour objects through the destructor.
    std::shared_ptr<NavMesh> mesh(new NavMesh());
    mesh->_mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; until then it is still
    // ours, hence the dtFree on failure.
    if (!mesh->_mesh || dtStatusFailed(mesh->_mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("NavMesh: the baked mesh could not be loaded");
        return nullptr;
    }
    mesh->_query = dtAllocNavMeshQuery();
    // 2048 is the number of nodes a search may use.
    if (!mesh->_query || dtStatusFailed(mesh->_query->init(mesh->_mesh, 2048))) return nullptr;
    mesh->_min = Vec3(b.polys->bmin[0], b.polys->bmin[1], b.polys->bmin[2]);
    mesh->_max = Vec3(b.polys->bmax[0], b.polys->bmax[1], b.polys->bmax[2]);
    return mesh;
}

int NavMesh::PolygonCount() const {
    // The const pointer matters: Detour's public getTile(int) is the const overload. Bake makes a
    // single tile, so tile 0 holds every polygon.
    const dtNavMesh* m = _mesh;
    const dtMeshTile* tile = m && m->getMaxTiles() > 0 ? m->getTile(0) : nullptr;
    return tile && tile->header ? tile->header->polyCount : 0;
}

bool NavMesh::NearestPoint(const Vec3& position, Vec3& onMesh, float reach) const {
    const float extents[3] = {reach, 2 * reach, reach};
    dtPolyRef ref = 0;
    float out[3];
    // The search succeeds with a reference of 0 when no polygon lies in the box, so both are
    // tested. onMesh is written only on success.
    if (dtStatusFailed(_query->findNearestPoly(&position.x, extents, &WalkFilter(), &ref, out)) || !ref) return false;
    onMesh = Vec3(out[0], out[1], out[2]);
    return true;
}

bool NavMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    // Cleared up front, so a failed search leaves no corners from an earlier one.
    corners.clear();
    const float extents[3] = {2, 4, 2};
    dtPolyRef a = 0, b = 0;
    float start[3], end[3];
    if (dtStatusFailed(_query->findNearestPoly(&from.x, extents, &WalkFilter(), &a, start)) || !a) return false;
    if (dtStatusFailed(_query->findNearestPoly(&to.x, extents, &WalkFilter(), &b, end)) || !b) return false;
    dtPolyRef path[kMaxPathPolygons];
    int count = 0;
    if (dtStatusFailed(_query->findPath(a, b, start, end, &WalkFilter(), path, &count, kMaxPathPolygons)) || count == 0)
        return false;
    // A partial path ends on the nearest polygon reached: aim for the nearest point on it.
    if (path[count - 1] != b) {
        float nearest[3];
        if (dtStatusSucceed(_query->closestPointOnPoly(path[count - 1], end, nearest, nullptr)))
            std::memcpy(end, nearest, sizeof end);
    }
    float points[3 * kMaxPathPolygons];
    int n = 0;
    if (dtStatusFailed(_query->findStraightPath(start, end, path, count, points, nullptr, nullptr, &n, kMaxPathPolygons)))
        return false;
    // The first straight-path point is the snapped start itself, so callers must expect a corner
    // where they already stand.
    for (int i = 0; i < n; ++i) corners.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    return !corners.empty();
}

Vec3 NavMesh::MoveAlongSurface(const Vec3& from, const Vec3& to) const {
    const float extents[3] = {2, 4, 2};
    dtPolyRef start = 0;
    float startPos[3];
    // A walker with no mesh nearby moves freely to its goal, while a failed slide, below, leaves
    // it where it was.
    if (dtStatusFailed(_query->findNearestPoly(&from.x, extents, &WalkFilter(), &start, startPos)) || !start) return to;
    float result[3];
    dtPolyRef visited[16];
    int visitedCount = 0;
    if (dtStatusFailed(_query->moveAlongSurface(start, startPos, &to.x, &WalkFilter(), result, visited, &visitedCount, 16)))
        return from;
    // Detour slides the point without fitting it to the ground, so the height is read from the
    // last polygon visited. If that lookup fails, the slide's own height stays.
    if (visitedCount > 0) {
        float h = result[1];
        if (dtStatusSucceed(_query->getPolyHeight(visited[visitedCount - 1], result, &h))) result[1] = h;
    }
    return Vec3(result[0], result[1], result[2]);
}

}  // namespace platform
