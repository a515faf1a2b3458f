#pragma once
#include <unordered_map>

class TrafficWaypoint;

// Keeps a walk along the waypoint graph finite. Walks that advance until they have covered some
// road distance (spawn searches, look-ahead) would circle forever on a loop of waypoints that
// lie on top of each other; the guard stops them there, and after a step limit in any case.
class TrafficWalkGuard {
public:
    static constexpr int kDefaultMaxSteps = 4096;
    explicit TrafficWalkGuard(int maxSteps = kDefaultMaxSteps) : _maxSteps(maxSteps) {}

    // Call for each waypoint the walk moves on to, with the road distance covered so far.
    // False when the walk must stop: the waypoint was met before and no distance has been
    // covered since, or the step limit is reached.
    bool Step(const TrafficWaypoint* waypoint, float distance);
    int Steps() const { return _steps; }

private:
    static constexpr float kMinProgress = 0.01f;  // metres
    int _maxSteps;
    int _steps = 0;
    std::unordered_map<const TrafficWaypoint*, float> _lastSeen;
};
