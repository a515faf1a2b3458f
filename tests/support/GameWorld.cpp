#include "support/GameWorld.h"

#include "ZR/ZRManager.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

ZRManager* AddGameWorld(platform::Scene& scene) {
    platform::SceneObject* o = scene.CreateObject("_ZRManager_");
    // Inactive while the settings go in: the manager reads them when it is created.
    o->SetActive(false);
    auto* manager = o->AddComponent<ZRManager>();
    manager->CellPrefabs = ZRCellPrefabs::All();
    manager->Assets = ZRAssetPrefabs::All();
    manager->LoadMap = true;
    o->SetActive(true);
    return manager;
}
