/*
 * Holds the gear selection, shift timing, engine state and fuel that the drivetrain subclasses
 * build on. A step enters through BeginStep, which stores the input, handles the engine switches
 * and runs down the grind and shift timers. ShiftTo starts a shift and AdvanceShift finishes it,
 * and both report an engaged gear through OnGearEngaged. BurnFuel takes its flow from the
 * subclass's MomentaryConsumption and stops the engine once the tanks are dry.
 */
#include "platform/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"

namespace platform {

Drivetrain::Drivetrain() {
    _ratios = {-3.6f, 0.0f, 3.8f, 2.2f, 1.5f, 1.1f, 0.85f};
    _neutral = 1;
    _gear = _requested = _neutral;
    // Also replaces the header's default rpm range: idle becomes 800 and the maximum 6000, the
    // ends of this curve.
    SetTorqueCurve({{800, 220}, {2000, 300}, {4000, 320}, {5500, 260}, {6000, 230}});
}

Drivetrain::~Drivetrain() = default;

bool Drivetrain::SetGearRatios(const std::vector<float>& ratios) {
    int zeros = 0, neutral = -1;
    bool ordered = true;
    for (size_t i = 0; i < ratios.size(); ++i) {
        float r = ratios[i];
        if (!std::isfinite(r)) ordered = false;
        if (r == 0) {
            ++zeros;
            neutral = static_cast<int>(i);
        }
    }
    // Needs the neutral index from the first pass: {-3, 0, 4} passes, {0, -3, 4} fails because a
    // negative ratio follows neutral.
    for (size_t i = 0; ordered && i < ratios.size(); ++i) {
        int at = static_cast<int>(i);
        if ((at < neutral && !(ratios[i] < 0)) || (at > neutral && !(ratios[i] > 0))) ordered = false;
    }
    if (zeros != 1 || !ordered || neutral + 1 >= static_cast<int>(ratios.size())) {
        Log::Warning("Gear ratios refused (" + std::to_string(ratios.size()) +
                     " entries): they need reverse gears, one neutral and forward gears, in that order.");
        return false;
    }
    // The gear is kept by its distance from neutral, not by its index. Gear 3 with neutral at 1
    // becomes gear 4 when the new list has neutral at 2, clamped if the new list is shorter.
    int offset = _gear - _neutral;
    _ratios = ratios;
    _neutral = neutral;
    int count = GearCount();
    _gear = std::clamp(_neutral + offset, 0, count - 1);
    _requested = _gear;
    // A shift in progress is dropped, since its step target indexes the old list.
    _shifting = false;
    return true;
}

int Drivetrain::ForwardGearCount() const {
    return static_cast<int>(std::count_if(_ratios.begin(), _ratios.end(), [](float r) { return r > 0; }));
}

float Drivetrain::GearRatio(int gear) const {
    // An invalid index reads like neutral, so callers see no drive instead of reading past the
    // list.
    if (gear < 0 || gear >= GearCount()) return 0;
    return _ratios[gear];
}

float Drivetrain::TotalRatio() const { return GearRatio(_gear) * _finalDrive; }

void Drivetrain::SetFinalDrive(float ratio) {
    if (std::isfinite(ratio) && ratio > 0) _finalDrive = ratio;
}

void Drivetrain::SetShiftTime(float seconds) {
    _shiftTime = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 5.0f) : 0.5f;
}

void Drivetrain::ShiftTo(int gear) {
    if (gear < 0 || gear >= GearCount()) return;
    // Recorded even during a shift: the running step finishes first, then AdvanceShift heads for
    // the latest request.
    _requested = gear;
    if (_shifting || gear == _gear) return;
    // Sequentially from gear 3 to 0 with neutral at 1, the steps are 2, 1 and 0. Only 2 and 0 cost
    // shift time, so 0.5 s each gives 1 s in total.
    int next = _sequential ? (gear > _gear ? _gear + 1 : _gear - 1) : gear;
    // Slipping out into neutral takes no time; engaging a gear does.
    _shifting = true;
    _shiftTimer = next == _neutral ? 0.0f : _shiftTime;
    if (_shiftTimer <= 0) {
        // Must be cleared before the nested ShiftTo below, which would otherwise return early and
        // leave the run unfinished.
        _shifting = false;
        _gear = next;
        OnGearEngaged();
        if (_gear != _requested) ShiftTo(_requested);
    } else {
        _stepTarget = next;
    }
}

