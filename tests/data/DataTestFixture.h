#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/SaveSettings.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/store/SqliteStore.h"
#include "scene/BVKGlobals.h"

// A runtime with an in-memory store, a fresh player and default settings for every test.
class DataTest : public ::testing::Test {
protected:
    DataTest() {
        LocalPlayer::ResetInstance();
        SaveSettings::Reset();
        BVKGlobals::Reset();
        runtime = std::make_unique<platform::Runtime>();
        store = &runtime->Provide<platform::KeyValueStore>(std::make_unique<platform::SqliteStore>(":memory:"));
    }
    ~DataTest() override {
        runtime.reset();
        LocalPlayer::ResetInstance();
        SaveSettings::Reset();
        BVKGlobals::Reset();
    }

    LocalPlayer& Player() { return LocalPlayer::Instance(); }

    // A small catalogue: vehicle 0 (sold, engines 0 and 11, wheels 0 and 21, paints 0, 31 and 32
    // (not sold), accessories 41 (sold) and 42 (not sold)) and vehicle 2 (not sold); vehicle
    // id 1 is missing. Trailers: Freezer with three variants, a Tanker without templates, a
    // Tanker with one. Cargos 4 and 5.
    GameDataProperties* BuildCatalogue() {
        auto doc = [](const char* text) { return platform::JsonParse(text).value; };
        return CatalogueLoader::Build(doc(R"({"vehicles": [
            {"id": 0, "name": "Zero", "price": 500, "unlockValue": 1,
             "engines": [{"id": 0, "tank": 300.0}, {"id": 11, "price": 100, "tank": 400.0}],
             "wheels": [{"id": 0}, {"id": 21, "price": 50}],
             "paints": [{"id": 0}, {"id": 31, "price": 20}, {"id": 32, "price": -1}],
             "accessories": [{"id": 41, "type": "exhaust", "price": 10}, {"id": 42, "type": "roofbar", "price": -5}]},
            {"id": 2, "name": "Two", "price": -1, "engines": [{"id": 0, "tank": 200.0}]}]})"),
                                      doc(R"({"trailers": [
            {"id": 0, "type": "Freezer", "prefabs": ["a", "b", "c"]},
            {"id": 1, "type": "Tanker", "prefabs": []},
            {"id": 2, "type": "Tanker", "prefabs": ["t1"]}]})"),
                                      doc(R"({"cargos": [{"id": 4}, {"id": 5}]})"));
    }

    // Destroys every catalogue object now (a fresh process has none).
    void DropCatalogue() {
        for (auto* gdp : runtime->Scenes().FindComponents<GameDataProperties>()) gdp->Object()->Destroy();
        runtime->StepFrames(1);
    }

    std::unique_ptr<platform::Runtime> runtime;
    platform::KeyValueStore* store = nullptr;
};
