#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ZR/ZRDestinationType.h"
#include "ZR/ZRDirection.h"
#include "ZR/ZRRouteData.h"

class ZRCrossingCache;
class ZRRouteGrid;

// The random tour: a walk from the spawn cell that takes a number of destinations of a kind,
// at least minDestDistance cells apart, going on at each cell toward one of the neighbours its
// lanes lead to that the tour entered least often through that side.
//
// The walk is bounded: it stops after maxSteps cells, or where a cell has no way on, with the
// destinations found so far (logged).
class ZRRouteTour {
public:
    static constexpr int32_t kStepLimit = 10000;

    ZRRouteTour(ZRRouteGrid& grid, ZRCrossingCache& crossings) : _grid(grid), _crossings(crossings) {}

    // From (sx, sy), entered through spawnEntry and left through firstExit. Each destination
    // keeps its own path: from the previous destination (or the spawn cell) to it.
    std::vector<std::shared_ptr<ZRRouteData>> Build(int32_t sx, int32_t sy, int32_t spawnEntry, int32_t firstExit,
                                                    int32_t destinationCount, ZRDestinationType type,
                                                    int32_t minDestDistance, int32_t maxSteps = kStepLimit);

private:
    struct Visit {
        int32_t cell;
        int32_t entry;
        int32_t visitcount;
        ZRDirection exit;
    };
    // The visit of (cell, entry), added with count 0 when new.
    int32_t VisitOf(int32_t cell, int32_t entry, bool add);
    // The next visit from current; -1 when its lanes lead nowhere with a record.
    int32_t NextCell(int32_t current);

    ZRRouteGrid& _grid;
    ZRCrossingCache& _crossings;
    std::vector<Visit> _visits;
    std::vector<int32_t> _visitSlot;   // per cell and side: index into _visits
    std::vector<uint32_t> _slotStamp;  // per cell and side: the tour the slot belongs to
    uint32_t _stamp = 0;
};
