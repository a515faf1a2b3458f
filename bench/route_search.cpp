// Route search cost. On the game's map: from the spawn cell to the farthest cargo centre, the 15
// nearest cargo centres, a route to every cargo centre, the job offers for all 54 destination
// slots, and the first search of a drive. The same on a generated 100 x 100 street lattice,
// to show how the cost grows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ZR/ZRCellKey.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRMap.h"
#include "ZR/ZRMapReader.h"
#include "ZR/ZRRouteSearch.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/log/Log.h"
#include "scene/JobOffers.h"
#include "data/JobDestination.h"

namespace {

constexpr auto kCargo = ZRDestinationType::ZRDestination3;

struct World {
    ZRMap map;
    ZRRouteSearch search;
    int32_t sx = 0, sy = 0;
    ZRDirectionSet spawnExits = 0;
    int32_t spawnEntry = 0;
    std::vector<std::pair<int32_t, int32_t>> cargo;
    std::pair<int32_t, int32_t> farthest;
    int32_t farthestLength = -1;

    // Finds the spawn cell (the spawn template) and the cargo centres, then the farthest one.
    void Index() {
        search.Attach(map.cells);
        for (const ZRCellTable::Entry& e : map.cells.Entries()) {
            const ZRCellTemplate* t = ZRCellTemplates::Find(e.data->prefabid);
            int32_t x = 0, y = 0;
            if (!t || !ZRParseCellKey(e.key, x, y)) continue;
            if (t->kind == ZRCellKind::SpawnCell) {
                sx = x, sy = y, spawnExits = t->exits;
                for (ZRDirection side : kZRSideOrder)
                    if (!spawnEntry && (t->exits & side)) spawnEntry = side;
            }
            if (e.data->destassets && !t->destinations.empty() && t->destinations[0].type == kCargo)
                cargo.emplace_back(x, y);
        }
        for (auto [x, y] : cargo) {
            auto r = search.RouteToCell(sx, sy, spawnExits, x, y, kZRAllSides, kCargo);
            if (r && r->Length() > farthestLength) farthestLength = r->Length(), farthest = {x, y};
        }
    }
};

World& GameMap() {
    static World* w = [] {
        platform::Log::SetEchoToStderr(false);
        auto* world = new World;
        ZRMapReader::Read("map", world->map);
        world->Index();
        return world;
    }();
    return *w;
}

// Streets every other cell both ways: town cross-roads where they meet, straights between, and
// every seventh north-south straight a cargo centre. The spawn cell is a west-east street at
// the south-east corner.
World& Lattice() {
    static World* w = [] {
        auto* world = new World;
        constexpr int32_t kSize = 100;
        int n = 0;
        for (int32_t x = 0; x < kSize; ++x)
            for (int32_t y = 0; y < kSize; ++y) {
                const bool ns = x % 2 == 0, we = y % 2 == 0;
                if (!ns && !we) continue;
                int32_t id = ns && we ? 17 : ns ? 1 : 2;
                bool centre = false;
                if (id == 1 && ++n % 7 == 0) id = 23, centre = true;
                if (x == 1 && y == 0) id = 31;
                ZRCellData& r = world->map.cells.Add(ZRCellKey(x, y), id);
                if (centre) r.destinations = true, r.destassets = std::vector<int32_t>{0};
            }
        world->Index();
        return world;
    }();
    return *w;
}

void ToFarthest(benchmark::State& state, World& w) {
    int32_t length = 0;
    for (auto _ : state) {
        auto r = w.search.RouteToCell(w.sx, w.sy, w.spawnExits, w.farthest.first, w.farthest.second, kZRAllSides, kCargo);
        length = r->Length();
        benchmark::DoNotOptimize(r);
    }
    state.counters["cells"] = static_cast<double>(w.map.cells.Size());
    state.counters["length"] = length;
}

// The nearest `count` cargo centres the search reaches; 0: every one it can, the whole map walked.
void NearestCentres(benchmark::State& state, World& w, int32_t count) {
    size_t found = 0;
    for (auto _ : state) {
        auto routes = w.search.FindDestinations(w.sx, w.sy, w.spawnEntry, kCargo, count);
        found = routes.size();
        benchmark::DoNotOptimize(routes);
    }
    state.counters["cells"] = static_cast<double>(w.map.cells.Size());
    state.counters["found"] = static_cast<double>(found);
}

void EveryCentre(benchmark::State& state, World& w) {
    for (auto _ : state)
        for (auto [x, y] : w.cargo) {
            auto r = w.search.RouteToCell(w.sx, w.sy, w.spawnExits, x, y, kZRAllSides, kCargo);
            benchmark::DoNotOptimize(r);
        }
    state.counters["centres"] = static_cast<double>(w.cargo.size());
}

// The destination offers of a job at the spawn: a route to each of the 54 destination slots the
// map fills, then the choice of the 15 nearest distinct lengths.
void JobOffersForAllDestinations(benchmark::State& state, World& w) {
    ZRDestinationTable& table = ZRDestinationTable::Instance();
    table.Fill(w.map.cells);
    size_t offers = 0;
    for (auto _ : state) {
        std::vector<JobOffers::Destination> destinations(ZRDestinationTable::kSlotCount);
        for (int i = 0; i < ZRDestinationTable::kSlotCount; ++i) {
            if (!table.HasCell(i)) continue;
            auto r = w.search.RouteToCell(w.sx, w.sy, w.spawnExits, table.CellX(i), table.CellY(i), kZRAllSides, kCargo);
            if (r && r->HasPath()) destinations[i] = {r->Length(), table.Name(i)};
        }
        auto chosen = JobOffers::Choose(destinations, {0});
        offers = chosen.size();
        benchmark::DoNotOptimize(chosen);
    }
    state.counters["offers"] = static_cast<double>(offers);
}

// The guidance planning again when the truck has left its path: from the cell it is in, leaving
// it only where its lanes from the side it came in by lead, to the farthest cargo centre.
void Replan(benchmark::State& state, World& w) {
    size_t steps = 0;
    for (auto _ : state) {
        auto path = w.search.PathFromEntry(w.sx, w.sy, w.spawnEntry, w.farthest.first, w.farthest.second, kZRAllSides);
        steps = path.size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["steps"] = static_cast<double>(steps);
}

// The first search of a drive: the cell table indexed and the crossings of the templates met
// worked out, then one route.
void BM_GameMap_FirstSearch(benchmark::State& state) {
    World& w = GameMap();
    for (auto _ : state) {
        ZRRouteSearch fresh;
        fresh.Attach(w.map.cells);
        auto r = fresh.RouteToCell(w.sx, w.sy, w.spawnExits, w.farthest.first, w.farthest.second, kZRAllSides, kCargo);
        benchmark::DoNotOptimize(r);
    }
}

void BM_GameMap_ToFarthestCargoCentre(benchmark::State& s) { ToFarthest(s, GameMap()); }
void BM_GameMap_Nearest15CargoCentres(benchmark::State& s) { NearestCentres(s, GameMap(), 15); }
void BM_GameMap_RouteToEveryCargoCentre(benchmark::State& s) { EveryCentre(s, GameMap()); }
void BM_GameMap_ReplanFromTheCurrentCell(benchmark::State& s) { Replan(s, GameMap()); }
void BM_GameMap_JobOffersForAllDestinations(benchmark::State& s) { JobOffersForAllDestinations(s, GameMap()); }
void BM_Lattice100_ToFarthestCargoCentre(benchmark::State& s) { ToFarthest(s, Lattice()); }
void BM_Lattice100_ReplanFromTheCurrentCell(benchmark::State& s) { Replan(s, Lattice()); }
void BM_Lattice100_Nearest15CargoCentres(benchmark::State& s) { NearestCentres(s, Lattice(), 15); }
void BM_Lattice100_AllCargoCentres(benchmark::State& s) { NearestCentres(s, Lattice(), 0); }

BENCHMARK(BM_GameMap_FirstSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameMap_ToFarthestCargoCentre)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameMap_Nearest15CargoCentres)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameMap_RouteToEveryCargoCentre)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameMap_ReplanFromTheCurrentCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameMap_JobOffersForAllDestinations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lattice100_ToFarthestCargoCentre)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lattice100_ReplanFromTheCurrentCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lattice100_Nearest15CargoCentres)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lattice100_AllCargoCentres)->Unit(benchmark::kMicrosecond);

}  // namespace
