/*
 * Walks at random from cell to cell and picks up destinations on the way. Build drives the walk:
 * at each cell it first looks for a destination, then has NextCell choose where to go on,
 * preferring sides entered less often. Both share the visit list, which VisitOf indexes by cell
 * and entry side; stamps mark which slots belong to the current tour. The path gathered since the
 * last destination is handed over with the next one.
 */
#include "ZR/ZRRouteTour.h"

#include <algorithm>

#include "ZR/ZRCellCrossing.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRCrossingCache.h"
#include "ZR/ZRRouteGrid.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

// Without add, an unknown pair gives -1 and leaves no trace. The entry must be a real side, since
// its index goes into the slot without a test. A slot whose stamp is old counts as empty, whatever
// index it still holds.
int32_t ZRRouteTour::VisitOf(int32_t cell, int32_t entry, bool add) {
    const size_t slot = static_cast<size_t>(cell) * 4 + ZRSideIndex(entry);
    if (_slotStamp[slot] == _stamp) return _visitSlot[slot];
    if (!add) return -1;
    _slotStamp[slot] = _stamp;
    _visitSlot[slot] = static_cast<int32_t>(_visits.size());
    _visits.push_back(Visit{cell, entry, 0, static_cast<ZRDirection>(0)});
    return _visitSlot[slot];
}

int32_t ZRRouteTour::NextCell(int32_t current) {
    // Copied because VisitOf may append to _visits below and move its elements.
    const Visit here = _visits[current];
    const ZRCellCrossing* crossing = _grid.Crossing(here.cell, _crossings);
    const ZRDirectionSet sides = crossing ? crossing->CrossFrom(here.entry) : 0;
    struct Candidate {
        int32_t cell, entry, visit, count;
    };
    Candidate candidates[4];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        if (!(sides & kZRSideOrder[i])) continue;
        const int32_t next = _grid.Neighbour(here.cell, i);
        if (next == ZRRouteGrid::kNoCell) continue;
        const int32_t entry = GetOppositeDirection(kZRSideOrder[i]);
        // Only looked up, not added: neighbours that are not chosen must not leave visits behind.
        // One without a visit counts as entered 0 times.
        const int32_t visit = VisitOf(next, entry, false);
        candidates[n++] = Candidate{next, entry, visit, visit < 0 ? 0 : _visits[visit].visitcount};
    }
    if (n == 0) return -1;
    std::stable_sort(candidates, candidates + n, [](const Candidate& a, const Candidate& b) { return a.count < b.count; });
    // Counts how many candidates share the lowest count, and the draw is made among those. Counts
    // 0, 2, 0 sort to 0, 0, 2, so least becomes 2 and the third candidate is out.
    int least = 1;
    while (least < n && candidates[least].count <= candidates[0].count) ++least;
    const Candidate& chosen = candidates[platform::Random::Shared().RangeInt(0, least)];
    const int32_t visit = chosen.visit >= 0 ? chosen.visit : VisitOf(chosen.cell, chosen.entry, true);
    // The exit is kept on the visit, where Build reads it right after this call; a later pass
    // through the same side overwrites it.
    _visits[current].exit = GetOppositeDirection(chosen.entry);
    ++_visits[visit].visitcount;
    return visit;
}

