#pragma once
#include <cstdint>

// One point of an engine's torque curve.
struct TorqueCurveData {
    int32_t rpm = 0;
    int32_t torque = 0;  // Nm
};
