/*
 * Builds the traffic cars from a table of shapes: each row becomes a prefab with a box-built body,
 * wheels, lamps, collider, sensor, engine sound and the SimpleTraffic component that is wired to
 * them. Shapes are measured from the road, while a car's root floats at an origin height above it,
 * so that height is subtracted wherever a part is placed. The looks, the sensor and the sound are
 * separate public steps that can also be used without the driving part. Materials are shared
 * between cars.
 */
#include "traffic/templates/TrafficCarTemplates.h"

#include <iterator>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "traffic/SimpleTraffic.h"
#include "traffic/SimpleTrafficHelper.h"
#include "vehicle/TruckParts.h"

using platform::Color;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vec3;
using Builder = TruckParts::Builder;

namespace {

using Shape = TrafficCarShape;

const Shape kShapes[] = {
    {"Hatchback", 3.9f, 1.72f, 0.28f, 0.92f, 1.45f, 0.55f, -1.75f, 0.3f, 1.25f, -1.25f, TrafficCarShape::Kind::Car, 1100},
    {"Saloon", 4.6f, 1.78f, 0.28f, 0.9f, 1.42f, 0.75f, -1.25f, 0.31f, 1.45f, -1.35f, TrafficCarShape::Kind::Car, 1400},
    {"Estate", 4.7f, 1.8f, 0.3f, 0.92f, 1.48f, 0.8f, -2.2f, 0.31f, 1.45f, -1.4f, TrafficCarShape::Kind::Car, 1500},
    {"Van", 4.9f, 1.92f, 0.34f, 1.05f, 2.3f, 1.55f, -2.4f, 0.33f, 1.6f, -1.55f, TrafficCarShape::Kind::Van, 2200},
    {"Pickup", 5.1f, 1.86f, 0.42f, 1.1f, 1.8f, 0.75f, -0.7f, 0.36f, 1.6f, -1.6f, TrafficCarShape::Kind::Pickup, 2000},
};

const Color kBlack(0.12f, 0.12f, 0.13f);
const Color kGrey(0.45f, 0.46f, 0.48f);
const Color kHeadlamp(0.95f, 0.95f, 0.85f);

// Starts dark, with no glow. BuildLooks keeps one brake and one amber material for all cars, so a
// change made to the material itself shows on each of them.
std::shared_ptr<platform::Material> Lamp(const Color& color) {
    auto m = platform::Material::Create(color);
    m->SetEmissiveIntensity(0);
    return m;
}

// Trim (0), paint (1), glass (2), chrome (3) and lenses (4); y measured from the road.
std::shared_ptr<platform::Mesh> BodyMesh(const Shape& s) {
    // One builder per material, because each becomes its own submesh.
    Builder trim, paint, glass, chrome, lens;
    const float front = s.length / 2, rear = -s.length / 2, w = s.width;
    const float lowerH = s.beltY - s.sillY;
    // The lower body, from sill to belt over the full length; the other parts sit on it or stick
    // out of it.
    paint.Box(Vec3(0, s.sillY + lowerH / 2, 0), Vec3(w, lowerH, s.length));
    const float cabinH = s.roofY - s.beltY, cabinLen = s.cabinFront - s.cabinRear;
    const float cabinZ = (s.cabinFront + s.cabinRear) / 2;
    if (s.kind == TrafficCarShape::Kind::Van) {
        // The extra 0.04 of length and the shift of 0.02 cancel at the front, so the box grows
        // only backwards and its front face stays at cabinFront.
        paint.Box(Vec3(0, s.beltY + cabinH / 2, cabinZ - 0.02f), Vec3(w, cabinH, cabinLen + 0.04f));
        // Reaches 0.045 ahead of the box's front face; a pane flush with the paint would flicker
        // against it.
        glass.Box(Vec3(0, s.beltY + cabinH * 0.28f, s.cabinFront + 0.02f), Vec3(w * 0.86f, cabinH * 0.42f, 0.05f));
        for (float side : {-1.0f, 1.0f})
            glass.Box(Vec3(side * (w / 2 + 0.01f), s.beltY + cabinH * 0.28f, s.cabinFront - 0.45f),
                      Vec3(0.04f, cabinH * 0.38f, 0.75f));
        // A sloped nose in front of the tall box.
        paint.Box(Vec3(0, s.beltY + 0.12f, (front + s.cabinFront) / 2), Vec3(w * 0.98f, 0.24f, front - s.cabinFront), Color::White(),
                  0, -12);
    } else {
        // The cabin a little narrower than the body, glass all round.
        paint.Box(Vec3(0, s.roofY - 0.04f, cabinZ), Vec3(w * 0.86f, 0.08f, cabinLen * 0.78f));
        // Runs from 0.01 above the belt to 0.05 below the roof. The roof slab is 0.08 thick, so
        // the glass ends inside it and leaves no gap.
        glass.Box(Vec3(0, s.beltY + cabinH / 2 - 0.02f, cabinZ), Vec3(w * 0.84f, cabinH - 0.06f, cabinLen * 0.8f));
        for (float side : {-1.0f, 1.0f}) {
            // The front pillars lean with the windscreen and the rear ones stand upright. They
            // reach slightly further out than the glass, so they show in front of it.
            paint.Box(Vec3(side * w * 0.41f, s.beltY + cabinH / 2, s.cabinFront - 0.12f), Vec3(0.07f, cabinH, 0.1f), Color::White(),
                      0, -22);
            paint.Box(Vec3(side * w * 0.41f, s.beltY + cabinH / 2, s.cabinRear + 0.1f), Vec3(0.07f, cabinH, 0.1f));
        }
        if (s.kind == TrafficCarShape::Kind::Pickup) {
            // The open bed behind the cab.
            const float bedLen = s.cabinRear - rear - 0.1f, bedZ = (s.cabinRear + rear) / 2 - 0.05f;
            // Starts 0.1 behind the cab and ends flush with the rear. For the pickup the length is
            // -0.7 + 2.55 - 0.1 = 1.75, centred at -1.675.
            trim.Box(Vec3(0, s.beltY + 0.02f, bedZ), Vec3(w * 0.92f, 0.06f, bedLen), kBlack);
            for (float side : {-1.0f, 1.0f})
                paint.Box(Vec3(side * (w / 2 - 0.04f), s.beltY + 0.22f, bedZ), Vec3(0.08f, 0.4f, bedLen));
            paint.Box(Vec3(0, s.beltY + 0.22f, rear + 0.05f), Vec3(w, 0.4f, 0.08f));
        }
    }
    // Bumpers, grille, lamps, mirrors.
    trim.Box(Vec3(0, s.sillY + 0.12f, front + 0.03f), Vec3(w * 1.01f, 0.22f, 0.12f), kBlack);
    // Both bumpers are sunk 0.03 into the body and stand out 0.09.
    trim.Box(Vec3(0, s.sillY + 0.12f, rear - 0.03f), Vec3(w * 1.01f, 0.22f, 0.12f), kBlack);
    trim.Box(Vec3(0, s.beltY - 0.2f, front + 0.01f), Vec3(w * 0.4f, 0.18f, 0.04f), kGrey);
    for (float side : {-1.0f, 1.0f}) {
        // Headlamps are part of the body mesh. Brake and turn lamps are left out here, as they
        // need renderers of their own to be lit separately.
        lens.Box(Vec3(side * w * 0.34f, s.beltY - 0.16f, front + 0.01f), Vec3(w * 0.2f, 0.13f, 0.04f), kHeadlamp);
        trim.Box(Vec3(side * (w / 2 + 0.08f), s.beltY + 0.12f, s.cabinFront - 0.2f), Vec3(0.14f, 0.12f, 0.08f), kBlack);
    }
    chrome.Box(Vec3(0, s.sillY + 0.28f, rear - 0.02f), Vec3(0.5f, 0.12f, 0.03f));  // number plate
    // This order is the material slot order: SetMaterials in BuildLooks and BodyColorSlot in Build
    // rely on it, paint being slot 1.
    return TruckParts::Submeshes({trim.Build(), paint.Build(), glass.Build(), chrome.Build(), lens.Build()});
}

// Boxes at the given points as one lamp renderer.
MeshRenderer* LampRenderer(SceneObject& root, const char* name, const std::vector<Vec3>& at, const Vec3& size,
                           const std::shared_ptr<platform::Material>& material, float originHeight) {
    // All points go into one mesh, so the lamps of a group switch together. Points are given from
    // the road and lowered here to the root's frame.
    Builder b;
    for (const Vec3& p : at) b.Box(p - Vec3(0, originHeight, 0), size);
    SceneObject* o = root.CreateChild(name);
    return o->AddComponent<MeshRenderer>(b.Build(), material);
}

// Makes a complete driving car on a fresh root.
void Build(SceneObject& root, const Shape& s) {
    const float h = TrafficCarTemplates::kOriginHeight;
    const float front = s.length / 2;
    auto* body = root.AddComponent<platform::RigidBody>(s.mass);
    // Kinematic and without gravity, so forces and collisions do not move the body; its motion has
    // to come from code.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    const float solidH = s.roofY - s.sillY;
    // Covers sill to roof, leaving the gap under the car open. The hatchback's box is 1.17 high
    // with its centre 0.865 above the road.
    root.AddComponent<platform::BoxCollider>(Vec3(s.width, solidH, s.length), Vec3(0, s.sillY + solidH / 2 - h, 0));
    TrafficCarTemplates::AddWaypointSensor(root, s, h);

    auto* car = root.AddComponent<SimpleTraffic>();
    // Has to be the same height that the collider, looks and sensor are lowered by, or the wheels
    // would not meet the road.
    car->GroundOffset = h;
    car->WheelRadius = s.wheelRadius;
    car->MaxSpeed = 90;
    car->Ground = platform::LayerBit(TrafficCarTemplates::kGroundLayer);
    // Includes the layer this car is itself put on at the end, so traffic cars notice each other
    // as well as the other vehicles.
    car->Traffic = platform::LayerBit(TrafficCarTemplates::kVehicleLayer) | platform::LayerBit(TrafficCarTemplates::kTrafficLayer);
    car->BodyColorSlot = 1;

    TrafficCarTemplates::Looks looks = TrafficCarTemplates::BuildLooks(root, s, h);
    looks.body->Object()->AddComponent<SimpleTrafficHelper>();
    car->Body = looks.body;
    // The order is front left, front right, rear left, rear right, as BuildLooks creates them.
    for (SceneObject* w : looks.wheels) car->Wheels.push_back(&w->GetTransform());
    car->BrakeLight = looks.brake;
    car->TurnLeftLight = looks.turnLeft;
    car->TurnRightLight = looks.turnRight;

    // The ray origins sit 0.7 above the road and 0.1 ahead of the car's own collider, so they
    // start outside it. The outer two are 0.1 in from the sides: x = -0.76 and 0.76 for the
    // hatchback.
    const float rayY = 0.7f - h, rayZ = front + 0.1f, hw = s.width / 2;
    car->RaycastOrigin = &TruckParts::Child(root, "RaycastOrigin", Vec3(0, rayY, rayZ))->GetTransform();
    car->Raycast1 = &TruckParts::Child(root, "Raycast1", Vec3(-hw + 0.1f, rayY, rayZ))->GetTransform();
    car->Raycast2 = &TruckParts::Child(root, "Raycast2", Vec3(hw - 0.1f, rayY, rayZ))->GetTransform();

    TrafficCarTemplates::AddEngineSound(root);
    // Has to stay last: children added afterwards would not get the layer.
    root.SetLayerRecursively(TrafficCarTemplates::kTrafficLayer);
}

}  // namespace

