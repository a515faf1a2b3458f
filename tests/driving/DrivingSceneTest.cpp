// The driving scene "ZR_World" as the game builds it, headless: the truck's spawn, the empty-tank
// check, the HUD buttons, the keyboard, a drive through the streamed world and its picture.
#include <algorithm>
#include <any>
#include <cmath>
#include <set>
#include <string>

#include "DrivingFixture.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRDestinationType.h"
#include "ZR/ZRPlayer.h"
#include "ZR/ZRStreamingFocus.h"
#include "data/CargoHost.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Image.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "platform/vehicle/Wheel.h"
#include "scene/GameMenuHelper.h"
#include "scene/PerformanceStats.h"
#include "traffic/TrafficWaypoint.h"
#include "ui/MessageManager.h"
#include "ui/MessageUI.h"
#include "ui/OverlayManager.h"
#include "vehicle/CameraSmoothFollow.h"
#include "vehicle/CameraTopFollow.h"
#include "vehicle/GamepadPlayerInput.h"
#include "support/LaneDriver.h"

namespace driving_test {
namespace {

constexpr int kGround = 12;

// Height of the ground below a point, or nothing.
std::optional<float> GroundBelow(const Vec3& p) {
    RayHit hit;
    QueryFilter ground;
    ground.layers = LayerBit(kGround);
    if (!PhysicsWorld::Find()->Raycast(p + Vec3(0, 20, 0), Vec3(0, -1, 0), 60, hit, ground)) return std::nullopt;
    return hit.point.y;
}

bool BoxUp() {
    MessageManager* m = MessageManager::Instance();
    return m && m->Message && m->Message->Object()->ActiveInHierarchy();
}

std::string BoxText() {
    MessageManager* m = MessageManager::Instance();
    return m && m->Message && m->Message->Message ? m->Message->Message->Text() : "";
}

std::string BoxTitle() {
    MessageManager* m = MessageManager::Instance();
    return m && m->Message && m->Message->Title ? m->Message->Title->Text() : "";
}

TEST_F(DrivingScene, TruckSpawnsTheFrameAfterTheWorldIsReadyAndStandsOnTheGround) {
    Start();
    BVKGameManager* manager = Manager();
    ASSERT_TRUE(manager);
    int ready = -1, spawned = -1;
    for (int f = 0; f < 30 && spawned < 0; ++f) {
        Frames(1);
        if (ready < 0 && manager->ManagerReady()) ready = f;
        if (manager->LocalVehicle()) spawned = f;
    }
    ASSERT_GE(ready, 0);
    EXPECT_EQ(spawned, ready + 1);
    VehicleInputManager* truck = Truck();
    ASSERT_TRUE(truck);
    EXPECT_EQ(ZRPlayer::Instance(), truck->Object()->GetComponent<ZRPlayer>());
    // A new save's place: cell 8_7, entered from the west.
    EXPECT_EQ(ZRManager::Instance()->SpawnCell, "8_7");
    EXPECT_EQ(manager->ActiveCellEntry(), ZRWest);
    Vec3 spawn = ZRManager::Instance()->SpawnPoint()->Position();

    Seconds(1.5f);
    Transform& t = truck->GetTransform();
    for (platform::Wheel* w : truck->Wheels()) EXPECT_TRUE(w->IsGrounded()) << w->Object()->Name();
    auto ground = GroundBelow(t.Position());
    ASSERT_TRUE(ground);
    EXPECT_NEAR(t.Position().y, *ground, 0.5f);
    EXPECT_GT(t.Up().y, 0.98f);
    // An automatic in gear creeps at idle; it has not gone far.
    EXPECT_LT(glm::length(Vec3(t.Position().x - spawn.x, 0, t.Position().z - spawn.z)), 4.0f);
    EXPECT_LT(truck->Velocity(), 1.5f);
    EXPECT_EQ(truck->Waypoint(), ZRManager::Instance()->SpawnWaypoint()) << "it stands on the spawn waypoint";

    // The HUD: the saved camera (2) counted from 1, the gauge at 100 of 400 litres.
    GameMenuHelper* hud = GameMenuHelper::Instance();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->CameraName->Text(), "3");
    EXPECT_NEAR(hud->Fuel->Value(), 0.25f, 0.01f);
    EXPECT_TRUE(hud->Fuel->Object()->Parent()->ActiveSelf());
    EXPECT_FALSE(hud->Headlights->Object()->ActiveSelf()) << "no headlight button by day";
    EXPECT_EQ(hud->Funds->Text(), std::to_string(LocalPlayer::Instance().Funds()));
    for (auto& lamp : truck->Headlamps) EXPECT_FALSE(lamp->ActiveSelf());
}

TEST_F(DrivingScene, EmptyTankAtStandstillAsksForHelpOnceAndNotDuringTheFade) {
    Start();
    ASSERT_TRUE(WaitForTruck());
    // Hold the brake until the truck stands, then let go before auto-reverse takes over.
    script->KeyDown(script->Frame(), Key::Down);
    script->KeyUp(script->Frame() + 20, Key::Down);
    OverlayManager* overlay = OverlayManager::Instance();
    ASSERT_TRUE(overlay);
    for (int i = 0; i < 90 && !overlay->IsFading(); ++i) Frames(1);
    ASSERT_TRUE(overlay->IsFading()) << "the first fade-in starts after a second";
    ASSERT_LT(Truck()->Velocity(), 0.1f);
    Truck()->AddFuel(-Truck()->GetFuelLevel());
    ASSERT_EQ(Truck()->GetFuelLevel(), 0);

    int shown = 0;
    bool wasUp = false;
    for (int f = 0; f < 150; ++f) {
        bool fading = overlay->IsFading();
        Frames(1);
        bool up = BoxUp();
        if (up && !wasUp) {
            ++shown;
            EXPECT_FALSE(fading) << "shown while the overlay faded";
            EXPECT_EQ(BoxText(), BVKGameManager::kNoFuelText);
            EXPECT_EQ(BoxTitle(), "Info");
            MessageManager::Instance()->Message->OnOk();
        }
        wasUp = up;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Manager()->CheckFuel());
}

TEST_F(DrivingScene, AFewDropsLeftAskForNothing) {
    Start();
    ASSERT_TRUE(WaitForTruck());
    script->KeyDown(script->Frame(), Key::Down);
    script->KeyUp(script->Frame() + 20, Key::Down);
    Seconds(2);
    ASSERT_LT(Truck()->Velocity(), 0.1f);
    Truck()->AddFuel(0.01f - Truck()->GetFuelLevel());
    Seconds(3);
    EXPECT_GT(Truck()->GetFuelLevel(), 0);
    EXPECT_FALSE(BoxUp());
    EXPECT_TRUE(Manager()->CheckFuel());
}

TEST_F(DrivingScene, AFailedSpawnIsLoggedAndShown) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    Start();
    Manager()->LocalTestVehicle = 99;
    Seconds(2.5f);
    Log::SetEchoToStderr(true);
    EXPECT_FALSE(Manager()->LocalVehicle());
    EXPECT_TRUE(log.Contains("SpawnLocalVehicle: the catalogue has no vehicle 99"));
    EXPECT_TRUE(BoxUp());
    EXPECT_EQ(BoxTitle(), "Error");
    EXPECT_EQ(BoxText(), CarGameManager::kSpawnFailedText);
    // The rest of the scene runs on without a truck.
    MessageManager::Instance()->Message->OnOk();
    Seconds(1);
    Manager()->ChangeCamera();
    Manager()->OnCruiseControl();
}