std::vector<std::shared_ptr<ZRRouteData>> ZRRouteTour::Build(int32_t sx, int32_t sy, int32_t spawnEntry,
                                                             int32_t firstExit, int32_t destinationCount,
                                                             ZRDestinationType type, int32_t minDestDistance,
                                                             int32_t maxSteps) {
    std::vector<std::shared_ptr<ZRRouteData>> tour;
    _grid.Sync();
    const size_t slots = static_cast<size_t>(_grid.Size()) * 4;
    if (_slotStamp.size() < slots) {
        _slotStamp.resize(slots, 0);
        _visitSlot.resize(slots, -1);
    }
    // After a wrap to 0 the old stamps are wiped and counting restarts at 1. _visitSlot needs no
    // reset, as it is read only under a matching stamp.
    if (++_stamp == 0) {
        std::fill(_slotStamp.begin(), _slotStamp.end(), 0);
        _stamp = 1;
    }
    _visits.clear();

    const int32_t first = _grid.FindAcross(sx, sy, ZRSideIndex(firstExit));
    if (first == ZRRouteGrid::kNoCell) {
        platform::Log::Warning("Route tour: the spawn cell " + ZRCellKey(sx, sy) + " leads to no cell");
        return tour;
    }
    const int32_t spawn = _grid.Find(sx, sy);
    std::vector<ZRPathData> open;
    // The first path begins with the spawn cell, which may have no record; no destination is
    // looked for there.
    open.emplace_back(sx, sy, spawnEntry, spawn == ZRRouteGrid::kNoCell ? nullptr : _grid.Data(spawn));
    open.back().exit = static_cast<ZRDirection>(firstExit);
    int32_t current = VisitOf(first, GetOppositeDirection(firstExit), true);
    _visits[current].visitcount = 1;
    open.emplace_back(_grid.X(first), _grid.Y(first), _visits[current].entry, _grid.Data(first));

    // The first cell is already one away from the spawn cell, hence the minus one. With a minimum
    // of 3 the gap starts at 2 and the third cell is the first that may count. After a destination
    // the full 3 is set, because the walk still stands on it. A minimum of 0 or 1 comes out the
    // same.
    int32_t gap = minDestDistance > 0 ? minDestDistance - 1 : 0;
    std::shared_ptr<ZRRouteData> leaving;  // the destination just taken, whose exit is set on leaving
    int32_t steps = 0;
    while (destinationCount > 0) {
        const Visit here = _visits[current];
        ZRCellData* record = _grid.Data(here.cell);
        const ZRCellCrossing* crossing = _grid.Crossing(here.cell, _crossings);
        if (gap == 0 && record->destassets && crossing) {
            const auto& points = crossing->Destinations();
            const std::vector<int32_t>& served = *record->destassets;
            for (size_t i = 0; i < served.size() && i < points.size(); ++i) {
                if (served[i] < 0 || !(points[i].accessFrom & here.entry) || points[i].type != type) continue;
                auto dest = std::make_shared<ZRRouteData>(_grid.X(here.cell), _grid.Y(here.cell), here.entry);
                dest->visitcount = here.visitcount;
                // Holds the exit of an earlier pass through this side, or 0 on the first. It is
                // replaced through leaving once the walk moves on, and stays if the tour ends
                // here.
                dest->exit = here.exit;
                dest->type = type;
                dest->celldata = record;
                dest->path = open;
                tour.push_back(dest);
                leaving = dest;
                --destinationCount;
                // Keeps just the last step, so the next path begins at this destination.
                open.erase(open.begin(), open.end() - 1);
                gap = minDestDistance;
                // One destination per stop, even if several points match.
                break;
            }
            // Leaves before the step limit is tested, so a complete tour is not reported as
            // falling short.
            if (destinationCount == 0) break;
        }
        if (steps >= maxSteps) {
            platform::Log::Warning("Route tour: stopped after " + std::to_string(steps) + " cells, " +
                                   std::to_string(destinationCount) + " destinations short");
            break;
        }
        const int32_t next = NextCell(current);
        if (next < 0) {
            platform::Log::Warning("Route tour: no way on from " + _grid.Key(here.cell) + ", " +
                                   std::to_string(destinationCount) + " destinations short");
            break;
        }
        const ZRDirection exit = _visits[current].exit;
        // leaving shares its object with the entry in tour, so the exit set here shows up in the
        // result.
        if (leaving) leaving->exit = exit;
        leaving.reset();
        open.back().exit = exit;
        open.emplace_back(_grid.X(_visits[next].cell), _grid.Y(_visits[next].cell), _visits[next].entry,
                          _grid.Data(_visits[next].cell));
        current = next;
        ++steps;
        if (gap > 0) --gap;
    }

    std::string text;
    for (size_t i = 0; i < tour.size(); ++i) text += (i ? ",\n" : "") + tour[i]->ToString();
    platform::Log::Info(text);
    return tour;
}
