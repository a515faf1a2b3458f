/*
 * Turns a catalogue id into the one live vehicle: the id finds the VehicleProperties, their Prefab
 * name finds a template, and the instance is set down on the ground under the spawn point. A
 * template wrapped in ExtractChildObjects is then unpacked, so that its main object becomes the
 * vehicle. Each lookup that comes back empty ends in SpawnFailed. _localVehicle is both the result
 * and the guard against a second spawn.
 */
#include "scene/CarGameManager.h"

#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/VehicleProperties.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "scene/ExtractChildObjects.h"
#include "ui/MessageManager.h"
#include "vehicle/TruckTemplates.h"

using platform::SceneObject;
using platform::Vec3;

void CarGameManager::OnCreated() {
    GameManager::OnCreated();
    // Outside real gameplay the player's vehicle id is overwritten with the test id, which is -1
    // unless the scene sets it.
    if (!Local().RealGameplay) Local().VehicleID = LocalTestVehicle;
}

void CarGameManager::SpawnFailed(const std::string& why) {
    platform::Log::Error("SpawnLocalVehicle: " + why);
    if (MessageManager* messages = MessageManager::Instance()) messages->AddMessage(kSpawnFailedText, "Error");
}

void CarGameManager::SpawnLocalVehicle(int32_t vehicleId, SceneObject*) {
    // A repeated call is ignored while a vehicle exists, whatever id it asks for.
    if (_localVehicle) return;
    platform::Transform* spawn = GetSpawnPoint();
    if (!spawn) return SpawnFailed("the world has no spawn point");
    GameDataProperties* catalogue = GameData();
    VehicleProperties* vp = catalogue ? catalogue->GetVehicle(vehicleId) : nullptr;
    if (!vp) return SpawnFailed("the catalogue has no vehicle " + std::to_string(vehicleId));
    const platform::Prefab* prefab = TruckTemplates::Find(vp->Prefab);
    if (!prefab) return SpawnFailed("no vehicle template named '" + vp->Prefab + "'");

    Vec3 position = spawn->Position();
    platform::RayHit hit;
    platform::QueryFilter ground;
    ground.layers = platform::LayerBit(kGroundLayer);
    // With the spawn point at y 5 and ground at y 2, the hit is 3 below, within the probe's 10,
    // and the vehicle is placed at y 2.8. With no physics world or no hit it stays at the spawn
    // point's own height.
    if (platform::PhysicsWorld* world = platform::PhysicsWorld::Find())
        if (world->Raycast(position, Vec3(0, -1, 0), kGroundProbeLength, hit, ground))
            position = hit.point + Vec3(0, kSpawnLift, 0);

    SceneObject* vehicle = platform::Instantiate(*prefab, *Object()->OwnerScene(), nullptr, position, spawn->Rotation());
    _localVehicle = vehicle;
    vehicle->SetActive(true);
    for (platform::MeshRenderer* r : vehicle->GetComponentsInChildren<platform::MeshRenderer>(true)) r->SetUseLightProbes(true);
    if (auto* extract = vehicle->GetComponent<ExtractChildObjects>()) {
        SceneObject* main = extract->MainObject.Get();
        // The parts and the main object leave the wrapper before it is destroyed, as destroying a
        // parent takes its children along. Entries that are already empty are skipped.
        for (auto& o : extract->Objects)
            if (SceneObject* part = o.Get()) part->SetParent(nullptr);
        if (main) main->SetParent(nullptr);
        // A missing main object leaves this empty; the wrapper is still destroyed below, and only
        // then is the failure reported, so no half-built vehicle remains.
        _localVehicle = main;
        vehicle->Destroy();
        if (!main) return SpawnFailed("the template '" + vp->Prefab + "' names no main object");
    }
}
