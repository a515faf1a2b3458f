#include "scene/WorldScene.h"

#include "ZR/ZRCargoCenter.h"
#include "ZR/ZRSimpleAssets.h"
#include "ZR/ZRCellKinds.h"
#include "ZR/ZRLandscape.h"
#include "ZR/ZRManager.h"
#include "ZR/templates/ZRArrowModels.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "data/APIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TransformTween.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSystem.h"
#include "publisher/PublisherPrefabs.h"
#include "scene/BVKGameManager.h"
#include "scene/DrivingHud.h"
#include "scene/DrivingLevels.h"
#include "scene/MinimapHud.h"
#include "scene/PerformanceStats.h"
#include "scene/Sheet_913_manager.h"
#include "scene/TrafficScene.h"
#include "scene/WorldTextsAndEffects.h"
#include "traffic/NPCMovement.h"
#include "traffic/templates/TrafficCarTemplates.h"
#include "traffic/templates/NPCPrefabs.h"
#include "traffic/templates/PropPrefabs.h"
#include "ui/KVNotification.h"
#include "vehicle/CameraFreeView.h"
#include "vehicle/CameraSmoothFollow.h"
#include "vehicle/CameraTopFollow.h"
#include "vehicle/EffectController.h"
#include "vehicle/GamepadPlayerInput.h"
#include "vehicle/PlayerInputSet.h"
#include "vehicle/TruckTemplates.h"
#include "vehicle/templates/CargoTemplates.h"
#include "vehicle/LODcam.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec3;

