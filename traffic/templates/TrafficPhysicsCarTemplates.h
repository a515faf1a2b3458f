#pragma once
#include <vector>

#include "platform/core/Prefab.h"

// The fully simulated traffic cars: the street cars' shapes and looks on a dynamic body with four
// suspended wheels, a front-driven engine with an automatic gearbox, and the TrafficLogic driver.
// A car's root stands on the road between its axles.
class TrafficPhysicsCarTemplates {
public:
    static const std::vector<platform::Prefab>& All();
};
