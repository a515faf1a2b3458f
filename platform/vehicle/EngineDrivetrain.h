#pragma once
#include "platform/vehicle/Drivetrain.h"

namespace platform {

// The simulated drivetrain: engine on its torque curve with friction and a rev limiter, a
// slipping clutch (automatic, or the driver's pedal), the gearbox with shift time, automatic
// shift points that follow load and throttle, and fuel flow from the engine's output power.
class EngineDrivetrain : public Drivetrain {
public:
    EngineDrivetrain();

    float Rpm() const override { return _rpm; }
    float ForwardSpeed() const override { return _input.forwardSpeed; }
    float Clutch() const override { return _clutch; }
    float MomentaryConsumption() const override { return _fuelFlow; }

    // Torque the closed clutch carries, as a multiple of the peak engine torque.
    float ClutchCapacity() const { return _clutchCapacity; }
    void SetClutchCapacity(float timesPeakTorque) { _clutchCapacity = timesPeakTorque; }
    // Share of engine torque that reaches the wheels.
    float Efficiency() const { return _efficiency; }
    void SetEfficiency(float efficiency);
    // Fuel flow at idle, L/h.
    float IdleFuelFlow() const { return _idleFlow * 3600.0f; }
    void SetIdleFuelFlow(float litresPerHour) { _idleFlow = litresPerHour / 3600.0f; }
    // Output power now (W) and the torque the engine makes now (N m).
    float Power() const { return _power; }
    float EngineTorque() const { return _engineTorque; }

    void BeginStep(const DrivetrainStepInput& input, float dt) override;
    Coupling Couple(float wheelSpeed, float dt) override;
    void Advance(float wheelSpeed, float dt) override;
    void EndStep(float dt) override;

    // True while the clutch carries the engine round with the wheels.
    bool ClutchLocked() const { return _locked; }

protected:
    void OnGearEngaged() override {
        _locked = false;
        _sinceShift = 0;
    }

private:
    void AutoShift();
    float ShaftRpm() const;
    float EngineTorqueAt(float rpm) const;
    float ClutchTorqueLimit() const;

    float _rpm = 700;
    float _clutch = 0;
    float _clutchCapacity = 1.8f;
    float _efficiency = 0.9f;
    float _idleFlow = 2.5f / 3600.0f;
    float _fuelFlow = 0;
    float _power = 0;
    float _engineTorque = 0;
    float _wheelSpeed = 0;     // driven wheels' mean speed at the last substep
    float _workSum = 0;        // engine work over the step (J)
    float _clutchHeat = 0;     // J
    float _sinceShift = 10;
    float _throttle = 0;
    float _clutchTarget = 0;
    bool _locked = false;
    float _clutchTorque = 0;   // torque through the clutch in the last substep
    float _limiterCut = 0;
    int _substeps = 0;
};

}  // namespace platform