namespace {

const Color kSky{0.62f, 0.74f, 0.86f, 1};

platform::Camera* BuildCamera(platform::Scene& scene) {
    SceneObject* eye = scene.CreateObject("MainCamera");
    eye->GetTransform().SetPosition(Vec3(0, 30, -30));
    eye->GetTransform().SetEulerAngles(Vec3(40, 0, 0));
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->SetMain(true);
    camera->SetNearClip(0.2f);
    camera->SetClearColor(kSky);
    eye->AddComponent<platform::AudioListener>();
    eye->AddComponent<platform::TransformTween>();
    auto* chase = eye->AddComponent<CameraSmoothFollow>();
    chase->CollisionLayers = platform::LayerBit(WorldSceneValues::kAssetLayer) |
                             platform::LayerBit(WorldSceneValues::kGroundLayer);
    auto* freeView = eye->AddComponent<CameraFreeView>();
    freeView->AutoRotateBack = true;
    freeView->SetEnabled(false);
    auto* top = eye->AddComponent<CameraTopFollow>();
    top->MoveAmount = -10;
    top->ZoomAmount = 8;
    top->MaxSpeed = 20;
    top->SetEnabled(false);
    // Traffic cars come and go past this distance, unseen.
    eye->AddComponent<LODcam>()->lodDistances[TrafficCarTemplates::kTrafficLayer] = TrafficSceneValues::kViewDistance;
    // Image effects, on at the highest graphics quality only.
    auto* effects = eye->AddComponent<EffectController>();
    effects->Glow = eye->AddComponent<platform::GlowEffect>();
    effects->ColorCorrection = eye->AddComponent<platform::ColorCorrectionEffect>();
    effects->Vignette = eye->AddComponent<platform::VignetteEffect>();
    effects->Antialiasing = eye->AddComponent<platform::AntialiasingEffect>();
    return camera;
}

void BuildWorld(platform::Scene& scene) {
    PublisherPrefabs::AddTo(scene);
    platform::Runtime& runtime = platform::Runtime::Current();
    // The toolkit joins the frame loop with the first scene that has a HUD.
    if (!runtime.Get<platform::UiSystem>()) runtime.Provide<platform::UiSystem>(std::make_unique<platform::UiSystem>());
    // Trucks meet pedestrians through their hit trigger only: a walker's capsule is immovable to
    // the physics and would stop a truck dead, and a ragdoll run over is crushed between truck and
    // road and throws the truck (the blow itself sends the ragdoll flying).
    platform::PhysicsWorld& physics = platform::PhysicsWorld::Require(runtime);
    physics.SetLayersCollide(TruckTemplates::kVehicleLayer, NPCMovement::kLivingLayer, false);
    physics.SetLayersCollide(TruckTemplates::kVehicleLayer, NPCMovement::kDeadLayer, false);
    if (platform::Renderer* renderer = platform::Renderer::Current()) {
        platform::RenderSettings& look = renderer->Settings();
        look.ambient = Color(0.45f, 0.47f, 0.52f, 1);
        look.fog = true;
        look.fogColor = kSky;
        look.fogStart = 110;
        look.fogEnd = 250;
    }

    // Cargo-centre assets place their jobs' trailers and cargo.
    ZRCargoCenter::UseForCargoCentreTemplates();
    ZRSimpleAssets::UseForTemplates();
    WorldTextsAndEffects::UseForTemplates();
    PropPrefabs::UseForPropTemplates();
    // Junction, roundabout, cargo and fuel cells show their own route arrows.
    ZRCellKinds::UseForCellTemplates();
    SceneObject* world = scene.CreateObject("_ZRManager_");
    auto* zr = world->AddComponent<ZRManager>();
    zr->CellPrefabs = ZRCellPrefabs::All();
    zr->Assets = ZRAssetPrefabs::All();
    zr->DirectionPrefabs = ZRArrowModels::DirectionPrefabs();
    zr->LoadMap = true;
    // Cells prepare pedestrian slots and walk targets; the pool's walkers are these templates.
    zr->NPCWaypoint = NPCPrefabs::WalkTarget();
    zr->NPCPrefabs = NPCPrefabs::EveryBuild(NPCPrefabs::Kind::World);
    // Left empty so the spawn point comes from the player's saved place, not the map's default,
    // which only stands in for a save that names no cell.
    zr->SpawnCell = "";
    zr->DefaultSpawnCell = WorldSceneValues::kMapSpawnCell;
    scene.CreateObject("Landscape")->AddComponent<ZRLandscape>();

    SceneObject* start = scene.CreateObject("StartPosition");
    start->SetTag("StartPosition");

    platform::Camera* camera = BuildCamera(scene);

    SceneObject* sun = scene.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles(Vec3(50, -35, 0));
    auto* light = sun->AddComponent<platform::Light>(platform::Light::Kind::Directional);
    light->SetIntensity(1.05f);
    DrivingLevels::Build(scene, camera, light);
    start->CreateChild("DevelopmentKeys")->AddComponent<Sheet_913_manager>();

    DrivingHud hud = DrivingHud::Build(scene);
    MinimapHud::Build(scene, *hud.root, light);
    WorldTextsAndEffects::Build(scene, *camera);

    PlayerInputSet inputs = PlayerInputSet::Build(*hud.root);
    SceneObject* managerObject = scene.CreateObject("_GameManager_");
    managerObject->AddComponent<PerformanceStats>()->StatsLabel = hud.frameRate;
    managerObject->AddComponent<APIManager>();
    auto* manager = managerObject->AddComponent<BVKGameManager>();
    manager->LocalTestVehicle = WorldSceneValues::kTestVehicle;
    manager->MainCamera = camera;
    manager->Notification = hud.notification;
    manager->spawnPointObj = start;
    manager->TrafficLevel = kTrafficSceneName;
    manager->LightCargoPrefab = CargoTemplates::LightCargo();
    for (InputMode mode : {InputMode::eAxis, InputMode::eButtons, InputMode::eTilt, InputMode::eWheel})
        manager->PlayerInputs.emplace_back(inputs.ForMode(mode));
    manager->GamepadInput = inputs.Gamepad();
}

}  // namespace

void RegisterWorldScene(platform::SceneManager& scenes) { scenes.Register(kWorldSceneName, BuildWorld); }
