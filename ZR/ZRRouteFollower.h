#pragma once

class ZRCell;
class TrafficWaypoint;

// The route guidance as the world manager calls it. The manager fires the cell-changed event
// itself and hands the rest of a cell change, and each cell that becomes live, to the guidance.
// With none registered there is no route: cell changes only fire the cell-changed event.
class ZRRouteFollower {
public:
    virtual ~ZRRouteFollower() = default;
    // A route target is set (GetCell then lets the guidance show the new cell's part of it).
    virtual bool HasRouteTarget() const = 0;
    // A cell became live while a route target is set.
    virtual void OnCellLive(ZRCell& cell) = 0;
    // The player entered cell at waypoint; the cell-changed event has fired already.
    virtual void OnPlayerCell(ZRCell& cell, TrafficWaypoint& waypoint) = 0;

    static ZRRouteFollower* Current() { return _current; }
    static void Register(ZRRouteFollower* follower) { _current = follower; }
    static void Unregister(ZRRouteFollower* follower) {
        if (_current == follower) _current = nullptr;
    }

private:
    static inline ZRRouteFollower* _current = nullptr;
};