const std::vector<TrafficCarShape>& TrafficCarTemplates::Shapes() {
    static const std::vector<TrafficCarShape> shapes(std::begin(kShapes), std::end(kShapes));
    return shapes;
}

// Adds only what is seen, with no physics or driving, and returns the renderers and wheels that a
// caller may want to animate. originHeight is how far the root lies above the road.
TrafficCarTemplates::Looks TrafficCarTemplates::BuildLooks(SceneObject& root, const TrafficCarShape& s, float originHeight) {
    const float h = originHeight;
    const float front = s.length / 2, rear = -s.length / 2;
    static const auto paint = [] {
        auto m = platform::Material::Create(Color(0.8f, 0.8f, 0.82f));
        m->SetName("TrafficPaint");
        return m;
    }();
    Looks looks;
    // Lowered by the origin height because BodyMesh measures y from the road.
    SceneObject* shell = TruckParts::Child(root, "Body", Vec3(0, -h, 0));
    looks.body = shell->AddComponent<MeshRenderer>(BodyMesh(s), TruckParts::Trim());
    looks.body->SetMaterials({TruckParts::Trim(), paint, TruckParts::Glass(), TruckParts::Chrome(), TruckParts::Lens()});

    // The sign of z picks F or R in the name, so the front axle must be positive and the rear one
    // must not.
    for (float z : {s.axleFront, s.axleRear})
        for (float side : {-1.0f, 1.0f}) {
            SceneObject* wheel = TruckParts::Child(root, std::string("Wheel") + (z > 0 ? "F" : "R") + (side < 0 ? "L" : "R"),
                                                   Vec3(side * (s.width / 2 - 0.12f), s.wheelRadius - h, z));
            SceneObject* model = wheel->CreateChild("model");
            // The scale sits on a child, so the wheel object that SimpleTraffic receives stays
            // unscaled and can be turned without distorting the model.
            model->GetTransform().SetLocalScale(Vec3(0.22f, s.wheelRadius, s.wheelRadius));
            model->AddComponent<MeshRenderer>(TruckParts::WheelMesh("wheel_steel_front"), TruckParts::Tyre())
                ->SetMaterials({TruckParts::Tyre(), TruckParts::SteelRim()});
            looks.wheels.push_back(wheel);
        }

    static const auto brake = Lamp(Color(0.85f, 0.08f, 0.06f));
    static const auto amber = Lamp(Color(1.0f, 0.6f, 0.1f));
    const float lampY = s.beltY - 0.14f, hw = s.width / 2;
    looks.brake = LampRenderer(root, "BrakeLights", {Vec3(-hw * 0.7f, lampY, rear - 0.02f), Vec3(hw * 0.7f, lampY, rear - 0.02f)},
                               Vec3(s.width * 0.2f, 0.14f, 0.04f), brake, h);
    for (float side : {-1.0f, 1.0f}) {
        // One lamp at the front and one at the rear for each side. The rear one is raised by 0.12
        // to clear the brake lamp: that ends 0.07 above lampY, this one begins at 0.12 - 0.045 =
        // 0.075.
        std::vector<Vec3> at{Vec3(side * (hw - 0.06f), lampY, front + 0.02f), Vec3(side * (hw - 0.06f), lampY + 0.12f, rear - 0.02f)};
        MeshRenderer* r = LampRenderer(root, side < 0 ? "TurnLeft" : "TurnRight", at, Vec3(0.12f, 0.09f, 0.05f), amber, h);
        (side < 0 ? looks.turnLeft : looks.turnRight) = r;
    }
    return looks;
}

