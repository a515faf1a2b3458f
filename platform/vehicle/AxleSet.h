#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/vehicle/Axle.h"

namespace platform {

class Wheel;
class VehicleController;

// The axles of one body: a truck's own, or the set a trailer carries. While no controller drives
// its wheels (a parked trailer) the set runs them itself with the parking brake on.
class AxleSet : public Component {
public:
    std::vector<Axle>& Axles() { return _axles; }
    const std::vector<Axle>& Axles() const { return _axles; }
    // Adds an axle and hands its role to its wheels.
    Axle& AddAxle(const Axle& axle);
    // Re-applies the axles' roles to their wheels after editing Axles().
    void ApplyRoles();

    // The steering axle (the first axle with steering, else the first axle), or none.
    const Axle* FrontAxle() const;
    std::vector<Wheel*> FrontWheels() const;
    std::vector<Wheel*> RearWheels() const;
    std::vector<Wheel*> Wheels() const;

    bool ParkingBrake() const { return _parkingBrake; }
    void SetParkingBrake(bool on) { _parkingBrake = on; }

    void OnPhysicsStep() override;

private:
    std::vector<Axle> _axles;
    bool _parkingBrake = true;
};

}  // namespace platform
