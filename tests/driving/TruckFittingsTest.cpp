// The truck's turn signals, reversing lamps, mirrors, cab instruments and image effects, in the
// driving scene headless, and the instruments' readings on a bare truck.
#include <cmath>
#include <vector>

#include "DrivingFixture.h"
#include "data/QualityLevels.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiWidget.h"
#include "traffic/NPCMovement.h"
#include "vehicle/ReverseLights.h"
#include "vehicle/TurnSignals.h"
#include "vehicle/VehicleDashboard.h"
#include "vehicle/VehicleMirror.h"

namespace driving_test {
namespace {

bool Highlighted(const Ref<SceneObject>& arrow) {
    auto* w = arrow ? arrow->GetComponent<UiWidget>() : nullptr;
    return w && w->GetColor() != Color::White();
}

std::vector<VehicleMirror*> Mirrors(VehicleInputManager& truck) {
    return truck.Object()->GetComponentsInChildren<VehicleMirror>(true);
}

class FittedTruck : public DrivingScene {
protected:
    VehicleInputManager* StartDriving(BVKQuality quality = BVKQuality::eAuto, bool pixels = false) {
        LocalPlayer::Instance().GameQuality = quality;
        Start(pixels);
        VehicleInputManager* truck = WaitForTruck();
        if (truck) Seconds(1.5f);  // past the first fade
        return truck;
    }
};

TEST_F(FittedTruck, TurnSignalBlinksWithTheHudArrowAndCancelsAfterTheTurn) {
    VehicleInputManager* truck = StartDriving();
    ASSERT_NE(truck, nullptr);
    auto* signals = truck->Object()->GetComponent<TurnSignals>();
    PlayerInput* hud = truck->Input();
    ASSERT_TRUE(signals && hud && hud->DirLeft);
    hud->OnDirLeft();
    ASSERT_TRUE(signals->Left());

    // About 2.4 s with the wheel straight: three blinks, a little under a second apart, the HUD
    // arrow green exactly while the lamp is up; the right side stays dark.
    std::vector<double> lit;
    float lowest = 10, highest = 0;
    bool wasLit = false, arrowFollows = true;
    for (int i = 0; i < 72; ++i) {
        Frames(1);
        float glow = signals->DirLeftMat->EmissiveIntensity();
        lowest = std::min(lowest, glow);
        highest = std::max(highest, glow);
        bool arrow = Highlighted(hud->DirLeft);
        if (arrow && !wasLit) lit.push_back(FrameTime::Now());
        // Green only while the lamp is bright.
        if (arrow && glow < 0.8f) arrowFollows = false;
        wasLit = arrow;
        EXPECT_FALSE(Highlighted(hud->DirRight));
        EXPECT_NEAR(signals->DirRightMat->EmissiveIntensity(), signals->InitialIntensity, 1e-6f);
    }
    EXPECT_TRUE(arrowFollows);
    EXPECT_LE(lowest, 0.12f);
    EXPECT_GE(highest, 0.95f);
    ASSERT_EQ(lit.size(), 3u);
    for (size_t i = 1; i < lit.size(); ++i) EXPECT_NEAR(lit[i] - lit[i - 1], 0.8, 0.07);

    // Turning the wheel hard left arms the cancel; the signal keeps blinking through the turn
    // and goes out, lamps dark and arrows white, once the wheel is back.
    script->KeyDown(script->Frame(), Key::Left);
    Seconds(1);
    EXPECT_GT(std::abs(truck->RawSteering()), 0.4f);
    EXPECT_TRUE(signals->Left());
    script->KeyUp(script->Frame(), Key::Left);
    Seconds(1);
    EXPECT_FALSE(signals->Left());
    EXPECT_FALSE(Highlighted(hud->DirLeft));
    EXPECT_NEAR(signals->DirLeftMat->EmissiveIntensity(), signals->InitialIntensity, 1e-6f);

    // A new signal must be armed again: it is not cancelled by the straight wheel.
    hud->OnDirRight();
    Seconds(1);
    EXPECT_TRUE(signals->Right());
    // Pressing the lit side again switches both off.
    hud->OnDirRight();
    EXPECT_FALSE(signals->Left() || signals->Right());
}

TEST_F(FittedTruck, MirrorsTakeTurnsOneFrameInTheirRateAndGoAtLowQuality) {
    VehicleInputManager* truck = StartDriving();
    ASSERT_NE(truck, nullptr);
    std::vector<VehicleMirror*> mirrors = Mirrors(*truck);
    ASSERT_EQ(mirrors.size(), 2u);
    ASSERT_NE(mirrors[0]->CameraStartSeed, mirrors[1]->CameraStartSeed);

    struct Case {
        int rate;
    };
    for (Case c : {Case{2}, Case{3}}) {
        for (VehicleMirror* m : mirrors) m->UpdateRate = c.rate;
        Frames(c.rate);
        std::vector<int> drawn(2, 0);
        for (int f = 0; f < 6 * c.rate; ++f) {
            Frames(1);
            bool on[2] = {mirrors[0]->MirrorCamera()->Enabled(), mirrors[1]->MirrorCamera()->Enabled()};
            EXPECT_FALSE(on[0] && on[1]) << "rate " << c.rate << ", frame " << f;
            for (int i = 0; i < 2; ++i) drawn[i] += on[i];
            // The scene camera, plus the mirror whose turn it is.
            EXPECT_EQ(renderer->Stats().cameras, 1 + on[0] + on[1]);
        }
        EXPECT_EQ(drawn[0], 6) << "rate " << c.rate;
        EXPECT_EQ(drawn[1], 6) << "rate " << c.rate;
    }
}

TEST_F(FittedTruck, AtLowQualityTheMirrorsAreGone) {
    VehicleInputManager* truck = StartDriving(BVKQuality::eLow);
    ASSERT_NE(truck, nullptr);
    for (VehicleMirror* m : Mirrors(*truck)) EXPECT_FALSE(m->Object()->ActiveSelf());
    Frames(4);
    EXPECT_EQ(renderer->Stats().cameras, 1);
}

TEST_F(FittedTruck, ImageEffectsRunAtTheHighestQualityOnly) {
    struct Case {
        BVKQuality quality;
        int effects;
    };
    for (Case c : {Case{BVKQuality::eHigh, 4}, Case{BVKQuality::eAuto, 0}, Case{BVKQuality::eLow, 0}}) {
        ASSERT_NE(StartDriving(c.quality), nullptr);
        EXPECT_EQ(renderer->QualityLevel(), EngineQualityLevel(c.quality));
        EXPECT_EQ(renderer->Stats().imageEffects, c.effects) << static_cast<int>(c.quality);
        // The menu changes the option during a drive: the effects follow at once.
        ApplyQualityLevel(c.effects ? BVKQuality::eAuto : BVKQuality::eHigh);
        Frames(2);
        EXPECT_EQ(renderer->Stats().imageEffects, c.effects ? 0 : 4);
        runtime.reset();
        ResetGameState();
    }
}

TEST_F(FittedTruck, NeedlesShowInTheCabViewsOnlyAndTheTruckUsesLightProbes) {
    VehicleInputManager* truck = StartDriving();
    ASSERT_NE(truck, nullptr);
    VehicleDashboard* dashboard = truck->Dashboard.Get();
    ASSERT_NE(dashboard, nullptr);
    for (int i = 0; i < truck->GetMaxCameras(); ++i) {
        int cam = Manager()->VIM()->ChangeCamera();
        Frames(1);
        bool cab = truck->DrivingCameras[cam]->Tag() == VehicleInputManager::kFirstPersonCamera;
        EXPECT_EQ(dashboard->TachNeedle->ActiveInHierarchy(), cab) << "camera " << cam;
        EXPECT_EQ(dashboard->Enabled(), cab);
        for (auto& r : truck->ShadowCasters) {
            EXPECT_EQ(r->CastShadows(), !cab);
            EXPECT_EQ(r->ReceiveShadows(), !cab);
        }
    }
    for (MeshRenderer* r : truck->Object()->GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_TRUE(r->UsesLightProbes()) << r->Object()->Name();
}

// With the sun low from the truck's right, the cab's shadow falls on the road at its left: the
// road there is darker than the same road with shadows off. In the cab view the body throws no
// shadow and that road is in the sun. A camera above the spot looks at it in every case.
TEST_F(FittedTruck, TheTruckThrowsItsShadowOnTheRoadExceptInTheCabView) {
    VehicleInputManager* truck = StartDriving(BVKQuality::eAuto, true);
    ASSERT_NE(truck, nullptr);
    Transform& t = truck->GetTransform();
    const Vec3 sunDir = SafeNormalize(-t.Right() * std::cos(25 * kDegToRad) + Vec3(0, -std::sin(25 * kDegToRad), 0));
    SceneObject* sun = runtime->Scenes().FindObject("Sun");
    ASSERT_NE(sun, nullptr);
    sun->GetTransform().SetRotation(QuatLookRotation(sunDir));
    // Hold the truck still; the town's walkers keep out of the picture.
    truck->Body()->SetVelocity(Vec3(0));
    for (NPCMovement* walker : runtime->Scenes().FindComponents<NPCMovement>()) walker->Object()->SetActive(false);
    Frames(10);

    const Bounds cab = truck->ShadowCasters[0]->WorldBounds();
    const Vec3 top(cab.Center().x, cab.max.y - 0.4f, cab.Center().z);
    const float ground = t.Position().y;
    const Vec3 spot = top + sunDir * ((top.y - ground) / -sunDir.y);
    SceneObject* eye = runtime->Scenes().Active()->CreateObject("ShadowWatcher");
    eye->GetTransform().SetPosition(spot + Vec3(0, 6, 0) - t.Forward() * 0.01f);
    eye->GetTransform().LookAt(spot);
    auto* watcher = eye->AddComponent<Camera>();
    watcher->SetDepth(50);
    auto spotRed = [&] {
        Frames(2);
        std::vector<uint8_t> px;
        EXPECT_TRUE(renderer->ReadPixels(nullptr, renderer->ScreenWidth() / 2, renderer->ScreenHeight() / 2, 1, 1, px));
        return px.empty() ? 0 : int(px[0]);
    };

    const int shadowed = spotRed();
    renderer->Settings().shadows.enabled = false;
    const int sunny = spotRed();
    renderer->Settings().shadows.enabled = true;
    EXPECT_LT(shadowed, 0.7 * sunny);

    int cabView = -1;
    for (int i = 0; i < truck->GetMaxCameras(); ++i)
        if (truck->DrivingCameras[i]->Tag() == VehicleInputManager::kFirstPersonCamera) cabView = i;
    ASSERT_GE(cabView, 0);
    truck->SetCamera(cabView);
    EXPECT_NEAR(spotRed(), sunny, 6);
}

// A needle on a bare truck: turns by its full-scale turn times the reading's share, held at full
// scale; the fuel needle of an empty-capacity tank stays put; a signal slot the dashboard's
// renderer does not have is ignored.
TEST_F(BareTruck, DashboardNeedlesFollowTheReadingsWithinFullScale) {
    SceneObject* cluster = truck->Object()->CreateChild("cluster");
    auto* renderer = cluster->AddComponent<MeshRenderer>(Mesh::Box(Vec3(1)), Material::Create());
    auto* dashboard = cluster->AddComponent<VehicleDashboard>();
    dashboard->TachNeedle = cluster->CreateChild("tach");
    dashboard->SpeedoNeedle = cluster->CreateChild("speedo");
    dashboard->FuelNeedle = cluster->CreateChild("fuel");
    dashboard->TachMaxRot = 240;
    dashboard->SpeedoMaxRot = 200;
    dashboard->FuelMaxRot = 90;
    dashboard->LeftTurnSignalSlot = 0;
    dashboard->RightTurnSignalSlot = 3;
    auto left = Material::Create(), right = Material::Create();
    dashboard->Initialize(left, right);
    EXPECT_EQ(renderer->Materials().size(), 1u);
    EXPECT_EQ(renderer->SharedMaterial(0), left);

    auto angle = [](const Ref<SceneObject>& needle) {
        return glm::degrees(glm::eulerAngles(needle->GetTransform().LocalRotation()).z);
    };
    struct Case {
        float rpm, speed, fuel, tach, speedo, gauge;
    };
    // 10 m/s is 36 km/h: 30 % of the speedometer's 120 km/h.
    for (Case c : {Case{3000, 10, 50, 120, 60, 45}, Case{7000, 50, 100, 240, 200, 90}, Case{0, 0, 0, 0, 0, 0}}) {
        drivetrain->SetRpm(c.rpm);
        drivetrain->SetForwardSpeed(c.speed);
        drivetrain->FirstFuelTank()->SetLevel(c.fuel);
        Frames(1);
        auto wrapped = [](float a) { return a < -1 ? a + 360 : a; };
        EXPECT_NEAR(wrapped(angle(dashboard->TachNeedle)), c.tach, 0.1f) << c.rpm;
        EXPECT_NEAR(wrapped(angle(dashboard->SpeedoNeedle)), c.speedo, 0.1f) << c.speed;
        EXPECT_NEAR(wrapped(angle(dashboard->FuelNeedle)), c.gauge, 0.1f) << c.fuel;
    }

    drivetrain->FirstFuelTank()->SetCapacity(0);
    drivetrain->FirstFuelTank()->SetLevel(0);
    Frames(1);
    EXPECT_NEAR(angle(dashboard->FuelNeedle), 0, 0.1f);
    dashboard->ShowNeedles(false);
    EXPECT_FALSE(dashboard->TachNeedle->ActiveSelf());
    EXPECT_FALSE(dashboard->Enabled());
}

// From rest the reversing lamp is at full glow 0.1 s after reverse goes in, and back at rest
// 0.1 s after it comes out.
TEST_F(BareTruck, ReversingLampRisesAndFallsInATenthOfASecond) {
    auto lamp = Material::Create();
    lamp->SetEmissiveIntensity(0.05f);
    auto* lights = truck->Object()->AddComponent<ReverseLights>();
    lights->Initialize(lamp);
    drivetrain->SetGearImmediate(drivetrain->FirstReverseGear());
    runtime->StepSeconds(0.1f, 0.02f);
    EXPECT_NEAR(lamp->EmissiveIntensity(), 1.05f, 1e-4f);
    runtime->StepSeconds(0.1f, 0.02f);
    EXPECT_NEAR(lamp->EmissiveIntensity(), 1.05f, 1e-4f);
    drivetrain->SetGearImmediate(drivetrain->FirstForwardGear());
    runtime->StepSeconds(0.06f, 0.02f);
    EXPECT_GT(lamp->EmissiveIntensity(), 0.05f + 0.1f);
    runtime->StepSeconds(0.04f, 0.02f);
    EXPECT_NEAR(lamp->EmissiveIntensity(), 0.05f, 1e-4f);
}

}  // namespace
}  // namespace driving_test
