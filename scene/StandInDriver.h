#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TrafficWaypoint;

// A stand-in for the player's truck: follows the lanes from a start waypoint at a fixed speed,
// taking the first next waypoint at every node, and is the point the world streams around.
// It moves in the physics step, like the truck, so the cells measure its position of this frame.
// Where a lane ends (the next cell not linked yet) it waits on its waypoint; after 3 s at a lane
// that goes nowhere it turns round onto the opposite lane, where there is one.
class StandInDriver : public platform::Component {
public:
    float Speed = 25.0f;  // m/s: 90 km/h
    // Start on the world's spawn waypoint once the world is ready and has placed it.
    bool StartAtSpawn = false;

    void StartAt(TrafficWaypoint* waypoint);
    TrafficWaypoint* Target() const { return _target.Get(); }
    TrafficWaypoint* Current() const { return _current.Get(); }
    // Metres driven, and physics steps spent waiting for a lane to go on.
    double Travelled() const { return _travelled; }
    int WaitingSteps() const { return _waitingSteps; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    platform::Ref<TrafficWaypoint> _current;
    platform::Ref<TrafficWaypoint> _target;
    double _travelled = 0;
    int _waitingSteps = 0;
    int _waitingHere = 0;
};
