#include "traffic/templates/PropPrefabs.h"

#include "ZR/ZRAsset.h"
#include "ZR/ZRBreakableFence.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "platform/core/SceneObject.h"
#include "traffic/BirdFlock.h"
#include "traffic/BirdsBehaviour.h"
#include "traffic/PedestrianCrossing.h"

void PropPrefabs::UseForPropTemplates() {
    ZRAssetPrefabs::SetFactory(ZRAssetRole::BirdSpot, [](platform::SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        platform::SceneObject* spot = root.CreateChild("BirdSpot");
        spot->GetTransform().SetLocalPosition(platform::Vec3(0, 6, 0));
        spot->AddComponent<BirdsBehaviour>()->FlockTemplate = BirdFlock::Template();
        return root.AddComponent<ZRAsset>();
    });
    ZRAssetPrefabs::SetFactory(ZRAssetRole::BreakableFence, [](platform::SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        auto* fence = root.AddComponent<ZRBreakableFence>();
        fence->Rebuild();
        return fence;
    });
    ZRAssetPrefabs::SetFactory(ZRAssetRole::Crossing, [](platform::SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        root.AddComponent<PedestrianCrossing>();
        return root.AddComponent<ZRAsset>();
    });
}
