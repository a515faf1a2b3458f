/*
 * Finds chains of cells from a start to a given cell or to destinations of a kind. The public
 * forms reset the shared pool of steps through Begin, seed it with first steps, then take the best
 * open step and expand it until something is found or the pool runs dry. Steps point back to their
 * predecessors by index, so a path is read off backwards from its last step. The pool belongs to
 * the object and each search overwrites it, so a CustomCheck must not start another search on the
 * same object.
 */
#include "ZR/ZRRouteSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellCrossing.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRCellTable.h"
#include "ZR/ZRLaneWalk.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "traffic/TrafficWaypoint.h"

namespace {

// The order decides ties: among equal distances the step opened last is taken first. If the east
// and north neighbours are equally near the target, north is tried first, because it has the
// higher node index; west beats all the others.
constexpr ZRDirection kTargetStartOrder[4] = {ZREast, ZRNorth, ZRSouth, ZRWest};

}  // namespace

// The tour keeps references to this object's own grid and crossing cache. Both members are
// declared before _tour, so they are built by the time it binds to them; keep that order.
ZRRouteSearch::ZRRouteSearch() : _tour(_grid, _crossings) {}

void ZRRouteSearch::Attach(ZRCellTable& table) { _grid.Attach(&table); }

// Crossings the grid already holds belong to the old templates, so they are dropped together with
// the change of source.
void ZRRouteSearch::SetTemplates(ZRCrossingCache::Source source) {
    _grid.ForgetCrossings();
    _crossings.SetSource(std::move(source));
}

// ---------------------------------------------------------------------------------------------
// The open pool

void ZRRouteSearch::Begin() {
    // The grid comes first: the array sizes below and the cell indices used by the whole search
    // depend on its state after this call.
    _grid.Sync();
    const size_t cells = static_cast<size_t>(_grid.Size());
    // Four slots per cell, so side 2 of cell 5 is slot 5 * 4 + 2 = 22. The arrays only grow, and
    // new slots hold 0, which no running search has as its stamp. Raising the stamp therefore
    // empties both arrays without touching them.
    if (_visited.size() < cells * 4) _visited.resize(cells * 4, 0);
    if (_given.size() < cells) _given.resize(cells, 0);
    if (++_stamp == 0) {  // wrapped: old stamps could read as this search's
        std::fill(_visited.begin(), _visited.end(), 0);
        std::fill(_given.begin(), _given.end(), 0);
        _stamp = 1;
    }
    _nodes.clear();
    _heap.clear();
}

// An entry that is no side has no slot and counts as not visited. The cell must be a valid index
// of the grid as synced by Begin.
bool ZRRouteSearch::IsVisited(int32_t cell, int32_t entry) const {
    const int side = ZRSideIndex(entry);
    return side >= 0 && _visited[static_cast<size_t>(cell) * 4 + side] == _stamp;
}

// Works as the "less than" of the standard heap functions, which keep the greatest element on top,
// hence the reversed distance test. With node 3 at distance 5, node 7 at 5 and node 4 at 6, the
// order taken is 7, 3, 4. Push and pop must use this same ordering or the heap breaks.
bool ZRRouteSearch::TakenAfter(int32_t a, int32_t b) const {
    // The heap's top is the step taken next: the smallest distance, then the one opened last.
    return _nodes[a].distance != _nodes[b].distance ? _nodes[a].distance > _nodes[b].distance : a < b;
}

// Adds the step without asking whether the pair was opened before; Expand tests that first. The
// pair is marked here, on opening and not on taking, so a second way to it cannot pool it again
// while it waits.
void ZRRouteSearch::Open(int32_t cell, int32_t entry, int32_t prev, int32_t distance) {
    const int32_t index = static_cast<int32_t>(_nodes.size());
    _nodes.push_back(Node{cell, entry, prev, distance});
    if (const int side = ZRSideIndex(entry); side >= 0) _visited[static_cast<size_t>(cell) * 4 + side] = _stamp;
    _heap.push_back(index);
    std::push_heap(_heap.begin(), _heap.end(), [this](int32_t a, int32_t b) { return TakenAfter(a, b); });
}

// Returns the node index of the best open step, or -1 when none is left. The node itself stays in
// _nodes, since later steps may name it as their predecessor.
int32_t ZRRouteSearch::Take() {
    if (_heap.empty()) return -1;
    std::pop_heap(_heap.begin(), _heap.end(), [this](int32_t a, int32_t b) { return TakenAfter(a, b); });
    const int32_t node = _heap.back();
    _heap.pop_back();
    return node;
}

