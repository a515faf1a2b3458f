// The game's driving scene headless: the truck drives into a warehouse's cargo-centre cell of the
// real map (found in the map's data), the centre hands its data over and its jobs' trailers stand on the spots within a second;
// a trailer brought into the parking zone raises the cargo-triggered event once.
//
// Until the driving-scene manager runs the job cycle, a stand-in takes its part: it builds one
// job per spot but one, as the manager's generator does (one of them the fixed job of id 0,
// whose spot stays free), and places them 0.5 s later.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ZR/ParkingHelper.h"
#include "ZR/ZRCargoCenter.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRMapReader.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRPlayer.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "data/CargoHost.h"
#include "data/CatalogueLoader.h"
#include "data/Job.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "scene/BVKGameManager.h"
#include "scene/BVKGlobals.h"
#include "scene/GameScenes.h"
#include "scene/KeyedObjectPool.h"
#include "scene/WorldScene.h"
#include "traffic/TrafficWaypoint.h"
#include "vehicle/PlayerInput.h"
#include "vehicle/Trailer.h"
#include "vehicle/VehicleInputManager.h"
#include "vehicle/templates/CargoTemplates.h"
#include "support/LaneDriver.h"

namespace jobs_test {
namespace {

using namespace platform;
constexpr float kFrame = 1.0f / 30.0f;

class StandInJobCycle : public Component, public CargoHost {
public:
    void OnCargoTriggered(bool triggered) override { reports.push_back(triggered); }
    void OnCargoCenterLoaded(ZRCargoCenter& centre, const JsonValue&) override {
        std::vector<std::shared_ptr<Job>> jobs;
        for (size_t i = 1; i < centre.Spawns.size(); ++i)
            jobs.push_back(std::make_shared<Job>(i == 2 ? 0 : 3314150, 5, "Christmas Goods", 5000, 0, 2, 64));
        loaded.push_back({&centre, Runtime::Current().Time().time, -1});
        size_t entry = loaded.size() - 1;
        Ref<ZRCargoCenter> at(&centre);
        After(0.5f, [this, at, jobs, entry] {
            if (ZRCargoCenter* c = at.Get()) c->InitJobs(jobs, false, false);
            loaded[entry].placed = Runtime::Current().Time().time;
        });
    }
    SceneObject* CreateCacheObject(std::string_view key, const Prefab& prefab, const Vec3& position, const Quat& rotation) override {
        return pool.CreateCacheObject(key, prefab, position, rotation);
    }
    void ReleaseCacheObject(std::string_view key, SceneObject* object) override { pool.ReleaseCacheObject(key, object); }
    const Prefab* GetLightCargoPrefab() override { return &CargoTemplates::LightCargo(); }
    GameDataProperties* GetGameData() override { return CatalogueLoader::FindOrCreate(); }

    void OnCreated() override { Register(this); }
    void OnDestroyed() override { Unregister(this); }

    struct Loaded {
        ZRCargoCenter* centre;
        double time, placed;
    };
    KeyedObjectPool pool;
    std::vector<bool> reports;
    std::vector<Loaded> loaded;
};

// A warehouse of the game's map and the straight road cell next to it from which a truck heads
// into it: the spawn "<cell> <side>" enters that cell on its far side.
struct Approach {
    std::string centreKey, centreName, spawn;
};
Approach WarehouseApproach() {
    ZRMap map;
    if (!ZRMapReader::Read("map", map)) return {};
    for (const ZRCellTable::Entry& e : map.cells.Entries()) {
        const ZRAssetData* centre = nullptr;
        for (const ZRAssetData& a : e.data->assets)
            if (a.prefabid == ZRAssetTemplates::kWarehouse && a.custom && a.custom->IsDict()) centre = &a;
        if (!centre) continue;
        int32_t x = 0, y = 0;
        ZRParseCellKey(e.key, x, y);
        for (int32_t side : kZRSideOrder) {
            if (!(ZRCellTemplates::Find(e.data->prefabid)->exits & side)) continue;
            int32_t nx = x, ny = y;
            ZRStepAcross(side, nx, ny);
            const ZRCellData* next = map.cells.Find(ZRCellKey(nx, ny));
            if (!next || ZRCellTemplates::Find(next->prefabid)->kind != ZRCellKind::Straight) continue;
            // The neighbour lies on `side` of the centre, and so does its own far side.
            return {e.key, centre->custom->Get("CargoCenter").At(1).AsString(), ZRCellKey(nx, ny) + " " + ZRDirectionName(side)};
        }
    }
    return {};
}

void ResetGameState() {
    LocalPlayer::ResetInstance();
    BVKGlobals::Reset();
    ZRDestinationTable::Instance().Reset();
    Random::Shared().Seed(11);
}

class CargoCentreDrive : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        ZRCargoCenter::UseForCargoCentreTemplates();
        runtime = std::make_unique<Runtime>();
        runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        runtime->Provide<Renderer>(RendererFactory::Null(320, 180));
        runtime->Provide<Input>(std::make_unique<Input>(std::make_unique<ScriptedInput>()));
        RegisterGameScenes(*runtime);
        approach = WarehouseApproach();
        ASSERT_FALSE(approach.spawn.empty()) << "no warehouse beside a straight road";
        LocalPlayer::Instance().Spawn = approach.spawn;
        runtime->Scenes().Load(kWorldSceneName);
        runtime->Step(0.0f);
        cycle = runtime->Scenes().Active()->CreateObject("jobs")->AddComponent<StandInJobCycle>();
    }
    void TearDown() override {
        runtime.reset();
        ZRAssetPrefabs::ClearFactories();
        ResetGameState();
    }
    VehicleInputManager* Truck() const {
        auto* manager = dynamic_cast<BVKGameManager*>(GameManager::Instance());
        return manager ? manager->VIM() : nullptr;
    }

