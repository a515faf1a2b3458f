#pragma once
#include <memory>
#include <vector>

#include "platform/vehicle/FuelTank.h"
#include "platform/vehicle/TorqueCurve.h"

namespace platform {

// What the controller hands the drivetrain for one physics step.
struct DrivetrainStepInput {
    float throttle = 0;        // 0..1, after the driver aids
    float clutchPedal = 0;     // 0..1, 1 fully pressed
    bool startEngine = false;
    bool stopEngine = false;
    float forwardSpeed = 0;    // signed m/s along the vehicle's forward axis
    bool wheelsSlipping = false;
    // Road-load power of the unladen vehicle (its own body, no trailer or cargo) at a steady
    // 80 km/h on the level (W): the momentary consumption is calibrated so that this load burns
    // ConstantSpeedConsumption; the power a load adds burns fuel on top.
    float referencePower = 0;
    // Mass the vehicle moves (TotalMass, or the body's when unset), kg.
    float mass = 0;
};

// Engine, clutch, gearbox and fuel of a vehicle. The gear ratio list holds the reverse gears
// (negative), one neutral (0) and the forward gears (positive, first gear the largest), in that
// order; gear indices index this list. Configuration and fuel live here; the simulation is the
// subclass's (EngineDrivetrain on the wheels, StubDrivetrain for headless game-logic tests).
class Drivetrain {
public:
    Drivetrain();
    virtual ~Drivetrain();

    // ---- gears ----
    const std::vector<float>& GearRatios() const { return _ratios; }
    // A list without exactly one neutral, or out of order, is refused (logged) and the old one kept.
    bool SetGearRatios(const std::vector<float>& ratios);
    int GearCount() const { return static_cast<int>(_ratios.size()); }
    int ForwardGearCount() const;
    int Gear() const { return _gear; }
    int NeutralGear() const { return _neutral; }
    int FirstForwardGear() const { return _neutral + 1; }
    int FirstReverseGear() const { return _neutral - 1; }
    bool IsForwardGear(int gear) const { return gear > _neutral && gear < GearCount(); }
    bool IsReverseGear(int gear) const { return gear >= 0 && gear < _neutral; }
    float GearRatio(int gear) const;
    // Ratio of the current gear times the final drive (0 in neutral).
    float TotalRatio() const;
    float FinalDrive() const { return _finalDrive; }
    void SetFinalDrive(float ratio);

    float ShiftTime() const { return _shiftTime; }
    void SetShiftTime(float seconds);
    bool IsShifting() const { return _shifting; }
    // The gear a shift (or a run of sequential shifts) is heading for; the current gear otherwise.
    int TargetGear() const { return _requested; }
    // Starts a shift that takes ShiftTime (torque is cut meanwhile); with the sequential shifter
    // the gears are taken one at a time. Out-of-range gears are ignored.
    void ShiftTo(int gear);
    void ShiftUp() { ShiftTo(_gear + 1 == _neutral ? _neutral + 1 : _gear + 1); }
    void ShiftDown() { ShiftTo(_gear - 1); }
    // Engages the gear at once, cancelling any shift.
    void SetGearImmediate(int gear);

    bool Automatic() const { return _automatic; }
    void SetAutomatic(bool on) { _automatic = on; }
    bool SequentialShifter() const { return _sequential; }
    void SetSequentialShifter(bool on) { _sequential = on; }
    bool AutoReverse() const { return _autoReverse; }
    void SetAutoReverse(bool on) { _autoReverse = on; }

    // ---- engine ----
    // Takes over the curve's rpm range as idle and maximum rpm and recomputes peak torque and power.
    void SetTorqueCurve(const std::vector<TorquePoint>& points, float factor = 1.0f);
    const TorqueCurve& GetTorqueCurve() const { return _curve; }
    float IdleRpm() const { return _idleRpm; }
    float MaxRpm() const { return _maxRpm; }
    float MaxPower() const { return _curve.PeakPower(); }   // W
    float MaxTorque() const { return _curve.PeakTorque(); } // N m
    float EngineInertia() const { return _engineInertia; }
    void SetEngineInertia(float kgm2) { _engineInertia = kgm2 > 0.01f ? kgm2 : 0.01f; }
    bool EngineRunning() const { return _running; }
    void StartEngine();
    void StopEngine();

