// Streaming cost: frames of the streaming test scene while the stand-in drives at 90 km/h over
// the game's map (mean and worst frame), and making one cell live from its pool and from scratch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "scene/StandInDriver.h"
#include "scene/StreamingTestScene.h"

namespace {

using Clock = std::chrono::steady_clock;

struct World {
    std::unique_ptr<platform::Runtime> runtime = std::make_unique<platform::Runtime>();
    ZRManager* manager = nullptr;
    StandInDriver* driver = nullptr;

    // False when the map did not load or the stand-in never started.
    bool Start() {
        platform::Log::SetEchoToStderr(false);
        platform::Random::Shared().Seed(3);  // the same spawn entry every run
        RegisterStreamingTestScene(runtime->Scenes());
        runtime->Scenes().Load(kStreamingTestSceneName);
        for (int i = 0; i < 10 && !(driver && driver->Current()); ++i) {
            runtime->Step(1.0f / 30.0f);
            manager = ZRManager::Instance();
            if (!driver) driver = runtime->Scenes().FindComponent<StandInDriver>();
        }
        return manager && manager->Cells().Size() > 0 && driver && driver->Current();
    }
    ~World() { platform::Log::SetEchoToStderr(true); }
};

void BM_StreamingFrameAt90kmh(benchmark::State& state) {
    World world;
    if (!world.Start()) {
        state.SkipWithError("the streaming scene did not start (no map?)");
        return;
    }
    double worst = 0, worstBuilding = 0, worstQuiet = 0;
    size_t mostLive = 0;
    for (auto _ : state) {
        int built = world.manager->CellsCreated() + world.manager->AssetsCreated();
        auto t0 = Clock::now();
        world.runtime->Step(1.0f / 30.0f);
        double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(dt);
        worst = std::max(worst, dt);
        // Frames that built a cell or an asset from its template, and the others.
        double& bucket = world.manager->CellsCreated() + world.manager->AssetsCreated() != built ? worstBuilding : worstQuiet;
        bucket = std::max(bucket, dt);
        mostLive = std::max(mostLive, world.manager->VisibleCells().size());
    }
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["worst_building_frame_ms"] = worstBuilding * 1e3;
    state.counters["worst_pooled_frame_ms"] = worstQuiet * 1e3;
    state.counters["driven_m"] = world.driver->Travelled();
    state.counters["waiting_steps"] = world.driver->WaitingSteps();
    state.counters["most_live_cells"] = static_cast<double>(mostLive);
    state.counters["cells_built"] = world.manager->CellsCreated();
}
// Two minutes of driving, 3 km.
BENCHMARK(BM_StreamingFrameAt90kmh)->UseManualTime()->Iterations(30 * 120)->Unit(benchmark::kMicrosecond);

// The map records that are not live, in table order.
std::vector<std::pair<int32_t, int32_t>> RestingCells(ZRManager& manager) {
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (const auto& entry : manager.Cells().Entries()) {
        int32_t x = 0, y = 0;
        if (!entry.data->cell && ZRParseCellKey(entry.key, x, y)) cells.push_back({x, y});
    }
    return cells;
}

void BM_CellLiveFromPool(benchmark::State& state) {
    World world;
    if (!world.Start()) {
        state.SkipWithError("the streaming scene did not start (no map?)");
        return;
    }
    auto cells = RestingCells(*world.manager);
    size_t i = 0;
    double worst = 0;
    for (auto _ : state) {
        auto [x, y] = cells[i++ % cells.size()];
        // Warm the pool of this cell's template and assets, untimed.
        world.manager->ReleaseCell(world.manager->GetCell(x, y, 0, -1, ZREast, nullptr));
        auto t0 = Clock::now();
        ZRCell* cell = world.manager->GetCell(x, y, 0, -1, ZREast, nullptr);
        double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(dt);
        worst = std::max(worst, dt);
        world.manager->ReleaseCell(cell);
    }
    state.counters["worst_us"] = worst * 1e6;
}
BENCHMARK(BM_CellLiveFromPool)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

void BM_CellLiveFromScratch(benchmark::State& state) {
    World world;
    if (!world.Start()) {
        state.SkipWithError("the streaming scene did not start (no map?)");
        return;
    }
    auto cells = RestingCells(*world.manager);
    size_t i = 0;
    double worst = 0;
    for (auto _ : state) {
        if (i >= cells.size()) {
            state.SkipWithError("ran out of map cells");
            break;
        }
        auto [x, y] = cells[i++];
        int before = world.manager->CellsCreated();
        auto t0 = Clock::now();
        // Nothing is released, so every cell and asset is a new copy of its template.
        world.manager->GetCell(x, y, 0, -1, ZREast, nullptr);
        double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(dt);
        worst = std::max(worst, dt);
        benchmark::DoNotOptimize(before);
    }
    state.counters["worst_us"] = worst * 1e6;
}
BENCHMARK(BM_CellLiveFromScratch)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
