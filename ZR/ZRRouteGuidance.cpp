// The route guidance of ZRManager: the route list, its current target, and following it while
// the player drives from cell to cell.
#include <algorithm>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRDestination.h"
#include "ZR/ZRManager.h"
#include "platform/log/Log.h"
#include "traffic/TrafficWaypoint.h"

void ZRManager::SetRoute(RouteEntry entry) {
    _route = {std::move(entry)};
    _routeIdx = 0;
    SetRouteTarget(0);
}

// Unlike the single-entry overload, this leaves _routeTarget as it was; the new list takes effect
// for guidance only after SetRouteTarget.
void ZRManager::SetRoute(std::vector<RouteEntry> route) {
    _route = std::move(route);
    _routeIdx = 0;
}

// An index out of range returns false and keeps the current target and index.
bool ZRManager::SetRouteTarget(int32_t idx) {
    if (_route.empty() || idx < 0 || idx >= static_cast<int32_t>(_route.size())) return false;
    _routeIdx = idx;
    _routeTarget = _route[static_cast<size_t>(idx)];
    return true;
}

void ZRManager::ClearRoute() {
    _route.clear();
    _routeTarget.reset();
    _routeIdx = 0;
}

// Takes the first side, in the order North, South, East, West, that is an exit of the cell and has
// wp as an entry. On failure side is set to 0.
bool ZRManager::GetCellEntry(const ZRCell& c, const TrafficWaypoint* wp, ZRDirection& side) {
    for (ZRDirection s : {ZRNorth, ZRSouth, ZREast, ZRWest})
        if (c.IsExit(s) && c.IsEntry(s, wp)) {
            side = s;
            return true;
        }
    side = static_cast<ZRDirection>(0);
    return false;
}

// The sides are bit sets, so one shared side is enough: an entry of 15 accepts a point with any
// access side. The first match of the right type wins.
ZRDestination* ZRManager::TargetPoint(const ZRCell& c, const ZRRouteData& target) {
    for (const auto& d : c.Destinations)
        if (ZRDestination* point = d.Get(); point && (point->AccessFrom() & target.entry) && point->Type == target.type)
            return point;
    return nullptr;
}

// Handles a cell change in three stages: fire the cell-changed event, deal with arrival at the
// target, then guide along the path. Subscribers run inside Fire and may change the route or
// remove the cell, so the state is tested again between stages.
void ZRManager::UpdatePlayerCell(ZRCell* c, TrafficWaypoint* wp) {
    if (!c || !wp) return;
    // Taken before the event so that, after it, a cell or waypoint destroyed by a subscriber shows
    // up as null.
    platform::Ref<ZRCell> cell(c);
    platform::Ref<TrafficWaypoint> waypoint(wp);
    if (_onCellChanged.HasSubscribers()) _onCellChanged.Fire(std::vector<std::any>{c, wp});
    if (!cell || !waypoint || _route.empty() || !_routeTarget) return;

    // Held across the events: a subscriber may replace or clear the route.
    RouteEntry target = _routeTarget;
    ZRDirection side;
    if (target->x == c->X() && target->y == c->Y() && GetCellEntry(*c, wp, side) && (side & target->entry)) {
        if (_onPathUpdated.HasSubscribers()) {
            target->pathidx = std::max<int32_t>(0, static_cast<int32_t>(target->path.size()) - 1);
            _onPathUpdated.Fire(target);
        }
        // With nobody listening to move the route on, arrival ends the guidance here; the route
        // list and index stay.
        if (!_onTargetReached.HasSubscribers()) {
            _routeTarget.reset();
            return;
        }
        if (ZRDestination* point = TargetPoint(*c, *target))
            _onTargetReached.Fire(
                std::vector<std::any>{point, target, _routeIdx, static_cast<int32_t>(_route.size())});
    }

    // Read again because a subscriber may have chosen the next target on arrival; guidance then
    // goes on towards it from this same cell.
    target = _routeTarget;
    if (!target || !cell) return;
    if (c->X() == target->x && c->Y() == target->y) return;  // in the target cell, entered from any side
    platform::Log::Info("Path From: " + c->GetKey() + ", To: " + target->key);
    // Old arrows go before the path is looked up, so none stays visible if no path is found.
    HideDirectionArrows();

    const ZRDirection ent = GetCellEntryFromWaypoint(wp, c);
    auto& path = target->path;
    auto on = std::find_if(path.begin(), path.end(),
                           [&](const ZRPathData& s) { return s.X == c->X() && s.Y == c->Y() && s.entry == ent; });
    // Kept as an index because the assignment from Replan below invalidates iterators into path.
    int32_t i = static_cast<int32_t>(on - path.begin());
    if (on == path.end()) {
        // Off the planned path (or into this cell through another side): plan again from here.
        target->pathidx = 0;
        path = _routeSearch.Replan(*c, wp, *target);
        i = 0;
    }
    // Replan may find nothing; then no arrow is shown and pathidx stays 0, but the path event
    // still fires.
    if (!path.empty()) {
        target->pathidx = i;
        c->ShowDirectionArrow(ent, path[static_cast<size_t>(i)].exit);
        UpdateNextPathCell(i + 1, nullptr);
    }
    if (_onPathUpdated.HasSubscribers()) _onPathUpdated.Fire(target);
}

// With c null, goes through the steps from pathIdx on and handles those whose cell is live; with c
// given, only steps belonging to that cell. The step at pathIdx alone gets an arrow. Later steps
// are visited so that a target cell already live further along is announced early through
// _onNextTarget.
void ZRManager::UpdateNextPathCell(int32_t pathIdx, ZRCell* c) {
    const RouteEntry target = _routeTarget;
    if (!target) return;
    for (int32_t k = std::max(pathIdx, 0); k < static_cast<int32_t>(target->path.size()); ++k) {
        // Copied: a subscriber below may plan the path again.
        const ZRPathData step = target->path[static_cast<size_t>(k)];
        ZRCell* live = step.cd ? step.cd->cell.Get() : nullptr;
        ZRCell* candidate = c ? c : live;
        if (!candidate || candidate != live) continue;
        // An exit of 0 marks the last step, which has no direction to show.
        if (k == pathIdx && step.exit != 0) {
            candidate->HideDirectionArrow();
            candidate->ShowDirectionArrow(step.entry, step.exit);
        }
        const bool targetCell = step.X == target->x && step.Y == target->y && candidate->X() == target->x &&
                                candidate->Y() == target->y;
        if (targetCell && _onNextTarget.HasSubscribers())
            if (ZRDestination* point = TargetPoint(*candidate, *target)) {
                _onNextTarget.Fire(
                    std::vector<std::any>{point, target, _routeIdx, static_cast<int32_t>(_route.size())});
                if (_routeTarget != target) return;  // the subscriber moved the route on
            }
    }
}
