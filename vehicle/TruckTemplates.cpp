/*
 * Turns each row of the truck table into a prefab whose function builds the whole truck under an
 * empty root. Build adds the physics body, wheels and drivetrain first, then colliders, meshes,
 * lamps, accessories and cameras, and registers the pieces on the vehicle component as it goes.
 * The mesh functions gather boxes and tubes by material, and the order of those groups must match
 * the material lists given to the renderers. Positions are in the root's space, with +Z forward
 * and -X on the driver's side, and come from the spec and its layout. The prefab list is made
 * once, and lookups point into it.
 */
#include "vehicle/TruckTemplates.h"

#include <algorithm>
#include <string>

#include "ZR/ZREffectTrigger.h"
#include "data/AccessoryProperties.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/AxleSet.h"
#include "platform/vehicle/SteeringWheel.h"
#include "platform/vehicle/Wheel.h"
#include "vehicle/AttachCargobase.h"
#include "vehicle/BVKVehicle.h"
#include "vehicle/CameraSettings.h"
#include "vehicle/LightCargo.h"
#include "vehicle/LightTruck.h"
#include "vehicle/SmokeEmitter.h"
#include "vehicle/TruckFittings.h"
#include "vehicle/TruckLayout.h"
#include "vehicle/TruckParts.h"
#include "vehicle/TruckSpec.h"
#include "vehicle/VehicleInputManager.h"
#include "vehicle/templates/LoadPrefabs.h"
#include "vehicle/templates/TrailerPrefabs.h"

using platform::Color;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vec3;
using Builder = TruckParts::Builder;

