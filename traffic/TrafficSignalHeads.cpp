/*
 * Builds the signal heads of a road cell and the manager that switches them. AddTo turns each
 * signal group of the template into a TrafficSet: it collects the stop waypoints, sorts them by
 * arm and has BuildHead assemble one head per arm. Meshes and materials are created on first use
 * and shared by all heads.
 */
#include "traffic/TrafficSignalHeads.h"

#include <cmath>
#include <map>
#include <memory>

#include "ZR/templates/ZRCellTemplateBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "traffic/TrafficLight.h"
#include "traffic/TrafficManager.h"
#include "traffic/TrafficWaypoint.h"
#include "vehicle/templates/LowPolyModel.h"

using platform::Color;
using platform::Material;
using platform::Mesh;
using platform::SceneObject;
using platform::Vec3;

namespace {

constexpr float kHousingY = 2.75f;
constexpr float kLampSpacing = 0.3f;
// Ahead of the dark lens, whose centre is at 0.135, so a shown lamp covers it and a hidden one
// reveals it.
constexpr float kLampFront = 0.17f;
const Vec3 kLampSize(0.2f, 0.2f, 0.04f);

// Pole, housing and the dark lenses that show where an unlit lamp is.
std::shared_ptr<Mesh> HeadMesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        const Color pole = Color::FromBytes(96, 98, 102), housing = Color::FromBytes(34, 36, 38),
                    lens = Color::FromBytes(20, 20, 22);
        LowPolyModel m(1);
        m.Cylinder(0, Vec3(0, TrafficSignalHeads::kPoleHeight / 2, -0.05f), 0.07f, TrafficSignalHeads::kPoleHeight, 1, 8,
                   pole);
        m.Box(0, Vec3(0, kHousingY, 0), Vec3(0.36f, 1.0f, 0.26f), housing);
        m.Box(0, Vec3(0, kHousingY + 0.52f, 0.08f), Vec3(0.4f, 0.04f, 0.3f), housing);  // the visor over the top
        // Lenses at heights 2.45, 2.75 and 3.05, the same rows in which Lamp places the lamps.
        for (int i = -1; i <= 1; ++i) m.Box(0, Vec3(0, kHousingY + i * kLampSpacing, 0.135f), kLampSize, lens);
        return m.Build();
    }();
    return mesh;
}

std::shared_ptr<Material> HeadMaterial() {
    static const std::shared_ptr<Material> m = Material::Create();
    return m;
}

std::shared_ptr<Material> LampMaterial(const Color& color) {
    auto m = Material::Create(color);
    // Makes a shown lamp glow by itself instead of depending on the light around it.
    m->SetEmissiveIntensity(1.6f);
    return m;
}

// Each lamp is an object of its own because TrafficLight switches whole objects. Row 1 is the top,
// -1 the bottom.
SceneObject* Lamp(SceneObject& head, const char* name, int row, const std::shared_ptr<Material>& material) {
    static const std::shared_ptr<Mesh> mesh = Mesh::Box(kLampSize);
    SceneObject* lamp = head.CreateChild(name);
    lamp->GetTransform().SetLocalPosition(Vec3(0, kHousingY + row * kLampSpacing, kLampFront));
    lamp->AddComponent<platform::MeshRenderer>(mesh, material);
    return lamp;
}

// The side of the cell whose arm a stop line lies on.
int32_t ArmOf(const Vec3& p) {
    if (std::abs(p.x) >= std::abs(p.z)) return p.x > 0 ? ZRNorth : ZRSouth;
    return p.z > 0 ? ZRWest : ZREast;
}

}  // namespace

TrafficLight* TrafficSignalHeads::BuildHead(SceneObject& head) {
    static const std::shared_ptr<Material> red = LampMaterial(Color(1.0f, 0.12f, 0.08f, 1));
    static const std::shared_ptr<Material> yellow = LampMaterial(Color(1.0f, 0.72f, 0.1f, 1));
    static const std::shared_ptr<Material> green = LampMaterial(Color(0.15f, 1.0f, 0.35f, 1));
    head.AddComponent<platform::MeshRenderer>(HeadMesh(), HeadMaterial());
    auto* light = head.AddComponent<TrafficLight>();
    light->RedLight = Lamp(head, "Red", 1, red);
    light->YellowLight = Lamp(head, "Yellow", 0, yellow);
    light->GreenLight = Lamp(head, "Green", -1, green);
    return light;
}

// The waypoints must be in the template's order, since one index reads both lists. Returns null,
// and creates nothing, for a cell without signal groups.
TrafficManager* TrafficSignalHeads::AddTo(SceneObject& root, const ZRCellTemplate& t,
                                          const std::vector<TrafficWaypoint*>& waypoints) {
    if (t.signalGroups.empty()) return nullptr;
    SceneObject* signals = root.CreateChild("Signals");
    auto* manager = signals->AddComponent<TrafficManager>();
    // Counts on across the groups, so each head gets its own name.
    int headCount = 0;
    for (const std::vector<int>& group : t.signalGroups) {
        TrafficSet set;
        // Stop lines per arm: one head for all the lanes of an arm.
        std::map<int32_t, std::vector<int>> arms;
        for (int w : group) {
            // An index without a waypoint is left out of the group.
            if (w < 0 || w >= static_cast<int>(waypoints.size())) continue;
            set.Waypoints.emplace_back(waypoints[w]);
            arms[ArmOf(t.waypoints[w].position)].push_back(w);
        }
        for (const auto& [side, stops] : arms) {
            const Vec3 in = ZRCellTemplateBuilder::Inward(side);
            const Vec3 right = ZRCellTemplateBuilder::RightOf(in);
            // One stop line is enough, as only its distance along the arm is used: with in = (-1,
            // 0, 0), a stop at (12, 0, -3) gives (12, 0, 0). The number of stop lines then sets
            // how far out the pole goes.
            const Vec3 at = t.waypoints[stops.front()].position;
            // On the arm's centre line level with the stop line, then out past the kerb.
            Vec3 pole = in * glm::dot(at, in) +
                        right * (ZRCellTemplateBuilder::HalfWidth(static_cast<int>(stops.size())) + kKerbOffset);
            // Only possible once X and Z are final, as the ground may differ beside the road.
            pole.y = t.GroundHeight(pole.x, pole.z);
            SceneObject* head = signals->CreateChild("Head" + std::to_string(headCount++));
            head->GetTransform().SetLocalPosition(pole);
            // Turned against the inward direction, so the lamps face the cars driving in.
            head->GetTransform().SetLocalEulerAngles(Vec3(0, ZRCellTemplateBuilder::YawOf(-in), 0));
            set.Lights.emplace_back(BuildHead(*head));
        }
        manager->Sets.push_back(std::move(set));
    }
    return manager;
}