// Sum of the x and y differences: a cell at (2, 2) is 3 + 4 = 7 from a target at (5, -2). The
// differences are taken in 64 bits and the sum capped, so far apart coordinates cannot overflow.
// Without an active target the result is 0.
int32_t ZRRouteSearch::DistanceTo(int32_t cell, const Target& target) const {
    if (!target.active) return 0;
    const int64_t d = std::llabs(static_cast<int64_t>(target.x) - _grid.X(cell)) +
                      std::llabs(static_cast<int64_t>(target.y) - _grid.Y(cell));
    return static_cast<int32_t>(std::min<int64_t>(d, std::numeric_limits<int32_t>::max()));
}

void ZRRouteSearch::Expand(int32_t node, const Target& target, int32_t distance) {
    // A copy, not a reference: Open appends to _nodes, which may move its elements while the loop
    // still reads s.
    const Node s = _nodes[node];
    const ZRCellCrossing* crossing = _grid.Crossing(s.cell, _crossings);
    if (!crossing) return;
    const ZRDirectionSet sides = crossing->CrossFrom(s.entry);
    if (!sides) return;
    for (int i = 0; i < 4; ++i) {
        if (!(sides & kZRSideOrder[i])) continue;
        const int32_t n = _grid.Neighbour(s.cell, i);
        if (n == ZRRouteGrid::kNoCell) continue;
        // Leaving a cell to the east means entering the next one from its west side.
        const int32_t entry = GetOppositeDirection(kZRSideOrder[i]);
        if (IsVisited(n, entry)) continue;
        // The target is refused through a side it does not accept. It is not marked as visited
        // then, and other steps can still reach it through an accepted side.
        if (target.active && _grid.X(n) == target.x && _grid.Y(n) == target.y && !(entry & target.accepted)) continue;
        // A distance of 0 or more is stored as it is, which lets FindDestinations count cells; a
        // negative one asks for the distance to the target.
        Open(n, entry, node, distance >= 0 ? distance : DistanceTo(n, target));
    }
}

// Seeds a search with steps that have no predecessor. It works from the position alone, so the
// start needs no record, and it does not look at target.accepted.
void ZRRouteSearch::OpenAround(int32_t x, int32_t y, ZRDirectionSet sides, const ZRDirection* order,
                               const Target& target) {
    for (int k = 0; k < 4; ++k) {
        const ZRDirection side = order[k];
        if (!(sides & side)) continue;
        const int32_t n = _grid.FindAcross(x, y, ZRSideIndex(side));
        if (n == ZRRouteGrid::kNoCell) continue;
        Open(n, GetOppositeDirection(side), -1, DistanceTo(n, target));
    }
}

void ZRRouteSearch::AppendPath(int32_t node, std::vector<ZRPathData>& path) const {
    const size_t first = path.size();
    size_t steps = 0;
    // The chain is walked once to count its steps and once to copy them from last to first. Only
    // the part appended here is reversed, so steps already in path keep their place.
    for (int32_t k = node; k >= 0; k = _nodes[k].prev) ++steps;
    path.reserve(first + steps);
    for (int32_t k = node; k >= 0; k = _nodes[k].prev) {
        const Node& n = _nodes[k];
        path.emplace_back(_grid.X(n.cell), _grid.Y(n.cell), _grid.Key(n.cell), n.entry, _grid.Data(n.cell));
        // What the distance means depends on the search: cells crossed in FindDestinations, the
        // distance still to go in a search for a target.
        path.back().distance = n.distance;
    }
    std::reverse(path.begin() + static_cast<std::ptrdiff_t>(first), path.end());
    for (size_t k = first; k + 1 < path.size(); ++k) path[k].exit = GetOppositeDirection(path[k + 1].entry);
}

// Expects a pool already seeded by the caller. The target is recognised when its step is taken,
// not when it is opened, and an empty result means that all reachable steps were used up.
std::vector<ZRPathData> ZRRouteSearch::FindPathToTarget(const Target& target) {
    for (int32_t s = Take(); s >= 0; s = Take()) {
        const int32_t cell = _nodes[s].cell;
        if (_grid.X(cell) == target.x && _grid.Y(cell) == target.y) {
            std::vector<ZRPathData> list;
            AppendPath(s, list);
            return list;
        }
        Expand(s, target, -1);
    }
    return {};
}

// Puts the start cell in front of a found path, leaving toward the first step. An empty list stays
// empty, so callers can still tell that there is no path.
std::vector<ZRPathData> ZRRouteSearch::WithStart(int32_t sx, int32_t sy, int32_t entry,
                                                 std::vector<ZRPathData> list) const {
    if (list.empty()) return list;
    const int32_t start = _grid.Find(sx, sy);
    ZRPathData first(sx, sy, entry, start == ZRRouteGrid::kNoCell ? nullptr : _grid.Data(start));
    first.exit = GetOppositeDirection(list.front().entry);
    list.insert(list.begin(), std::move(first));
    return list;
}

