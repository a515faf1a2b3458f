#pragma once
#include <memory>
#include <vector>

#include "platform/core/Prefab.h"

namespace platform {
class Material;
}

// The low-poly cars of the street traffic, in several body shapes. A car's root stands
// kOriginHeight above the road and carries its kinematic body, its solid box, a sensor that meets
// the road's waypoints, the SimpleTraffic driver and its engine sound; children hold the painted
// body (paint in material slot 1, with the visibility relay), the wheels, the brake and turn
// lamps and the three ray origins at the front bumper.
class TrafficCarTemplates {
public:
    // Layer of every object of a traffic car.
    static constexpr int kTrafficLayer = 9;
    static constexpr float kOriginHeight = 1;
    // The layers the cars' obstacle rays see (the player's vehicles and the traffic) and the
    // road they snap onto.
    static constexpr int kVehicleLayer = 8;
    static constexpr int kGroundLayer = 12;
    // How far a rear-view mirror shows traffic cars.
    static constexpr float kMirrorViewDistance = 80;

    static const std::vector<platform::Prefab>& All();
    // The body paints the pool picks from.
    static const std::vector<std::shared_ptr<platform::Material>>& Paints();
};