namespace {

// Tuning of the two classes; a truck's springs and dampers scale with its mass.
struct AxleTuning {
    // These are figures for one wheel, except antiRoll, which belongs to the axle. Grip is the one
    // value AddWheel uses without scaling.
    float inertia, spring, damper, grip, brake, handbrake, antiRoll;
};
// The axle figures hold as they stand for a truck of referenceMass. The rear set describes all
// rear axles together, and AddWheel divides it among them.
struct ClassTuning {
    float referenceMass;
    AxleTuning front, rear;
    float steerAngle;
    float frontTyreWidth, rearTyreWidth;
    float engineInertia;
    float tank;
    std::vector<float> forwardGears;
    std::vector<platform::TorquePoint> torque;
    float consumption;
};

// The tables are function statics, so the returned reference stays valid after the call and can be
// shared by all trucks of a class.
const ClassTuning& Tuning(bool light) {
    // Filled by position in the order of ClassTuning. The front handbrake torque is 0, and the
    // rear tyres are nearly twice as wide as the front ones because the rear wheel mesh is a twin.
    static const ClassTuning heavy{
        7000, {12, 160000, 14000, 0.8f, 16000, 0, 150000}, {20, 320000, 30000, 0.8f, 20000, 30000, 300000}, 35,
        0.32f, 0.62f, 4.0f, 400,
        {14.94f, 11.73f, 9.04f, 7.09f, 5.54f, 4.35f, 3.44f, 2.70f, 2.08f, 1.63f, 1.27f, 1.0f},
        {{600, 800}, {1000, 1500}, {1400, 1600}, {1800, 1400}, {2200, 1120}}, 29};
    static const ClassTuning lightTruck{
        3500, {1.5f, 90000, 7000, 0.95f, 5000, 0, 40000}, {1.8f, 90000, 7000, 0.95f, 3500, 5000, 40000}, 38,
        0.24f, 0.44f, 0.8f, 120,
        {5.38f, 3.15f, 2.04f, 1.39f, 1.0f, 0.79f},
        {{800, 235}, {1600, 480}, {2400, 520}, {3400, 340}}, 15};
    return light ? lightTruck : heavy;
}

// Vertex tints let parts of different shades share one submesh and one material slot.
const Color kDarkTrim(0.55f, 0.55f, 0.58f);
const Color kBlackTrim(0.35f, 0.35f, 0.37f);
const Color kWood(0.55f, 0.40f, 0.24f);

// Entry i of the list dresses submesh i, so its order has to follow the group order given to
// TruckParts::Submeshes.
std::vector<std::shared_ptr<platform::Material>> Mats(std::initializer_list<std::shared_ptr<platform::Material>> list) {
    return std::vector<std::shared_ptr<platform::Material>>(list);
}


// The collider gets a child of its own placed at the box's centre, so the component needs just a
// size, and the part can be found and tagged by name later.
void AddBoxCollider(SceneObject& root, const std::string& name, const Vec3& centre, const Vec3& size) {
    TruckParts::Child(root, name, centre)->AddComponent<platform::BoxCollider>(size);
}

using Layout = TruckLayout;

// The painted body: cab shell, glass, grille and bumper, lamps, mirrors, and the bed or box.
std::shared_ptr<platform::Mesh> BodyMesh(const Layout& L) {
    const TruckSpec& s = L.s;
    // One builder stands for each material slot. A group that stays empty still takes its place in
    // the list, which keeps the slot numbers fixed.
    Builder paint, glass, trim, chrome, lens, tail;  // tail: none on the body (the lamps are fittings)
    float F = s.cabFrontZ, floor = s.cabFloor;
    Vec3 cabCentre(0, floor + L.H() / 2, F - L.D() / 2);
    paint.Box(cabCentre, s.cab);
    // The roof piece is 0.4 high and centred 0.2 above the roof, so it stands exactly on it.
    // AddAccessory raises its roof line by the same 0.4, and the two must change together.
    if (s.highRoof) paint.Box(Vec3(0, L.RoofY() + 0.2f, cabCentre.z - 0.15f), Vec3(L.W() * 0.94f, 0.4f, L.D() * 0.75f));
    // Wheel arches and the lower front, under the cab.
    paint.Box(Vec3(0, floor - 0.12f, F - 0.18f), Vec3(L.W() * 0.98f, 0.3f, 0.36f));
    // The pane reaches from 0.01 behind the cab's front face to 0.05 ahead of it. Standing proud
    // keeps it from sharing a plane with the paint, which would flicker.
    glass.Box(Vec3(0, floor + L.H() * 0.64f, F + 0.02f), Vec3(L.W() * 0.86f, L.H() * 0.36f, 0.06f));
    for (float side : {-1.0f, 1.0f}) {
        glass.Box(Vec3(side * (L.W() / 2 + 0.02f), floor + L.H() * 0.64f, F - L.D() * 0.3f),
                  Vec3(0.05f, L.H() * 0.3f, L.D() * 0.42f));
        // Steps below the doors.
        trim.Box(Vec3(side * (L.W() / 2 - 0.1f), floor - 0.35f, F - L.D() * 0.45f), Vec3(0.3f, 0.06f, 0.5f), kDarkTrim);
        // The lens centre uses the same 0.36 of the width and 0.2 above the floor as the headlamp
        // objects in Build, so light and flare appear at the lens.
        lens.Box(Vec3(side * L.W() * 0.36f, floor + 0.2f, F + 0.03f), Vec3(L.W() * 0.18f, 0.16f, 0.05f));
    }
    trim.Box(Vec3(0, floor + L.H() * 0.24f, F + 0.03f), Vec3(L.W() * 0.5f, L.H() * 0.26f, 0.05f), kBlackTrim);
    trim.Box(Vec3(0, floor - 0.22f, F + 0.08f), Vec3(L.W() * 1.02f, 0.32f, 0.3f), kDarkTrim);
    // The strip's face lies at F + 0.065, just ahead of the grille's at F + 0.055, so it isn't
    // buried in it.
    chrome.Box(Vec3(0, floor + L.H() * 0.24f, F + 0.05f), Vec3(L.W() * 0.52f, 0.05f, 0.03f));

    float bodyZ = (L.BodyFrontZ() + L.BodyRearZ()) / 2;
    // The deck's centre height. A bed 0.1 thick therefore has its top 0.13 above the frame, and
    // the flatbed's 0.12 deck ends at 0.14, the height where AddBedLoad puts the load.
    float deckY = L.FrameTop() + 0.08f;
    switch (s.body) {
        // A tractor has no body here; its coupling plate is part of the chassis mesh.
        case TruckSpec::Body::FifthWheel:
            break;
        case TruckSpec::Body::DropsideBed:
            trim.Box(Vec3(0, deckY, bodyZ), Vec3(L.W(), 0.1f, s.bodyLength), kDarkTrim);
            for (float side : {-1.0f, 1.0f})
                paint.Box(Vec3(side * (L.W() / 2 - 0.03f), deckY + s.bodyHeight / 2, bodyZ),
                          Vec3(0.06f, s.bodyHeight, s.bodyLength));
            // The headboard is 0.2 taller than the sides but raised by just 0.1, so both start at
            // the deck. For the Wren's 0.55 sides it is 0.75 high and centred 0.375 above deckY.
            paint.Box(Vec3(0, deckY + s.bodyHeight / 2 + 0.1f, L.BodyFrontZ()), Vec3(L.W(), s.bodyHeight + 0.2f, 0.06f));
            paint.Box(Vec3(0, deckY + s.bodyHeight / 2, L.BodyRearZ()), Vec3(L.W(), s.bodyHeight, 0.06f));
            break;
        case TruckSpec::Body::BoxBody:
            paint.Box(Vec3(0, deckY + s.bodyHeight / 2, bodyZ), Vec3(L.W() + 0.1f, s.bodyHeight, s.bodyLength));
            trim.Box(Vec3(0, deckY + 0.02f, bodyZ), Vec3(L.W() + 0.14f, 0.08f, s.bodyLength + 0.04f), kDarkTrim);
            trim.Box(Vec3(0, deckY + s.bodyHeight / 2, L.BodyRearZ() - 0.03f), Vec3(0.04f, s.bodyHeight * 0.9f, 0.03f),
                     kBlackTrim);
            break;
        case TruckSpec::Body::Flatbed:
            trim.Box(Vec3(0, deckY, bodyZ), Vec3(L.W() + 0.1f, 0.12f, s.bodyLength), kWood);
            paint.Box(Vec3(0, deckY + 0.5f, L.BodyFrontZ()), Vec3(L.W() + 0.1f, 1.0f, 0.08f));
            // Four stakes a side, evenly spread between points 0.4 in from each end. On the
            // Plover's 5.0 deck the step is (5.0 - 0.8) / 3 = 1.4, which puts them 0.4, 1.8, 3.2
            // and 4.6 behind the front.
            for (float side : {-1.0f, 1.0f})
                for (int i = 0; i < 4; ++i)
                    trim.Box(Vec3(side * (L.W() / 2 + 0.02f), deckY + 0.2f,
                                  L.BodyFrontZ() - 0.4f - static_cast<float>(i) * (s.bodyLength - 0.8f) / 3),
                             Vec3(0.05f, 0.3f, 0.06f), kBlackTrim);
            break;
    }
    // The group order is paint, glass, trim, chrome, lens, tail, the same as the shell's material
    // list in Build.
    return TruckParts::Submeshes(
        {paint.Build(), glass.Build(), trim.Build(), chrome.Build(), lens.Build(), tail.Build()});
}

// Frame, tank, fifth wheel, mudguards and the rear lamps.
std::shared_ptr<platform::Mesh> ChassisMesh(const Layout& L) {
    const TruckSpec& s = L.s;
    Builder dark, chrome, tail;
    float top = L.FrameTop();
    // The rails stop 0.25 short of the cab's front face, so their ends stay hidden inside the
    // nose.
    float front = s.cabFrontZ - 0.25f, rear = s.chassisRearZ;
    for (float side : {-1.0f, 1.0f})
        dark.Box(Vec3(side * 0.45f, top - 0.15f, (front + rear) / 2), Vec3(0.16f, 0.3f, front - rear), kBlackTrim);
    // Z falls toward the rear, so the smallest value is the hindmost axle and the largest the
    // foremost. The list must not be empty, since both results are dereferenced.
    float rearMost = *std::min_element(s.rearAxleZ.begin(), s.rearAxleZ.end());
    float rearFirst = *std::max_element(s.rearAxleZ.begin(), s.rearAxleZ.end());
    for (float side : {-1.0f, 1.0f}) {
        // Mudguards over the rear wheels.
        float guardZ = (rearMost + rearFirst) / 2;
        // One guard covers all rear wheels of a side. For the Bison, with axles at -1.20 and -2.55
        // and radius 0.52, it is 1.35 + 1.248 = 2.598 long; with a single axle the first term is
        // 0.
        float guardLen = rearFirst - rearMost + s.wheelRadius * 2.4f;
        dark.Box(Vec3(side * s.halfTrack, s.wheelRadius * 2.0f + 0.05f, guardZ), Vec3(0.7f, 0.06f, guardLen), kDarkTrim);
    }
    // The light flag decides here, not the body kind. It works because in the table the heavy
    // trucks are exactly the fifth-wheel ones. The plate is centred 0.35 ahead of the mean rear
    // axle position, where AddTowPoint puts the coupling.
    if (!s.light) {
        chrome.Tube(Vec3(0.85f, 0.62f, L.CabBackZ() - 0.1f), Vec3(0.85f, 0.62f, L.CabBackZ() - 1.2f), 0.3f, 10);
        dark.Box(Vec3(0, top + 0.1f, L.MeanRearZ() + 0.35f), Vec3(1.3f, 0.14f, 1.2f), kBlackTrim);
        dark.Box(Vec3(0, top + 0.2f, L.MeanRearZ() + 0.35f), Vec3(0.9f, 0.06f, 0.9f), kDarkTrim);
    } else {
        chrome.Tube(Vec3(0.7f, 0.5f, L.CabBackZ() - 0.1f), Vec3(0.7f, 0.5f, L.CabBackZ() - 0.8f), 0.2f, 10);
    }
    // Rear lamp bar.
    dark.Box(Vec3(0, top - 0.25f, rear + 0.05f), Vec3(L.W() * 0.9f, 0.14f, 0.1f), kBlackTrim);
    // The lenses stick out 0.03 behind the lamp bar, whose rear face is flush with the end of the
    // frame.
    for (float side : {-1.0f, 1.0f})
        tail.Box(Vec3(side * L.W() * 0.36f, top - 0.25f, rear - 0.01f), Vec3(0.32f, 0.12f, 0.04f));
    return TruckParts::Submeshes({dark.Build(), chrome.Build(), tail.Build()});
}

// Dashboard, pillars and roof band, seen from the seat (the exterior shell is hidden then).
std::shared_ptr<platform::Mesh> InteriorMesh(const Layout& L) {
    const TruckSpec& s = L.s;
    Builder trim, paint;
    float F = s.cabFrontZ, floor = s.cabFloor;
    trim.Box(Vec3(0, floor + L.H() * 0.38f, F - 0.3f), Vec3(L.W() * 0.95f, 0.28f, 0.5f), kBlackTrim);
    for (float side : {-1.0f, 1.0f}) {
        paint.Box(Vec3(side * (L.W() / 2 - 0.06f), floor + L.H() * 0.64f, F - 0.06f), Vec3(0.12f, L.H() * 0.4f, 0.12f));
        paint.Box(Vec3(side * (L.W() / 2 - 0.03f), floor + L.H() * 0.35f, F - L.D() / 2), Vec3(0.06f, L.H() * 0.5f, L.D()));
    }
    paint.Box(Vec3(0, floor + L.H() * 0.86f, F - 0.15f), Vec3(L.W(), L.H() * 0.1f, 0.3f));
    paint.Box(Vec3(0, floor + L.H() * 0.96f, F - L.D() / 2), Vec3(L.W(), 0.06f, L.D()));
    // Seat cushion and backrest. Their x of -0.55 is shared with the steering wheel and the cab
    // camera, so moving the driver means changing all three.
    trim.Box(Vec3(-0.55f, floor + 0.45f, F - L.D() * 0.62f), Vec3(0.55f, 0.12f, 0.55f), kDarkTrim);
    trim.Box(Vec3(-0.55f, floor + 0.8f, F - L.D() * 0.88f), Vec3(0.55f, 0.7f, 0.12f), kDarkTrim);
    return TruckParts::Submeshes({trim.Build(), paint.Build()});
}

// The mesh doesn't depend on the truck, so it is built on the first call and shared. The rim is a
// ring of ten short tubes, 36 degrees each, in the XY plane around local Z, and the last one ends
// where the first begins.
std::shared_ptr<platform::Mesh> SteeringWheelMesh() {
    static auto mesh = [] {
        Builder b;
        const int segments = 10;
        for (int i = 0; i < segments; ++i) {
            float a0 = 2 * platform::kPi * static_cast<float>(i) / segments;
            float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / segments;
            b.Tube(Vec3(std::cos(a0), std::sin(a0), 0) * 0.22f, Vec3(std::cos(a1), std::sin(a1), 0) * 0.22f, 0.025f, 5);
        }
        // A crossbar over the full 0.44 diameter, then a spoke from the hub down to the rim.
        b.Box(Vec3(0), Vec3(0.44f, 0.05f, 0.04f));
        b.Box(Vec3(0, -0.11f, 0), Vec3(0.05f, 0.22f, 0.04f));
        return b.Build();
    }();
    return mesh;
}

// Builds the left and right wheel at one z and registers them as an axle. Figures for the class
// are scaled to the truck's mass and, at the rear, split among the axles, so a heavier truck or a
// second axle needs no tuning of its own.
void AddWheel(SceneObject& root, platform::AxleSet& axles, const TruckSpec& s, const ClassTuning& t, float z,
              bool front) {
    const AxleTuning& a = front ? t.front : t.rear;
    float scale = s.mass / t.referenceMass;
    // A Bison weighs 9000 against the reference 7000, a scale of about 1.286, and has two rear
    // axles. Each rear wheel's spring is then 320000 × 1.286 × 0.5, about 205700.
    float share = front ? 1.0f : 1.0f / static_cast<float>(s.rearAxleZ.size());
    platform::Axle axle;
    for (float side : {-1.0f, 1.0f}) {
        // The axle's distance in centimetres goes into the name to tell two rear axles apart: the
        // Bison gets WheelRearL120 and WheelRearL255.
        std::string name = std::string(front ? "WheelFront" : "WheelRear") + (side < 0 ? "L" : "R") +
                           std::to_string(static_cast<int>(std::abs(z * 100)));
        SceneObject* o = TruckParts::Child(root, name, Vec3(side * s.halfTrack, s.wheelRadius * 0.76f, z));
        auto* w = o->AddComponent<platform::Wheel>();
        w->SetRadius(s.wheelRadius);
        w->SetInertia(a.inertia * scale * share);
        w->SetSuspensionTravel(s.light ? 0.2f : 0.25f);
        w->SetSpring(a.spring * scale * share);
        w->SetDamper(a.damper * scale * share);
        w->SetGrip(a.grip);
        w->SetMaxBrakeTorque(a.brake * scale * share);
        w->SetMaxHandbrakeTorque(a.handbrake * scale * share);
        SceneObject* model = o->CreateChild("model");
        float width = front ? t.frontTyreWidth : t.rearTyreWidth;
        // The wheel mesh has unit radius and unit width along X, so the scale is simply the tyre
        // width and the radius. It is applied to a separate model child, which leaves the wheel
        // object itself unscaled.
        model->GetTransform().SetLocalScale(Vec3(width, s.wheelRadius, s.wheelRadius));
        model->AddComponent<MeshRenderer>(TruckParts::WheelMesh(front ? "wheel_steel_front" : "wheel_steel_rear"),
                                          TruckParts::Tyre())
            ->SetMaterials(Mats({TruckParts::Tyre(), TruckParts::SteelRim()}));
        w->SetModel(model);
        (side < 0 ? axle.left : axle.right) = w;
    }
    // The front axle steers, while the rear ones drive and carry the handbrake.
    axle.maxSteerAngle = front ? t.steerAngle : 0;
    axle.driven = !front;
    axle.handbrake = !front;
    axle.antiRollStiffness = a.antiRoll * scale * share;
    axles.AddAxle(axle);
}

// The tip is in the parent's space. The emitter is a child of its accessory, so it goes with the
// pipe it belongs to.
SmokeEmitter* AddEmitter(SceneObject& parent, const Vec3& tip) {
    SceneObject* o = TruckParts::Child(parent, "Smoke", tip);
    return o->AddComponent<SmokeEmitter>();
}

// One accessory object below the accessory root.
void AddAccessory(SceneObject& root, const Layout& L, const TruckTemplates::AccessorySlot& slot, int variant) {
    const TruckSpec& s = L.s;
    // Id 0 occurs once for each kind of slot, but for the exhaust it means the stock pipe, which
    // is a real part. The other zeros get a name ending in _none and the type number, which leaves
    // "Accessory_0" to the stock pipe that Build looks up.
    const bool bare = slot.id == 0 && slot.type != AccessoryType::eExhaust;
    SceneObject* o = TruckParts::Child(root, "Accessory_" + std::to_string(slot.id) + (bare ? "_none" + std::to_string(static_cast<int>(slot.type)) : ""));
    auto* props = o->AddComponent<AccessoryProperties>();
    props->ID = slot.id;
    props->Type = slot.type;
    // Id 0 of the other slots is the bare truck: the choice of no accessory there.
    if (bare) return;
    Builder chrome, lamps;
    // On a high-roof truck the roof line is the top of the raised roof piece, so bars and pipes
    // clear it.
    float F = s.cabFrontZ, floor = s.cabFloor, roof = L.RoofY() + (s.highRoof ? 0.4f : 0.0f);
    switch (slot.type) {
        case AccessoryType::eExhaust: {
            float z = L.CabBackZ() - 0.18f;
            float top = roof + 0.35f;
            // Variant 0 is the stock pipe on the right, 1 a single taller pipe on the left, and 2
            // and up a pair.
            std::vector<float> sides;
            if (variant == 0) sides = {1};
            else if (variant == 1) sides = {-1};
            else sides = {-1, 1};
            float radius = variant == 0 ? 0.07f : 0.1f;
            // The stock pipe goes into the lamps group although it is no lamp: for exhausts the
            // second slot is dressed in dark trim, while the other pipes use the chrome slot.
            for (float side : sides) {
                Vec3 base(side * (L.W() / 2 - 0.12f), L.FrameTop(), z);
                Vec3 tip(base.x, top + (variant == 1 ? 0.4f : 0.0f), z);
                (variant == 0 ? lamps : chrome).Tube(base, tip, radius, 8, variant == 0 ? kBlackTrim : Color::White());
                // The accessory object sits at the root's origin without a turn, so the tip needs
                // no conversion.
                AddEmitter(*o, tip);
            }
            break;
        }
        case AccessoryType::eBullbar:
            for (float side : {-1.0f, 1.0f}) {
                chrome.Tube(Vec3(side * L.W() * 0.42f, floor - 0.35f, F + 0.3f),
                            Vec3(side * L.W() * 0.42f, floor + L.H() * 0.4f, F + 0.3f), 0.05f);
            }
            // The crossbar reaches slightly past the uprights, 0.46 of the width against 0.42, and
            // meets them at their upper ends.
            chrome.Tube(Vec3(-L.W() * 0.46f, floor + L.H() * 0.4f, F + 0.3f), Vec3(L.W() * 0.46f, floor + L.H() * 0.4f, F + 0.3f), 0.05f);
            chrome.Tube(Vec3(-L.W() * 0.46f, floor, F + 0.32f), Vec3(L.W() * 0.46f, floor, F + 0.32f), 0.045f);
            break;
        case AccessoryType::eLowbar:
            chrome.Tube(Vec3(-L.W() * 0.48f, floor - 0.45f, F + 0.28f), Vec3(L.W() * 0.48f, floor - 0.45f, F + 0.28f), 0.04f);
            // Steps of 0.22 from -0.33 place the four lamps at -0.33, -0.11, 0.11 and 0.33 of the
            // cab's width, symmetric about the middle. The roof bar uses the same spacing.
            for (int i = 0; i < 4; ++i)
                lamps.Box(Vec3(-L.W() * 0.33f + static_cast<float>(i) * L.W() * 0.22f, floor - 0.45f, F + 0.34f),
                          Vec3(0.16f, 0.12f, 0.06f));
            break;
        case AccessoryType::eRoofbar:
            if (variant == 0) {
                chrome.Tube(Vec3(-L.W() * 0.45f, roof + 0.12f, F - 0.3f), Vec3(L.W() * 0.45f, roof + 0.12f, F - 0.3f), 0.04f);
                for (int i = 0; i < 4; ++i)
                    lamps.Box(Vec3(-L.W() * 0.33f + static_cast<float>(i) * L.W() * 0.22f, roof + 0.24f, F - 0.24f),
                              Vec3(0.18f, 0.16f, 0.08f));
            } else {
                // The second roof bar is two tubes lying lengthwise, with nothing in the lamps
                // group.
                for (float side : {-1.0f, 1.0f})
                    chrome.Tube(Vec3(side * 0.35f, roof + 0.1f, F - 0.9f), Vec3(side * 0.35f, roof + 0.1f, F - 0.15f), 0.07f);
            }
            break;
        case AccessoryType::eSunshade:
            chrome.Box(Vec3(0, floor + L.H() * 0.86f, F + 0.22f), Vec3(L.W() * 0.92f, 0.05f, 0.45f), Color(0.3f, 0.3f, 0.32f), 0, -8);
            break;
    }
    // Both groups are passed even when one is empty, so chrome stays slot 0 and the second
    // material depends on the accessory's type.
    std::vector<std::shared_ptr<platform::Mesh>> groups{chrome.Build(), lamps.Build()};
    o->AddComponent<MeshRenderer>(TruckParts::Submeshes(groups), TruckParts::Chrome())
        ->SetMaterials(Mats({TruckParts::Chrome(), slot.type == AccessoryType::eExhaust ? TruckParts::Trim()
                                                    : slot.type == AccessoryType::eRoofbar ? TruckParts::Amber()
                                                                                            : TruckParts::Lens()}));
    // Of the fitted parts the stock exhaust alone starts out active; the rest wait hidden. Bare
    // entries have returned before this.
    o->SetActive(slot.id == 0);
}

// Each camera is an empty object whose tag names its kind of view. The cab view has two children
// placed relative to it, so they follow if it is moved.
void AddCameras(SceneObject& root, VehicleInputManager& vim, const Layout& L) {
    const TruckSpec& s = L.s;
    float F = s.cabFrontZ, floor = s.cabFloor;
    SceneObject* cab = TruckParts::Child(root, "CamCab", Vec3(-0.55f, floor + L.H() * 0.62f, F - L.D() * 0.55f), Vec3(6, 0, 0));
    cab->SetTag(VehicleInputManager::kFirstPersonCamera);
    TruckParts::Child(*cab, "Seat");
    TruckParts::Child(*cab, "Outside", Vec3(-1.9f, 0.6f, -0.4f), Vec3(12, -150, 0));

    SceneObject* bumper = TruckParts::Child(root, "CamBumper", Vec3(0, floor + 0.1f, F + 0.6f), Vec3(4, 0, 0));
    bumper->SetTag("FixedCamera");

    // Light trucks are smaller, so their chase view is lower and closer.
    float chaseHeight = s.light ? 3.8f : 5.2f, chaseDistance = s.light ? 10.5f : 13.0f;
    SceneObject* chase = TruckParts::Child(root, "CamChase", Vec3(0, chaseHeight, -chaseDistance));
    chase->SetTag(VehicleInputManager::kFollowCamera);
    chase->AddComponent<CameraSettings>()->HeightRatio = 0.4f;

    SceneObject* top = TruckParts::Child(root, "CamTop", Vec3(0, 24, -8), Vec3(70, 0, 0));
    top->SetTag(VehicleInputManager::kTopCamera);

    // The cameras are registered in this order: cab, bumper, chase, top.
    for (SceneObject* p : {cab, bumper, chase, top}) vim.DrivingCameras.emplace_back(p);
}

// The fifth wheel's kingpin seat, at the trailers' kingpin height.
void AddTowPoint(SceneObject& root, BVKVehicle& truck, const Layout& L) {
    // The 0.35 offset matches the plate drawn in ChassisMesh. If one moves without the other, the
    // trailer couples beside the visible plate.
    truck.TrailerTowPoint = TruckParts::Child(root, "TrailerTowPoint", Vec3(0, TrailerPrefabs::kKingpinHeight, L.MeanRearZ() + 0.35f));
}

// The load shown on the bed while a light cargo is carried, and the truck's own light cargo that
// parking zones see: it wears the picked-up load's look.
void AddBedLoad(SceneObject& root, LightTruck& truck, const Layout& L) {
    SceneObject* bed = TruckParts::Child(root, "BedLoad", Vec3(0, L.FrameTop() + 0.14f, (L.BodyFrontZ() + L.BodyRearZ()) / 2));
    platform::MeshRenderer* model = LoadPrefabs::AddLightCargoModel(*bed);
    // The bed starts out hidden. The truck keeps it as VisualCargo, while the LightCargo on the
    // root draws through the same renderer.
    bed->SetActive(false);
    truck.VisualCargo = bed;
    auto* own = root.AddComponent<LightCargo>();
    own->CargoRenderer = model;
    own->MaterialSlot = LoadPrefabs::kLightCargoSlot;
    // Takes the material the slot starts with, so it has to be read before anything changes the
    // model's look.
    own->DefaultMaterial = model->Materials()[LoadPrefabs::kLightCargoSlot];
}

// Builds one truck under root. The vehicle component is created early because later steps store
// lamps, horn, exhausts and cameras on it, and the layer is set last because it must reach the
// children made before it.
void Build(SceneObject& root, const TruckSpec& s) {
    const ClassTuning& t = Tuning(s.light);
    Layout L{s};

    auto* body = root.AddComponent<platform::RigidBody>(s.mass);
    // The centre of mass starts midway between the front axle and the mean rear position, then
    // shifts 0.1 forward on heavy trucks and 0.1 back on light ones.
    float midZ = (s.frontAxleZ + L.MeanRearZ()) / 2;
    body->SetCenterOfMass(Vec3(0, s.light ? 0.8f : 1.0f, midZ + (s.light ? -0.1f : 0.1f)));
    auto* axles = root.AddComponent<platform::AxleSet>();
    AddWheel(root, *axles, s, t, s.frontAxleZ, true);
    for (float z : s.rearAxleZ) AddWheel(root, *axles, s, t, z, false);

    // The cast gives both branches the base class pointer, so the setup below is shared. The light
    // flag picks the class here, and the end of this function relies on that choice.
    VehicleInputManager* vim = s.light ? static_cast<VehicleInputManager*>(root.AddComponent<LightTruck>())
                                       : root.AddComponent<BVKVehicle>();
    vim->SetDragArea(s.dragArea);
    platform::Drivetrain& d = vim->GetDrivetrain();
    d.SetTorqueCurve(t.torque);
    // The list runs reverse, neutral, then the forward gears, so a heavy truck has 14 entries and
    // a light one 8. Reverse is negative and neutral 0. The Kestrel's first gear gives 14.94 ×
    // 3.08, about 46 to 1 overall.
    std::vector<float> ratios{s.reverseRatio, 0};
    ratios.insert(ratios.end(), t.forwardGears.begin(), t.forwardGears.end());
    d.SetGearRatios(ratios);
    d.SetFinalDrive(s.finalDrive);
    d.SetEngineInertia(t.engineInertia);
    d.SetConstantSpeedConsumption(t.consumption);
    d.AddFuelTank(t.tank, t.tank);
    // Comes after the ratios are set, so the gear asked for belongs to this truck's own list.
    d.SetGearImmediate(d.FirstForwardGear());

    // Solids and the waypoint sensor.
    float frameLength = s.cabFrontZ - s.chassisRearZ;
    // The box runs from the cab's front to the end of the frame. For the Kestrel that is 3.15 +
    // 3.1 = 6.25 long, centred at z 0.025, and its top lies 0.025 below the frame's.
    AddBoxCollider(root, "FrameSolid", Vec3(0, L.FrameTop() - 0.3f, s.chassisRearZ + frameLength / 2),
                   Vec3(s.halfTrack * 1.7f, 0.55f, frameLength));
    // For the Kestrel the centre is at y 1.15 + 2.30 / 2 = 2.30 and z 3.15 - 2.10 / 2 = 2.10. The
    // name is used again just below to tag this child.
    AddBoxCollider(root, "CabSolid", Vec3(0, s.cabFloor + s.cab.y / 2, s.cabFrontZ - s.cab.z / 2), s.cab);
    // The world's effect triggers answer the truck's cab.
    root.FindChild("CabSolid")->SetTag(ZREffectTrigger::kTriggerTag);
    if (s.bodyLength > 0) {
        // A low deck still gets a collider at least 0.3 high: the Plover's 0.25 becomes 0.3, while
        // the Wren's 0.55 stays. A box body keeps its full height.
        float h = s.body == TruckSpec::Body::BoxBody ? s.bodyHeight : std::max(s.bodyHeight, 0.3f);
        AddBoxCollider(root, "BodySolid", Vec3(0, L.FrameTop() + 0.1f + h / 2, (L.BodyFrontZ() + L.BodyRearZ()) / 2),
                       Vec3(s.cab.x, h, s.bodyLength));
    }
    // The sensor spans y 0 to 2 and the last metre behind the cab's front face, ending flush with
    // it.
    SceneObject* sensor = TruckParts::Child(root, "WaypointSensor", Vec3(0, 1.0f, s.cabFrontZ - 0.5f));
    sensor->AddComponent<platform::BoxCollider>(Vec3(1.6f, 2.0f, 1.0f))->SetTrigger(true);

    // Looks.
    SceneObject* shell = TruckParts::Child(root, "Body");
    auto* shellRenderer = shell->AddComponent<MeshRenderer>(BodyMesh(L), TruckParts::FactoryPaint());
    // Six materials for the six groups of BodyMesh, in the same order.
    shellRenderer->SetMaterials(Mats({TruckParts::FactoryPaint(), TruckParts::Glass(), TruckParts::Trim(),
                                      TruckParts::Chrome(), TruckParts::Lens(), TruckParts::TailLens()}));
    SceneObject* chassis = TruckParts::Child(root, "Chassis");
    auto* chassisRenderer = chassis->AddComponent<MeshRenderer>(ChassisMesh(L), TruckParts::Trim());
    chassisRenderer->SetMaterials(Mats({TruckParts::Trim(), TruckParts::Chrome(), TruckParts::TailLens()}));
    vim->ShadowCasters = {shellRenderer, chassisRenderer};

    // The interior shows only in the cab views, where the truck throws no shadow.
    SceneObject* interior = TruckParts::Child(root, "Interior");
    auto* interiorRenderer = interior->AddComponent<MeshRenderer>(InteriorMesh(L), TruckParts::Trim());
    interiorRenderer->SetMaterials(Mats({TruckParts::Trim(), TruckParts::FactoryPaint()}));
    interiorRenderer->SetCastShadows(false);
    // Being a child of the interior, the steering wheel is shown and hidden with it.
    SceneObject* wheel = TruckParts::Child(*interior, "SteeringWheel",
                               Vec3(-0.55f, s.cabFloor + s.cab.y * 0.46f, s.cabFrontZ - s.cab.z * 0.3f), Vec3(-35, 0, 0));
    wheel->AddComponent<MeshRenderer>(SteeringWheelMesh(), TruckParts::Trim())->SetCastShadows(false);
    wheel->AddComponent<platform::SteeringWheel>();
    interior->SetActive(false);

    for (float side : {-1.0f, 1.0f}) {
        // Light and flare share one object, so switching that object turns both on or off. It sits
        // 0.025 ahead of the lens face, which keeps the flare from being covered by it.
        SceneObject* lamp = TruckParts::Child(root, side < 0 ? "HeadlampL" : "HeadlampR",
                                  Vec3(side * s.cab.x * 0.36f, s.cabFloor + 0.2f, s.cabFrontZ + 0.08f));
        auto* light = lamp->AddComponent<platform::Light>(platform::Light::Kind::Point);
        light->SetColor(Color(1.0f, 0.95f, 0.82f));
        light->SetIntensity(1.6f);
        light->SetRange(28);
        lamp->AddComponent<MeshRenderer>(TruckParts::FlareMesh(), TruckParts::FlareMaterial());
        vim->Headlamps.emplace_back(lamp);
    }

    SceneObject* horn = TruckParts::Child(root, "Horn", Vec3(0, s.cabFloor, s.cabFrontZ));
    vim->HornAudio = horn->AddComponent<platform::AudioSource>(platform::ClipSynth::Horn());

    SceneObject* accessories = TruckParts::Child(root, "Accessories");
    vim->AccessoryRoot = accessories;
    int exhausts = 0, roofbars = 0;
    for (const TruckTemplates::AccessorySlot& slot : TruckTemplates::AccessoriesOf(s)) {
        // Variants are counted in list order, so the order in AccessoriesOf decides the shape: the
        // stock exhaust is 0 and the next two are 1 and 2, while the first roof bar is already 0.
        // The bare roof entry also counts, but AddAccessory returns before using it.
        int variant = slot.type == AccessoryType::eExhaust ? exhausts++ : slot.type == AccessoryType::eRoofbar ? roofbars++ : 0;
        AddAccessory(*accessories, L, slot, variant);
    }
    // Just the stock pipe's emitters are registered here, matching the one exhaust that starts out
    // active.
    if (SceneObject* stock = accessories->FindChild("Accessory_0"))
        for (SmokeEmitter* e : stock->GetComponentsInChildren<SmokeEmitter>(true)) vim->Exhausts.emplace_back(e);

    TruckFittings::Fit(root, *interior, *vim, L);

    // The interior starts inactive and the shell active, so a truck begins in its outside look.
    // The chassis is in neither list.
    vim->InteriorObjects = {interior};
    vim->ExteriorObjects = {shell, accessories};
    AddCameras(root, *vim, L);
    // The static_cast is valid because a vehicle that isn't a LightTruck was created above as a
    // BVKVehicle. A new vehicle class would need its own branch.
    if (auto* light = dynamic_cast<LightTruck*>(vim)) AddBedLoad(root, *light, L);
    else AddTowPoint(root, *static_cast<BVKVehicle*>(vim), L);
    root.AddComponent<AttachCargobase>();
    // Reaches the children present now, so anything added to the truck must be created above this
    // line.
    root.SetLayerRecursively(TruckTemplates::kVehicleLayer);
}

}  // namespace

