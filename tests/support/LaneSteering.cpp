/*
 * Finds a point ahead on the truck's lane and turns the direction to it into a steering value.
 * LaneSteering picks the point and SteerToward does the angle, so a caller can also steer at a
 * point of its own.
 */
#include "support/LaneSteering.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "traffic/TrafficWaypoint.h"
#include "vehicle/VehicleInputManager.h"

namespace {
constexpr float kLookAhead = 20.0f;
constexpr float kMinAimDistance = 9.0f;
constexpr int kMaxWaypoints = 12;
constexpr float kFullLockDegrees = 25.0f;
}  // namespace

float LaneSteering(VehicleInputManager& truck, const LaneChoice& choose) {
    platform::Transform& t = truck.GetTransform();
    platform::Vec3 pos = t.Position();
    platform::Vec3 aim = pos + t.Forward() * kLookAhead;
    TrafficWaypoint* w = truck.Waypoint();
    auto next = [&choose](TrafficWaypoint* at) {
        TrafficWaypoint* first = at->DestinationAt(0);
        // The chooser is asked only where a second way exists; if it returns null, the first way
        // is taken.
        if (!choose || !first || !at->DestinationAt(1)) return first;
        TrafficWaypoint* chosen = choose(*at);
        return chosen ? chosen : first;
    };
    // The cap also ends the walk on a lane that loops.
    for (int i = 0; i < kMaxWaypoints && w; ++i, w = next(w)) {
        platform::Vec3 d = w->Transf().Position() - pos;
        // Height is ignored, so slopes don't count as distance.
        d.y = 0;
        if (glm::length(d) > kMinAimDistance && glm::dot(d, t.Forward()) > 0) {
            aim = w->Transf().Position();
            break;
        }
    }
    return SteerToward(truck, aim);
}

float SteerToward(VehicleInputManager& truck, const platform::Vec3& aim) {
    platform::Transform& t = truck.GetTransform();
    platform::Vec3 local = t.InverseTransformDirection(aim - t.Position());
    float angle = std::atan2(local.x, local.z) * platform::kRadToDeg;
    // 12.5 degrees off gives 0.5; anything beyond 25 stays at full lock.
    return std::clamp(angle / kFullLockDegrees, -1.0f, 1.0f);
}
