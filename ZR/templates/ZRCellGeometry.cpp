/*
 * Turns a cell template into the mesh, materials and ground collider of its scene objects.
 * BuildMesh collects the pieces in one scratch mesh per ZRSurface and joins them as submeshes; the
 * surface list kept beside the mesh fixes the order of the materials. MeshOf keeps the result by
 * template id for the life of the process, so ids must be unique and a template changed after its
 * first use keeps its old mesh. The collider is made anew on each AddTo and follows the slope, not
 * the road strips.
 */
#include "ZR/templates/ZRCellGeometry.h"

#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

#include "ZR/templates/ZRSurfaceMaterials.h"
#include "ZR/templates/ZRSurfaceTextures.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/StaticMeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::Color;
using platform::Mat4;
using platform::Mesh;
using platform::Vec2;
using platform::Vec3;

namespace {

// Small lifts keep coplanar layers apart.
constexpr float kGroundDrop = 0.04f;
// Embankments hang this far below a cell's edges, so a neighbour lower down meets a bank of
// earth rather than a gap.
constexpr float kSkirtDepth = 40;

// Added to a surface's own lift, so strips on the same line stack without flickering. With the
// lifts RoadSurface gives, a verge ends 0.025 above the line (0.02 + 0.005), the median 0.035 and
// paint 0.04, all over asphalt at 0.015.
float LayerLift(ZRSurfaceSpec::Kind k) {
    switch (k) {
        case ZRSurfaceSpec::Kind::Verge: return 0.005f;
        case ZRSurfaceSpec::Kind::Asphalt: return 0.015f;
        case ZRSurfaceSpec::Kind::Yard: return 0.02f;
        case ZRSurfaceSpec::Kind::Marking: return 0.03f;
        default: return 0;
    }
}

ZRSurface SurfaceOf(ZRSurfaceSpec::Kind k, const ZRCellTemplate& t) {
    switch (k) {
        case ZRSurfaceSpec::Kind::Asphalt: return ZRSurface::Asphalt;
        case ZRSurfaceSpec::Kind::Yard: return t.kind == ZRCellKind::CargoCell ? ZRSurface::Gravel : ZRSurface::Concrete;
        case ZRSurfaceSpec::Kind::Marking: return ZRSurface::Marking;
        case ZRSurfaceSpec::Kind::Kerb: return ZRSurface::Paving;
        case ZRSurfaceSpec::Kind::Verge: return ZRSurface::Dirt;
        case ZRSurfaceSpec::Kind::Island: return ZRSurface::Lawn;
        case ZRSurfaceSpec::Kind::Bridge: return ZRSurface::Concrete;
    }
    return ZRSurface::Plain;
}

// Dashes 3 m long every 9 m along a line.
std::vector<std::vector<Vec3>> Dashes(const std::vector<Vec3>& line) {
    std::vector<std::vector<Vec3>> out;
    constexpr float kDash = 3, kPeriod = 9;
    float along = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Vec3 a = line[i], b = line[i + 1];
        float len = glm::length(b - a);
        if (len < 1e-3f) continue;
        // The first dash starts at the next multiple of 9 m counted over the whole line, so the
        // rhythm carries across bends. After 10 m, fmod(10, 9) = 1 and the dash starts 8 m in, at
        // 18 m; the outer fmod turns 9 into 0 when a segment starts on a multiple. A dash stops at
        // its segment's end.
        for (float s = std::fmod(kPeriod - std::fmod(along, kPeriod), kPeriod); s < len; s += kPeriod) {
            float e = std::min(len, s + kDash);
            out.push_back({a + (b - a) * (s / len), a + (b - a) * (e / len)});
        }
        along += len;
    }
    return out;
}

// The ground's corners, following the template's slope.
std::array<Vec3, 4> GroundCorners(const ZRCellTemplate& t) {
    const float h = ZRCellTemplate::kHalf;
    // The corners go round the square, so each corner and the next bound one edge; the banks and
    // both triangulations depend on this order.
    std::array<Vec3, 4> c = {Vec3(-h, 0, -h), Vec3(h, 0, -h), Vec3(h, 0, h), Vec3(-h, 0, h)};
    for (Vec3& p : c) p.y = t.GroundHeight(p.x, p.z);
    return c;
}

