// Fully simulated traffic cars: the emitter of the "TrafficTrack" scene, and the driver on the
// vehicle-physics model.
#include <gtest/gtest.h>

#include "ZR/ZRCell.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/vehicle/Wheel.h"
#include "scene/GameScenes.h"
#include "scene/TrafficTrackScene.h"
#include "support/EmptyScene.h"
#include "traffic/TrafficLogic.h"
#include "traffic/TrafficManager.h"
#include "traffic/TrafficSpawn.h"
#include "traffic/TrafficWaypoint.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class PhysicsTraffic : public ::testing::Test {
protected:
    void SetUp() override {
        LocalPlayer::ResetInstance();
        Random::Shared().Seed(5);
        runtime.Provide<Renderer>(RendererFactory::Null(640, 360));
        RegisterGameScenes(runtime);
        runtime.Scenes().Load(kTrafficTrackSceneName);
        runtime.Step(kFrame);
        emitter = runtime.Scenes().FindComponent<TrafficSpawn>();
    }
    void TearDown() override { LocalPlayer::ResetInstance(); }

    ZRCell* Cell(const char* key) {
        SceneObject* o = runtime.Scenes().FindObject(key);
        return o ? o->GetComponent<ZRCell>() : nullptr;
    }
    // The first car the emitter sends.
    TrafficLogic* FirstCar() {
        for (int f = 0; f < 12 * 30 && emitter->Emitted().empty(); ++f) runtime.Step(kFrame);
        if (emitter->Emitted().empty() || !emitter->Emitted().front().car) return nullptr;
        return emitter->Emitted().front().car->GetComponent<TrafficLogic>();
    }
    template <class Pred>
    bool RunUntil(float seconds, Pred pred) {
        for (float t = 0; t < seconds; t += kFrame) {
            runtime.Step(kFrame);
            if (pred()) return true;
        }
        return false;
    }

    Runtime runtime;
    TrafficSpawn* emitter = nullptr;
};

// From the emitter in the west street to the cross-roads on its own engine, gearbox and tyres; it
// waits at the red light with its front short of the line, goes on green, and is gone once its
// lifetime is over.
TEST_F(PhysicsTraffic, AnEmittedCarDrivesItsLaneStopsAtRedGoesOnGreenAndGoesWhenItsTimeIsUp) {
    ASSERT_TRUE(emitter);
    emitter->MaxLifeTime = 45;
    // The west arm held at red until the test lets it go.
    ZRCell* cross = Cell(TrafficTrackValues::kCrossKey);
    ASSERT_TRUE(cross);
    cross->Object()->FindDescendant("Signals")->SetActive(false);
    TrafficWaypoint* stop = cross->EntrySlots(ZRWest)[0].Get();
    while (stop && stop->DestinationCount() == 1) stop = stop->DestinationAt(0);
    ASSERT_TRUE(stop);
    stop->SetStop(true);

    TrafficLogic* car = FirstCar();
    ASSERT_TRUE(car);
    Ref<SceneObject> carObject = car->Object();
    float fastest = 0;
    ASSERT_TRUE(RunUntil(40, [&] {
        fastest = std::max(fastest, car->GetDrivetrain().ForwardSpeed());
        return car->Next() == stop && car->Distance() < 5 && std::abs(car->GetDrivetrain().ForwardSpeed()) < 0.1f;
    })) << "it came to the red light and stood";
    EXPECT_GT(fastest, 8) << "on its own engine";
    for (Wheel* w : car->Wheels()) EXPECT_TRUE(w->IsGrounded());
    EXPECT_GT(car->GetDrivetrain().Gear(), car->GetDrivetrain().NeutralGear());
    const float front = glm::dot(stop->Transf().Position() - car->RaycastOrigin->Position(), stop->Transf().Forward());
    EXPECT_GT(front, 0) << "short of the line";
    EXPECT_LT(front, 4);
    runtime.StepSeconds(3, kFrame);
    EXPECT_EQ(car->Next(), stop) << "still waiting";

    stop->SetStop(false);
    ASSERT_TRUE(RunUntil(10, [&] { return car->Next() != stop; })) << "it went on green";
    ASSERT_TRUE(RunUntil(8, [&] { return car->GetDrivetrain().ForwardSpeed() > 3; })) << "and drove on";

    ASSERT_TRUE(RunUntil(50, [&] { return !carObject; })) << "destroyed after its lifetime";
    for (const TrafficSpawn::Entry& e : emitter->Emitted()) EXPECT_NE(e.id, static_cast<const void*>(car));
}