// Registries that hold a plain pointer dangle unless their owner lets go when its scene goes;
// weak instances must point at the new scene's objects once a second drive starts.
TEST_F(DrivingScene, InstancesAreClearedWhenTheSceneGoes) {
    Start();
    ASSERT_TRUE(WaitForTruck());
    EXPECT_EQ(CargoHost::Current(), Manager());
    runtime->Scenes().Load("Menu");
    Frames(2);
    EXPECT_EQ(CargoHost::Current(), nullptr);
    EXPECT_FALSE(ZRStreamingFocus::Current());

    // A second drive in the same process starts as cleanly as the first, with its own instances.
    runtime->Scenes().Load(kWorldSceneName);
    Frames(1);
    ASSERT_TRUE(WaitForTruck());
    Scene* drive = runtime->Scenes().Active();
    const std::vector<Component*> instances{GameManager::Instance(), GameMenuHelper::Instance(), ZRPlayer::Instance(),
                                            ZRManager::Instance()};
    for (Component* c : instances) {
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Object()->OwnerScene(), drive) << c->Object()->Name();
        EXPECT_TRUE(c->IsActiveAndEnabled()) << c->Object()->Name();
    }
    EXPECT_EQ(CargoHost::Current(), Manager());
    EXPECT_EQ(ZRStreamingFocus::Current(), &Truck()->GetTransform());
}

TEST_F(DrivingScene, FarClipFollowsTheQuality) {
    LocalPlayer::Instance().GameQuality = BVKQuality::eLow;
    Start();
    Frames(1);
    EXPECT_EQ(Manager()->MainCamera->FarClip(), 125);
    runtime.reset();
    ResetGameState();
    LocalPlayer::Instance().GameQuality = BVKQuality::eHigh;
    Start();
    Frames(1);
    EXPECT_EQ(Manager()->MainCamera->FarClip(), 260);
}

