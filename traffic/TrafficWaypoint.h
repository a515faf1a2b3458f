#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "traffic/TurnDirection.h"
#include "traffic/WeakRegistry.h"

namespace platform {
class Transform;
}

class TrafficLogic;
class SimpleTraffic;
class NPCAgent;

// A node of the road network: a small trigger on a lane whose forward direction is the direction
// of travel. Links between waypoints are weak handles, so a released or destroyed cell leaves
// empty links behind, never dangling ones; readers treat a missing array, an empty array and an
// empty element alike as a dead end.
class TrafficWaypoint : public platform::Component {
public:
    using Link = platform::Ref<TrafficWaypoint>;

    // Next waypoints along the lane (several at a junction). Absent until set; cell exits have
    // theirs rewritten while cells stream.
    std::optional<std::vector<Link>> Destinations;
    // Waypoints whose approaching cars have right of way over cars approaching this one.
    std::vector<Link> AdditionalPriorities;
    // The waypoint of the opposite lane at the same place of the road, or empty.
    Link Opposite;
    // km/h, for the lane segment that ends here; negative marks a waypoint traffic never uses.
    float SpeedLimit = 50;
    TurnDirection Turn = TurnDirection::None;

    // One destination chosen uniformly at random; nullptr when there are none (the chosen
    // element itself may be empty, which also reads as nullptr).
    TrafficWaypoint* GetNextWaypoint() const;
    // Number of elements of Destinations (0 when absent) and one element, nullptr when empty.
    int DestinationCount() const;
    TrafficWaypoint* DestinationAt(int index) const;

    void AddSimpleVehicle(const platform::Ref<SimpleTraffic>& car) { _simpleVehicles.Add(car); }
    void RemoveSimpleVehicle(const SimpleTraffic* car) { _simpleVehicles.Remove(car); }
    int GetSimpleVehicleCount() { return _simpleVehicles.Count(); }
    const std::vector<platform::Ref<SimpleTraffic>>& SimpleVehicles() { return _simpleVehicles.Items(); }

    void AddPriorityVehicle(const platform::Ref<TrafficLogic>& car) { _priorityVehicles.Add(car); }
    void RemovePriorityVehicle(const TrafficLogic* car) { _priorityVehicles.Remove(car); }
    int GetPriorityVehicleCount() { return _priorityVehicles.Count(); }
    const std::vector<platform::Ref<TrafficLogic>>& Vehicles() { return _priorityVehicles.Items(); }

    void AddCharacter(const platform::Ref<NPCAgent>& walker) { _characters.AddOnce(walker); }
    void RemoveCharacter(const NPCAgent* walker) { _characters.Remove(walker); }
    const std::vector<platform::Ref<NPCAgent>>& Characters() { return _characters.Items(); }

    // The red-light flag, written by a junction's light cycle.
    bool Stop() const { return _stop; }
    void SetStop(bool stop) { _stop = stop; }

    platform::Transform& Transf();

    // Shortest path in hops from start to end along Destinations, start first and end last;
    // nullopt when start is end or end can't be reached. Among equally short paths the one
    // through earlier array positions wins.
    static std::optional<std::vector<TrafficWaypoint*>> FindPath(TrafficWaypoint* start, TrafficWaypoint* end);

    // Reports false and changes nothing.
    bool Connect() { return false; }

private:
    WeakRegistry<TrafficLogic> _priorityVehicles;
    WeakRegistry<SimpleTraffic> _simpleVehicles;
    WeakRegistry<NPCAgent> _characters;
    bool _stop = false;
    platform::Transform* _transf = nullptr;
};
