#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ZR/ZRCrossingCache.h"
#include "ZR/ZRDestinationType.h"
#include "ZR/ZRDirection.h"
#include "ZR/ZRPathData.h"
#include "ZR/ZRRouteData.h"
#include "ZR/ZRRouteGrid.h"
#include "ZR/ZRRouteTour.h"
#include "data/KVTools.h"

class TrafficWaypoint;
class ZRCell;
class ZRCellTable;

// Route search over the cell grid. A route is a chain of cells, each entered through one side
// and left through another; whether a cell can be crossed between two sides is decided once per
// cell template on its lanes (ZRCellCrossing), so one-way lanes and missing turns hold.
//
// Searches run on the cell records (live or not) with flat arrays kept between searches: each
// (cell, entry side) pair is opened at most once, and the open step taken next is the one with
// the smallest distance, among equal distances the one opened last. An exit toward a position
// without a record is not taken.
//
// The grid forms take positions and sides; the live forms take the manager's cells and
// waypoints and find the sides from the lanes.
class ZRRouteSearch {
public:
    using Route = std::shared_ptr<ZRRouteData>;
    // Asked with a std::any holding the const ZRAssetData* that serves a point (nullptr: none);
    // false rejects the point.
    using CustomCheck = KVTools::IsCallbackArg;

    // Over no table yet, with the game's templates.
    ZRRouteSearch();
    ZRRouteSearch(const ZRRouteSearch&) = delete;
    ZRRouteSearch& operator=(const ZRRouteSearch&) = delete;

    void Attach(ZRCellTable& table);
    // Where template lanes come from (ZRCrossingCache::TemplateCells for a manager's templates).
    void SetTemplates(ZRCrossingCache::Source source);
    ZRCrossingCache& Crossings() { return _crossings; }
    ZRRouteGrid& Grid() { return _grid; }

    // Nearest destinations of a kind, counted in cells crossed from (x, y) entered through entry:
    // at most count results (no limit when count <= 0), nearest first. A cell gives one result per
    // point that counts, and once it gave any it is not looked at again.
    std::vector<Route> FindDestinations(int32_t x, int32_t y, int32_t entry, ZRDestinationType type, int32_t count,
                                        const CustomCheck& check = {});
    // A path from (sx, sy) to (tx, ty), entering the target only through targetEntry (except as a
    // direct neighbour of the start). The start's neighbours across startExits are opened without
    // lane tests; the start step has entry 0. Greedy: it goes on from the open cell nearest to the
    // target, so the path need not be the shortest. Empty when there is none.
    std::vector<ZRPathData> PathThroughExits(int32_t sx, int32_t sy, ZRDirectionSet startExits, int32_t tx, int32_t ty,
                                             ZRDirectionSet targetEntry);
    // The same from (sx, sy) entered through entry, leaving it only where its lanes lead.
    std::vector<ZRPathData> PathFromEntry(int32_t sx, int32_t sy, int32_t entry, int32_t tx, int32_t ty,
                                          ZRDirectionSet targetEntry);
    // The route entry to (tx, ty) with its path (empty when none); nullptr when (tx, ty) is the start.
    Route RouteToCell(int32_t sx, int32_t sy, ZRDirectionSet startExits, int32_t tx, int32_t ty,
                      ZRDirectionSet targetEntry, ZRDestinationType type);
    // The neighbours that (x, y) entered through entry leads to, in opening order, distance 1.
    std::vector<ZRPathData> AdjacentCells(int32_t x, int32_t y, int32_t entry);

    // Live forms. The start cell's entry side is the one whose lanes lead to the waypoint.
    std::vector<Route> FindDestinationRoute(const ZRCell& srccell, TrafficWaypoint* wp, ZRDestinationType desttype,
                                            int32_t count, const CustomCheck& customCheck = {});
    // From c through its exits; nullptr when (tx, ty) is c's cell.
    Route SetRouteTarget(int32_t tx, int32_t ty, ZRDirectionSet targetentry, ZRDestinationType desttype, const ZRCell& c);
    // From the cell that holds source, entered from source's side; nullptr when source lies in no
    // cell or (tx, ty) is that cell.
    Route SetRouteTarget(int32_t tx, int32_t ty, ZRDirectionSet targetentry, TrafficWaypoint* source,
                         ZRDestinationType desttype);
    // The guidance's new path from c, reached at wp, to the target (empty when none).
    std::vector<ZRPathData> Replan(const ZRCell& c, TrafficWaypoint* wp, const ZRRouteData& target);
    std::vector<ZRPathData> GetAdjacentCells(const ZRCell& c, TrafficWaypoint* w);
    // The random tour from the spawn cell, first leaving it where wp's lane leads.
    std::vector<Route> BuildRoute(const ZRCell& spawnCell, TrafficWaypoint* wp, int32_t destinationCount,
                                  ZRDestinationType type, int32_t minDestDistance,
                                  int32_t maxSteps = ZRRouteTour::kStepLimit);
    ZRRouteTour& Tour() { return _tour; }

private:
    struct Node {
        int32_t cell;
        int32_t entry;  // a side, or 0
        int32_t prev;   // node index, -1 for a first step
        int32_t distance;
    };
    struct Target {
        bool active = false;
        int32_t x = 0, y = 0;
        ZRDirectionSet accepted = 0;
    };

    void Begin();
    bool IsVisited(int32_t cell, int32_t entry) const;
    bool TakenAfter(int32_t a, int32_t b) const;
    void Open(int32_t cell, int32_t entry, int32_t prev, int32_t distance);
    int32_t Take();
    int32_t DistanceTo(int32_t cell, const Target& target) const;
    // Opens the neighbours of node's cell its lanes lead to; distance -1 measures to the target.
    void Expand(int32_t node, const Target& target, int32_t distance);
    // Opens the neighbours of (x, y) across the sides of `sides`, in the order given.
    void OpenAround(int32_t x, int32_t y, ZRDirectionSet sides, const ZRDirection* order, const Target& target);
    std::vector<ZRPathData> FindPathToTarget(const Target& target);
    // The steps from node's first step to node, each exit toward the next, the last exit 0.
    void AppendPath(int32_t node, std::vector<ZRPathData>& path) const;
    std::vector<ZRPathData> WithStart(int32_t sx, int32_t sy, int32_t entry, std::vector<ZRPathData> list) const;

    ZRRouteGrid _grid;
    ZRCrossingCache _crossings;
    ZRRouteTour _tour;
    std::vector<Node> _nodes;
    std::vector<int32_t> _heap;
    std::vector<uint32_t> _visited;  // per cell and side: the stamp of the search that opened it
    std::vector<uint32_t> _given;    // per cell: the stamp of the search it gave a result in
    uint32_t _stamp = 0;
};