    std::unique_ptr<Runtime> runtime;
    StandInJobCycle* cycle = nullptr;
    Approach approach;
};

TEST_F(CargoCentreDrive, TrailersStandOnTheSpotsAndParkingRaisesTheEventOnce) {
    for (int i = 0; i < 60 && !Truck(); ++i) runtime->Step(kFrame);
    VehicleInputManager* truck = Truck();
    ASSERT_TRUE(truck);
    auto* driver = runtime->Scenes().Active()->CreateObject("driver")->AddComponent<LaneDriver>();
    driver->truck = truck;
    truck->Initialize(nullptr, driver, truck->ActiveCamera(), 0);

    // Drive until the tracker has the truck in the cargo cell.
    const std::string key = approach.centreKey;
    auto inCargoCell = [key] { return ZRPlayer::Instance() && ZRPlayer::Instance()->Cell() && ZRPlayer::Instance()->Cell()->GetKey() == key; };
    for (int f = 0; f < 60 * 30 && !inCargoCell(); ++f) runtime->Step(kFrame);
    ASSERT_TRUE(inCargoCell()) << "the truck did not reach " << key << " from " << approach.spawn;

    auto it = std::find_if(cycle->loaded.begin(), cycle->loaded.end(), [key](const StandInJobCycle::Loaded& l) {
        ZRCell* cell = l.centre->Object()->GetComponentInParent<ZRCell>();
        return cell && cell->GetKey() == key;
    });
    ASSERT_NE(it, cycle->loaded.end()) << "the centre of " << key << " handed nothing over";
    ZRCargoCenter* centre = it->centre;
    EXPECT_EQ(centre->Name, approach.centreName);
    ASSERT_EQ(centre->Spawns.size(), 5u);
    // Within a second of the hand-over the jobs stand on their spots; the job of id 0 leaves
    // spot 1 free for parking, spot 4 has no job.
    ASSERT_GE(it->placed, 0.0);
    EXPECT_LE(it->placed - it->time, 1.0);
    const std::vector<size_t> spots{0, 2, 3};
    ASSERT_EQ(centre->Cargo().size(), spots.size());
    runtime->StepSeconds(2, kFrame);  // time to settle on the yard
    for (size_t i = 0; i < spots.size(); ++i) {
        auto* trailer = dynamic_cast<Trailer*>(centre->Cargo()[i]);
        ASSERT_NE(trailer, nullptr);
        Vec3 spot = centre->Spawns[spots[i]]->GetTransform().Position(), at = trailer->GetTransform().Position();
        EXPECT_LT(glm::length(Vec3(at.x - spot.x, 0, at.z - spot.z)), 0.5f) << "trailer on spot " << spots[i];
        EXPECT_NEAR(at.y, spot.y, 0.3f) << "trailer on spot " << spots[i] << " stands on the yard";
        EXPECT_EQ(trailer->GetJob()->Name(), "Divtek") << "named by the cargo's look";
    }
    ASSERT_EQ(centre->ParkingSpots().size(), 1u);
    EXPECT_EQ(centre->ParkingSpots()[0], centre->Spawns[1].Get());

    // The free spot gets the zone; the trailer of spot 0 is brought in.
    centre->EnableParking();
    ASSERT_TRUE(centre->IsParkingEnabled());
    auto* trailer = dynamic_cast<Trailer*>(centre->Cargo()[0]);
    cycle->reports.clear();
    Transform& zone = centre->ParkingEffect->GetTransform();
    trailer->GetTransform().SetPositionAndRotation(zone.Position() + Vec3(0, 0.05f, 0), zone.Rotation());
    runtime->StepSeconds(1, kFrame);
    EXPECT_EQ(std::count(cycle->reports.begin(), cycle->reports.end(), true), 1) << "raised once";
    EXPECT_EQ(ParkingHelper::Current(), centre->Parking());
    EXPECT_EQ(trailer->CargoCenter(), centre);
}

}  // namespace
}  // namespace jobs_test
