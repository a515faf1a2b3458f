/*
 * Simulates the engine, the clutch and automatic gear choice against the speed of the driven
 * wheels. BeginStep settles throttle, clutch engagement and gear once per step. Each substep then
 * calls Couple for the torque and inertia acting on the wheels, and Advance with the wheels' new
 * speed to update engine speed and the clutch lock. Advance depends on the torques and wheel speed
 * left by the Couple before it. EndStep turns the work summed over the substeps into power and
 * fuel flow, and cools the clutch.
 */
#include "platform/vehicle/EngineDrivetrain.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kRpmToRad = 2.0f * 3.14159265f / 60.0f;
constexpr float kReferenceSpeed = 80.0f / 3.6f;

float Step01(float lo, float hi, float v) {
    // An empty range becomes a plain step, which also avoids dividing by zero.
    if (hi <= lo) return v >= hi ? 1.0f : 0.0f;
    return std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f);
}
}  // namespace

// The base constructor has already loaded its curve, so this takes the idle speed from there and
// not the initializer's 700.
EngineDrivetrain::EngineDrivetrain() { _rpm = _idleRpm; }

void EngineDrivetrain::SetEfficiency(float efficiency) { _efficiency = std::clamp(efficiency, 0.3f, 1.0f); }

float EngineDrivetrain::EngineTorqueAt(float rpm) const {
    if (_curve.Empty()) return 0;
    // Clamped because Evaluate gives 0 outside the curve: an engine dragged below idle would
    // otherwise have no torque to recover with.
    return _curve.Evaluate(std::clamp(rpm, _curve.MinRpm(), _curve.MaxRpm()));
}

// With the clutch half engaged, a capacity of 1.8 and a peak of 320 N m, the limit is 288 N m.
float EngineDrivetrain::ClutchTorqueLimit() const { return _clutch * _clutchCapacity * std::max(MaxTorque(), 1.0f); }

// The engine speed the wheels would impose through the current gear, positive in reverse as well
// and 0 in neutral.
float EngineDrivetrain::ShaftRpm() const { return std::abs(TotalRatio() * _wheelSpeed) / kRpmToRad; }

void EngineDrivetrain::BeginStep(const DrivetrainStepInput& input, float dt) {
    Drivetrain::BeginStep(input, dt);
    _sinceShift += dt;

    // The rev limiter cuts fuel above the maximum and gives it back 100 rpm below.
    if (_rpm > _maxRpm) _limiterCut = 1;
    else if (_rpm < _maxRpm - 100) _limiterCut = 0;
    float throttle = std::clamp(input.throttle, 0.0f, 1.0f);
    // These cuts come before the idle governor, which can raise the throttle again: with idle at
    // 800 rpm, 768 rpm asks for half throttle and 736 for full.
    if (!_running || _shifting) throttle = 0;
    throttle *= 1.0f - _limiterCut;
    // Idle governor.
    if (_running && _rpm < _idleRpm) throttle = std::max(throttle, Step01(0, 0.08f * _idleRpm, _idleRpm - _rpm));
    _throttle = throttle;

    // The automatic clutch closes as the engine revs up from idle, and stays closed while the
    // wheels turn the gearbox above idle; it opens before the engine would stall.
    float target = 0;
    if (_gear != _neutral && !_shifting && _running) {
        // With idle at 800 rpm the clutch starts to bite at 960 and is fully asked for at 1600;
        // without throttle, only rolling wheels can close it.
        float launch = input.throttle > 0.02f ? Step01(_idleRpm * 1.2f, _idleRpm * 2.0f, _rpm) : 0.0f;
        float rolling = Step01(_idleRpm * 0.85f, _idleRpm * 1.05f, ShaftRpm());
        target = std::max(launch, rolling);
    }
    target = std::min(target, 1.0f - std::clamp(input.clutchPedal, 0.0f, 1.0f));
    _clutchTarget = target;
    // Closing fully takes 0.4 s for a smooth launch, opening only 0.125 s.
    _clutch = target > _clutch ? std::min(target, _clutch + 2.5f * dt) : std::max(target, _clutch - 8.0f * dt);
    if (_clutch <= 0.001f) _locked = false;

    AutoShift();
    _workSum = 0;
    _substeps = 0;
}