// A car whose road ends leaves the list of the waypoint it was heading for.
TEST_F(PhysicsTraffic, ACarThatLosesTheRoadLeavesTheWaypointsList) {
    ASSERT_TRUE(emitter);
    ZRCell* street = Cell(TrafficTrackValues::kEmitterStreet);
    ASSERT_TRUE(street);
    // The street's lane toward the cross-roads ends at its last waypoint.
    TrafficWaypoint* last = street->ExitSlots(ZREast)[0].Get();
    ASSERT_TRUE(last);
    last->Destinations.reset();
    TrafficLogic* car = FirstCar();
    ASSERT_TRUE(car);
    TrafficWaypoint* before = nullptr;
    ASSERT_TRUE(RunUntil(30, [&] {
        if (car->Next()) before = car->Next();
        return !car->Next();
    }));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->GetPriorityVehicleCount(), 0);
}

// The emitter on its own: two places, a car every second, each living five seconds.
class Emitter : public ::testing::Test {
protected:
    void SetUp() override {
        Random::Shared().Seed(2);
        scene = &StartEmptyScene(runtime);
        SceneObject* point = scene->CreateObject("point");
        spawn = scene->CreateObject("spawn")->AddComponent<TrafficSpawn>();
        // A driver with no body: it does nothing, harmlessly.
        spawn->Vehicles = {Prefab{"car", [](SceneObject& root) { root.AddComponent<TrafficLogic>(); }}};
        spawn->SpawnPoint = point;
        spawn->MaxVehicles = 2;
        spawn->MinSpawnInterval = spawn->MaxSpawnInterval = 1;
        spawn->MaxLifeTime = 5;
    }
    int Live() const {
        int n = 0;
        for (const TrafficSpawn::Entry& e : spawn->Emitted()) n += e.car ? 1 : 0;
        return n;
    }
    Runtime runtime;
    Scene* scene = nullptr;
    TrafficSpawn* spawn = nullptr;
};

TEST_F(Emitter, NeverHoldsMoreThanItsPlacesAndEmitsAgainAsSoonAsOneFrees) {
    int most = 0;
    double firstGone = -1, refilled = -1;
    for (int f = 0; f < 12 * 30; ++f) {
        runtime.Step(kFrame);
        most = std::max(most, static_cast<int>(spawn->Emitted().size()));
        if (firstGone < 0 && spawn->Emitted().size() == 1 && runtime.Time().realTime > 5) firstGone = runtime.Time().realTime;
        if (firstGone >= 0 && refilled < 0 && spawn->Emitted().size() == 2) refilled = runtime.Time().realTime;
    }
    EXPECT_EQ(most, 2);
    ASSERT_GE(firstGone, 0);
    ASSERT_GE(refilled, 0);
    EXPECT_LE(refilled - firstGone, 2 * kFrame) << "the next car came as soon as a place was free";
}

TEST_F(Emitter, DestroysOneExpiredCarAFrame) {
    runtime.StepSeconds(2.5f, kFrame);
    ASSERT_EQ(Live(), 2);
    Ref<SceneObject> first = spawn->Emitted()[0].car, second = spawn->Emitted()[1].car;
    spawn->MinSpawnInterval = spawn->MaxSpawnInterval = 100;
    runtime.Step(10.0f);  // one long frame: both are past their time
    EXPECT_EQ(spawn->Emitted().size(), 1u);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    runtime.Step(kFrame);
    EXPECT_FALSE(second);
}

TEST_F(Emitter, ACarDestroyedElsewhereIsForgottenAndAGoneOneDestroysNothing) {
    runtime.StepSeconds(2.5f, kFrame);
    ASSERT_EQ(Live(), 2);
    // Destroyed by something else: it tells the emitter, which has a place again.
    spawn->Emitted().front().car->Destroy();
    runtime.StepSeconds(1.1f, kFrame);
    EXPECT_EQ(Live(), 2);
    EXPECT_EQ(spawn->Emitted().size(), 2u);

    // Something that is no traffic car is destroyed at once; its place stays taken until its
    // time is up, when there is nothing left to destroy.
    spawn->Vehicles = {Prefab{"box", [](SceneObject&) {}}};
    spawn->MaxVehicles = 3;
    runtime.StepSeconds(1.1f, kFrame);
    ASSERT_EQ(spawn->Emitted().size(), 3u);
    EXPECT_EQ(Live(), 2);
    runtime.StepSeconds(6, kFrame);
    EXPECT_LE(spawn->Emitted().size(), 3u);
    for (const TrafficSpawn::Entry& e : spawn->Emitted()) EXPECT_GT(e.expiry, runtime.Time().realTime);
}

}  // namespace
