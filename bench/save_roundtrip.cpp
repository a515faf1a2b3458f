/*
 * Times writing a large save, reading it back, and both in turn. Each benchmark builds its own
 * SavedGame before the timed loop, so filling the player and the catalogue is not measured. Saving
 * and loading go through the LocalPlayer singleton, which the fixture resets at both ends so that
 * one benchmark does not start with another's items.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "data/AccessoryType.h"
#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/PaintProperties.h"
#include "data/VehicleProperties.h"
#include "platform/core/Runtime.h"
#include "platform/store/SqliteStore.h"

namespace {

// The shipped catalogue with every vehicle changed, a career's worth of owned items and pending
// statistics: a save as large as a long-played game writes.
struct SavedGame {
    SavedGame() {
        LocalPlayer::ResetInstance();
        // An in-memory database keeps disk speed out of the timings.
        runtime.Provide<platform::KeyValueStore>(std::make_unique<platform::SqliteStore>(":memory:"));
        gdp = CatalogueLoader::FindOrCreate();
        LocalPlayer& p = LocalPlayer::Instance();
        for (VehicleProperties* v : gdp->Vehicles()) {
            p.AddItem(v->ID);
            v->SetActivePaint(v->Paints().back()->ID);
            v->SetFuel(57.5f);
            v->SetAccessory(AccessoryType::eExhaust, 1);
        }
        // Ids 100, 107 and so on up to 1899: 258 items on top of the vehicles.
        for (int id = 100; id < 1900; id += 7) p.AddItem(id);
        for (int i = 0; i < 50; ++i) {
            Stats s = p.ActiveProfile().AddStats();
            s.SetDistance(1000 * i);
            s.SetFuel(3.5f * static_cast<float>(i));
            s.SetVehicleId(3);
        }
    }
    // This body runs before the members are destroyed, so the player is reset while the runtime
    // and its store still exist.
    ~SavedGame() { LocalPlayer::ResetInstance(); }

    platform::Runtime runtime;
    GameDataProperties* gdp = nullptr;
};

void BM_WriteSave(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) LocalPlayer::Instance().Save(game.gdp);
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMicrosecond);

void BM_ReadSave(benchmark::State& state) {
    SavedGame game;
    // Untimed; it gives the loop a save to read.
    LocalPlayer::Instance().Save(game.gdp);
    for (auto _ : state) {
        LocalPlayer::Instance().Load();
        benchmark::DoNotOptimize(LocalPlayer::Instance().Load1(game.gdp));
    }
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMicrosecond);

void BM_WriteAndReadBack(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        LocalPlayer::Instance().Save(game.gdp);
        LocalPlayer::Instance().Load();
        benchmark::DoNotOptimize(LocalPlayer::Instance().Load1(game.gdp));
    }
}
BENCHMARK(BM_WriteAndReadBack)->Unit(benchmark::kMicrosecond);

}  // namespace
