// Reading the game's map, and the waypoint path search across the largest junction cell.
#include <benchmark/benchmark.h>

#include "ZR/ZRCell.h"
#include "ZR/ZRMapReader.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "traffic/TrafficWaypoint.h"

namespace {

void BM_ReadGameMap(benchmark::State& state) {
    size_t cells = 0;
    for (auto _ : state) {
        ZRMap map;
        if (!ZRMapReader::Read("map", map)) state.SkipWithError("the game's map did not read");
        cells = map.cells.Size();
        benchmark::DoNotOptimize(map);
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_ReadGameMap)->Unit(benchmark::kMillisecond);

// The highway cross-roads: the template with the most waypoints.
struct JunctionScene {
    platform::Runtime runtime;
    ZRCell* cell = nullptr;
    JunctionScene() {
        runtime.Scenes().Register("Bench", [](platform::Scene&) {});
        runtime.Scenes().Load("Bench");
        runtime.Step(0);
        int32_t largest = 0;
        size_t most = 0;
        for (const ZRCellTemplate& t : ZRCellTemplates::All())
            if (t.waypoints.size() > most) {
                most = t.waypoints.size();
                largest = t.id;
            }
        platform::SceneObject* root = platform::Instantiate(ZRCellPrefabs::Make(*ZRCellTemplates::Find(largest)), *runtime.Scenes().Active());
        cell = root->GetComponent<ZRCell>();
    }
};

// From the outer southern lane straight across to the north (found), and to the west exit,
// which that lane can't turn into (the whole lane graph is searched).
void BM_FindPathAcrossJunction(benchmark::State& state) {
    JunctionScene scene;
    TrafficWaypoint* from = scene.cell->EntrySlots(ZRSouth)[1].Get();
    TrafficWaypoint* to = state.range(0) == 0 ? scene.cell->ExitSlots(ZRNorth)[1].Get() : scene.cell->ExitSlots(ZRWest)[0].Get();
    bool found = false;
    for (auto _ : state) {
        auto path = TrafficWaypoint::FindPath(from, to);
        found = path.has_value();
        benchmark::DoNotOptimize(path);
    }
    state.SetLabel(found ? "found" : "unreachable");
}
BENCHMARK(BM_FindPathAcrossJunction)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