void EngineDrivetrain::AutoShift() {
    if (!_automatic || _shifting || !IsForwardGear(_gear)) return;
    float shaft = ShaftRpm();
    // The driver's throttle, not _throttle, so limiter and shift cuts do not move the shift
    // points.
    float throttle = std::clamp(_input.throttle, 0.0f, 1.0f);
    float mass = std::max(_input.mass, 1.0f);
    // Heavily loaded (little power per kg), the box holds gears longer at part throttle.
    float load = std::clamp((25.0f - MaxPower() / mass) / 15.0f, 0.0f, 1.0f);
    // Load runs from 0 at 25 W/kg to 1 at 10 W/kg. At full load, half throttle already counts as
    // full demand.
    float demand = std::clamp(throttle * (1.0f + load), 0.0f, 1.0f);
    float powerRpm = std::clamp(_curve.PeakPowerRpm(), _idleRpm, _maxRpm);
    // For idle 800, peak power at 5500 and maximum 6000, the up point moves from about 3028 to
    // 5750 rpm with demand, and the down point from 840 to 3275.
    float upHigh = powerRpm + 0.5f * (_maxRpm - powerRpm);
    float upLow = _idleRpm + 0.45f * (upHigh - _idleRpm);
    float up = upLow + (upHigh - upLow) * demand;
    float down = _idleRpm * 1.05f + (0.5f * (_idleRpm + upHigh) - _idleRpm * 1.05f) * demand;
    float ratio = GearRatio(_gear);
    int top = GearCount() - 1;

    if (_sinceShift > 1.0f && shaft > up && _gear < top && !_input.wheelsSlipping) {
        float after = shaft * GearRatio(_gear + 1) / ratio;
        // The next gear must land clear of the down point, or the box would soon shift back. At
        // full demand with those figures, 3.8 to 2.2 at 5800 rpm lands at 3358, below the 3766
        // needed, so the gear is held until the shaft passes 5880.
        if (after > down * 1.15f || shaft > _maxRpm * 0.98f) {
            ShiftTo(_gear + 1);
            _sinceShift = 0;
        }
        return;
    }
    if (_sinceShift > 0.6f && shaft < down && _gear > FirstForwardGear()) {
        // Straight to the highest gear that keeps the engine above the down point.
        int pick = FirstForwardGear();
        // Lower gears raise the shaft speed, so the first match is the highest usable gear; with
        // none, first gear stays picked.
        for (int g = _gear - 1; g > FirstForwardGear(); --g)
            if (shaft * GearRatio(g) / ratio >= down) {
                pick = g;
                break;
            }
        // Avoids landing so close to the up point that an upshift would follow; first gear is
        // exempt.
        if (shaft * GearRatio(pick) / ratio < up * 0.92f || pick == FirstForwardGear()) {
            ShiftTo(pick);
            _sinceShift = 0;
        }
    }
}

Drivetrain::Coupling EngineDrivetrain::Couple(float wheelSpeed, float dt) {
    _wheelSpeed = wheelSpeed;
    // Drag grows from 5% of peak torque at standstill to 17% at maximum rpm, and supplies the
    // engine braking when the throttle closes.
    float friction = std::max(MaxTorque(), 1.0f) * (0.05f + 0.12f * _rpm / std::max(_maxRpm, 1.0f));
    _engineTorque = _running ? _throttle * EngineTorqueAt(_rpm) - (1.0f - _throttle) * friction : -friction;
    float g = TotalRatio();
    if (g == 0 || _clutch <= 0.001f || _shifting) {
        _locked = false;
        _clutchTorque = 0;
        return {};
    }
    // Seen from the wheels, engine inertia grows with the ratio squared: 2 kg m² through a total
    // ratio of 10 adds 200.
    if (_locked) return {_engineTorque * g * _efficiency, _engineInertia * g * g};
    // Measured on the engine side; positive when the engine runs ahead of the wheels.
    float slip = _rpm * kRpmToRad - g * wheelSpeed;
    float cap = ClutchTorqueLimit();
    // Never more than would stop the slip within the substep on the engine's side.
    _clutchTorque = std::clamp(_engineInertia * slip / std::max(dt, 1e-4f) + _engineTorque, -cap, cap);
    // No inertia is passed on, because a slipping engine is not carried round with the wheels.
    return {_clutchTorque * g * _efficiency, 0};
}

