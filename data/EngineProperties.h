#pragma once
#include <vector>

#include "data/OptionProperties.h"
#include "data/TorqueCurveData.h"

// An engine and gearbox option of a vehicle: what the vehicle-physics model is tuned with.
class EngineProperties : public OptionProperties {
public:
    std::vector<TorqueCurveData> TorqueCurve;
    std::vector<float> Gears;   // forward gear ratios
    float FinalDrive = 0;
    float FuelConsumption = 0;  // L/100km at constant speed
    float Tank = 0;             // litres
    float ShiftTime = 0.5f;     // seconds
};
