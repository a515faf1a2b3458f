/*
 * Turns the boxes and cylinders of an asset template into one merged mesh and hangs it on a scene
 * object. BuildMesh gathers the pieces by slot and surface, and MeshOf keeps the result under the
 * template's id with the surface of each submesh. MeshFor and MaterialsFor both read that entry,
 * so mesh and materials agree in order whichever is asked for first.
 */
#include "ZR/templates/ZRAssetGeometry.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "ZR/templates/ZRSurfaceMaterials.h"
#include "ZR/templates/ZRSurfaceTextures.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::Mat4;
using platform::Mesh;
using platform::Vec2;
using platform::Vec3;

namespace {

// Whole repeats over a length, so a front shows complete windows and storeys.
float Repeats(float length, float tile) { return std::max(1.0f, std::round(length / tile)); }

// Texture coordinates of a part in its own frame: the sides of a box repeat whole tiles across
// their width and height, its top and bottom repeat by the metre; a cylinder's side wraps round.
void FitUvs(Mesh& m, const ZRAssetPart& p) {
    if (p.surface == ZRSurface::Plain) return;
    const Vec2 tile = ZRSurfaceTextures::TileMetres(p.surface);
    if (p.shape == ZRAssetPart::Shape::Cylinder) {
        // Rounding the repeats round the side lets the texture meet itself at the seam; the height
        // is not rounded, so the top tile may be cut. The caps, whose normals point up or down,
        // keep their coordinates.
        const float round = Repeats(platform::kPi * p.size.x, tile.x), up = p.size.y / tile.y;
        for (size_t i = 0; i < m.positions.size(); ++i)
            if (std::abs(m.normals[i].y) < 0.5f) m.uvs[i] = Vec2(m.uvs[i].x * round, m.uvs[i].y * up);
        return;
    }
    const Vec3 half = p.size * 0.5f;
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const Vec3& v = m.positions[i];
        const Vec3& n = m.normals[i];
        if (std::abs(n.y) > 0.5f) {
            m.uvs[i] = Vec2(v.x / tile.x, v.z / tile.y);
            continue;
        }
        const bool facesX = std::abs(n.x) > 0.5f;
        const float width = facesX ? p.size.z : p.size.x;
        // The normal's sign reverses the direction on opposite faces, so the texture is not
        // mirrored on one of them. Adding half the width moves the range to 0..width.
        const float along = (facesX ? v.z * -n.x : v.x * n.z) + width / 2;
        // An 8 m side with a 3 m tile gives round(2.67) = 3 repeats, so u runs from 0 to 3.
        m.uvs[i] = Vec2(along / width * Repeats(width, tile.x), (v.y + half.y) / p.size.y * Repeats(p.size.y, tile.y));
    }
}

std::shared_ptr<Mesh> MakePiece(const ZRAssetPart& p) {
    std::shared_ptr<Mesh> piece = p.shape == ZRAssetPart::Shape::Box ? Mesh::Box(p.size, p.color)
                                                                      : Mesh::Cylinder(p.size.x / 2, p.size.y, p.segments, p.color);
    FitUvs(*piece, p);
    return piece;
}

struct AssetMesh {
    std::shared_ptr<Mesh> mesh;
    std::vector<ZRSurface> surfaces;  // per submesh
};

AssetMesh BuildMesh(const ZRAssetTemplate& t) {
    std::map<std::pair<int, ZRSurface>, Mesh> groups;
    for (const ZRAssetPart& p : t.parts) {
        Mat4 m = glm::translate(Mat4(1), p.centre);
        // Rotating before translating turns the part about its own centre, not about the asset's
        // origin.
        if (p.yaw != 0) m = m * glm::mat4_cast(platform::QuatFromEuler(Vec3(0, p.yaw, 0)));
        groups[{p.slot, p.surface}].Append(*MakePiece(p), m);
    }
    AssetMesh out;
    out.mesh = std::make_shared<Mesh>();
    // The map is sorted by slot, then surface, so slot 0 comes out first and surfaces[i] belongs
    // to submesh i.
    for (auto& [key, m] : groups) {
        out.mesh->Append(m, Mat4(1), groups.size() > 1);
        out.surfaces.push_back(key.second);
    }
    out.mesh->RecalculateBounds();
    return out;
}

// Keyed by id alone: a second template with the same id would get the first one's mesh. The
// returned reference survives later insertions, as unordered_map does not move its elements.
const AssetMesh& MeshOf(const ZRAssetTemplate& t) {
    static std::unordered_map<int32_t, AssetMesh> cache;
    auto it = cache.find(t.id);
    if (it != cache.end()) return it->second;
    return cache[t.id] = BuildMesh(t);
}

}  // namespace

std::shared_ptr<Mesh> ZRAssetGeometry::MeshFor(const ZRAssetTemplate& t) { return MeshOf(t).mesh; }

std::vector<std::shared_ptr<platform::Material>> ZRAssetGeometry::MaterialsFor(const ZRAssetTemplate& t) {
    return ZRSurfaceMaterials::For(MeshOf(t).surfaces);
}

void ZRAssetGeometry::AddTo(platform::SceneObject& root, const ZRAssetTemplate& t) {
    if (!t.parts.empty()) {
        platform::SceneObject* model = root.CreateChild("Model");
        auto* renderer = model->AddComponent<platform::MeshRenderer>();
        renderer->SetMesh(MeshFor(t));
        std::vector<std::shared_ptr<platform::Material>> materials = MaterialsFor(t);
        // Each copy of a decor vehicle takes its own paint; the others share everything.
        if (t.role == ZRAssetRole::Vehicle && !materials.empty()) materials[0] = materials[0]->Clone();
        renderer->SetMaterials(std::move(materials));
    }
    for (size_t i = 0; i < t.solids.size(); ++i) {
        // The pair holds centre then size, while the collider takes the size first.
        platform::SceneObject* o = root.CreateChild("Solid" + std::to_string(i));
        o->AddComponent<platform::BoxCollider>(t.solids[i].second, t.solids[i].first);
    }
}