// Lists what can be fitted to a truck, the stock exhaust first and the bare choices last. Id 0
// repeats, so an entry is identified by id and type together.
std::vector<TruckTemplates::AccessorySlot> TruckTemplates::AccessoriesOf(const TruckSpec& s) {
    // The catalogue numbers a truck's accessories 1000 + 100 × truck + 10 × type + variant.
    int32_t base = 1000 + 100 * s.vehicleId;
    // For the Ridgeback, number 3, the base is 1300, and a type with value 2 and variant 1 gives
    // 1321. Type values and variants must stay below 10 or ids run into each other, and
    // renumbering the enum changes the ids.
    auto id = [base](AccessoryType type, int variant) { return base + 10 * static_cast<int32_t>(type) + variant; };
    return {
        {0, AccessoryType::eExhaust},
        {id(AccessoryType::eExhaust, 1), AccessoryType::eExhaust},
        {id(AccessoryType::eExhaust, 2), AccessoryType::eExhaust},
        {id(AccessoryType::eBullbar, 1), AccessoryType::eBullbar},
        {id(AccessoryType::eLowbar, 1), AccessoryType::eLowbar},
        {id(AccessoryType::eRoofbar, 1), AccessoryType::eRoofbar},
        {id(AccessoryType::eRoofbar, 2), AccessoryType::eRoofbar},
        {id(AccessoryType::eSunshade, 1), AccessoryType::eSunshade},
        {0, AccessoryType::eBullbar},
        {0, AccessoryType::eLowbar},
        {0, AccessoryType::eRoofbar},
        {0, AccessoryType::eSunshade},
    };
}

// The lambda holds its own copy of the spec, so the prefab doesn't depend on the caller's object
// staying alive. Nothing is built until the prefab's function runs.
platform::Prefab TruckTemplates::Make(const TruckSpec& truck) {
    return platform::Prefab{truck.prefab, [truck](SceneObject& root) { Build(root, truck); }};
}

// Made on the first call, in the order of the spec table, and never changed afterwards, so
// pointers to its elements stay valid.
const std::vector<platform::Prefab>& TruckTemplates::All() {
    static const std::vector<platform::Prefab> all = [] {
        std::vector<platform::Prefab> out;
        for (const TruckSpec& truck : TruckSpecs()) out.push_back(Make(truck));
        return out;
    }();
    return all;
}

// A linear search by exact name. The result points into the list held by All, so the caller must
// not free it, and an unknown name gives nullptr.
const platform::Prefab* TruckTemplates::Find(std::string_view name) {
    for (const platform::Prefab& p : All())
        if (p.name == name) return &p;
    return nullptr;
}
