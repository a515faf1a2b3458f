#pragma once
// Fixtures of the driving tests: the real "ZR_World" scene headless, and a bare truck controller
// on a stub drivetrain for the rules of the input hook.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRManager.h"
#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/VehicleProperties.h"
#include "platform/audio/Audio.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/TransformTween.h"
#include "vehicle/CameraFreeView.h"
#include "vehicle/CameraSmoothFollow.h"
#include "vehicle/CameraTopFollow.h"
#include "vehicle/TruckTemplates.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "platform/vehicle/StubDrivetrain.h"
#include "scene/BVKGameManager.h"
#include "scene/BVKGlobals.h"
#include "scene/GameScenes.h"
#include "scene/WorldScene.h"
#include "vehicle/PlayerInput.h"
#include "vehicle/VehicleInputManager.h"
#include "platform/files/DataFolder.h"
#include <unistd.h>
#include "support/EmptyScene.h"
#include "support/HeadlessGame.h"

namespace driving_test {

using namespace platform;
constexpr float kFrame = 1.0f / 30.0f;

// An input variant whose four inputs the test sets.
class TestInput : public PlayerInput {
public:
    float throttle = 0, brake = 0, steering = 0, handbrake = 0;
    void GetInput(float& t, float& b, float& s, float& h) override {
        t = throttle;
        b = brake;
        s = steering;
        h = handbrake;
    }
};

// Process-wide state every test starts from.
inline void ResetGameState() {
    LocalPlayer::ResetInstance();
    BVKGlobals::Reset();
    ZRDestinationTable::Instance().Reset();
    Random::Shared().Seed(7);
}

// One data folder for the whole test program, made when first written and removed at its end:
// the minimap's textures are drawn by the first drive with pixels and read by the later ones.
inline const std::filesystem::path& ProgramDataFolder() {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::path(::testing::TempDir()) / ("driving-data-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

// The driving scene as the game builds it, with an in-memory store, scripted input and the null
// renderer (or the offscreen one for pictures).
class DrivingScene : public HeadlessGameTest {
protected:
    void SetUp() override {
        ResetGameState();
        DataFolder::SetRoot(ProgramDataFolder());
    }
    void TearDown() override {
        runtime.reset();
        ResetGameState();
        DataFolder::ClearRoot();
    }

    void Start(bool withPixels = false, int width = 320, int height = 180) {
        ASSERT_NO_FATAL_FAILURE(StartRuntime(storePath, withPixels, width, height));
        LoadGameScene(kWorldSceneName);
    }

    BVKGameManager* Manager() const { return dynamic_cast<BVKGameManager*>(GameManager::Instance()); }
    VehicleInputManager* Truck() const { return Manager() ? Manager()->VIM() : nullptr; }
    // Frames until the world is ready (the minimap's first drawing of the map takes a while)
    // and then until the truck exists (at most a second).
    VehicleInputManager* WaitForTruck() {
        for (int i = 0; i < 3000 && !(ZRManager::Instance() && ZRManager::Instance()->IsReady()); ++i) Frames(1);
        for (int i = 0; i < 30 && !Truck(); ++i) Frames(1);
        return Truck();
    }

    // The store's database: in memory unless a test keeps it in a file.
    std::string storePath = ":memory:";
};

// A truck controller with no body and no wheels, on a stub drivetrain whose speed the test sets:
// gears R, N, 1 to 4 (indices 0 to 5), a 100 litre tank.
class BareTruck : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        runtime = std::make_unique<Runtime>();
        store = &runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        scene = &StartEmptyScene(*runtime, "Bare");
        SceneObject* o = scene->CreateObject("truck");
        truck = o->AddComponent<VehicleInputManager>();
        auto stub = std::make_unique<StubDrivetrain>();
        drivetrain = stub.get();
        truck->SetDrivetrain(std::move(stub));
        drivetrain->SetGearRatios({-4.5f, 0, 5.0f, 3.0f, 2.0f, 1.0f});
        drivetrain->AddFuelTank(100, 50);
        drivetrain->SetGearImmediate(drivetrain->FirstForwardGear());
        input = scene->CreateObject("input")->AddComponent<TestInput>();
    }
    void TearDown() override {
        runtime.reset();
        ResetGameState();
    }

    // Runs the input hook once, as the controller does each frame.
    VehicleInput Hook() {
        VehicleInput in;
        in.targetGear = drivetrain->Gear();
        truck->GetInput(in);
        return in;
    }
    void Frames(int n) { runtime->StepFrames(n, kFrame); }

    std::unique_ptr<Runtime> runtime;
    KeyValueStore* store = nullptr;
    Scene* scene = nullptr;
    VehicleInputManager* truck = nullptr;
    StubDrivetrain* drivetrain = nullptr;
    TestInput* input = nullptr;
};

// Flat ground (layer 12), the catalogue, a camera with the three behaviours, and trucks made from
// their templates.
class TemplateBench : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        runtime = std::make_unique<Runtime>();
        store = &runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        runtime->Provide<Audio>(std::make_unique<Audio>(std::make_unique<NullAudioDevice>()));
        auto backend = std::make_unique<ScriptedInput>();
        script = backend.get();
        runtime->Provide<Input>(std::make_unique<Input>(std::move(backend)));
        scene = &StartEmptyScene(*runtime, "Bench");
        PhysicsWorld::Require(*runtime);
        SceneObject* ground = scene->CreateObject("ground");
        ground->SetLayer(12);
        ground->GetTransform().SetPosition(Vec3(0, -1, 0));
        ground->AddComponent<BoxCollider>(Vec3(4000, 2, 4000));
        catalogue = CatalogueLoader::FindOrCreate();
        SceneObject* eye = scene->CreateObject("camera");
        camera = eye->AddComponent<Camera>();
        camera->SetMain(true);
        eye->AddComponent<TransformTween>();
        chase = eye->AddComponent<CameraSmoothFollow>();
        freeView = eye->AddComponent<CameraFreeView>();
        freeView->SetEnabled(false);
        top = eye->AddComponent<CameraTopFollow>();
        top->SetEnabled(false);
        input = scene->CreateObject("input")->AddComponent<TestInput>();
    }
    void TearDown() override {
        runtime.reset();
        ResetGameState();
    }

    // The catalogue's truck made from its template, standing at `at` facing +Z, not yet bound.
    VehicleInputManager* Make(int32_t id, const Vec3& at = Vec3(0, 0.8f, 0)) {
        VehicleProperties* vp = catalogue->GetVehicle(id);
        if (!vp) return nullptr;
        const Prefab* prefab = TruckTemplates::Find(vp->Prefab);
        if (!prefab) return nullptr;
        SceneObject* o = Instantiate(*prefab, *scene, nullptr, at);
        return o->GetComponent<VehicleInputManager>();
    }
    // Made and bound to the test input with its catalogue record, the chase camera and an
    // automatic gearbox.
    VehicleInputManager* Spawn(int32_t id, const Vec3& at = Vec3(0, 0.8f, 0), int cam = 2) {
        VehicleInputManager* truck = Make(id, at);
        if (truck) truck->Initialize(catalogue->GetVehicle(id), input, cam, 0);
        return truck;
    }
    void Frames(int n) { runtime->StepFrames(n, kFrame); }
    void Seconds(float s) { runtime->StepSeconds(s, kFrame); }

    std::unique_ptr<Runtime> runtime;
    KeyValueStore* store = nullptr;
    Scene* scene = nullptr;
    GameDataProperties* catalogue = nullptr;
    ScriptedInput* script = nullptr;
    Camera* camera = nullptr;
    CameraSmoothFollow* chase = nullptr;
    CameraFreeView* freeView = nullptr;
    CameraTopFollow* top = nullptr;
    TestInput* input = nullptr;
};

}  // namespace driving_test
