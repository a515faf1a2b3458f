#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/AccessoryType.h"
#include "platform/core/Prefab.h"

struct TruckSpec;

// The object templates of the catalogue's trucks, by the name the catalogue gives (`Prefab`).
//
// A truck's root carries its rigid body, axle set and VehicleInputManager; children hold the
// painted body (the first shadow caster), chassis, cab interior with its steering wheel, wheels
// with their models, head lamps (light and flare), the horn, a trigger that meets road waypoints,
// the accessories of all five kinds below "Accessories" (a stock exhaust with id 0 and the
// catalogue's accessories by id) and the camera positions: cab ("FirstPersonCamera", with seat
// and outside poses), front bumper, chase ("FollowCamera") and top ("TopCamera"), in that order.
class TruckTemplates {
public:
    // Layer of every object of a truck (the chase camera's wall probe leaves it out).
    static constexpr int kVehicleLayer = 8;

    static const std::vector<platform::Prefab>& All();
    // nullptr for a name no truck has.
    static const platform::Prefab* Find(std::string_view name);
    static platform::Prefab Make(const TruckSpec& truck);

    struct AccessorySlot {
        int32_t id;
        AccessoryType type;
    };
    // The accessories a truck is built with: the stock exhaust (id 0), the catalogue's ones, and
    // an empty id 0 in each other slot (no accessory there).
    static std::vector<AccessorySlot> AccessoriesOf(const TruckSpec& truck);
};
