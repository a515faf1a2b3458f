#include "ZR/templates/ZRCellGeometry.h"

#include <cmath>
#include <unordered_map>

#include "platform/core/SceneObject.h"
#include "platform/physics/StaticMeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::Color;
using platform::Mat4;
using platform::Mesh;
using platform::Vec3;

namespace {

const Color kAsphalt = Color::FromBytes(58, 58, 62), kYard = Color::FromBytes(118, 114, 106),
            kMarking = Color::FromBytes(235, 235, 225), kKerb = Color::FromBytes(175, 172, 165),
            kVerge = Color::FromBytes(104, 138, 72), kIsland = Color::FromBytes(88, 150, 70),
            kBridge = Color::FromBytes(160, 160, 155), kGroundCountry = Color::FromBytes(92, 132, 62),
            kGroundTown = Color::FromBytes(120, 128, 100);

// Small lifts keep coplanar layers apart.
constexpr float kGroundDrop = 0.04f;
float LayerLift(ZRSurfaceSpec::Kind k) {
    switch (k) {
        case ZRSurfaceSpec::Kind::Verge: return 0.005f;
        case ZRSurfaceSpec::Kind::Asphalt: return 0.015f;
        case ZRSurfaceSpec::Kind::Yard: return 0.02f;
        case ZRSurfaceSpec::Kind::Marking: return 0.03f;
        default: return 0;
    }
}

Color ColorOf(ZRSurfaceSpec::Kind k) {
    switch (k) {
        case ZRSurfaceSpec::Kind::Asphalt: return kAsphalt;
        case ZRSurfaceSpec::Kind::Yard: return kYard;
        case ZRSurfaceSpec::Kind::Marking: return kMarking;
        case ZRSurfaceSpec::Kind::Kerb: return kKerb;
        case ZRSurfaceSpec::Kind::Verge: return kVerge;
        case ZRSurfaceSpec::Kind::Island: return kIsland;
        case ZRSurfaceSpec::Kind::Bridge: return kBridge;
    }
    return Color::White();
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
        for (float s = std::fmod(kPeriod - std::fmod(along, kPeriod), kPeriod); s < len; s += kPeriod) {
            float e = std::min(len, s + kDash);
            out.push_back({a + (b - a) * (s / len), a + (b - a) * (e / len)});
        }
        along += len;
    }
    return out;
}

// The ground as two triangles following the template's slope.
void GroundQuad(const ZRCellTemplate& t, std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) {
    const float h = ZRCellTemplate::kHalf;
    for (Vec3 c : {Vec3(-h, 0, -h), Vec3(h, 0, -h), Vec3(h, 0, h), Vec3(-h, 0, h)}) {
        c.y = t.GroundHeight(c.x, c.z);
        vertices.push_back(c);
    }
    indices = {0, 2, 1, 0, 3, 2};
}

std::shared_ptr<Mesh> BuildMesh(const ZRCellTemplate& t) {
    std::vector<std::shared_ptr<Mesh>> pieces;
    std::vector<Mesh::Part> parts;
    auto add = [&](std::shared_ptr<Mesh> m, const Mat4& transform = Mat4(1)) {
        parts.push_back({m.get(), transform, Color::White()});
        pieces.push_back(std::move(m));
    };
    // Ground: a strip along the slope's axis (north by default), as wide as the cell.
    const bool alongZ = t.riseSide == ZRWest || t.riseSide == ZREast;
    const float h = ZRCellTemplate::kHalf;
    Vec3 g0 = alongZ ? Vec3(0, 0, -h) : Vec3(-h, 0, 0), g1 = alongZ ? Vec3(0, 0, h) : Vec3(h, 0, 0);
    g0.y = t.GroundHeight(g0.x, g0.z) - kGroundDrop;
    g1.y = t.GroundHeight(g1.x, g1.z) - kGroundDrop;
    add(Mesh::RoadStrip({g0, g1}, ZRCellTemplate::kCellSize, 108,
                        t.style == ZRRoadStyle::Town ? kGroundTown : kGroundCountry));

    for (const ZRSurfaceSpec& s : t.surfaces) {
        const Color color = ColorOf(s.kind);
        const float lift = s.lift + LayerLift(s.kind);
        if (s.kind == ZRSurfaceSpec::Kind::Island) {
            Vec3 c = s.line.front();
            add(Mesh::Cylinder(s.width / 2, s.lift, 12, color), glm::translate(Mat4(1), c));
            continue;
        }
        std::vector<Vec3> line = s.line;
        for (Vec3& p : line) p.y += lift;
        if (line.size() < 2) continue;
        if (s.kind == ZRSurfaceSpec::Kind::Marking && t.style != ZRRoadStyle::Highway) {
            for (auto& dash : Dashes(line)) add(Mesh::RoadStrip(dash, s.width, 10, color));
            continue;
        }
        add(Mesh::RoadStrip(line, s.width, 10, color));
        if (s.kind == ZRSurfaceSpec::Kind::Bridge) {
            // The deck's underside and its piers.
            std::vector<Vec3> under = line;
            for (Vec3& p : under) p.y -= 0.8f;
            add(Mesh::RoadStrip(under, s.width, 10, color * 0.8f));
            for (const Vec3& p : {line.front(), line.back()}) {
                Vec3 base = p;
                base.y = 0;
                add(Mesh::Box(Vec3(2, s.lift, 2), color * 0.85f), glm::translate(Mat4(1), base + Vec3(0, s.lift / 2, 0)));
            }
        }
    }
    std::shared_ptr<Mesh> mesh = Mesh::Combine(parts);
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> ZRCellGeometry::MeshFor(const ZRCellTemplate& t) {
    static std::unordered_map<int32_t, std::shared_ptr<Mesh>> cache;
    auto it = cache.find(t.id);
    if (it != cache.end()) return it->second;
    return cache[t.id] = BuildMesh(t);
}

std::shared_ptr<platform::Material> ZRCellGeometry::SharedMaterial() {
    static std::shared_ptr<platform::Material> material = [] {
        auto m = platform::Material::Create(Color::White());
        m->SetName("ZRCell");
        return m;
    }();
    return material;
}

void ZRCellGeometry::AddTo(platform::SceneObject& root, const ZRCellTemplate& t) {
    platform::SceneObject* model = root.CreateChild("Model");
    model->AddComponent<platform::MeshRenderer>(MeshFor(t), SharedMaterial());

    platform::SceneObject* ground = root.CreateChild("Ground");
    ground->SetLayer(kGroundLayer);
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    GroundQuad(t, vertices, indices);
    ground->AddComponent<platform::StaticMeshCollider>(std::move(vertices), std::move(indices));
}
