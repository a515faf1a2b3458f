#pragma once
#include <functional>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SixAxisJoint.h"
#include "platform/vehicle/AxleSet.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/Wheel.h"

namespace vehicle_test {

using namespace platform;

// A controller whose driver is whatever the test says, read once per frame.
class ScriptedDriver : public VehicleController {
public:
    VehicleInput command;      // copied into the hook's answer (targetGear -1: keep the gear)
    int hookCalls = 0;
    void GetInput(VehicleInput& input) override {
        ++hookCalls;
        int gear = input.targetGear;
        input = command;
        if (command.targetGear < 0) input.targetGear = gear;
    }
};

struct Rig {
    SceneObject* truck = nullptr;
    ScriptedDriver* driver = nullptr;
    RigidBody* body = nullptr;
    SceneObject* trailer = nullptr;
    RigidBody* trailerBody = nullptr;
    SixAxisJoint* joint = nullptr;
    AxleSet* trailerAxles = nullptr;
    BoxCollider* stand = nullptr;
    float wheelRadius = 0.5f;
    float consumption = 0;  // L/100 km at 80 km/h
};

// Flat ground: a large static box.
void BuildGround(Scene& scene);
// A 7 t tractor (4x2) towing an 18 t loaded tri-axle trailer, standing at the origin facing +Z.
Rig BuildHeavyRig(Scene& scene, bool withTrailer = true);
// A 3.5 t light truck.
Rig BuildLightTruck(Scene& scene);

// A runtime with a scene, its physics world and flat ground; 30 fps frames.
class Drive {
public:
    Drive();
    Runtime runtime;
    Scene* scene = nullptr;
    // Runs frames of 1/30 s for up to `seconds`; `each` is called before each frame and may stop
    // the run by returning false. Returns the seconds run.
    float Run(float seconds, const std::function<bool(float t)>& each);
    float Now() const { return _t; }

private:
    float _t = 0;
};

float SpeedKmh(const Rig& rig);
// Full throttle from where the rig stands until it reaches the speed; returns the time taken (or
// the limit when never reached).
float AccelerateTo(Drive& drive, Rig& rig, float kmh, float limitSeconds);
// Holds a speed with a simple throttle controller for a time.
void Cruise(Drive& drive, Rig& rig, float kmh, float seconds);

}  // namespace vehicle_test
