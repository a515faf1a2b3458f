#pragma once
// A scripted driver's choice at lane branches: the way the world manager's route leaves the cell
// the branch is in (or, for a cell `turnOff` names, another side).
#include <functional>

#include "ZR/ZRCell.h"
#include "ZR/ZRLaneWalk.h"
#include "ZR/ZRManager.h"
#include "platform/core/SceneObject.h"
#include "support/LaneSteering.h"
#include "traffic/TrafficWaypoint.h"

namespace navigation_test {

// The exit side the route takes out of cell, or 0.
inline int32_t RouteExit(const ZRManager& zr, const ZRCell& cell) {
    const auto& target = zr.RouteTarget();
    if (!target) return 0;
    for (const ZRPathData& step : target->path)
        if (step.X == cell.X() && step.Y == cell.Y()) return step.exit;
    return 0;
}

// The destination of w whose lane reaches one of cell's exits of side `exit` inside the cell.
inline TrafficWaypoint* BranchToward(TrafficWaypoint& w, ZRCell& cell, int32_t exit) {
    if (!exit) return nullptr;
    for (int i = 0; i < w.DestinationCount(); ++i) {
        TrafficWaypoint* d = w.DestinationAt(i);
        if (!d) continue;
        for (const auto& e : cell.ExitSlots(static_cast<ZRDirection>(exit)))
            if (e && (d == e.Get() || ZRLaneWalk::IsExitAvailable(d, e.Get(), cell.Transf()))) return d;
    }
    return nullptr;
}

inline LaneChoice FollowTheRoute(ZRManager& zr, std::function<int32_t(ZRCell&)> turnOff = {}) {
    return [&zr, turnOff](TrafficWaypoint& w) -> TrafficWaypoint* {
        ZRCell* cell = w.Object()->GetComponentInParent<ZRCell>();
        if (!cell) return nullptr;
        int32_t exit = turnOff ? turnOff(*cell) : 0;
        if (!exit) exit = RouteExit(zr, *cell);
        return BranchToward(w, *cell, exit);
    };
}

}  // namespace navigation_test
