// The street-traffic pool in the driving scene: where cars appear and go, what the traffic
// option does, and the pool's own bookkeeping.
#include <algorithm>
#include <set>

#include "StreetTrafficFixture.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "scene/TrafficScene.h"
#include "support/LaneDriver.h"
#include "traffic/templates/TrafficCarTemplates.h"

namespace traffic_test {
namespace {

class StreetTrafficPool : public StreetTraffic {
protected:
    // Every waypoint of the world that still lists a car heading for it.
    int CarsInWaypointLists() const {
        int n = 0;
        for (TrafficWaypoint* w : runtime->Scenes().FindComponents<TrafficWaypoint>(true)) n += w->GetSimpleVehicleCount();
        return n;
    }
};

TEST_F(StreetTrafficPool, TheTrafficSceneComesWithTheDriveOnlyWhenTrafficIsOn) {
    LocalPlayer::Instance().Traffic = false;
    Start();
    ASSERT_TRUE(WaitForTruck());
    Seconds(3);
    EXPECT_FALSE(Pool());
    EXPECT_FALSE(runtime->Scenes().Find(kTrafficSceneName));

    TearDown();
    SetUp();
    Start();
    ASSERT_TRUE(WaitForTruck());
    ASSERT_TRUE(WaitForPool());
    EXPECT_TRUE(runtime->Scenes().Find(kTrafficSceneName));
    // Every car is built with the scene, switched off until placed.
    EXPECT_EQ(Pool()->Vehicles.size(), static_cast<size_t>(TrafficSceneValues::kPoolSize));
    EXPECT_EQ(Pool()->Available().size(), Pool()->Vehicles.size());
    for (auto& car : Pool()->Vehicles) EXPECT_FALSE(car->ActiveSelf());
}

// A drive through town with the chase camera: every car appears where no camera draws it, clear
// of the other cars and of the truck; cars appear ahead of the truck and come up behind it, and
// go back to the pool unseen; the pool keeps its size. (The scripted driver keeps its lane
// whatever is on it, so the truck passes through traffic cars here; they still see it.)
TEST_F(StreetTrafficPool, CarsAppearUnseenClearOfOthersAndGoBackUnseenWhenLeftBehind) {
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck && WaitForPool());
    PhysicsWorld::Find()->SetLayersCollide(TrafficCarTemplates::kVehicleLayer, TrafficCarTemplates::kTrafficLayer, false);
    auto* driver = runtime->Scenes().Active()->CreateObject("driver")->AddComponent<LaneDriver>();
    driver->truck = truck;
    driver->Cruise = 11;
    truck->Initialize(nullptr, driver, truck->ActiveCamera(), 0);

    const size_t poolSize = Pool()->Vehicles.size();
    std::set<SceneObject*> before;
    std::map<SceneObject*, bool> seenLast;
    int appeared = 0, ahead = 0, behind = 0, gone = 0;
    for (int f = 0; f < 90 * 30; ++f) {
        Frames(1);
        std::vector<SceneObject*> cars = RunningCars();
        ASSERT_EQ(cars.size() + Pool()->Available().size(), poolSize);
        std::set<SceneObject*> now(cars.begin(), cars.end());
        const Vec3 at = truck->GetTransform().Position();
        for (SceneObject* c : cars) {
            MeshRenderer* body = Car(c)->Body.Get();
            if (!before.count(c)) {
                ++appeared;
                EXPECT_FALSE(body->IsVisible()) << c->Name() << " appeared in view at frame " << f;
                Vec3 p = c->GetTransform().Position();
                EXPECT_GT(glm::length(p - at), 10) << c->Name();
                // (The others are drawn a step ahead of where the pool saw them.)
                for (SceneObject* o : cars)
                    if (o != c && before.count(o)) {
                        EXPECT_GE(glm::length(o->GetTransform().Position() - p), 7.5f) << c->Name();
                    }
                (glm::dot(p - at, truck->GetTransform().Forward()) > 0 ? ahead : behind)++;
            }
            seenLast[c] = body->IsVisible();
        }
        for (SceneObject* c : before)
            if (!now.count(c)) {
                ++gone;
                EXPECT_FALSE(seenLast[c]) << c->Name() << " vanished in view at frame " << f;
            }
        before = std::move(now);
    }
    EXPECT_GE(appeared, 10);
    EXPECT_GE(ahead, 1);
    EXPECT_GE(behind, 1);
    EXPECT_GE(gone, 5);
}

TEST_F(StreetTrafficPool, ClearingTakesEveryCarBackAndOffEveryWaypointsList) {
    Start();
    ASSERT_TRUE(WaitForTruck() && WaitForPool());
    for (int i = 0; i < 40 && RunningCars().size() < 3; ++i) Seconds(1);
    ASSERT_GE(RunningCars().size(), 3u);
    Seconds(1);  // on their way
    ASSERT_GT(CarsInWaypointLists(), 0);
    Pool()->Clear();
    EXPECT_TRUE(RunningCars().empty());
    EXPECT_EQ(Pool()->Available().size(), Pool()->Vehicles.size());
    EXPECT_EQ(CarsInWaypointLists(), 0);
    for (auto& car : Pool()->Vehicles) EXPECT_FALSE(car->ActiveSelf());
}

TEST_F(StreetTrafficPool, ResumingTwiceArmsOneTickAndSuspendedThereAreNone) {
    Start();
    ASSERT_TRUE(WaitForTruck() && WaitForPool());
    TrafficSystem* pool = Pool();
    Seconds(3);
    pool->Suspend();
    int ticks = pool->TickCount();
    Seconds(3 * pool->TickInterval);
    EXPECT_EQ(pool->TickCount(), ticks);
    pool->Resume();
    pool->Resume();
    Seconds(pool->TickInterval + 0.1f);
    EXPECT_EQ(pool->TickCount(), ticks + 1);
    Seconds(pool->TickInterval);
    EXPECT_EQ(pool->TickCount(), ticks + 2);
}

// Waypoints that lead round in a circle on one spot: the spawn walk from them ends (its hop
// guard), and the tick goes on as usual.
TEST_F(StreetTrafficPool, ASpawnWalkRoundALoopOfWaypointsOnOneSpotEnds) {
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck && WaitForPool());
    const Transform& t = truck->GetTransform();
    std::vector<TrafficWaypoint*> loop;
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = runtime->Scenes().Active()->CreateObject("loop");
        o->GetTransform().SetPositionAndRotation(t.Position() + t.Forward() * 30.0f, t.Rotation());
        loop.push_back(o->AddComponent<TrafficWaypoint>());
    }
    for (int i = 0; i < 3; ++i) loop[i]->Destinations = std::vector<TrafficWaypoint::Link>{loop[(i + 1) % 3]};
    ASSERT_TRUE(truck->CheckValidWaypoint(loop[0]));
    const int ticks = Pool()->TickCount();
    Seconds(TrafficSystem::kFirstTick + 2 * Pool()->TickInterval + 0.1f);
    EXPECT_GE(Pool()->TickCount(), ticks + 3);
    EXPECT_EQ(truck->Waypoint(), loop[0]);
}

}  // namespace
}  // namespace traffic_test
