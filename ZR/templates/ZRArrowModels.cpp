#include "ZR/templates/ZRArrowModels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::Mesh;
using platform::Vec3;

namespace {

const platform::Color kArrowColor{0.2f, 0.95f, 0.35f, 1};
constexpr float kShaftWidth = 2.0f;
constexpr float kHeadWidth = 4.8f;
constexpr float kHeadLength = 3.2f;
// The roundabout template's ring.
constexpr float kRingRadius = 22;
constexpr float kLaneOffset = 1.75f;

// A shaft along the polyline and a head past its last point, pointing on along the last segment.
std::shared_ptr<Mesh> ArrowAlong(std::vector<Vec3> line) {
    Vec3 tip = line.back();
    Vec3 dir = platform::SafeNormalize(tip - line[line.size() - 2]);
    Vec3 right(dir.z, 0, -dir.x);
    auto mesh = Mesh::RoadStrip(line, kShaftWidth, 10, kArrowColor);
    auto base = static_cast<uint32_t>(mesh->positions.size());
    const Vec3 up(0, 1, 0);
    for (const Vec3& p : {tip - right * (kHeadWidth / 2), tip + dir * kHeadLength, tip + right * (kHeadWidth / 2)}) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(up);
        mesh->uvs.emplace_back(0, 0);
        mesh->colors.push_back(kArrowColor);
    }
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2});
    mesh->RecalculateBounds();
    return mesh;
}

std::vector<Vec3> Turn(float side) {
    std::vector<Vec3> line{{0, 0, -6}, {0, 0, -3}};
    const Vec3 centre(6 * side, 0, -3);
    for (int k = 1; k <= 6; ++k) {
        float a = platform::kPi / 2 * k / 6;
        line.push_back(centre + Vec3(-std::cos(a) * 6 * side, 0, std::sin(a) * 6));
    }
    line.emplace_back(7 * side, 0, 3);
    return line;
}

// Map angle phi (0 east, 90 north, anticlockwise seen from above) on the ring, at height.
Vec3 Ring(float radius, float phiDegrees) {
    float phi = phiDegrees * platform::kDegToRad;
    return Vec3(std::sin(phi) * radius, ZRArrowModels::kRingHeight, -std::cos(phi) * radius);
}

// In from the south, round the ring by quarters, out on the exit's lane.
std::vector<Vec3> RingPath(int quarters) {
    constexpr float kIn = 270;
    const float out = kIn + 90.0f * quarters;
    const float h = ZRArrowModels::kRingHeight;
    std::vector<Vec3> line{{-44, h, -kLaneOffset}, {-32, h, -kLaneOffset}};
    for (float phi = kIn + 22; phi <= out - 22 + 0.01f; phi += 8) line.push_back(Ring(kRingRadius, phi));
    Vec3 outward = Ring(1, out) - Vec3(0, h, 0);
    Vec3 right(outward.z, 0, -outward.x);
    line.push_back(outward * 32.0f + right * kLaneOffset + Vec3(0, h, 0));
    line.push_back(outward * 42.0f + right * kLaneOffset + Vec3(0, h, 0));
    return line;
}

// Turn and straight arrows stand up like a sign facing the driver coming in: drawn flat, then
// scaled and tipped up about their start so they rise from kSignBottom above their anchor. They
// hang high, as an overhead sign does, so the truck and the chase camera pass under them.
constexpr float kSignScale = 0.45f, kSignTilt = 65 * platform::kDegToRad, kSignBottom = 6.5f;

std::shared_ptr<Mesh> Sign(std::shared_ptr<Mesh> flat) {
    float start = 0;
    for (const Vec3& p : flat->positions) start = std::min(start, p.z);
    for (Vec3& p : flat->positions) {
        const float along = (p.z - start) * kSignScale;
        p = Vec3(p.x * kSignScale, kSignBottom + along * std::sin(kSignTilt), start * kSignScale + along * std::cos(kSignTilt));
    }
    flat->RecalculateBounds();
    return flat;
}

std::shared_ptr<Mesh> Build(ZRArrowShape shape) {
    switch (shape) {
        case ZRArrowShape::Straight: return Sign(ArrowAlong({{0, 0, -5}, {0, 0, 3}}));
        case ZRArrowShape::Left: return Sign(ArrowAlong(Turn(-1)));
        case ZRArrowShape::Right: return Sign(ArrowAlong(Turn(1)));
        case ZRArrowShape::RingRight: return ArrowAlong(RingPath(1));
        case ZRArrowShape::RingStraight: return ArrowAlong(RingPath(2));
        case ZRArrowShape::RingLeft: return ArrowAlong(RingPath(3));
        case ZRArrowShape::RingBack: return ArrowAlong(RingPath(4));
    }
    return Sign(ArrowAlong({{0, 0, -5}, {0, 0, 3}}));
}

}  // namespace

std::shared_ptr<Mesh> ZRArrowModels::MeshFor(ZRArrowShape shape) {
    static std::array<std::shared_ptr<Mesh>, 7> meshes;
    auto& mesh = meshes[static_cast<size_t>(shape)];
    if (!mesh) mesh = Build(shape);
    return mesh;
}

std::shared_ptr<platform::Material> ZRArrowModels::SharedMaterial() {
    static const std::shared_ptr<platform::Material> material = [] {
        auto m = platform::Material::Create();
        m->SetName("RouteArrow");
        m->SetUnlit(true);
        m->SetDoubleSided(true);
        m->SetFogged(false);
        return m;
    }();
    return material;
}

void ZRArrowModels::AddTo(platform::SceneObject& object, ZRArrowShape shape) {
    auto* renderer = object.AddComponent<platform::MeshRenderer>(MeshFor(shape), SharedMaterial());
    renderer->SetCastShadows(false);
}

std::vector<platform::Prefab> ZRArrowModels::DirectionPrefabs() {
    std::vector<platform::Prefab> prefabs;
    for (const auto& arrow : {std::pair{"ArrowLeft", ZRArrowShape::Left}, std::pair{"ArrowRight", ZRArrowShape::Right},
                              std::pair{"ArrowStraight", ZRArrowShape::Straight}}) {
        const ZRArrowShape shape = arrow.second;  // a named copy: older compilers capture no structured binding
        prefabs.push_back(platform::Prefab{arrow.first, [shape](platform::SceneObject& root) { AddTo(root, shape); }});
    }
    return prefabs;
}
