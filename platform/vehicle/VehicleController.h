#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/DriverAids.h"
#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/VehicleInput.h"

namespace platform {

class RigidBody;
class Wheel;
class AxleSet;
class SteeringWheel;
struct Axle;

// Drives a vehicle body: reads the driver once per frame through the input hook, and each
// physics step runs the drivetrain, the wheels in its wheel list (its own axle set's, plus any a
// trailer adds), the driver aids and air drag. Sits on the object of the vehicle's RigidBody next
// to its AxleSet. With no body or no wheels it does nothing harmful (a menu scene shows it).
//
// Derived controllers override GetInput; they call the base OnFrame (which calls GetInput) and
// the base OnPhysicsStep before their own work.
class VehicleController : public Component {
public:
    VehicleController();
    ~VehicleController() override;

    // The input hook: called once per frame from OnFrame with the current gear in targetGear and
    // everything else at rest. A targetGear different from the current gear starts a shift when
    // no shift is in progress.
    virtual void GetInput(VehicleInput& input);
    const VehicleInput& HeldInput() const { return _input; }

    // The inputs as the simulation applies them (smoothed, after auto-reverse and the aids).
    float AppliedThrottle() const { return _throttle; }
    float AppliedBrake() const { return _brake; }
    float AppliedSteering() const { return _steer; }
    float RawSteering() const { return _input.steering; }

    Drivetrain& GetDrivetrain() { return *_drivetrain; }
    const Drivetrain& GetDrivetrain() const { return *_drivetrain; }
    // Replaces the drivetrain (for instance with a StubDrivetrain); its configuration is not copied.
    void SetDrivetrain(std::unique_ptr<Drivetrain> drivetrain);

    RigidBody* Body() const;
    AxleSet* OwnAxles() const;
    const Axle* FrontAxle() const;

    // The wheels this controller runs: its own axle set's unless changed. Wheels listed here are
    // taken from their axle sets' parking simulation.
    std::vector<Wheel*> Wheels() const;
    void SetWheels(const std::vector<Wheel*>& wheels);
    void AddWheels(const AxleSet& set);
    // Back to the own axle set's wheels.
    void ResetWheels();

    DriverAids& Aids() { return _aids; }
    const DriverAids& Aids() const { return _aids; }

    void BindSteeringWheel(SteeringWheel* wheel);

    // Parts that can be switched off (a suspended traffic car, a garage display).
    bool DrivetrainEnabled() const { return _drivetrainOn; }
    void SetDrivetrainEnabled(bool on) { _drivetrainOn = on; }
    bool DynamicsEnabled() const { return _dynamicsOn; }
    void SetDynamicsEnabled(bool on) { _dynamicsOn = on; }
    bool AxlesEnabled() const { return _axlesOn; }
    void SetAxlesEnabled(bool on) { _axlesOn = on; }
    bool SoundEnabled() const { return _soundOn; }
    void SetSoundEnabled(bool on) { _soundOn = on; }

    // Tuning.
    float ThrottleRiseTime() const { return _throttleRise; }   // s from 0 to 1
    void SetThrottleRiseTime(float seconds) { _throttleRise = seconds; }
    float SteerTime() const { return _steerTime; }             // s from centre to full lock
    void SetSteerTime(float seconds) { _steerTime = seconds; }
    float DragArea() const { return _dragArea; }               // drag coefficient × frontal area, m²
    void SetDragArea(float squareMetres) { _dragArea = squareMetres; }

    // Signed speed along the body's forward axis (m/s).
    float ForwardSpeed() const;
    // Clears inputs and wheel spin, holds the brakes, and stops the body.
    void ResetMotion();

    void OnCreated() override;
    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    std::vector<Wheel*> LiveWheels() const;
    void Claim(const std::vector<Wheel*>& wheels);
    void ReleaseWheels();
    void ApplyInputs(float dt, float forwardSpeed);
    void SteerWheels(const std::vector<Wheel*>& wheels, float forwardSpeed);
    void RunStability(const std::vector<Wheel*>& wheels, float forwardSpeed);
    float RoadLoadPower(const std::vector<Wheel*>& wheels, float mass) const;

    std::unique_ptr<Drivetrain> _drivetrain;
    std::vector<Ref<Wheel>> _wheels;
    std::vector<Ref<Wheel>> _claimed;
    bool _wheelsCustom = false;
    DriverAids _aids;
    VehicleInput _input;
    float _throttle = 0, _brake = 0, _steer = 0, _handbrake = 0;
    float _tractionCut = 0;      // 0..1 share of throttle removed by traction control
    float _stabilityCut = 0;
    float _reverseHold = 0;      // time the brake has been held at a standstill (auto-reverse)
    bool _drivetrainOn = true, _dynamicsOn = true, _axlesOn = true, _soundOn = true;
    float _throttleRise = 0.4f;
    float _steerTime = 0.6f;
    float _dragArea = 0;
};

}  // namespace platform
