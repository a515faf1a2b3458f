#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "vehicle/PlayerInput.h"

class TrafficWaypoint;
class VehicleInputManager;

// A scripted driver for the job tests: drives to a point off the road (a yard spot), or follows
// the world manager's route along the lanes, taking at each junction the way into the next
// cell of the route's path; stops when told.
class RouteDriver : public PlayerInput {
public:
    platform::Ref<VehicleInputManager> truck;
    float Cruise = 8.0f;
    bool Stopping = false;

    // Drives to the point and stops within `radius` of it.
    void DriveTo(const platform::Vec3& point, float radius = 2.0f);
    // Follows the route's lanes, from `from` or else the lane waypoint nearest ahead.
    void FollowRoute(TrafficWaypoint* from = nullptr);
    // The waypoint of this cell from which a lane leads the fewest hops to the route's exit.
    TrafficWaypoint* RouteLane() const;
    bool Arrived() const { return _arrived; }
    bool FollowingRoute() const { return !_point && !Stopping; }

    void GetInput(float& throttle, float& brake, float& steering, float& handbrake) override;

private:
    platform::Vec3 RouteAim(VehicleInputManager& v);
    TrafficWaypoint* NearestLaneAhead(VehicleInputManager& v) const;
    TrafficWaypoint* LaneTowardRoute(VehicleInputManager& v, bool ahead) const;
    void PlanChain(VehicleInputManager& v, TrafficWaypoint* start);

    std::optional<platform::Vec3> _point;
    float _radius = 2;
    bool _arrived = false;
    // The lane waypoints ahead, and the cell they were planned in.
    std::vector<platform::Ref<TrafficWaypoint>> _chain;
    std::string _chainCell;
};
