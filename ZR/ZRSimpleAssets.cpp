#include "ZR/ZRSimpleAssets.h"

#include <map>
#include <vector>

#include "ZR/ZRCustomStop.h"
#include "ZR/ZRFuelStation.h"
#include "ZR/ZRStreetLight.h"
#include "ZR/ZRVehicle.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace ZRSimpleAssets {

void UseForTemplates() {
    using platform::SceneObject;
    ZRAssetPrefabs::SetFactory(ZRAssetRole::FuelStation, [](SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        return root.AddComponent<ZRFuelStation>();
    });
    ZRAssetPrefabs::SetFactory(ZRAssetRole::Vehicle, [](SceneObject& root, const ZRAssetTemplate& t) -> ZRAsset* {
        auto* vehicle = root.AddComponent<ZRVehicle>();
        if (SceneObject* model = root.FindChild("Model")) vehicle->VehicleMesh = model->GetComponent<platform::MeshRenderer>();
        // One paint material per colour of the template, shared by all its copies.
        static std::map<int32_t, std::vector<std::shared_ptr<platform::Material>>> paints;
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
    ZRAssetPrefabs::SetFactory(ZRAssetRole::CustomStop, [](SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        return root.AddComponent<ZRCustomStop>();
    });
}

}  // namespace ZRSimpleAssets