// ---------------------------------------------------------------------------------------------
// Grid forms

std::vector<ZRRouteSearch::Route> ZRRouteSearch::FindDestinations(int32_t x, int32_t y, int32_t entry,
                                                                  ZRDestinationType type, int32_t count,
                                                                  const CustomCheck& check) {
    std::vector<Route> results;
    Begin();
    const int32_t start = _grid.Find(x, y);
    if (start == ZRRouteGrid::kNoCell) {
        platform::Log::Warning("Route search: the start cell " + ZRCellKey(x, y) + " has no record");
        return results;
    }
    // The start step is pooled without being marked as opened.
    _nodes.push_back(Node{start, entry, -1, 0});
    // Since the start pair is unmarked, a loop that leads back through the same side can open it
    // once more.
    _heap.push_back(0);
    const Target none;
    for (int32_t s = Take(); s >= 0; s = Take()) {
        const Node node = _nodes[s];
        // A cell that gave results is neither searched nor expanded again in this search,
        // whichever side it is reached from.
        if (_given[node.cell] == _stamp) continue;
        ZRCellData* record = _grid.Data(node.cell);
        const ZRCellCrossing* crossing = _grid.Crossing(node.cell, _crossings);
        if (record->destassets && crossing) {
            const auto& points = crossing->Destinations();
            const std::vector<int32_t>& served = *record->destassets;
            // The two lists run in parallel: served[i] is the asset for points[i], a negative
            // value means none, and surplus entries of the longer list are ignored.
            for (size_t i = 0; i < served.size() && i < points.size(); ++i) {
                if (served[i] < 0) continue;
                const ZRLaneGraph::Point& point = points[i];
                if (!(point.accessFrom & node.entry) || point.type != type) continue;
                // Asked last, after the cheap tests on side and kind, so the callback sees only
                // points that would otherwise count.
                if (check && !check(std::any(record->FindAsset(served[i])))) continue;
                auto route = std::make_shared<ZRRouteData>(_grid.X(node.cell), _grid.Y(node.cell), node.entry);
                route->celldata = record;
                route->type = type;
                AppendPath(s, route->path);
                results.push_back(std::move(route));
                _given[node.cell] = _stamp;
                // With a count of 0 or less this never matches, so the search runs through
                // everything reachable. With a count of 2 and three matching points in the nearest
                // cell, both results come from that cell.
                if (static_cast<int32_t>(results.size()) == count) return results;
            }
        }
        // Each step costs one more than its predecessor, so cells are taken in order of cells
        // crossed.
        Expand(s, none, node.distance + 1);
    }
    return results;
}

std::vector<ZRPathData> ZRRouteSearch::PathThroughExits(int32_t sx, int32_t sy, ZRDirectionSet startExits,
                                                        int32_t tx, int32_t ty, ZRDirectionSet targetEntry) {
    Begin();
    const Target target{true, tx, ty, targetEntry};
    OpenAround(sx, sy, startExits, kTargetStartOrder, target);
    return WithStart(sx, sy, 0, FindPathToTarget(target));
}

std::vector<ZRPathData> ZRRouteSearch::PathFromEntry(int32_t sx, int32_t sy, int32_t entry, int32_t tx, int32_t ty,
                                                     ZRDirectionSet targetEntry) {
    Begin();
    const Target target{true, tx, ty, targetEntry};
    const int32_t start = _grid.Find(sx, sy);
    const ZRCellCrossing* crossing = start == ZRRouteGrid::kNoCell ? nullptr : _grid.Crossing(start, _crossings);
    // Without a crossing for the start nothing is opened, and the empty pool gives an empty path.
    if (crossing) OpenAround(sx, sy, crossing->CrossFrom(entry), kZRSideOrder, target);
    return WithStart(sx, sy, entry, FindPathToTarget(target));
}

// A route comes back even when no path was found, so callers must look at its path as well as for
// nullptr. Its entry is the set of accepted sides as passed in, not the side the path ends on.
ZRRouteSearch::Route ZRRouteSearch::RouteToCell(int32_t sx, int32_t sy, ZRDirectionSet startExits, int32_t tx,
                                                int32_t ty, ZRDirectionSet targetEntry, ZRDestinationType type) {
    if (sx == tx && sy == ty) return nullptr;
    auto route = std::make_shared<ZRRouteData>(tx, ty, targetEntry);
    route->type = type;
    route->path = PathThroughExits(sx, sy, startExits, tx, ty, targetEntry);
    // Looked up after the path search, whose Begin has synced the grid.
    const int32_t target = _grid.Find(tx, ty);
    route->celldata = target == ZRRouteGrid::kNoCell ? nullptr : _grid.Data(target);
    return route;
}

