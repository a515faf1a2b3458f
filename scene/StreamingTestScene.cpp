/*
 * Registers a builder that puts together a small scene for the streamed world. The manager loads
 * the map around the spawn cell, the driver waits for it to be ready and then moves the streaming
 * focus, and the camera follows the driver. The objects are tied together only by the driver's
 * lookup of the manager and the camera's Target.
 */
#include "scene/StreamingTestScene.h"

#include "ZR/ZRManager.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scene/StandInCamera.h"
#include "scene/StandInDriver.h"

using platform::Vec3;

void RegisterStreamingTestScene(platform::SceneManager& scenes) {
    scenes.Register(kStreamingTestSceneName, [](platform::Scene& scene) {
        platform::SceneObject* world = scene.CreateObject("_ZRManager_");
        auto* manager = world->AddComponent<ZRManager>();
        manager->CellPrefabs = ZRCellPrefabs::All();
        manager->Assets = ZRAssetPrefabs::All();
        manager->SpawnCell = "8_7";
        manager->LoadMap = true;

        platform::SceneObject* standIn = scene.CreateObject("StandIn");
        platform::SceneObject* body = standIn->CreateChild("Body");
        body->GetTransform().SetLocalPosition(Vec3(0, 1.6f, 0));
        body->AddComponent<platform::MeshRenderer>(platform::Mesh::Box(Vec3(2.5f, 3.2f, 9.0f)),
                                                   platform::Material::Create(platform::Color(0.85f, 0.2f, 0.15f, 1)));
        // The world is not ready while the scene is being built, so the driver looks for its start
        // later, from OnFrame.
        standIn->AddComponent<StandInDriver>()->StartAtSpawn = true;

        platform::SceneObject* eye = scene.CreateObject("Camera");
        auto* camera = eye->AddComponent<platform::Camera>();
        camera->SetMain(true);
        // The camera trails about 83 m from its target (45 up, 70 back), which leaves well over
        // 300 m of view beyond it.
        camera->SetFarClip(450);
        eye->AddComponent<StandInCamera>()->Target = standIn;

        platform::SceneObject* sun = scene.CreateObject("Sun");
        sun->GetTransform().SetEulerAngles(Vec3(50, -30, 0));
        sun->AddComponent<platform::Light>(platform::Light::Kind::Directional);
    });
}
