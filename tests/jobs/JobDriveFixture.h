#pragma once
// The game's driving scene headless with a scripted driver, for the job cycle end to end: places
// are found from the map's destination table, never from fixed cell keys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ZR/ZRCargoCenter.h"
#include "ZR/ZRCellKey.h"
#include "data/CargoBase.h"
#include "ui/KVNotification.h"
#include "vehicle/LightCargo.h"
#include "scene/KeyedObjectPool.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRPlayer.h"
#include "data/Job.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/UiButton.h"
#include "scene/BVKGameManager.h"
#include "scene/BVKGlobals.h"
#include "scene/GameMenuHelper.h"
#include "scene/GameScenes.h"
#include "scene/WorldScene.h"
#include "support/HeadlessGame.h"
#include "support/RouteDriver.h"
#include "traffic/TrafficWaypoint.h"
#include "ui/JobDestinationUI.h"
#include "ui/ModalDialog.h"
#include "ui/RewardUI.h"
#include "vehicle/VehicleInputManager.h"

namespace jobs_test {

using namespace platform;

inline void ResetDriveState() {
    LocalPlayer::ResetInstance();
    BVKGlobals::Reset();
    ZRDestinationTable::Instance().Reset();
    Random::Shared().Seed(5);
}

class JobDrive : public HeadlessGameTest {
protected:
    bool streetTraffic = false;

    void SetUp() override { ResetDriveState(); }
    void TearDown() override {
        runtime.reset();
        ResetDriveState();
    }

    // The driving scene with the player's vehicle; storePath empty: an in-memory store.
    void Start(int32_t vehicleId, const std::string& storePath = ":memory:", bool withPixels = false) {
        LocalPlayer& player = LocalPlayer::Instance();
        player.RealGameplay = true;
        player.VehicleID = vehicleId;
        player.Spawn = "";
        // The scripted driver keeps to its lane whatever is on it: no street traffic unless asked.
        player.Traffic = streetTraffic;
        ASSERT_NO_FATAL_FAILURE(StartRuntime(storePath, withPixels, 1280, 720));
        LoadGameScene(kWorldSceneName);
        // (The minimap is drawn first when there are pixels.)
        for (int i = 0; i < 900 && !Truck(); ++i) Frames(1);
        ASSERT_NE(Truck(), nullptr);
        driver = runtime->Scenes().Active()->CreateObject("driver")->AddComponent<RouteDriver>();
        driver->truck = Truck();
        driver->Stopping = true;
        Truck()->Initialize(nullptr, driver, Truck()->ActiveCamera(), 0);
        // Until the tracker has the truck's cell.
        ASSERT_TRUE(StepUntil([] { return PlayerCell() != nullptr; }, 5));
    }

    BVKGameManager* Manager() const { return dynamic_cast<BVKGameManager*>(GameManager::Instance()); }
    VehicleInputManager* Truck() const { return Manager() ? Manager()->VIM() : nullptr; }
    GameMenuHelper* Hud() const { return GameMenuHelper::Instance(); }
    static ZRCell* PlayerCell() { return ZRPlayer::Instance() ? ZRPlayer::Instance()->Cell() : nullptr; }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 30) && !done(); ++f) Frames(1);
        return done();
    }
    bool TrailerButtonShown() const {
        platform::UiButton* b = Hud() ? Hud()->Trailer.Get() : nullptr;
        return b && b->Object()->ActiveInHierarchy();
    }
    void PressTrailerButton() {
        ASSERT_TRUE(TrailerButtonShown());
        Hud()->Trailer->Click();
        Frames(1);
    }

    static std::string SlotKey(int slot) {
        const ZRDestinationTable& t = ZRDestinationTable::Instance();
        return std::to_string(t.CellX(slot)) + "_" + std::to_string(t.CellY(slot));
    }
    static ZRCargoCenter* CentreIn(const std::string& key) {
        ZRManager* zr = ZRManager::Instance();
        for (const auto& ref : zr->VisibleCells())
            if (ZRCell* cell = ref.Get(); cell && cell->GetKey() == key)
                for (ZRCargoCenter* c : cell->Object()->GetComponentsInChildren<ZRCargoCenter>()) return c;
        return nullptr;
    }

    // Follows the game's route to the cell, true once the truck is in it.
    bool DriveToCell(const std::string& key, float seconds = 300) {
        if (!driver->FollowingRoute()) driver->FollowRoute();
        return StepUntil([&] { return PlayerCell() && PlayerCell()->GetKey() == key; }, seconds);
    }
    // Comes onto the lane that leads out of this cell the route's way, from behind it.
    void JoinRouteLane() {
        TrafficWaypoint* lane = driver->RouteLane();
        if (!lane) return;
        const Vec3 at = lane->Transf().Position(), along = lane->Transf().Forward();
        driver->DriveTo(at - along * 14.0f, 4);
        StepUntil([&] { return driver->Arrived(); }, 40);
        driver->FollowRoute(lane);
    }
    // Drives up to a point through another one first (to come at it straight); true on arrival.
    bool DriveThrough(const Vec3& via, const Vec3& to, float radius, const std::function<bool()>& done, float seconds = 60) {
        driver->DriveTo(via, 4);
        StepUntil([&] { return driver->Arrived() || done(); }, seconds);
        if (!done()) {
            driver->DriveTo(to, radius);
            StepUntil([&] { return driver->Arrived() || done(); }, seconds);
        }
        driver->Stopping = true;
        Seconds(2);
        return done();
    }

    // The cargo centre the drive routes to at its start (the nearest one), driven to.
    std::string DriveToFirstCentre() {
        ZRManager* zr = ZRManager::Instance();
        driver->FollowRoute();
        EXPECT_TRUE(StepUntil([&] { return zr->RouteTarget() != nullptr; }, 10)) << "no route at the start of the drive";
        if (!zr->RouteTarget()) return "";
        const std::string key = zr->RouteTarget()->key;
        EXPECT_TRUE(DriveToCell(key)) << "did not reach the cargo centre of " << key;
        return key;
    }

    // Drives to the nearest cargo centre, up to a job's cargo there, and opens the picker.
    ZRCargoCenter* OpenPickerAtNearestCentre() {
        const std::string key = DriveToFirstCentre();
        ZRCargoCenter* centre = CentreIn(key);
        EXPECT_NE(centre, nullptr);
        if (!centre) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return centre->Initialized() && !centre->Cargo().empty(); }, 5));
        if (centre->Cargo().empty()) return nullptr;
        CargoBase* cargo = centre->Cargo().front();
        const Transform& at = cargo->GetTransform();
        // A trailer is reached at its nose, a pallet right beside it.
        const float near = dynamic_cast<LightCargo*>(cargo) ? 2.5f : 9.0f;
        bool reached = DriveThrough(at.Position() + at.Forward() * 26.0f, at.Position() + at.Forward() * near, 2,
                                    [&] { return TrailerButtonShown() && CargoBase::Current(); });
        EXPECT_TRUE(reached) << "the trailer button did not come up at the cargo";
        if (!reached) return nullptr;
        PressTrailerButton();
        return centre;
    }

    RouteDriver* driver = nullptr;
};

}  // namespace jobs_test
