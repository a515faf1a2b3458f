#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TrafficWaypoint;

// A crossing's volume across a road, with the road waypoints it concerns and its counterpart on
// the other side. It has no behaviour of its own: nothing registers pedestrians on the waypoints.
class PedestrianCrossing : public platform::Component {
public:
    std::vector<platform::Ref<TrafficWaypoint>> NotifyWaypoints;
    std::vector<platform::Ref<TrafficWaypoint>> CheckWaypoints;
    platform::Ref<PedestrianCrossing> OtherSide;

    void OnTriggerBegin(platform::Collider&) override {}
    void OnTriggerStay(platform::Collider&) override {}
    void OnTriggerEnd(platform::Collider&) override {}
};
