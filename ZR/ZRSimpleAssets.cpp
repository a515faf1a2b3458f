/*
 * Registers, per asset role, a function that adds the matching component to an object built from a
 * template. Most only add the component; vehicles and seasonal trees also get materials and the
 * slot these go into.
 */
#include "ZR/ZRSimpleAssets.h"

#include <map>
#include <vector>

#include "ZR/ZRCustomStop.h"
#include "ZR/ZRFuelStation.h"
#include "ZR/ZRStreetLight.h"
#include "ZR/ZRVehicle.h"
#include "ZR/ZRXmasTree.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRSeasonalTreeTemplate.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace ZRSimpleAssets {

// The functions capture nothing, so they depend on no object of the caller.
void UseForTemplates() {
    using platform::SceneObject;
    ZRAssetPrefabs::SetFactory(ZRAssetRole::FuelStation, [](SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        return root.AddComponent<ZRFuelStation>();
    });
    ZRAssetPrefabs::SetFactory(ZRAssetRole::Vehicle, [](SceneObject& root, const ZRAssetTemplate& t) -> ZRAsset* {
        auto* vehicle = root.AddComponent<ZRVehicle>();
        // The model is optional: without a "Model" child the vehicle still gets its paints, but no
        // mesh is assigned.
        if (SceneObject* model = root.FindChild("Model")) vehicle->VehicleMesh = model->GetComponent<platform::MeshRenderer>();
        // One paint material per colour of the template, shared by all its copies.
        static std::map<int32_t, std::vector<std::shared_ptr<platform::Material>>> paints;
        // The first copy of a template id fills the list, and later copies reuse it. Colours
        // changed afterwards under the same id are not picked up, and a change to one of these
        // materials shows on all vehicles holding it.
        auto& mats = paints[t.id];
        if (mats.empty())
            for (const platform::Color& colour : t.paints) mats.push_back(platform::Material::Create(colour));
        vehicle->Mats = mats;
        vehicle->MaterialSlot = 0;
        return vehicle;
    });
    ZRAssetPrefabs::SetFactory(ZRAssetRole::StreetLight, [](SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        return root.AddComponent<ZRStreetLight>();
    });
    ZRAssetPrefabs::SetFactory(ZRAssetRole::SeasonalTree, [](SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        auto* tree = root.AddComponent<ZRXmasTree>();
        // Red, gold, blue and green bulbs by turns, glowing at night; shared by every tree.
        static const std::vector<std::shared_ptr<platform::Material>> bulbs = [] {
            std::vector<std::shared_ptr<platform::Material>> m;
            for (platform::Color c : {platform::Color::FromBytes(230, 40, 40), platform::Color::FromBytes(250, 200, 60),
                                      platform::Color::FromBytes(60, 110, 250), platform::Color::FromBytes(60, 210, 90)}) {
                m.push_back(platform::Material::Create(c));
                m.back()->SetEmissiveIntensity(1.2f);
            }
            return m;
        }();
        tree->Mats = bulbs;
        SceneObject* model = root.FindChild("Model");
        platform::MeshRenderer* renderer = model ? model->GetComponent<platform::MeshRenderer>() : nullptr;
        // The component is returned even without a usable model. It has its bulb materials then,
        // but LightsRenderer and MaterialSlot are not set here. The test for an empty material
        // list also keeps the slot below from becoming -1.
        if (!renderer || renderer->Materials().empty()) return tree;
        // The bulbs are the model's last submesh (see the template).
        tree->LightsRenderer = renderer;
        // With three materials on the model the slot is 2.
        tree->MaterialSlot = static_cast<int32_t>(renderer->Materials().size()) - 1;
        // The tree starts with the first bulb colour, in place of the model's own material in that
        // slot.
        renderer->SetMaterial(bulbs[0], tree->MaterialSlot);
        return tree;
    });
    ZRAssetPrefabs::SetFactory(ZRAssetRole::CustomStop, [](SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        return root.AddComponent<ZRCustomStop>();
    });
}

}  // namespace ZRSimpleAssets
