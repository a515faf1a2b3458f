#pragma once
#include <memory>
#include <vector>

#include "platform/core/Prefab.h"

namespace platform {
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace platform

// A body shape, in the car's own space: x right, y up from the road, z forward; the origin
// between the axles.
struct TrafficCarShape {
    const char* name;
    float length, width;
    float sillY, beltY, roofY;    // bottom of the body, top of the lower body, roof
    float cabinFront, cabinRear;  // z of the windscreen's foot and of the cabin's back
    float wheelRadius, axleFront, axleRear;
    enum class Kind { Car, Van, Pickup } kind;
    float mass;
};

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
    static const std::vector<TrafficCarShape>& Shapes();

    // What a car looks like, under its root (which stands originHeight above the road): the
    // painted body (paint in material slot 1), the four wheel objects with their models, and the
    // brake and turn lamps.
    struct Looks {
        platform::MeshRenderer* body = nullptr;
        std::vector<platform::SceneObject*> wheels;
        platform::MeshRenderer* brake = nullptr;
        platform::MeshRenderer* turnLeft = nullptr;
        platform::MeshRenderer* turnRight = nullptr;
    };
    static Looks BuildLooks(platform::SceneObject& root, const TrafficCarShape& shape, float originHeight);
    // The trigger at the front that meets the road's waypoints.
    static void AddWaypointSensor(platform::SceneObject& root, const TrafficCarShape& shape, float originHeight);
    // The engine's hum, silent until the car sets its volume.
    static void AddEngineSound(platform::SceneObject& root);
    // The body paints the pool picks from.
    static const std::vector<std::shared_ptr<platform::Material>>& Paints();
};