std::vector<ZRPathData> ZRRouteSearch::AdjacentCells(int32_t x, int32_t y, int32_t entry) {
    Begin();
    // With the cell itself as the target, the distance stored for each neighbour is measured back
    // to (x, y).
    const Target own{true, x, y, entry};
    const int32_t start = _grid.Find(x, y);
    const ZRCellCrossing* crossing = start == ZRRouteGrid::kNoCell ? nullptr : _grid.Crossing(start, _crossings);
    if (crossing) OpenAround(x, y, crossing->CrossFrom(entry), kZRSideOrder, own);
    std::vector<ZRPathData> steps;
    // Nothing is taken from the heap: the seeded nodes are the answer, and reading _nodes directly
    // keeps their opening order.
    for (const Node& n : _nodes) {
        ZRPathData step(_grid.X(n.cell), _grid.Y(n.cell), n.entry, _grid.Data(n.cell));
        step.distance = n.distance;
        steps.push_back(std::move(step));
    }
    return steps;
}

// ---------------------------------------------------------------------------------------------
// Live forms

std::vector<ZRRouteSearch::Route> ZRRouteSearch::FindDestinationRoute(const ZRCell& srccell, TrafficWaypoint* wp,
                                                                      ZRDestinationType desttype, int32_t count,
                                                                      const CustomCheck& customCheck) {
    return FindDestinations(srccell.X(), srccell.Y(), ZRLaneWalk::GetCellEntryFromWaypoint(wp, srccell), desttype,
                            count, customCheck);
}

ZRRouteSearch::Route ZRRouteSearch::SetRouteTarget(int32_t tx, int32_t ty, ZRDirectionSet targetentry,
                                                   ZRDestinationType desttype, const ZRCell& c) {
    return RouteToCell(c.X(), c.Y(), c.Exits(), tx, ty, targetentry, desttype);
}

ZRRouteSearch::Route ZRRouteSearch::SetRouteTarget(int32_t tx, int32_t ty, ZRDirectionSet targetentry,
                                                   TrafficWaypoint* source, ZRDestinationType desttype) {
    ZRCell* c = source && source->Object() ? source->Object()->GetComponentInParent<ZRCell>() : nullptr;
    if (!c) {
        platform::Log::Warning("Route search: the source waypoint lies in no cell");
        return nullptr;
    }
    // Tested before any search; nullptr here means already there, whereas a route with an empty
    // path means no way was found.
    if (c->X() == tx && c->Y() == ty) return nullptr;
    auto route = std::make_shared<ZRRouteData>(tx, ty, targetentry);
    route->type = desttype;
    route->path = PathFromEntry(c->X(), c->Y(), ZRLaneWalk::GetCellEntryFromWaypoint(source, *c), tx, ty, targetentry);
    const int32_t target = _grid.Find(tx, ty);
    route->celldata = target == ZRRouteGrid::kNoCell ? nullptr : _grid.Data(target);
    return route;
}

// Gives just the path and leaves the target route as it is; storing the new path is up to the
// caller.
std::vector<ZRPathData> ZRRouteSearch::Replan(const ZRCell& c, TrafficWaypoint* wp, const ZRRouteData& target) {
    return PathFromEntry(c.X(), c.Y(), ZRLaneWalk::GetCellEntryFromWaypoint(wp, c), target.x, target.y, target.entry);
}

std::vector<ZRPathData> ZRRouteSearch::GetAdjacentCells(const ZRCell& c, TrafficWaypoint* w) {
    return AdjacentCells(c.X(), c.Y(), ZRLaneWalk::GetCellEntryFromWaypoint(w, c));
}

std::vector<ZRRouteSearch::Route> ZRRouteSearch::BuildRoute(const ZRCell& spawnCell, TrafficWaypoint* wp,
                                                            int32_t destinationCount, ZRDestinationType type,
                                                            int32_t minDestDistance, int32_t maxSteps) {
    std::optional<ZRRoadData> firstExit = ZRLaneWalk::FindCellExit(wp, spawnCell);
    // When no exit is found for the waypoint, 0 is passed as the first exit.
    return _tour.Build(spawnCell.X(), spawnCell.Y(), ZRLaneWalk::GetCellEntryFromWaypoint(wp, spawnCell),
                       firstExit ? firstExit->direction : 0, destinationCount, type, minDestDistance, maxSteps);
}
