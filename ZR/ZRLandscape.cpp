/*
 * Builds one terrain from the map's cell records in the first late frame that finds a manager with
 * a non-empty cell table, then only shifts it when the manager's world cell changes. Build samples
 * a height grid, cuts it into chunks that each get a mesh, a renderer and a collider, and closes
 * the outer edge with walls. Vertices are kept in the map frame and the chunks are children of
 * this object, so moving its transform moves the whole land. Cell records added after the build do
 * not change it.
 */
#include "ZR/ZRLandscape.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "ZR/ZRLandscapeHeights.h"
#include "ZR/ZRManager.h"
#include "ZR/templates/ZRSurfaceMaterials.h"
#include "ZR/templates/ZRSurfaceTextures.h"
#include "ZR/templates/ZRTileNoise.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/StaticMeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::Color;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kCell = 108;
constexpr float kStep = kCell / ZRLandscapeHeights::kPerCell;

// The land's colour over the grass: as the cells' own ground by the roads, varied further off,
// earthy where it is steep.
Color Tint(const ZRLandscapeHeights& land, const ZRTileNoise& noise, int i, int j, float slope) {
    const float away = std::clamp(land.RoadDistance(i, j), 0.0f, 1.0f);
    // By the road, where away is 0, the shade is exactly 1 and the noise has no effect. Far off, a
    // noise value of 0 gives 0.88 and a value of 1 gives 1.10.
    const float shade = 1 + away * (0.22f * noise.Value(i / 90.0f, j / 90.0f, 9) - 0.12f);
    Color c(shade, shade, shade * 0.96f, 1);
    // The earthy colour begins at slope 0.3 and is full at 0.7; slope 0.5 gives half. Multiplying
    // by away below keeps it off the road's edge.
    const float steep = std::clamp((slope - 0.3f) / 0.4f, 0.0f, 1.0f);
    return Color::Lerp(c, Color(0.85f, 0.74f, 0.56f, 1), steep * away);
}

}  // namespace

void ZRLandscape::OnLateFrame() {
    ZRManager* manager = ZRManager::Instance();
    if (!manager) return;
    if (!_built) {
        // An empty table means there is nothing to build from yet, so the build is tried again
        // next frame.
        if (manager->Cells().Empty()) return;
        Build(manager->Cells());
    }
    // The shift brings the manager's world cell to the origin. For world cell (2, 3) the land
    // moves to (-324, 0, -216), which cancels that cell's map position of (324, 0, 216).
    if (manager->WorldX() != _ox || manager->WorldY() != _oy) {
        _ox = manager->WorldX();
        _oy = manager->WorldY();
        // The map frame puts cell (x, y) at (y * 108, 0, x * 108).
        GetTransform().SetPosition(Vec3(-_oy * kCell, 0, -_ox * kCell));
    }
}

