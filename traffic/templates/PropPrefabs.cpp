/*
 * Registers, for five asset roles, the factory that turns a bare root into a working prop. Each
 * factory adds the role's behaviour and returns the root's ZRAsset component. The fence, pavement
 * walk and town square return their own component as that asset, while the bird spot and crossing
 * add a plain ZRAsset beside their behaviour.
 */
#include "traffic/templates/PropPrefabs.h"

#include "ZR/ZRAsset.h"
#include "ZR/ZRBreakableFence.h"
#include "ZR/ZRPavementWalk.h"
#include "ZR/ZRTownSquare.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRPropTemplates.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshSurface.h"
#include "traffic/BirdFlock.h"
#include "traffic/BirdsBehaviour.h"
#include "traffic/NPCAgentTarget.h"
#include "traffic/PedestrianCrossing.h"
#include "traffic/templates/NPCPrefabs.h"

void PropPrefabs::UseForPropTemplates() {
    ZRAssetPrefabs::SetFactory(ZRAssetRole::BirdSpot, [](platform::SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        platform::SceneObject* spot = root.CreateChild("BirdSpot");
        // Six units above the prop's origin, in its own frame, so the spot moves and turns with
        // the prop.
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
    ZRAssetPrefabs::SetFactory(ZRAssetRole::PavementWalk, [](platform::SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        auto* walk = root.AddComponent<ZRPavementWalk>();
        // Path walkers keep their NPCMovement enabled and need no navigation mesh, so this prop
        // adds no surface. The list holds one prefab per build.
        walk->WalkerPrefabs = NPCPrefabs::EveryBuild(NPCPrefabs::Kind::Path);
        return walk;
    });
    ZRAssetPrefabs::SetFactory(ZRAssetRole::TownSquare, [](platform::SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        platform::SceneObject* slots = root.CreateChild("Slots");
        // One target per spot, placed and turned in the square's own frame. The slots and the
        // navigation surface are in place before the ZRTownSquare component is added.
        for (const ZRAssetSpot& spot : ZRPropTemplates::SquareSlots()) {
            platform::SceneObject* s = slots->CreateChild("Slot");
            s->GetTransform().SetLocalPosition(spot.position);
            s->GetTransform().SetLocalEulerAngles(platform::Vec3(0, spot.yaw, 0));
            s->AddComponent<NPCAgentTarget>();
        }
        root.AddComponent<platform::NavMeshSurface>();
        auto* square = root.AddComponent<ZRTownSquare>();
        // Agent walkers move by a NavMeshAgent, which is why this prop, unlike the pavement walk,
        // carries a NavMeshSurface.
        square->WalkerPrefabs = NPCPrefabs::EveryBuild(NPCPrefabs::Kind::Agent);
        return square;
    });
}