void EngineDrivetrain::Advance(float wheelSpeed, float dt) {
    float g = TotalRatio();
    float omega = _rpm * kRpmToRad;
    bool coupled = g != 0 && _clutch > 0.001f && !_shifting;
    if (coupled && _locked) {
        float next = g * wheelSpeed;
        // What the clutch had to carry: engine torque less the part that changed the engine's own
        // speed. Above the limit by more than 2% it breaks loose.
        float need = _engineTorque - _engineInertia * (next - omega) / std::max(dt, 1e-4f);
        _clutchTorque = need;
        omega = next;
        if (std::abs(need) > ClutchTorqueLimit() * 1.02f) _locked = false;
    } else {
        // Uses the wheel speed Couple stored, so it must be read before _wheelSpeed is overwritten
        // below.
        float before = omega - g * _wheelSpeed;
        float through = coupled ? _clutchTorque : 0.0f;
        omega += (_engineTorque - through) / _engineInertia * dt;
        if (!_running && omega < 0) omega = 0;
        omega = std::max(omega, 0.0f);
        if (coupled) {
            float after = omega - g * wheelSpeed;
            _clutchHeat += std::abs(through * before) * dt;
            // A slip that changes sign has passed through zero within the substep; 2 rad/s is
            // about 19 rpm. The clutch locks only if it can also hold the engine torque.
            if ((before > 0) != (after > 0) || std::abs(after) < 2.0f) {
                if (std::abs(_engineTorque) <= ClutchTorqueLimit()) {
                    _locked = true;
                    omega = g * wheelSpeed;
                }
            }
        }
    }
    if (omega < 0 && g != 0 && _locked) {
        // Rolling back in gear would turn the engine backwards: let the clutch go.
        _locked = false;
        omega = 0;
    }
    _rpm = omega / kRpmToRad;
    _wheelSpeed = wheelSpeed;
    // Engine braking counts as zero work, so it does not cancel power already delivered.
    _workSum += std::max(_engineTorque, 0.0f) * std::max(omega, 0.0f) * dt;
    ++_substeps;
}

void EngineDrivetrain::EndStep(float dt) {
    Drivetrain::EndStep(dt);
    _power = dt > 0 ? _workSum / dt : 0;
    if (!_running) {
        _fuelFlow = 0;
    } else {
        float target = _constantConsumption / 100000.0f * kReferenceSpeed;  // L/s at the reference cruise
        // Dividing by the efficiency turns road load into the engine output needed for it.
        float reference = _input.referencePower / _efficiency;
        if (reference > 1000.0f) {
            // The idle share is taken out first, so that running at the reference power burns the
            // target: 30 L/100 km at 80 km/h is about 0.0067 L/s.
            float specific = std::max(target - _idleFlow, 0.0f) / reference;
            _fuelFlow = _idleFlow + specific * _power;
        } else {
            // Without a usable reference power, consumption follows the distance covered.
            _fuelFlow = _idleFlow + _constantConsumption / 100000.0f * std::abs(_input.forwardSpeed);
        }
    }
    // The clutch cools while it grips; a long hard slip overheats it.
    float peak = std::max(MaxTorque(), 1.0f);
    // For a 320 N m peak, heat drains at 4800 J/s, is capped at 128000 J and counts as burning
    // above 48000 J.
    _clutchHeat = std::max(0.0f, _clutchHeat - 15.0f * peak * dt);
    _clutchHeat = std::min(_clutchHeat, 400.0f * peak);
    _clutchBurning = _clutchHeat > 150.0f * peak;
}

}  // namespace platform