void ZRLandscape::Build(const ZRCellTable& cells) {
    // Set before the check for empty land, so records that yield no land are not worked through
    // again every frame.
    _built = true;
    const ZRLandscapeHeights land(cells);
    if (land.Empty()) return;
    const ZRTileNoise noise(0x7A11E5u);
    const Vec2 tile = ZRSurfaceTextures::TileMetres(ZRSurface::Grass);
    const int per = kChunkCells * ZRLandscapeHeights::kPerCell;
    auto position = [&](int i, int j) {
        // Cell positions are cell centres, so point 0 lies half a cell before the first one. Index
        // j runs along X with the cell's y, and i along Z with the cell's x.
        return Vec3((land.Y0() - 0.5f) * kCell + j * kStep, land.At(i, j), (land.X0() - 0.5f) * kCell + i * kStep);
    };
    // Chunks start per points apart but include their last line, so neighbours share a row of
    // points and leave no gap. The + 1 in the loop tests prevents a final chunk of a single row,
    // which would have no triangles.
    for (int j0 = 0; j0 + 1 < land.PointsY(); j0 += per)
        for (int i0 = 0; i0 + 1 < land.PointsX(); i0 += per) {
            const int i1 = std::min(i0 + per, land.PointsX() - 1), j1 = std::min(j0 + per, land.PointsY() - 1);
            auto mesh = std::make_shared<platform::Mesh>();
            const int cols = i1 - i0 + 1;
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i) {
                    const Vec3 p = position(i, j);
                    // Slopes from the neighbours (north is +X, west is +Z).
                    const float dX = (land.At(i, std::min(j + 1, land.PointsY() - 1)) - land.At(i, std::max(j - 1, 0))) / (2 * kStep);
                    // Heights come from the whole land rather than the chunk, so both chunks
                    // compute the same normal along a shared edge. The min and max keep the
                    // outermost points inside the grid.
                    const float dZ = (land.At(std::min(i + 1, land.PointsX() - 1), j) - land.At(std::max(i - 1, 0), j)) / (2 * kStep);
                    mesh->positions.push_back(p);
                    mesh->normals.push_back(platform::SafeNormalize(Vec3(-dX, 1, -dZ)));
                    // Taken from the map position, not the chunk, so the grass runs on across
                    // chunk borders.
                    mesh->uvs.push_back(Vec2(p.z / tile.x, p.x / tile.y));
                    mesh->colors.push_back(Tint(land, noise, i, j, std::sqrt(dX * dX + dZ * dZ)));
                }
            for (int j = 0; j + 1 <= j1 - j0; ++j)
                for (int i = 0; i + 1 <= i1 - i0; ++i) {
                    // Point b is the next along Z, c the next along X and d the opposite corner.
                    // With 5 columns, j = 1 and i = 2 give a = 7, b = 8, c = 12, d = 13.
                    const uint32_t a = j * cols + i, b = a + 1, c = a + cols, d = c + 1;
                    // Clockwise seen from above.
                    for (auto [x, y, z] : {std::tuple{a, c, d}, std::tuple{a, d, b}}) {
                        const Vec3 n = glm::cross(mesh->positions[y] - mesh->positions[x], mesh->positions[z] - mesh->positions[x]);
                        // A triangle whose normal points down has its last two corners swapped, so
                        // every one faces up. On flat ground a, c, d points down and is stored as
                        // a, d, c.
                        if (n.y > 0) mesh->indices.insert(mesh->indices.end(), {x, y, z});
                        else mesh->indices.insert(mesh->indices.end(), {x, z, y});
                    }
                }
            mesh->RecalculateBounds();
            platform::SceneObject* chunk = Object()->CreateChild("Land" + std::to_string(i0 / per) + "_" + std::to_string(j0 / per));
            chunk->AddComponent<platform::MeshRenderer>(mesh, ZRSurfaceMaterials::Get(ZRSurface::Grass));
            chunk->SetLayer(kLandLayer);
            // Uses the same points and triangles as the drawn mesh, so what is driven on matches
            // what is seen.
            chunk->AddComponent<platform::StaticMeshCollider>(mesh->positions, mesh->indices);
        }
    // The first and last grid points are opposite corners of the land. They are in the map frame
    // like the meshes, so the walls shift along with it.
    AddEdgeWalls(position(0, 0), position(land.PointsX() - 1, land.PointsY() - 1));
}

// Beyond the land there is nothing to stand on: unseen walls along its edge keep a truck that
// leaves the roads from driving off the world and falling.
void ZRLandscape::AddEdgeWalls(const Vec3& low, const Vec3& high) {
    constexpr float kThick = 4, kHeight = 400;
    // Only the x and z parts matter below; the corners' heights do not affect the walls.
    const Vec3 size = high - low;
    const Vec3 mid = (low + high) * 0.5f;
    // Each wall's centre lies half a thickness outside the edge, so its inner face is flush with
    // the land. The extra 2 * kThick of length makes the walls overlap at the corners and leaves
    // no gap there. Centred on height 0, they reach from -200 to 200.
    const struct {
        const char* name;
        Vec3 centre, extent;
    } walls[] = {
        {"EdgeSouth", Vec3(low.x - kThick / 2, 0, mid.z), Vec3(kThick, kHeight, size.z + 2 * kThick)},
        {"EdgeNorth", Vec3(high.x + kThick / 2, 0, mid.z), Vec3(kThick, kHeight, size.z + 2 * kThick)},
        {"EdgeEast", Vec3(mid.x, 0, low.z - kThick / 2), Vec3(size.x + 2 * kThick, kHeight, kThick)},
        {"EdgeWest", Vec3(mid.x, 0, high.z + kThick / 2), Vec3(size.x + 2 * kThick, kHeight, kThick)},
    };
    for (const auto& wall : walls) {
        platform::SceneObject* edge = Object()->CreateChild(wall.name);
        edge->SetLayer(kLandLayer);
        edge->AddComponent<platform::BoxCollider>(wall.extent, wall.centre);
    }
}
