// Moving the world origin to the truck's cell in the driving scene: nothing moves relative to the
// truck, the truck drives on as if nothing happened, and zones keep counting what stands in them.
#include <map>
#include <vector>
#include <string>

#include "ZR/ParkingHelper.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRPlayer.h"
#include "data/CargoBase.h"
#include "driving/DrivingFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiRoot.h"
#include "support/LaneDriver.h"
#include "ui/OverlayManager.h"

namespace navigation_test {
namespace {

using namespace driving_test;

class OriginShift : public DrivingScene {
protected:
    void SetUp() override {
        DrivingScene::SetUp();
        Begin();
    }
    // A drive started afresh: the truck on the road, driven along its lane.
    void Begin() {
        Start();
        truck = WaitForTruck();
        ASSERT_TRUE(truck);
        zr = ZRManager::Instance();
        driver = runtime->Scenes().Active()->CreateObject("driver")->AddComponent<LaneDriver>();
        driver->truck = truck;
        driver->Cruise = 11.0f;
        truck->Initialize(nullptr, driver, truck->ActiveCamera(), 0);
    }
    void Again() {
        runtime.reset();
        ResetGameState();
        Begin();
    }
    // Drives on until the truck's cell is not the origin cell.
    void DriveOffTheOriginCell() {
        auto away = [&] {
            ZRCell* c = ZRPlayer::Instance() ? ZRPlayer::Instance()->Cell() : nullptr;
            return c && (c->X() != zr->WorldX() || c->Y() != zr->WorldY());
        };
        for (int f = 0; f < 60 * 30 && !away(); ++f) Frames(1);
        ASSERT_TRUE(away());
    }
    // Every object in the world (not the screen's), where it stands relative to the truck.
    std::map<SceneObject*, Vec3> RelativeToTruck() const {
        std::map<SceneObject*, Vec3> where;
        const Vec3 t = truck->GetTransform().Position();
        for (Scene* scene : runtime->Scenes().Loaded())
            scene->ForEachObject([&](SceneObject& o) {
                // The world manager's own object is no place in the world: its cells are.
                if (!o.ActiveInHierarchy() || o.GetComponentInParent<UiRoot>() || o.GetComponent<ZRManager>()) return;
                where[&o] = o.GetTransform().Position() - t;
            });
        return where;
    }
    // A point of the map in world units, whatever the origin.
    Vec3 OnTheMap(const Vec3& world) const {
        return world + Vec3(static_cast<float>(zr->WorldY()) * 108, 0, static_cast<float>(zr->WorldX()) * 108);
    }
    float Speed() const { return glm::length(truck->Body()->Velocity()); }

