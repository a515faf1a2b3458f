/*
 * Fills the engine card's labels from an engine's data, or with dashes when there is none. The
 * peak power and torque functions accept a null engine and return 0, so other cards can call them
 * without a check.
 */
#include "vehicle/LCDEngine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/EngineProperties.h"
#include "platform/ui/UiLabel.h"

namespace {
// Dividing rpm times Nm by this gives kilowatts: 1500 rpm at 2000 Nm is 3,000,000 / 9548.8, about
// 314.2.
constexpr double kWattsPerRpmNm = 9548.8;
constexpr double kHorsepowerPerKw = 1.359;

void Show(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
    if (platform::UiLabel* l = label.Get()) l->SetText(text);
}
}  // namespace

// Rounding happens twice, per curve point and after the conversion: 314.2 kW becomes 314, and 314
// * 1.359 = 426.7 becomes 427. An empty curve gives 0.
int LCDEngine::GetMaxPower(const EngineProperties* engine) {
    if (!engine) return 0;
    double best = 0;
    for (const TorqueCurveData& p : engine->TorqueCurve) {
        // Rounding is to the nearest, halves to the even neighbour.
        double kw = std::nearbyint(static_cast<double>(static_cast<int64_t>(p.rpm) * p.torque) / kWattsPerRpmNm);
        best = std::max(best, kw);
    }
    return static_cast<int>(std::nearbyint(best * kHorsepowerPerKw));
}

// A fraction in the torque is dropped, not rounded. Starting from 0 covers both a null engine and
// an empty curve.
int LCDEngine::GetMaxTorque(const EngineProperties* engine) {
    int best = 0;
    if (engine)
        for (const TorqueCurveData& p : engine->TorqueCurve) best = std::max(best, static_cast<int>(p.torque));
    return best;
}

std::string LCDEngine::Number(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    // to_chars writes no terminating zero, so the string must end at result.ptr.
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : "-";
}

void LCDEngine::SetEngine(const EngineProperties* engine) {
    if (!engine) {
        Show(Name, "-");
        Show(Power, "-kw");
        Show(Torque, "-Nm");
        Show(ShiftTime, "Shift time -s");
        Show(FuelConsumption, "-L/100km");
        Show(TankSize, "Tank -L");
        return;
    }
    Show(Name, engine->Name);
    Show(Power, std::to_string(GetMaxPower(engine)) + "HP");
    Show(Torque, std::to_string(GetMaxTorque(engine)) + "Nm");
    Show(ShiftTime, "Shift time " + Number(engine->ShiftTime) + "s");
    Show(FuelConsumption, Number(engine->FuelConsumption) + " L/100km");
    Show(TankSize, "Tank " + Number(engine->Tank) + "L");
}