    virtual float Rpm() const = 0;
    // Signed speed along the vehicle's forward axis (m/s) and its absolute value.
    virtual float ForwardSpeed() const = 0;
    float AbsForwardSpeed() const;
    // Clutch engagement 0 (open) .. 1 (closed).
    virtual float Clutch() const = 0;

    // ---- mass ----
    // The mass the drivetrain reckons with (truck plus towed load); 0 until set: the body's mass.
    float TotalMass() const { return _totalMass; }
    void SetTotalMass(float kg) { _totalMass = kg > 0 ? kg : 0; }

    // ---- fuel ----
    // Consumption at a steady 80 km/h on the level, L/100 km: calibrates the momentary figure.
    float ConstantSpeedConsumption() const { return _constantConsumption; }
    void SetConstantSpeedConsumption(float litresPer100Km);
    // Fuel flow now (L/s).
    virtual float MomentaryConsumption() const = 0;
    FuelTank& AddFuelTank(float capacity, float level);
    std::vector<FuelTank*> FuelTanks() const;
    FuelTank* FirstFuelTank() const { return _tanks.empty() ? nullptr : _tanks.front().get(); }
    float FuelLevel() const;
    // Burns the momentary consumption over dt, shared evenly by the tanks that still hold fuel;
    // the engine stops when all are dry. Returns litres burnt.
    float BurnFuel(float dt);

    // ---- flags ----
    // Raised by the game when a shift is refused with a grinding noise; drops after GrindTime.
    bool IsGearGrinding() const { return _grinding; }
    void SetGearGrinding(bool grinding);
    static constexpr float kGrindTime = 0.5f;
    // Set by the simulation while the clutch slips hard enough to overheat.
    bool IsClutchBurning() const { return _clutchBurning; }

    // ---- simulation (called by the controller) ----
    // How the engine acts on the driven wheels during one substep: a torque (N m, summed over
    // the driven wheels) and an inertia (kg m², summed) they carry with them while the clutch holds.
    struct Coupling {
        float torque = 0;
        float inertia = 0;
    };
    virtual void BeginStep(const DrivetrainStepInput& input, float dt);
    // Given the driven wheels' mean angular speed (rad/s, positive rolling forward).
    virtual Coupling Couple(float wheelSpeed, float dt) = 0;
    // After the wheels moved: their new mean speed; advances the engine and clutch by dt.
    virtual void Advance(float wheelSpeed, float dt) = 0;
    virtual void EndStep(float dt);
    // Speed (m/s) at the maximum rpm in a gear for the given wheel radius (0 in neutral).
    float GearTopSpeed(int gear, float wheelRadius) const;

protected:
    // Counts down the shift in progress and engages its gear when due.
    void AdvanceShift(float dt);
    // Called when a shift's gear engages.
    virtual void OnGearEngaged() {}

    std::vector<float> _ratios;
    int _neutral = 1;
    int _gear = 1;
    int _requested = 1;
    float _finalDrive = 4.0f;
    float _shiftTime = 0.5f;
    bool _shifting = false;
    float _shiftTimer = 0;
    int _stepTarget = 1;
    bool _automatic = true;
    bool _sequential = false;
    bool _autoReverse = true;
    TorqueCurve _curve;
    float _idleRpm = 700, _maxRpm = 2500;
    float _engineInertia = 2.0f;
    bool _running = true;
    float _totalMass = 0;
    float _constantConsumption = 30.0f;
    std::vector<std::unique_ptr<FuelTank>> _tanks;
    bool _grinding = false;
    float _grindTimer = 0;
    bool _clutchBurning = false;
    DrivetrainStepInput _input;
};

}  // namespace platform