    VehicleInputManager* truck = nullptr;
    ZRManager* zr = nullptr;
    LaneDriver* driver = nullptr;
};

TEST_F(OriginShift, TheWorldMovesUnderTheTruckAndNothingMovesRelativeToIt) {
    DriveOffTheOriginCell();
    Frames(20);
    ZRCell* cell = ZRPlayer::Instance()->Cell();
    const std::map<SceneObject*, Vec3> before = RelativeToTruck();
    const Vec3 velocity = truck->Body()->Velocity();
    const Quat cameraTurn = glm::inverse(truck->GetTransform().Rotation()) * Manager()->MainCamera->GetTransform().Rotation();

    Manager()->UpdateWorldOrigin();
    EXPECT_EQ(zr->WorldX(), cell->X());
    EXPECT_EQ(zr->WorldY(), cell->Y());
    EXPECT_NEAR(glm::length(cell->GetTransform().Position() - Vec3(0, static_cast<float>(cell->Altitude()), 0)), 0, 1e-4f)
        << "the truck's cell is at the origin";
    const std::map<SceneObject*, Vec3> after = RelativeToTruck();
    EXPECT_EQ(after.size(), before.size());
    int moved = 0;
    for (const auto& [object, was] : before) {
        auto it = after.find(object);
        ASSERT_NE(it, after.end()) << object->Name();
        if (glm::length(it->second - was) > 1e-3f) ADD_FAILURE() << object->Name() << " moved " << glm::length(it->second - was) << " m";
        ++moved;
    }
    EXPECT_GT(moved, 100) << "cells, assets, the truck's parts, the camera";
    EXPECT_EQ(truck->Body()->Velocity(), velocity);

    // The next frames go on smoothly: the camera keeps its view of the truck.
    Frames(2);
    const Quat turned = glm::inverse(truck->GetTransform().Rotation()) * Manager()->MainCamera->GetTransform().Rotation();
    EXPECT_GT(std::abs(glm::dot(turned, cameraTurn)), 0.999f) << "no swing of the chase camera";
}

TEST_F(OriginShift, AFadeCycleMovesTheOriginAndTheTruckDrivesOnAsIfNothingHappened) {
    // The same drive from the same start, once as it is and then with a fade cycle started a
    // frame later each time (so that the screen is black at every point between two physics
    // steps at least once).
    constexpr int kAfter = 45, kStarts = 3;
    DriveOffTheOriginCell();
    std::vector<Vec3> unshifted;
    std::vector<float> unshiftedSpeed;
    for (int f = 0; f < kStarts + kAfter; ++f) {
        Frames(1);
        unshifted.push_back(OnTheMap(truck->GetTransform().Position()));
        unshiftedSpeed.push_back(Speed());
    }
    for (int start = 0; start < kStarts; ++start) {
        SCOPED_TRACE("fade from frame " + std::to_string(start));
        Again();
        DriveOffTheOriginCell();
        Frames(start);
        ZRCell* cell = ZRPlayer::Instance()->Cell();
        int black = 0;
        Manager()->FadeCycle([&] { ++black; });
        Frames(kAfter);
        EXPECT_EQ(black, 1);
        EXPECT_FALSE(OverlayManager::Instance()->IsFading()) << "the cycle is over";
        EXPECT_EQ(zr->WorldX(), cell->X());
        EXPECT_EQ(zr->WorldY(), cell->Y());
        const size_t f = static_cast<size_t>(start + kAfter - 1);
        EXPECT_NEAR(glm::length(OnTheMap(truck->GetTransform().Position()) - unshifted[f]), 0, 1e-3f)
            << "the truck is where it would have been";
        EXPECT_NEAR(Speed(), unshiftedSpeed[f], 1e-3f);
    }

    // A cycle while the truck stays in the origin cell moves nothing.
    const Vec3 at = truck->GetTransform().Position();
    Manager()->UpdateWorldOrigin();
    EXPECT_EQ(truck->GetTransform().Position(), at);
}

TEST_F(OriginShift, ZonesKeepCountingWhatStandsInThemThroughTheShift) {
    DriveOffTheOriginCell();
    driver->Stopping = true;
    for (int f = 0; f < 10 * 30 && Speed() > 0.05f; ++f) Frames(1);
    // A trailer just behind the truck, whose zone the truck stands in, and another one ahead in
    // a parking zone of the truck's cell.
    const Prefab* prefab = Manager()->GetTrailerPrefab(2);
    ASSERT_TRUE(prefab);
    Transform& t = truck->GetTransform();
    const Vec3 lift(0, 0.3f, 0);
    SceneObject* trailer = Manager()->CreateCacheObject("t|2", *prefab, t.Position() - t.Forward() * 9.0f + lift, t.Rotation());
    SceneObject* parked = Manager()->CreateCacheObject("t|2", *prefab, t.Position() + t.Forward() * 30.0f + lift, t.Rotation());
    ASSERT_TRUE(trailer && parked);
    SceneObject* zone = ZRPlayer::Instance()->Cell()->Object()->CreateChild("TestParking");
    zone->GetTransform().SetPosition(parked->GetTransform().Position());
    zone->AddComponent<BoxCollider>(Vec3(8, 6, 20))->SetTrigger(true);
    auto* parking = zone->AddComponent<ParkingHelper>();
    Seconds(2);
    auto* cargo = trailer->GetComponent<CargoBase>();
    ASSERT_TRUE(cargo);
    ASSERT_GT(cargo->PlayerCount(), 0) << "the truck stands in the trailer's zone";
    ASSERT_GT(parking->Count(), 0) << "the trailer stands in the parking zone";
    ASSERT_EQ(ParkingHelper::Current(), parking);
    // The parked trailer's colliders are counted one by one, and none drops out.
    const int trailerInZone = parking->Count();

    Manager()->UpdateWorldOrigin();
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        ASSERT_GT(cargo->PlayerCount(), 0) << "the truck left the trailer's zone at frame " << f;
        ASSERT_EQ(parking->Count(), trailerInZone) << "the trailer's count in the parking zone changed at frame " << f;
        ASSERT_EQ(ParkingHelper::Current(), parking) << "frame " << f;
    }
}

}  // namespace
}  // namespace navigation_test