void Drivetrain::SetGearImmediate(int gear) {
    if (gear < 0 || gear >= GearCount()) return;
    _shifting = false;
    _shiftTimer = 0;
    _gear = _requested = gear;
    OnGearEngaged();
}

void Drivetrain::AdvanceShift(float dt) {
    if (!_shifting) return;
    _shiftTimer -= dt;
    if (_shiftTimer > 0) return;
    _shifting = false;
    // The step target and not the request, which may lie several gears on or have changed since
    // the step began.
    _gear = _stepTarget;
    OnGearEngaged();
    if (_requested != _gear) ShiftTo(_requested);
}

void Drivetrain::SetTorqueCurve(const std::vector<TorquePoint>& points, float factor) {
    // Built aside and counted after bad points are dropped, so a refused curve leaves the old one
    // and its rpm range in place.
    TorqueCurve curve(points, factor);
    if (curve.Points().size() < 2) {
        Log::Warning("Torque curve refused: it needs at least two points of positive rpm.");
        return;
    }
    _curve = std::move(curve);
    _idleRpm = _curve.MinRpm();
    _maxRpm = _curve.MaxRpm();
}

void Drivetrain::StartEngine() {
    // A drivetrain without tanks also has a fuel level of 0 but may start; BurnFuel likewise takes
    // nothing from it.
    if (FuelLevel() <= 0 && !_tanks.empty()) return;
    _running = true;
}

void Drivetrain::StopEngine() { _running = false; }

float Drivetrain::AbsForwardSpeed() const { return std::abs(ForwardSpeed()); }

void Drivetrain::SetConstantSpeedConsumption(float litresPer100Km) {
    _constantConsumption = std::isfinite(litresPer100Km) ? std::max(litresPer100Km, 0.0f) : 0.0f;
}

FuelTank& Drivetrain::AddFuelTank(float capacity, float level) {
    // The tanks are held by pointer, so the returned reference stays valid when the vector grows.
    _tanks.push_back(std::make_unique<FuelTank>(capacity, level));
    return *_tanks.back();
}

std::vector<FuelTank*> Drivetrain::FuelTanks() const {
    std::vector<FuelTank*> out;
    for (auto& t : _tanks) out.push_back(t.get());
    return out;
}

float Drivetrain::FuelLevel() const {
    float sum = 0;
    for (auto& t : _tanks) sum += t->Level();
    return sum;
}

float Drivetrain::BurnFuel(float dt) {
    if (_tanks.empty() || !_running || !(dt > 0)) return 0;
    float need = MomentaryConsumption() * dt;
    float burnt = 0;
    // Shared evenly; what a dry tank cannot give comes from the others.
    for (int pass = 0; pass < 4 && need - burnt > 1e-9f; ++pass) {
        // Recounted each pass. For 3 L from tanks holding 1 and 5, the first pass takes 1 + 1.5
        // and the second takes the missing 0.5 from the fuller one.
        int holding = 0;
        for (auto& t : _tanks) holding += t->IsEmpty() ? 0 : 1;
        if (holding == 0) break;
        float share = (need - burnt) / static_cast<float>(holding);
        for (auto& t : _tanks)
            if (!t->IsEmpty()) burnt += t->Burn(share);
    }
    if (FuelLevel() <= 0) _running = false;
    return burnt;
}

void Drivetrain::SetGearGrinding(bool grinding) {
    _grinding = grinding;
    _grindTimer = grinding ? kGrindTime : 0;
}

void Drivetrain::BeginStep(const DrivetrainStepInput& input, float dt) {
    _input = input;
    if (input.startEngine) StartEngine();
    // Handled after the start request, so stop wins when both are set.
    if (input.stopEngine) StopEngine();
    if (_grinding) {
        _grindTimer -= dt;
        if (_grindTimer <= 0) _grinding = false;
    }
    AdvanceShift(dt);
}

void Drivetrain::EndStep(float) {}

float Drivetrain::GearTopSpeed(int gear, float wheelRadius) const {
    // The absolute value gives reverse gears a positive top speed too.
    float ratio = std::abs(GearRatio(gear)) * _finalDrive;
    if (ratio <= 0) return 0;
    // At 6000 rpm with a gear of 3.8, a final drive of 4 and a 0.5 m wheel, this is 628.3 / 15.2 *
    // 0.5, about 20.7 m/s.
    return _maxRpm * 2.0f * 3.14159265f / 60.0f / ratio * wheelRadius;
}

}  // namespace platform
