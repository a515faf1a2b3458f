/*
 * Builds one dynamic traffic car prefab per shape in TrafficCarTemplates::Shapes. All makes the
 * list once, and each entry carries its own shape and paint number into Build, which runs when the
 * prefab is built on a root object. Build goes from body and box to looks, wheels, axles, driver
 * and drivetrain. The wheels must exist before the axles that point at them, and the layer is set
 * last so that it reaches the children made on the way.
 */
#include "traffic/templates/TrafficPhysicsCarTemplates.h"

#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/AxleSet.h"
#include "platform/vehicle/Wheel.h"
#include "traffic/TrafficLogic.h"
#include "traffic/templates/TrafficCarTemplates.h"

using platform::SceneObject;
using platform::Vec3;

namespace {

// One tuning for every shape; springs, dampers and brakes scale with the shape's mass.
struct CarTuning {
    // The mass at which the numbers below apply unscaled. Build multiplies spring, damper, brake,
    // handbrake and anti-roll by mass / 1300, so a car of 1950 gets a scale of 1.5 and a spring of
    // 48000. Scaling spring and damper together with the mass keeps the bounce frequency and
    // damping ratio alike for light and heavy shapes.
    float referenceMass = 1300;
    float spring = 32000, damper = 3200, travel = 0.2f, grip = 1.0f, brake = 1600, handbrake = 1200;
    float antiRoll = 9000, wheelInertia = 1.2f, steerAngle = 35;
    // Reverse comes first, then neutral, then the forward gears from the shortest to the longest.
    std::vector<float> gears{-3.3f, 0, 3.5f, 2.1f, 1.45f, 1.1f, 0.88f};
    float finalDrive = 3.9f;
    std::vector<platform::TorquePoint> torque{{900, 120}, {2200, 190}, {4200, 200}, {6000, 150}};
};

void Build(SceneObject& root, const TrafficCarShape& s, int paint) {
    const CarTuning t;
    const float scale = s.mass / t.referenceMass;
    auto* body = root.AddComponent<platform::RigidBody>(s.mass);
    body->SetCenterOfMass(Vec3(0, 0.5f, 0.1f));
    const float solidH = s.roofY - s.sillY;
    // The box spans sill to roof, so its centre lies half its height above the sill: a sill at 0.3
    // and a roof at 1.5 give a height of 1.2 centred at 0.9. The gap under the sill is left to the
    // wheels.
    root.AddComponent<platform::BoxCollider>(Vec3(s.width, solidH, s.length), Vec3(0, s.sillY + solidH / 2, 0));
    TrafficCarTemplates::AddWaypointSensor(root, s, 0);

    // An origin height of 0, here and for the sensor, because this root stands on the road itself
    // and not kOriginHeight above it.
    TrafficCarTemplates::Looks looks = TrafficCarTemplates::BuildLooks(root, s, 0);
    looks.body->SetMaterial(TrafficCarTemplates::Paints()[paint % TrafficCarTemplates::Paints().size()], 1);
    auto* axles = root.AddComponent<platform::AxleSet>();
    platform::Axle front, rear;
    for (SceneObject* o : looks.wheels) {
        // The wheel centre with the suspension fully out; under load it sinks onto the road.
        Vec3 at = o->GetTransform().LocalPosition();
        // With a radius of 0.35 the centre starts at 0.28, so the wheel reaches 0.07 below the
        // road and the spring is already pressed in when the car rests there.
        o->GetTransform().SetLocalPosition(Vec3(at.x, s.wheelRadius * 0.8f, at.z));
        auto* w = o->AddComponent<platform::Wheel>();
        w->SetRadius(s.wheelRadius);
        w->SetInertia(t.wheelInertia);
        w->SetSuspensionTravel(t.travel);
        w->SetSpring(t.spring * scale);
        w->SetDamper(t.damper * scale);
        w->SetGrip(t.grip);
        w->SetMaxBrakeTorque(t.brake * scale);
        w->SetMaxHandbrakeTorque(t.handbrake * scale);
        w->SetModel(o->FindChild("model"));
        // The wheels are sorted by position, not by name or list order: positive z is the front
        // axle and negative x the left side. Each axle side holds one wheel, so a second one on
        // the same side would replace the first.
        const bool isFront = at.z > 0;
        platform::Axle& axle = isFront ? front : rear;
        (at.x < 0 ? axle.left : axle.right) = w;
    }
    front.maxSteerAngle = t.steerAngle;
    front.driven = true;
    front.antiRollStiffness = t.antiRoll * scale;
    // All wheels get a handbrake torque above, but only the rear axle is marked to use it.
    rear.handbrake = true;
    rear.antiRollStiffness = t.antiRoll * scale;
    axles->AddAxle(front);
    axles->AddAxle(rear);

    auto* logic = root.AddComponent<TrafficLogic>();
    logic->Layer = platform::LayerBit(TrafficCarTemplates::kVehicleLayer) | platform::LayerBit(TrafficCarTemplates::kTrafficLayer);
    // The rays start at the front bumper: nothing to take off their distances.
    logic->RaycastOrigin = &root.CreateChild("RaycastOrigin")->GetTransform();
    // 0.1 ahead of the box's front face: a car 4.4 long has its face at 2.2 and its rays start at
    // 2.3. The car's own layer is in the ray mask, so the start has to lie outside its own box.
    logic->RaycastOrigin->SetLocalPosition(Vec3(0, 0.6f, s.length / 2 + 0.1f));
    logic->HitDetectionOffset = 0;
    logic->Suspendables = {looks.brake->Object(), looks.turnLeft->Object(), looks.turnRight->Object()};
    logic->SetDragArea(0.7f);
    platform::Drivetrain& d = logic->GetDrivetrain();
    d.SetTorqueCurve(t.torque);
    d.SetGearRatios(t.gears);
    d.SetFinalDrive(t.finalDrive);
    d.SetEngineInertia(0.2f);
    d.SetAutomatic(true);
    d.SetAutoReverse(false);
    d.AddFuelTank(50, 50);
    d.SetGearImmediate(d.FirstForwardGear());

    TrafficCarTemplates::AddEngineSound(root);
    if (auto* engine = root.GetComponent<platform::AudioSource>()) engine->SetVolume(0.15f);
    root.SetLayerRecursively(TrafficCarTemplates::kTrafficLayer);
}

}  // namespace

const std::vector<platform::Prefab>& TrafficPhysicsCarTemplates::All() {
    static const std::vector<platform::Prefab> all = [] {
        std::vector<platform::Prefab> out;
        const auto& shapes = TrafficCarTemplates::Shapes();
        for (size_t i = 0; i < shapes.size(); ++i) {
            const TrafficCarShape s = shapes[i];
            // Odd paint numbers 1, 3, 5 and so on, wrapped by the paint count in Build, give each
            // shape a fixed paint. With six paints the fourth shape has number 7 and takes paint
            // 1.
            const int paint = static_cast<int>(i) * 2 + 1;
            out.push_back({std::string("PhysicsCar") + s.name, [s, paint](SceneObject& root) { Build(root, s, paint); }});
        }
        return out;
    }();
    return all;
}