TEST_F(DrivingScene, CameraButtonCyclesTheTrucksCameras) {
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck);
    GameMenuHelper* hud = GameMenuHelper::Instance();
    SceneObject* eye = Manager()->MainCamera->Object();
    auto* chase = eye->GetComponent<CameraSmoothFollow>();
    auto* top = eye->GetComponent<CameraTopFollow>();
    auto* freeView = eye->GetComponent<CameraFreeView>();
    EXPECT_EQ(truck->CameraScript(), chase);
    EXPECT_TRUE(chase->Enabled());
    EXPECT_EQ(eye->Parent(), nullptr);
    std::vector<std::string> labels;
    std::vector<platform::Component*> scripts;
    for (int i = 0; i < 4; ++i) {
        hud->DriverCamera->Click();
        Frames(2);
        labels.push_back(hud->CameraName->Text());
        scripts.push_back(truck->CameraScript());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"4", "1", "2", "3"}));
    // Top, cab, bumper (the chase behaviour stays the active one: a fixed place has none), chase.
    EXPECT_EQ(scripts, (std::vector<platform::Component*>{top, freeView, freeView, chase}));
    EXPECT_TRUE(chase->Enabled());
    EXPECT_FALSE(top->Enabled());
    EXPECT_FALSE(freeView->Enabled());
    EXPECT_EQ(truck->ActiveCamera(), 2);
}

// A saved camera index the truck doesn't have is clamped, and the label shows the one taken.
TEST_F(DrivingScene, CameraLabelShowsTheCameraTakenNotTheSavedIndex) {
    LocalPlayer::Instance().DriveCam = 9;
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck);
    EXPECT_EQ(truck->ActiveCamera(), 0);
    EXPECT_EQ(GameMenuHelper::Instance()->CameraName->Text(), "1");
}

// With a gamepad the cab view looks round with the right stick; components reach the manager
// through the base class.
TEST_F(DrivingScene, GamepadLooksRoundTheCab) {
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck);
    script->Add(script->Frame(), "pad connect Test Pad");
    Frames(1);
    Manager()->GamepadInput = runtime->Scenes().Active()->CreateObject("__gamepad__")->AddComponent<GamepadPlayerInput>();
    ASSERT_TRUE(GameManager::Instance()->IsGamepad());
    auto* freeView = Manager()->MainCamera->Object()->GetComponent<CameraFreeView>();
    while (truck->CameraScript() != freeView) Manager()->ChangeCamera();
    Frames(2);
    const float rest = freeView->RotH();
    script->Add(script->Frame(), "pad axis RightX 1");
    Frames(5);
    EXPECT_LT(freeView->RotH(), rest - 10) << "the right stick turns the view";
}

TEST_F(DrivingScene, ArrowKeysDriveTheTruck) {
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck);
    Seconds(2);
    Transform& t = truck->GetTransform();
    Vec3 start = t.Position();
    Vec3 heading = t.Forward();
    script->KeyDown(script->Frame(), Key::Up);
    Seconds(4);
    Vec3 moved = t.Position() - start;
    EXPECT_GT(glm::dot(moved, heading), 8.0f);
    float yaw = t.EulerAngles().y;
    script->KeyDown(script->Frame(), Key::A);
    Seconds(1.0f);
    script->KeyUp(script->Frame(), Key::A);
    EXPECT_LT(DeltaAngle(yaw, t.EulerAngles().y), -3.0f) << "A steers left";
    script->KeyUp(script->Frame(), Key::Up);
    script->KeyDown(script->Frame(), Key::S);
    float slowest = truck->Velocity();
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        slowest = std::min(slowest, truck->Velocity());
    }
    EXPECT_LT(slowest, 0.3f) << "S brakes";
}

// Reaching route target 2 of 3 moves the route on to the third; reaching the third ends it.
TEST_F(DrivingScene, ReachedRouteTargetsMoveTheRouteOn) {
    Start();
    ASSERT_TRUE(WaitForTruck());
    ZRManager* zr = ZRManager::Instance();
    // The tour is a random walk: seeded here, so what else in the scene draws numbers (the
    // walkers of the spawn town) does not change which tour this is.
    Random::Shared().Seed(7);
    zr->BuildRoute(3, ZRDestinationType::ZRDestination3, 2);
    ASSERT_EQ(zr->Route().size(), 3u) << "a tour of three cargo centres from the spawn";
    LogCapture log;
    auto reached = [&](int32_t index) {
        zr->OnTargetReached().Fire(std::vector<std::any>{std::any(), std::any(), index, int32_t{3}});
    };
    reached(1);
    EXPECT_EQ(zr->RouteIndex(), 2);
    EXPECT_TRUE(log.Contains("OnZRTargetReached: 1, 3"));
    reached(2);
    EXPECT_TRUE(zr->Route().empty());
}