// The ground as two triangles following the template's slope.
void GroundQuad(const ZRCellTemplate& t, std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) {
    for (const Vec3& c : GroundCorners(t)) vertices.push_back(c);
    // Indices count from 0, so the vertex list must come in empty. The winding matches what
    // AddQuad picks for an upward normal.
    indices = {0, 2, 1, 0, 3, 2};
}

// A quad facing `normal` (clockwise seen from that side).
void AddQuad(Mesh& m, const std::array<Vec3, 4>& p, const Vec3& normal, const Color& color) {
    const uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (const Vec3& v : p) {
        m.positions.push_back(v);
        m.normals.push_back(normal);
        m.uvs.push_back(Vec2(0));
        m.colors.push_back(color);
    }
    uint32_t a = base, b = base + 1, c = base + 2, d = base + 3;
    // The ground's corners 0, 1, 2 give a cross product along -Y; against an upward normal the dot
    // is negative, and swapping b and d turns the triangles over.
    if (glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), normal) < 0) std::swap(b, d);
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Textures repeat in world metres, so neighbouring cells continue each other's pattern.
void PlanarUvs(Mesh& m, size_t from, ZRSurface surface) {
    const Vec2 tile = ZRSurfaceTextures::TileMetres(surface);
    for (size_t i = from; i < m.positions.size(); ++i) {
        const Vec3& p = m.positions[i];
        // Steep faces use x + z as the horizontal coordinate, which works for banks along either
        // axis because the other term is constant there.
        m.uvs[i] = std::abs(m.normals[i].y) > 0.5f ? Vec2(p.z / tile.x, p.x / tile.y)
                                                   : Vec2((p.x + p.z) / tile.x, p.y / tile.y);
    }
}

struct CellMesh {
    std::shared_ptr<Mesh> mesh;
    std::vector<ZRSurface> surfaces;  // per submesh
};

