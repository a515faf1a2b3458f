#pragma once
// A headless runtime with physics and an in-memory store, a small catalogue, and a recording
// stand-in for the driving-scene manager that owns a real object pool.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ZR/ZRCargoCenter.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "data/CargoHost.h"
#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/SqliteStore.h"
#include "scene/KeyedObjectPool.h"
#include "vehicle/templates/CargoTemplates.h"
#include "support/EmptyScene.h"

namespace jobs_test {

class RecordingHost : public CargoHost {
public:
    explicit RecordingHost(platform::Scene* scene) : pool(scene) {}

    void OnCargoTriggered(bool triggered) override { reports.push_back(triggered ? "entered" : "left"); }
    void OnCargoCenterLoaded(ZRCargoCenter& centre, const platform::JsonValue& jobs) override {
        loaded.push_back(&centre);
        loadedJobs.push_back(jobs);
    }
    platform::SceneObject* CreateCacheObject(std::string_view key, const platform::Prefab& prefab,
                                             const platform::Vec3& position, const platform::Quat& rotation) override {
        taken.emplace_back(key);
        return pool.CreateCacheObject(key, prefab, position, rotation);
    }
    void ReleaseCacheObject(std::string_view key, platform::SceneObject* object) override {
        released.emplace_back(key);
        pool.ReleaseCacheObject(key, object);
    }
    const platform::Prefab* GetLightCargoPrefab() override { return lightCargo; }
    GameDataProperties* GetGameData() override { return gamedata; }

    KeyedObjectPool pool;
    GameDataProperties* gamedata = nullptr;
    const platform::Prefab* lightCargo = &CargoTemplates::LightCargo();
    std::vector<std::string> reports, taken, released;
    std::vector<ZRCargoCenter*> loaded;
    std::vector<platform::JsonValue> loadedJobs;
};

// Trailer kinds: Freezer and Flatbed have templates; Tipper's names one that does not exist.
// Cargos: 5 a box look, 6 a look and a load model, 9 a look whose name has no "_", 11 a load
// model of a name no template has and no look, 12 a look with nothing between the underscores.
inline GameDataProperties* SmallCatalogue() {
    auto parse = [](const char* text) { return platform::JsonParse(text).value; };
    return CatalogueLoader::Build(
        parse(R"({"vehicles": []})"),
        parse(R"({"trailers": [
            {"id": 0, "type": "Freezer", "prefabs": ["trailer_freezer_long"]},
            {"id": 1, "type": "Flatbed", "prefabs": ["trailer_flatbed"]},
            {"id": 2, "type": "Tipper", "prefabs": ["trailer_made_up"]}]})"),
        parse(R"({"cargos": [
            {"id": 5, "trailerMaterialSlot": 1, "trailerMaterial": {"name": "cargo_Divtek_box", "color": [40, 40, 48]}, "prefab": ""},
            {"id": 6, "trailerMaterialSlot": 1, "trailerMaterial": {"name": "crate_Grain_01", "color": [200, 180, 90]}, "prefab": "load_pallet_bricks"},
            {"id": 9, "trailerMaterialSlot": 1, "trailerMaterial": {"name": "plain", "color": [1, 2, 3]}, "prefab": ""},
            {"id": 11, "trailerMaterialSlot": 1, "prefab": "load_made_up"},
            {"id": 12, "trailerMaterialSlot": 1, "trailerMaterial": {"name": "cargo__box", "color": [1, 2, 3]}, "prefab": ""}]})"));
}

class JobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &StartEmptyScene(runtime);
        runtime.Provide<platform::KeyValueStore>(std::make_unique<platform::SqliteStore>(":memory:"));
        platform::PhysicsWorld::Require(runtime);
        host = std::make_unique<RecordingHost>(scene);
        host->gamedata = SmallCatalogue();
        CargoHost::Register(host.get());
    }
    void TearDown() override {
        CargoHost::Unregister(host.get());
        ZRAssetPrefabs::ClearFactories();  // some tests give the cargo-centre templates their component
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(1.0f / 30.0f);
    }
    void SetCount(int count) { platform::KeyValueStore::Current()->SetInt("Count", count); }

    platform::Runtime runtime;
    platform::Scene* scene = nullptr;
    std::unique_ptr<RecordingHost> host;
};

}  // namespace jobs_test