// One minute of driving from the spawn along the road: the truck crosses several cells, the
// tracker reports each new cell once and only after it finished loading, and the truck stays on
// the ground all the way.
TEST_F(DrivingScene, AMinuteOfDrivingCrossesCellsThatReportOnceLoaded) {
    // The scripted driver keeps to its lane whatever is on it: no street traffic.
    LocalPlayer::Instance().Traffic = false;
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck);
    LaneDriver* driver = runtime->Scenes().Active()->CreateObject("driver")->AddComponent<LaneDriver>();
    driver->truck = truck;
    driver->Cruise = 12.0f;
    driver->CornerSlowdown = 6.0f;
    truck->Initialize(nullptr, driver, truck->ActiveCamera(), 0);

    struct Report {
        std::string key;
        bool loading;
        bool atPlayer;
    };
    std::vector<Report> reports;
    ZRManager::Instance()->OnCellChanged().Subscribe([&](const std::any& arg) {
        auto values = std::any_cast<std::vector<std::any>>(arg);
        auto* cell = std::any_cast<ZRCell*>(values[0]);
        reports.push_back({cell->GetKey(), cell->IsLoading(), ZRPlayer::Instance() && ZRPlayer::Instance()->Cell() == cell});
    });

    Transform& t = truck->GetTransform();
    Vec3 start = t.Position();
    float lowest = 1e9f;
    int airborne = 0;
    for (int f = 0; f < 60 * 30; ++f) {
        driver->Stopping = f > 56 * 30;
        Frames(1);
        auto ground = GroundBelow(t.Position());
        ASSERT_TRUE(ground) << "no ground below the truck at frame " << f;
        lowest = std::min(lowest, t.Position().y - *ground);
        int grounded = 0;
        for (platform::Wheel* w : truck->Wheels()) grounded += w->IsGrounded() ? 1 : 0;
        if (grounded < 2) ++airborne;
    }
    EXPECT_GT(lowest, -0.3f) << "the truck sank into the ground";
    EXPECT_LT(airborne, 15);
    EXPECT_GT(glm::length(t.Position() - start), 400.0f);
    EXPECT_LT(truck->Velocity(), 0.5f) << "it stopped at the end";
    EXPECT_GT(t.Up().y, 0.95f);

    std::set<std::string> keys;
    for (const Report& r : reports) {
        EXPECT_FALSE(r.loading) << r.key << " reported while it loaded";
        EXPECT_TRUE(r.atPlayer) << r.key;
        EXPECT_TRUE(keys.insert(r.key).second) << r.key << " reported twice";
    }
    EXPECT_GE(keys.size(), 4u) << "cells crossed";
    EXPECT_GT(truck->TravelDistance(), 400 * 6000 / 108);
}

// The frame-rate read-out shows in the drive only when asked for (--show-fps).
TEST_F(DrivingScene, FrameRateReadOutShowsOnlyWhenAskedFor) {
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked for" : "not asked for");
        runtime.reset();
        ResetGameState();
        BVKGlobals::ShowFPS = asked;
        Start();
        PerformanceStats* meter = Manager()->PerfStats();
        ASSERT_TRUE(meter && meter->StatsLabel);
        Seconds(6.5f);
        EXPECT_EQ(meter->StatsLabel->Object()->ActiveInHierarchy(), asked);
        EXPECT_EQ(meter->ShowStats, asked);
        if (asked) {
            EXPECT_EQ(meter->StatsLabel->Text().rfind("BVK v1.0\nFPS 30 | ", 0), 0u) << meter->StatsLabel->Text();
        }
    }
}

// What `--headless --scene ZR_World --screenshot` shows: the truck in the middle, the road below.
TEST_F(DrivingScene, ChaseCameraPictureShowsTheTruckOnTheRoad) {
    Start(true, 320, 180);
    ASSERT_TRUE(WaitForTruck());
    Seconds(2.5f);
    auto picture = renderer->Capture();
    ASSERT_TRUE(picture);
    picture->WritePng(::testing::TempDir() + "driving_chase.png");
    // The Ridgeback's stock paint, tangerine, fills the middle of the picture.
    int paint = 0;
    for (int y = 50; y < 130; ++y)
        for (int x = 120; x < 200; ++x) {
            Rgba8 p = picture->At(x, y);
            if (p.r > p.g + 40 && p.g > p.b + 20) ++paint;
        }
    EXPECT_GT(paint, 600);
    // Grey asphalt on both sides of the truck, near the bottom.
    int asphalt = 0;
    for (int x = 60; x < 260; ++x) {
        Rgba8 p = picture->At(x, 165);
        if (std::abs(p.r - p.g) < 14 && std::abs(p.g - p.b) < 20 && p.r > 35 && p.r < 130) ++asphalt;
    }
    EXPECT_GT(asphalt, 60);
    // Sky at the top.
    Rgba8 sky = picture->At(160, 3);
    EXPECT_GT(sky.b, sky.r);
}

}  // namespace
}  // namespace driving_test
