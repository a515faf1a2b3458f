/*
 * Wraps asset templates as prefabs whose builder fills an empty root object. On each instantiation
 * BuildTree adds the model, colliders and anchors, then the factory registered for the template's
 * role, or the plain asset if there is none, supplies the component that receives the id, type and
 * prefab name. The factory table is shared by all prefabs and read only at that moment, so a
 * factory may be set after the prefabs were made.
 */
#include "ZR/templates/ZRAssetPrefabs.h"

#include <map>

#include "ZR/ZRAsset.h"
#include "ZR/templates/ZRAssetGeometry.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/LightProbe.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::SceneObject;
using platform::Vec3;

namespace {

// A local static is created on first use, so factories can be registered even during static
// initialisation.
std::map<ZRAssetRole, ZRAssetPrefabs::AssetFactory>& Factories() {
    static std::map<ZRAssetRole, ZRAssetPrefabs::AssetFactory> factories;
    return factories;
}

// The first size passed fixes the mesh for the whole run and later sizes are ignored. This fits as
// long as the cargo centres share one parkingSize, as those built by CargoCentre do.
std::shared_ptr<platform::Mesh> ParkingMesh(const Vec3& size) {
    static std::shared_ptr<platform::Mesh> mesh = platform::Mesh::Box(Vec3(size.x, 0.05f, size.z), platform::Color(0.2f, 0.9f, 0.3f));
    return mesh;
}

std::shared_ptr<platform::Material> ParkingMaterial() {
    static std::shared_ptr<platform::Material> m = [] {
        auto mat = platform::Material::Create(platform::Color(0.3f, 1, 0.4f, 0.6f));
        mat->SetTransparent(true);
        mat->SetEmissiveIntensity(1);
        return mat;
    }();
    return m;
}

}  // namespace

void ZRAssetPrefabs::BuildTree(SceneObject& root, const ZRAssetTemplate& t) {
    ZRAssetGeometry::AddTo(root, t);
    if (!t.spawns.empty()) {
        SceneObject* spawns = root.CreateChild("Spawns");
        for (size_t i = 0; i < t.spawns.size(); ++i) {
            SceneObject* s = spawns->CreateChild("Spawn" + std::to_string(i));
            s->GetTransform().SetLocalPosition(t.spawns[i].position);
            s->GetTransform().SetLocalEulerAngles(Vec3(0, t.spawns[i].yaw, 0));
        }
    }
    if (t.role == ZRAssetRole::CargoCenter) {
        SceneObject* parking = root.CreateChild("ParkingEffect");
        parking->AddComponent<platform::MeshRenderer>(ParkingMesh(t.parkingSize), ParkingMaterial());
        // Raising the box by half its height stands it on the ground: a zone 3 m high is centred
        // at 1.5 m.
        auto* zone = parking->AddComponent<platform::BoxCollider>(t.parkingSize, Vec3(0, t.parkingSize.y / 2, 0));
        zone->SetTrigger(true);
        parking->SetActive(false);
    }
    // A zero size, the default, means the template has no trigger volume.
    if (t.triggerSize != Vec3(0)) {
        auto* trigger = root.AddComponent<platform::BoxCollider>(t.triggerSize, t.triggerCentre);
        trigger->SetTrigger(true);
    }
    for (size_t i = 0; i < t.lamps.size(); ++i) {
        SceneObject* lamp = root.CreateChild("Lamp" + std::to_string(i));
        lamp->GetTransform().SetLocalPosition(t.lamps[i].position);
        auto* light = lamp->AddComponent<platform::Light>(platform::Light::Kind::Point);
        light->SetColor(platform::Color(1, 0.9f, 0.7f));
        light->SetRange(18);
        light->SetIntensity(1.5f);
        light->SetEnabled(false);  // switched on by the street light when the scene is at night
    }
    for (size_t i = 0; i < t.probes.size(); ++i) {
        SceneObject* probe = root.CreateChild("LightProbe" + std::to_string(i));
        probe->GetTransform().SetLocalPosition(t.probes[i].position);
        // Equal channels dim the ambient light without tinting it: a share of 0.55 gives the grey
        // (0.55, 0.55, 0.55).
        const float share = t.probes[i].ambientShare;
        probe->AddComponent<platform::LightProbe>(platform::Color(share, share, share, 1), t.probes[i].range);
    }
}

platform::Prefab ZRAssetPrefabs::Make(const ZRAssetTemplate& t) {
    // The builder keeps a pointer, not a copy, so the template must outlive the prefab. Those from
    // ZRAssetTemplates::All() live in a static vector.
    const ZRAssetTemplate* tmpl = &t;
    return platform::Prefab{t.name, [tmpl](SceneObject& root) {
                                // The children must exist before the factory runs, so that the new
                                // component can look them up.
                                BuildTree(root, *tmpl);
                                auto it = Factories().find(tmpl->role);
                                ZRAsset* asset = it != Factories().end() && it->second ? it->second(root, *tmpl)
                                                                                      : root.AddComponent<ZRAsset>();
                                // A factory may return null; the tree then stays without an id,
                                // type or prefab name from here.
                                if (!asset) return;
                                asset->PrefabId = tmpl->id;
                                asset->Type = tmpl->type;
                                asset->SetPrefab(tmpl->name);
                            }};
}

std::vector<platform::Prefab> ZRAssetPrefabs::All() {
    std::vector<platform::Prefab> all;
    for (const ZRAssetTemplate& t : ZRAssetTemplates::All()) all.push_back(Make(t));
    return all;
}

// Replaces an earlier factory of the role. An empty function counts as none and gives the plain
// asset.
void ZRAssetPrefabs::SetFactory(ZRAssetRole role, AssetFactory factory) { Factories()[role] = std::move(factory); }

void ZRAssetPrefabs::ClearFactories() { Factories().clear(); }
