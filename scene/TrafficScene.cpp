/*
 * Fills a traffic system with a fixed set of cars, all created while the scene is built, so that
 * driving creates none here. The system gets its limits and paints first, then the switched-off
 * cars it hands out.
 */
#include "scene/TrafficScene.h"

#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "traffic/templates/TrafficCarTemplates.h"
#include "traffic/TrafficSystem.h"

void BuildTrafficScene(platform::Scene& scene, int poolSize) {
    platform::SceneObject* root = scene.CreateObject("_TrafficSystem_");
    auto* pool = root->AddComponent<TrafficSystem>();
    // The limit equals the number of cars built below, so every car may be on the road together.
    pool->VehicleLimit = poolSize;
    pool->TickInterval = TrafficSceneValues::kTickInterval;
    pool->SpawnDistance = TrafficSceneValues::kSpawnDistance;
    pool->CheckSpawnRay = true;
    pool->CarLayer = TrafficCarTemplates::kTrafficLayer;
    pool->BodyColors = TrafficCarTemplates::Paints();
    const auto& templates = TrafficCarTemplates::All();
    for (int i = 0; i < poolSize; ++i) {
        // Built switched off: the pool switches each one on where it places it.
        platform::SceneObject* car = platform::Instantiate(templates[i % templates.size()], scene);
        car->SetActive(false);
        car->SetName("TrafficCar" + std::to_string(i));
        pool->Vehicles.emplace_back(car);
    }
}

void RegisterTrafficScene(platform::SceneManager& scenes, int poolSize) {
    // Zero, the default in the header, or a negative size selects kPoolSize; a direct call to
    // BuildTrafficScene uses its size as given.
    if (poolSize <= 0) poolSize = TrafficSceneValues::kPoolSize;
    scenes.Register(kTrafficSceneName, [poolSize](platform::Scene& scene) { BuildTrafficScene(scene, poolSize); });
}
