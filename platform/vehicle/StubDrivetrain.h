#pragma once
#include "platform/vehicle/Drivetrain.h"

namespace platform {

// A drivetrain with no engine physics for headless tests of game logic: speed, rpm and fuel flow
// are what the test sets; gears, shift time, tanks and flags behave as in the real one.
class StubDrivetrain : public Drivetrain {
public:
    float Rpm() const override { return _rpm; }
    float ForwardSpeed() const override { return _speed; }
    float Clutch() const override { return _gear == _neutral ? 0.0f : 1.0f; }
    float MomentaryConsumption() const override { return _running ? _flow : 0.0f; }

    void SetForwardSpeed(float metresPerSecond) { _speed = metresPerSecond; }
    void SetRpm(float rpm) { _rpm = rpm; }
    void SetMomentaryConsumption(float litresPerSecond) { _flow = litresPerSecond; }
    void SetClutchBurning(bool burning) { _clutchBurning = burning; }

    void BeginStep(const DrivetrainStepInput& input, float dt) override;
    Coupling Couple(float, float) override { return {}; }
    void Advance(float, float) override {}

private:
    float _speed = 0;
    float _rpm = 700;
    float _flow = 0;
};

}  // namespace platform
