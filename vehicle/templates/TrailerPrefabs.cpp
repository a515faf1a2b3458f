/*
 * Turns a fixed table of trailer descriptions into prefabs that assemble a towable trailer.
 * Templates() hands out the table and Make() wraps one entry; running the prefab calls Build,
 * which adds the model, colliders, axles, rigid body, joint and Trailer component to the root.
 * Meshes and body materials are cached by template name, so instances of one template share them.
 * The drawn wheels and the physics wheels both take their place along the trailer from AxleZ,
 * which keeps them in line.
 */
#include "vehicle/templates/TrailerPrefabs.h"

#include <algorithm>
#include <map>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SixAxisJoint.h"
#include "platform/vehicle/AxleSet.h"
#include "platform/vehicle/Wheel.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/Trailer.h"
#include "vehicle/templates/LowPolyModel.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec3;
using B = TrailerTemplate::Body;
using T = TrailerPrefabs;

namespace {

const Color kFrame = Color::FromBytes(45, 45, 50), kTyre = Color::FromBytes(22, 22, 22),
            kRim = Color::FromBytes(170, 170, 175), kLamp = Color::FromBytes(200, 40, 30);

TrailerTemplate Make(const char* name, TrailerType type, const char* kind, B body, float length, float bodyHeight,
                     int axles, float mass, Color color) {
    TrailerTemplate t;
    t.name = name;
    t.type = type;
    t.kindName = kind;
    t.body = body;
    t.length = length;
    t.bodyHeight = bodyHeight;
    t.axles = axles;
    t.mass = mass;
    t.color = color;
    return t;
}

std::vector<TrailerTemplate> BuildAll() {
    const Color white = Color::White(), steel = Color::FromBytes(190, 195, 200), wood = Color::FromBytes(150, 110, 70),
                yellow = Color::FromBytes(220, 170, 30), blue = Color::FromBytes(40, 70, 140);
    // Names must be unique: the mesh and body material caches use them as keys, so a repeated name
    // would get the first one's shape and colour.
    return {
        Make("trailer_tanker_fuel", TrailerType::Tanker, "Tanker", B::Tank, 12.5f, 2.3f, 3, 7500, steel),
        Make("trailer_tanker_milk", TrailerType::Tanker, "Tanker", B::Tank, 11.0f, 2.2f, 2, 6500, white),
        Make("trailer_freezer_short", TrailerType::Freezer, "Freezer", B::Box, 10.5f, 2.6f, 2, 6000, white),
        Make("trailer_freezer_long", TrailerType::Freezer, "Freezer", B::Box, 13.6f, 2.6f, 3, 7500, white),
        Make("trailer_freezer_double", TrailerType::Freezer, "Freezer", B::Box, 13.6f, 2.9f, 3, 8000, white),
        Make("trailer_tipper", TrailerType::Tipper, "Tipper", B::Tub, 9.5f, 1.6f, 3, 7000, yellow),
        Make("trailer_flatbed", TrailerType::Flatbed, "Flatbed", B::Deck, 13.6f, 0.15f, 3, 6000, wood),
        Make("trailer_flatbed_stakes", TrailerType::Flatbed, "Flatbed", B::Stakes, 13.6f, 1.0f, 3, 6300, wood),
        Make("trailer_lowloader", TrailerType::HeavyVehicle, "HeavyVehicle", B::LowDeck, 14.0f, 0.2f, 4, 9000, blue),
        Make("trailer_logs", TrailerType::Logs, "Logs", B::Bolsters, 12.5f, 1.6f, 3, 6500, steel),
        Make("trailer_car_carrier", TrailerType::Cars, "Cars", B::TwoDecks, 13.6f, 2.0f, 2, 8000, blue),
    };
}

// Axle 0 is the rearmost, 1.4 m ahead of the rear end, and each further one is 1.35 m closer to
// the truck. For a length of 13.6, three axles stand at z = -5.4, -4.05 and -2.7.
float AxleZ(const TrailerTemplate& t, int k) { return -t.length / 2 + 1.4f + k * 1.35f; }

// Slot 0 holds the parts that keep their own colours; slot 1 holds those that change with the
// cargo's look. A part drawn on the wrong slot would take the other material.
std::shared_ptr<platform::Mesh> BuildModel(const TrailerTemplate& t) {
    LowPolyModel m(2);
    const float L = t.length, W = T::kWidth, deck = T::kDeckHeight;
    const int body = T::kBodySlot;
    // Frame, wheels, legs and lamps.
    const bool low = t.body == B::LowDeck;
    // A low loader has this frame only under its front 3 m, centred at y = 0.5; other bodies have
    // it along the whole length, centred at 1.15.
    m.Box(0, Vec3(0, (low ? 0.75f : deck) - 0.25f, low ? L / 2 - 1.5f : 0), Vec3(W - 0.4f, 0.3f, low ? 3 : L), kFrame);
    for (int k = 0; k < t.axles; ++k)
        for (float x : {-0.95f, 0.95f}) {
            m.Cylinder(0, Vec3(x, 0.5f, AxleZ(t, k)), 0.5f, 0.6f, 0, 10, kTyre);
            m.Cylinder(0, Vec3(x * 1.2f, 0.5f, AxleZ(t, k)), 0.25f, 0.05f, 0, 8, kRim);
        }
    // The legs are 1.1 high and centred at 0.55, so they reach the ground, at the same z as the
    // "Stand" collider in Build.
    for (float x : {-0.9f, 0.9f}) m.Box(0, Vec3(x, 0.55f, L / 2 - 3), Vec3(0.15f, 1.1f, 0.15f), kFrame);
    for (float x : {-1.0f, 1.0f}) m.Box(0, Vec3(x, 0.9f, -L / 2 + 0.05f), Vec3(0.3f, 0.15f, 0.1f), kLamp);
    // The body, on slot 1: it takes the cargo's look.
    const float h = t.bodyHeight;
    switch (t.body) {
        case B::Box: m.Box(body, Vec3(0, deck + h / 2, 0), Vec3(W, h, L)); break;
        case B::Tank:
            // The radius is half the body height, so the tank's underside touches deck level. With
            // a length of 12.5 it runs from z = -6.05 to 5.45, leaving more room at the front than
            // at the rear.
            m.Cylinder(body, Vec3(0, deck + h / 2, -0.3f), h / 2, L - 1.0f, 2, 12);
            m.Box(0, Vec3(0, deck + h + 0.05f, -0.3f), Vec3(0.6f, 0.1f, L - 2.0f), kFrame);
            break;
        case B::Tub:
            m.Box(body, Vec3(0, deck + 0.1f, 0), Vec3(W, 0.2f, L));
            // The walls are 0.1 thick and moved in by 0.05, so their outer faces are flush with
            // the floor's edges.
            for (float x : {-W / 2 + 0.05f, W / 2 - 0.05f}) m.Box(body, Vec3(x, deck + h / 2, 0), Vec3(0.1f, h, L));
            for (float z : {-L / 2 + 0.05f, L / 2 - 0.05f}) m.Box(body, Vec3(0, deck + h / 2, z), Vec3(W, h, 0.1f));
            break;
        // Here the body height is the thickness of the floor slab, not the height of walls.
        case B::Deck: m.Box(body, Vec3(0, deck + 0.05f, 0), Vec3(W, h, L)); break;
        case B::Stakes:
            m.Box(body, Vec3(0, deck + 0.05f, 0), Vec3(W, 0.15f, L));
            // Stakes start 0.5 m from the rear end; at a length of 13.6 that gives seven pairs,
            // from z = -6.3 to 6.3. They are on slot 0, so only the floor takes the cargo's look.
            for (float z = -L / 2 + 0.5f; z < L / 2; z += 2.1f)
                for (float x : {-W / 2 + 0.05f, W / 2 - 0.05f}) m.Box(0, Vec3(x, deck + h / 2, z), Vec3(0.1f, h, 0.1f), kFrame);
            break;
        case B::LowDeck:
            // The low floor and the raised front part meet 3 m behind the front end: at a length
            // of 14 the floor covers z = -7 to 4 and the raised part 4 to 7.
            m.Box(body, Vec3(0, 0.8f, -1.5f), Vec3(W, h, L - 3));
            m.Box(body, Vec3(0, deck, L / 2 - 1.5f), Vec3(W, 0.4f, 3));
            break;
        case B::Bolsters:
            m.Box(0, Vec3(0, deck + 0.05f, 0), Vec3(0.5f, 0.2f, L), kFrame);
            // A length of 12.5 gives four bolsters, at z = -5.25, -1.85, 1.55 and 4.95, each with
            // an upright at both ends.
            for (float z = -L / 2 + 1.0f; z < L / 2; z += 3.4f) {
                m.Box(body, Vec3(0, deck + 0.15f, z), Vec3(W, 0.2f, 0.3f));
                for (float x : {-W / 2 + 0.1f, W / 2 - 0.1f}) m.Box(body, Vec3(x, deck + h / 2, z), Vec3(0.12f, h, 0.12f));
            }
            break;
        case B::TwoDecks:
            // The lower deck lies at 1.0, below kDeckHeight, and the upper one a body height above
            // it. The posts are centred halfway between, so they join the two.
            m.Box(body, Vec3(0, 1.0f, 0), Vec3(W, 0.1f, L));
            m.Box(body, Vec3(0, 1.0f + h, 0), Vec3(W, 0.1f, L));
            for (float z = -L / 2 + 0.3f; z < L / 2; z += 2.6f)
                for (float x : {-W / 2 + 0.05f, W / 2 - 0.05f}) m.Box(0, Vec3(x, 1.0f + h / 2, z), Vec3(0.12f, h, 0.12f), kFrame);
            break;
    }
    return m.Build();
}

// The template's other fields matter only on the first call for its name; afterwards the cached
// mesh is returned whatever they hold.
std::shared_ptr<platform::Mesh> ModelFor(const TrailerTemplate& t) {
    static std::map<std::string, std::shared_ptr<platform::Mesh>> cache;
    auto& mesh = cache[t.name];
    if (!mesh) mesh = BuildModel(t);
    return mesh;
}

std::shared_ptr<platform::Material> FrameMaterial() {
    static auto material = [] {
        auto m = platform::Material::Create(Color::White());
        m->SetName("trailer_Frame_frame");
        return m;
    }();
    return material;
}

// The cache key is the template's name, but the material's name comes from its kind. The three
// freezers therefore have separate materials that are all named "trailer_Freezer_body".
std::shared_ptr<platform::Material> BodyMaterial(const TrailerTemplate& t) {
    static std::map<std::string, std::shared_ptr<platform::Material>> cache;
    auto& material = cache[t.name];
    if (!material) {
        material = platform::Material::Create(t.color);
        material->SetName("trailer_" + t.kindName + "_body");
    }
    return material;
}

// Each collider gets its own child, placed at the box's centre. The result is returned so the
// caller can keep it or turn it into a trigger.
platform::BoxCollider* Solid(SceneObject& root, const char* name, const Vec3& centre, const Vec3& size) {
    SceneObject* o = root.CreateChild(name);
    o->GetTransform().SetLocalPosition(centre);
    return o->AddComponent<platform::BoxCollider>(size);
}

// Rolling axles under the rear: the truck's controller runs them while towing; parked, they hold
// the trailer with their parking brake.
void AddAxles(SceneObject& root, const TrailerTemplate& t) {
    auto* set = root.AddComponent<platform::AxleSet>();
    // Springs and dampers scale with mass and are divided among the axles, with 7000 kg on three
    // axles as the base: that gives a spring of 160000. For 6000 kg on two axles the factor is
    // 6000 / 7000 / 2 * 3, about 1.29, so the spring is about 205700.
    const float perWheel = t.mass / 7000.0f / static_cast<float>(t.axles);
    for (int k = 0; k < t.axles; ++k) {
        platform::Axle axle;
        for (float side : {-1.0f, 1.0f}) {
            // These children carry only the physics wheel; the visible tyres belong to the model's
            // mesh.
            SceneObject* o = root.CreateChild("Wheel" + std::to_string(k) + (side < 0 ? "L" : "R"));
            o->GetTransform().SetLocalPosition(Vec3(side * 0.95f, 0.45f, AxleZ(t, k)));
            auto* w = o->AddComponent<platform::Wheel>();
            w->SetRadius(0.5f);
            w->SetInertia(12);
            w->SetSuspensionTravel(0.25f);
            w->SetSpring(160000 * perWheel * 3);
            w->SetDamper(14000 * perWheel * 3);
            w->SetGrip(0.8f);
            w->SetMaxBrakeTorque(11000);
            (side < 0 ? axle.left : axle.right) = w;
        }
        axle.antiRollStiffness = 100000;
        // Added once both sides are filled in, so the set receives an axle with its two wheels.
        set->AddAxle(axle);
    }
}

void Build(SceneObject& root, const TrailerTemplate& t) {
    const float L = t.length, W = T::kWidth, deck = T::kDeckHeight;
    SceneObject* model = root.CreateChild("Model");
    auto* renderer = model->AddComponent<platform::MeshRenderer>(ModelFor(t), FrameMaterial());
    renderer->SetMaterial(BodyMaterial(t), T::kBodySlot);

    Solid(root, "Chassis", Vec3(0, deck - 0.2f, 0), Vec3(W, 0.5f, L));
    // Thin bodies get no box of their own: the flatbed (0.15) and the low loader (0.2) have just
    // the chassis collider, while the staked flatbed (1.0) gets a solid as high as its stakes.
    if (t.bodyHeight > 0.3f) Solid(root, "Body", Vec3(0, deck + t.bodyHeight / 2, 0), Vec3(W, t.bodyHeight, L));
    AddAxles(root, t);
    platform::BoxCollider* stand = Solid(root, "Stand", Vec3(0, 0.55f, L / 2 - 3), Vec3(2.0f, 1.1f, 0.4f));
    // The zone reaches 5 m ahead of the trailer, where the truck backs up to hitch.
    Solid(root, "Zone", Vec3(0, 2, 2), Vec3(W + 3, 4, L + 6))->SetTrigger(true);
    SceneObject* anchor = root.CreateChild("Anchor");
    // The kingpin is 1.2 m behind the front end: z = 5.6 for a length of 13.6.
    anchor->GetTransform().SetLocalPosition(Vec3(0, T::kKingpinHeight, L / 2 - 1.2f));

    // The centre of mass lies a tenth of the length behind the middle, z = -1.36 for 13.6 m, which
    // shifts weight towards the rear axles.
    root.AddComponent<platform::RigidBody>(t.mass)->SetCenterOfMass(Vec3(0, deck, -L * 0.1f));
    // The fifth wheel: the trailer follows the truck's turns and pitches a little over crests.
    auto* joint = root.AddComponent<platform::SixAxisJoint>();
    // Taken from the anchor child, which must exist by now, so the joint and the Anchor given to
    // Trailer mark the same point.
    joint->SetAnchor(anchor->GetTransform().LocalPosition());
    // With free linear motions the joint holds no position, so a newly built trailer is not
    // attached to anything.
    joint->SetLinearMotions(platform::AxisMotion::Free);
    joint->SetAngularMotion(platform::JointAxis::Y, platform::AxisMotion::Free);
    // Turning about Y is unlimited, pitch about X is limited to 12 and roll about Z to 4, so roll
    // is the tightest.
    joint->SetAngularMotion(platform::JointAxis::X, platform::AxisMotion::Limited);
    joint->SetAngularLimit(platform::JointAxis::X, 12);
    joint->SetAngularMotion(platform::JointAxis::Z, platform::AxisMotion::Limited);
    joint->SetAngularLimit(platform::JointAxis::Z, 4);
    auto* trailer = root.AddComponent<Trailer>();
    trailer->Type = t.type;
    trailer->Stand = stand;
    trailer->Renderer = renderer;
    // The cache returns the same material that was put on the renderer above, so restoring the
    // default brings back the template's own colour.
    trailer->DefaultMaterial = BodyMaterial(t);
    trailer->DefaultMaterialSlot = T::kBodySlot;
    trailer->Anchor = anchor;
}

}  // namespace

const std::vector<TrailerTemplate>& TrailerPrefabs::Templates() {
    static const std::vector<TrailerTemplate> all = BuildAll();
    return all;
}

platform::Prefab TrailerPrefabs::Make(const TrailerTemplate& t) {
    // The template is captured by value, so the prefab does not depend on the caller's object
    // staying alive.
    return platform::Prefab{t.name, [t](SceneObject& root) { Build(root, t); }};
}