// A trigger in the car's nose, 0.2 to 1.8 above the road and from 0.9 to 0.1 behind the front end.
// It detects overlaps without blocking anything.
void TrafficCarTemplates::AddWaypointSensor(SceneObject& root, const TrafficCarShape& s, float originHeight) {
    TruckParts::Child(root, "WaypointSensor", Vec3(0, 1.0f - originHeight, s.length / 2 - 0.5f))
        ->AddComponent<platform::BoxCollider>(Vec3(1.2f, 1.6f, 0.8f))
        ->SetTrigger(true);
}

// The clip is made once and shared. The loop starts at volume 0, so a car is silent until its
// volume is raised.
void TrafficCarTemplates::AddEngineSound(SceneObject& root) {
    static const std::shared_ptr<platform::AudioClip> hum = platform::ClipSynth::EngineHum();
    auto* engine = root.AddComponent<platform::AudioSource>(hum);
    engine->SetLoop(true);
    engine->SetPlayOnEnable(true);
    engine->SetSpatialBlend(1);
    engine->SetDistances(4, 60);
    engine->SetVolume(0);
}

const std::vector<platform::Prefab>& TrafficCarTemplates::All() {
    static const std::vector<platform::Prefab> all = [] {
        std::vector<platform::Prefab> out;
        // Each prefab keeps its own copy of the shape, and its name joins the prefix and the row's
        // name, as in "TrafficCarHatchback".
        for (const Shape& s : kShapes) out.push_back({std::string("TrafficCar") + s.name, [s](SceneObject& root) { Build(root, s); }});
        return out;
    }();
    return all;
}

// Ten body colours, made once on first use. Cars that take the same entry share its material, so
// altering it repaints them all.
const std::vector<std::shared_ptr<platform::Material>>& TrafficCarTemplates::Paints() {
    static const std::vector<std::shared_ptr<platform::Material>> paints = [] {
        const Color colors[] = {
            Color(0.92f, 0.92f, 0.9f),  Color(0.7f, 0.72f, 0.75f), Color(0.16f, 0.16f, 0.18f), Color(0.72f, 0.1f, 0.08f),
            Color(0.12f, 0.28f, 0.62f), Color(0.14f, 0.38f, 0.2f), Color(0.9f, 0.72f, 0.15f),  Color(0.85f, 0.42f, 0.12f),
            Color(0.78f, 0.7f, 0.55f),  Color(0.3f, 0.5f, 0.72f),
        };
        std::vector<std::shared_ptr<platform::Material>> out;
        for (const Color& c : colors) out.push_back(platform::Material::Create(c));
        return out;
    }();
    return paints;
}
