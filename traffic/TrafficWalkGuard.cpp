/*
 * Compares a revisit with the waypoint's latest distance, not its first, so every lap must add
 * 0.01 anew.
 */
#include "traffic/TrafficWalkGuard.h"

bool TrafficWalkGuard::Step(const TrafficWaypoint* waypoint, float distance) {
    if (++_steps > _maxSteps) return false;
    auto [it, first] = _lastSeen.try_emplace(waypoint, distance);
    if (first) return true;
    const bool progressed = distance - it->second >= kMinProgress;
    it->second = distance;
    return progressed;
}