CellMesh BuildMesh(const ZRCellTemplate& t) {
    std::map<ZRSurface, Mesh> bySurface;
    // Appends a piece; planar texture coordinates unless the piece keeps its own.
    auto add = [&](ZRSurface surface, const Mesh& piece, const Mat4& transform = Mat4(1), bool ownUvs = false,
                   const Color& tint = Color::White()) {
        Mesh& m = bySurface[surface];
        const size_t from = m.positions.size();
        m.Append(piece, transform, false, tint);
        if (!ownUvs) PlanarUvs(m, from, surface);
    };

    // Ground: a quad following the slope, with embankments down from its edges.
    const ZRSurface groundSurface = t.style == ZRRoadStyle::Town ? ZRSurface::Lawn : ZRSurface::Grass;
    {
        std::array<Vec3, 4> c = GroundCorners(t);
        // Lowered ground stays under the strips that follow the same slope; the banks start from
        // the same lowered corners and leave no slit.
        for (Vec3& p : c) p.y -= kGroundDrop;
        Mesh ground;
        AddQuad(ground, c, Vec3(0, 1, 0), Color::White());
        add(groundSurface, ground);
        Mesh banks;
        for (int i = 0; i < 4; ++i) {
            const Vec3 a = c[i], b = c[(i + 1) % 4];
            // The cell is centred on its origin, so an edge's midpoint without height points
            // straight out: corners (-54, -54) and (54, -54) give -Z.
            Vec3 out = (a + b) * 0.5f;
            out.y = 0;
            AddQuad(banks, {a, b, b - Vec3(0, kSkirtDepth, 0), a - Vec3(0, kSkirtDepth, 0)}, platform::SafeNormalize(out),
                    Color::White());
        }
        add(ZRSurface::Dirt, banks);
    }

    for (const ZRSurfaceSpec& s : t.surfaces) {
        const ZRSurface surface = SurfaceOf(s.kind, t);
        const float lift = s.lift + LayerLift(s.kind);
        if (s.kind == ZRSurfaceSpec::Kind::Island) {
            // An island uses just the first point of its line, which must exist; lift shapes the
            // cylinder instead of raising it.
            Vec3 c = s.line.front();
            add(surface, *Mesh::Cylinder(s.width / 2, s.lift, 12), glm::translate(Mat4(1), c));
            continue;
        }
        std::vector<Vec3> line = s.line;
        for (Vec3& p : line) p.y += lift;
        if (line.size() < 2) continue;
        if (s.kind == ZRSurfaceSpec::Kind::Marking) {
            // Paint keeps the strip's own coordinates, since its texture has to run along the line
            // and not along the world axes.
            const float repeat = ZRSurfaceTextures::TileMetres(surface).y;
            if (t.style != ZRRoadStyle::Highway)
                for (auto& dash : Dashes(line)) add(surface, *Mesh::RoadStrip(dash, s.width, repeat), Mat4(1), true);
            else
                add(surface, *Mesh::RoadStrip(line, s.width, repeat), Mat4(1), true);
            continue;
        }
        add(surface, *Mesh::RoadStrip(line, s.width, 10));
        if (s.kind == ZRSurfaceSpec::Kind::Bridge) {
            // The deck's underside and its piers.
            std::vector<Vec3> under = line;
            for (Vec3& p : under) p.y -= 0.8f;
            add(surface, *Mesh::RoadStrip(under, s.width, 10), Mat4(1), false, Color(0.8f, 0.8f, 0.8f));
            for (const Vec3& p : {line.front(), line.back()}) {
                Vec3 base = p;
                base.y = 0;
                // The box is centred on its position: with a lift of 6 the pier sits at 3 and
                // reaches from 0 to 6.
                add(surface, *Mesh::Box(Vec3(2, s.lift, 2)), glm::translate(Mat4(1), base + Vec3(0, s.lift / 2, 0)), false,
                    Color(0.85f, 0.85f, 0.85f));
            }
        }
    }
    CellMesh out;
    out.mesh = std::make_shared<Mesh>();
    for (auto& [surface, m] : bySurface) {
        // Surfaces without triangles are left out of both lists, which keeps surfaces[i] the
        // surface of submesh i.
        if (m.indices.empty()) continue;
        out.mesh->Append(m, Mat4(1), true);
        out.surfaces.push_back(surface);
    }
    out.mesh->RecalculateBounds();
    return out;
}

const CellMesh& MeshOf(const ZRCellTemplate& t) {
    static std::unordered_map<int32_t, CellMesh> cache;
    auto it = cache.find(t.id);
    if (it != cache.end()) return it->second;
    // References into an unordered_map survive later insertions, so callers may hold the returned
    // one.
    return cache[t.id] = BuildMesh(t);
}

}  // namespace

std::shared_ptr<Mesh> ZRCellGeometry::MeshFor(const ZRCellTemplate& t) { return MeshOf(t).mesh; }

std::vector<std::shared_ptr<platform::Material>> ZRCellGeometry::MaterialsFor(const ZRCellTemplate& t) {
    return ZRSurfaceMaterials::For(MeshOf(t).surfaces);
}

void ZRCellGeometry::AddTo(platform::SceneObject& root, const ZRCellTemplate& t) {
    platform::SceneObject* model = root.CreateChild("Model");
    auto* renderer = model->AddComponent<platform::MeshRenderer>();
    renderer->SetMesh(MeshFor(t));
    renderer->SetMaterials(MaterialsFor(t));
    // Roads and ground lie flat: the shadow pass would only pay for their vertices.
    renderer->SetCastShadows(false);

    platform::SceneObject* ground = root.CreateChild("Ground");
    ground->SetLayer(kGroundLayer);
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    // The collider takes the corners without kGroundDrop, so it lies 0.04 above the drawn ground.
    GroundQuad(t, vertices, indices);
    ground->AddComponent<platform::StaticMeshCollider>(std::move(vertices), std::move(indices));
}
