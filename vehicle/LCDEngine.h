#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class UiLabel;
}
class EngineProperties;

// The engine data card of the powertrain list: name, power and torque from the torque curve,
// shift time, consumption and tank.
class LCDEngine : public platform::Component {
public:
    platform::Ref<platform::UiLabel> Name;
    platform::Ref<platform::UiLabel> Power;
    platform::Ref<platform::UiLabel> Torque;
    platform::Ref<platform::UiLabel> ShiftTime;
    platform::Ref<platform::UiLabel> FuelConsumption;
    platform::Ref<platform::UiLabel> TankSize;

    // Metric horsepower at the curve's best point (whole kW first, then hp).
    static int GetMaxPower(const EngineProperties* engine);
    // Nm.
    static int GetMaxTorque(const EngineProperties* engine);
    // A real number as the cards show it on every machine: at most 7 significant digits, no
    // trailing zeros, a decimal point.
    static std::string Number(float value);

    void SetEngine(const EngineProperties* engine);
};
