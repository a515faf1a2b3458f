/*
 * Builds the menu's workshop from boxes and cylinders and holds the camera's place for the pages.
 * Build passes one LowPolyModel through the piece functions, which only add shapes to it, and then
 * turns it into a single mesh with two materials. Lights, the floor's collider and the vehicle
 * spot are separate objects under the same root. The turntable is centred on the origin, y 0 is
 * the floor's surface, and the pieces and camera poses are placed in relation to both.
 */
#include "scene/MenuGarageSet.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/templates/LowPolyModel.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec3;

namespace {

// Material slots of the set's mesh: lit surfaces (tinted per piece) and the glowing lamps.
constexpr int kLit = 0;
// The slot numbers are positions in the list given to SetMaterials in Build, and the model is
// created with two slots to match.
constexpr int kGlow = 1;

// The room: the floor from -kHalfWidth to kHalfWidth across, kBackZ to kFrontZ along.
constexpr float kHalfWidth = 14;
constexpr float kBackZ = -12;
constexpr float kFrontZ = 16;
constexpr float kHeight = 7.5f;

const Color kConcrete{0.42f, 0.43f, 0.45f};
const Color kWall{0.33f, 0.38f, 0.46f};
const Color kWallLow{0.24f, 0.27f, 0.33f};
const Color kStripe{0.92f, 0.55f, 0.10f};
const Color kSteel{0.55f, 0.57f, 0.60f};
const Color kDarkSteel{0.22f, 0.23f, 0.26f};
const Color kBayLine{0.95f, 0.78f, 0.15f};
const Color kTyre{0.09f, 0.09f, 0.10f};
const Color kWood{0.55f, 0.40f, 0.24f};
const Color kCardboard{0.66f, 0.50f, 0.32f};
const Color kRed{0.72f, 0.14f, 0.12f};
const Color kBlue{0.16f, 0.33f, 0.62f};
const Color kGreen{0.20f, 0.45f, 0.25f};
const Color kLamp{1.0f, 0.96f, 0.86f};

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void Shell(LowPolyModel& m) {
    // With the present limits the room is 28 wide and 28 deep, centred on z 2, because it reaches
    // further in front of the turntable than behind it.
    const float width = 2 * kHalfWidth, depth = kFrontZ - kBackZ, midZ = (kFrontZ + kBackZ) / 2;
    // The slab is 0.1 thick and centred at -0.05, which puts its top exactly at y 0.
    m.Box(kLit, Vec3(0, -0.05f, midZ), Vec3(width, 0.1f, depth), kConcrete);
    // Walls: a darker band below, the firm's orange stripe, lighter panels above.
    for (float side : {-1.0f, 1.0f}) {
        // Moving the centre out by half the wall's thickness keeps the inner face on kHalfWidth.
        float x = side * (kHalfWidth + 0.1f);
        m.Box(kLit, Vec3(x, 0.7f, midZ), Vec3(0.2f, 1.4f, depth), kWallLow);
        // Fills the height from 1.4 to 1.6 between the two wall parts, and stands 0.02 into the
        // room so that its edge shows.
        m.Box(kLit, Vec3(x - side * 0.02f, 1.5f, midZ), Vec3(0.2f, 0.2f, depth), kStripe);
        // Spans from 1.6 to the ceiling: 5.9 high and centred at 4.55 for a height of 7.5.
        m.Box(kLit, Vec3(x, 1.6f + (kHeight - 1.6f) / 2, midZ), Vec3(0.2f, kHeight - 1.6f, depth), kWall);
    }
    for (float z : {kBackZ - 0.1f, kFrontZ + 0.1f}) {
        m.Box(kLit, Vec3(0, 0.7f, z), Vec3(width, 1.4f, 0.2f), kWallLow);
        m.Box(kLit, Vec3(0, 1.6f + (kHeight - 1.6f) / 2, z), Vec3(width, kHeight - 1.6f, 0.2f), kWall);
    }
    m.Box(kLit, Vec3(0, 1.5f, kBackZ + 0.02f), Vec3(width, 0.2f, 0.2f), kStripe);
    // The roller door behind the truck, in ribs.
    for (int i = 0; i < 14; ++i)
        m.Box(kLit, Vec3(0, 0.25f + static_cast<float>(i) * 0.4f, kBackZ + 0.15f), Vec3(7.0f, 0.34f, 0.1f), kSteel);
    // The posts' inner edges at 3.5 meet the sides of the door, which is 7 wide; the lintel rests
    // on their tops at 5.8 and ends flush with their outer edges at 3.9.
    for (float side : {-1.0f, 1.0f}) m.Box(kLit, Vec3(side * 3.7f, 2.9f, kBackZ + 0.2f), Vec3(0.4f, 5.8f, 0.3f), kDarkSteel);
    m.Box(kLit, Vec3(0, 5.95f, kBackZ + 0.2f), Vec3(7.8f, 0.3f, 0.3f), kDarkSteel);
    // Ceiling, beams and columns.
    m.Box(kLit, Vec3(0, kHeight + 0.05f, midZ), Vec3(width, 0.1f, depth), kWallLow);
    // Gives beams at z -9, -4, 1, 6 and 11. The columns below repeat the same steps so that they
    // stand under the beams; change both loops together.
    for (float z = kBackZ + 3; z < kFrontZ; z += 5)
        m.Box(kLit, Vec3(0, kHeight - 0.3f, z), Vec3(width, 0.5f, 0.35f), kDarkSteel);
    for (float x : {-kHalfWidth + 0.3f, kHalfWidth - 0.3f})
        for (float z = kBackZ + 3; z < kFrontZ; z += 5) m.Box(kLit, Vec3(x, kHeight / 2, z), Vec3(0.4f, kHeight, 0.4f), kDarkSteel);
}

void TruckBay(LowPolyModel& m) {
    // The turntable and the painted bay around it.
    m.Cylinder(kLit, Vec3(0, 0.03f, 0), 4.8f, 0.06f, 1, 32, kDarkSteel);
    // Its top is 0.005 above that of the darker disc. At equal heights the two faces would
    // flicker; the smaller radius leaves a dark rim 0.3 wide.
    m.Cylinder(kLit, Vec3(0, 0.035f, 0), 4.5f, 0.06f, 1, 32, Shade(kSteel, 0.8f));
    for (float side : {-1.0f, 1.0f}) m.Box(kLit, Vec3(side * 5.6f, 0.005f, 0), Vec3(0.15f, 0.01f, 12), kBayLine);
    // The length is 2 x 5.6 plus one line width of 0.15, so the corners of the bay close.
    for (float z : {-6.0f, 6.0f}) m.Box(kLit, Vec3(0, 0.005f, z), Vec3(11.35f, 0.01f, 0.15f), kBayLine);
}

// x and z are the centre of the rack, which runs along z.
void Shelves(LowPolyModel& m, float x, float z) {
    const float length = 6, depth = 1.2f;
    for (float dz : {-length / 2, 0.0f, length / 2})
        for (float dx : {-depth / 2, depth / 2}) m.Box(kLit, Vec3(x + dx, 1.6f, z + dz), Vec3(0.08f, 3.2f, 0.08f), kStripe);
    for (float y : {0.3f, 1.3f, 2.3f, 3.1f}) {
        m.Box(kLit, Vec3(x, y, z), Vec3(depth, 0.06f, length), kDarkSteel);
        // The top board at 3.1 stays empty.
        if (y > 3) continue;
        // Boxes of different sizes on each shelf.
        for (int i = 0; i < 5; ++i) {
            // Varies the size from 0.5 to 0.8 without random numbers, so the set looks the same at
            // each start. On the shelf at 0.3 the five boxes are 0.8, 0.7, 0.6, 0.5 and 0.8 wide.
            float w = 0.5f + 0.1f * static_cast<float>((i * 3 + static_cast<int>(y * 10)) % 4);
            // Half the board's thickness plus half the box's height rests the box on the board.
            // The spacing of 1.2 exceeds the widest box, so neighbours never touch.
            m.Box(kLit, Vec3(x, y + 0.03f + w * 0.35f, z - length / 2 + 0.6f + static_cast<float>(i) * 1.2f),
                  Vec3(depth * 0.8f, w * 0.7f, w), i % 3 == 1 ? kWood : kCardboard);
        }
    }
}

void TyreStack(LowPolyModel& m, float x, float z, int count) {
    for (int i = 0; i < count; ++i) {
        // Tyres are 0.34 high but stacked every 0.36, leaving a thin gap between them; the hubs
        // fill the full 0.36 and show in it.
        m.Cylinder(kLit, Vec3(x, 0.18f + static_cast<float>(i) * 0.36f, z), 0.55f, 0.34f, 1, 16, kTyre);
        m.Cylinder(kLit, Vec3(x, 0.18f + static_cast<float>(i) * 0.36f, z), 0.3f, 0.36f, 1, 12, kDarkSteel);
    }
}

void Workbench(LowPolyModel& m, float x, float z) {
    m.Box(kLit, Vec3(x, 0.9f, z), Vec3(1.0f, 0.08f, 4.0f), kWood);
    for (float dz : {-1.8f, 1.8f})
        for (float dx : {-0.4f, 0.4f}) m.Box(kLit, Vec3(x + dx, 0.45f, z + dz), Vec3(0.08f, 0.9f, 0.08f), kDarkSteel);
    // Pegboard and a red tool chest.
    m.Box(kLit, Vec3(x + 0.45f, 2.0f, z), Vec3(0.05f, 1.6f, 4.0f), Shade(kWood, 0.8f));
    m.Box(kLit, Vec3(x - 0.1f, 0.5f, z - 3.2f), Vec3(0.8f, 1.0f, 1.4f), kRed);
    // Drawer handles on the chest's room-side face, which lies at x - 0.5; each strip stands 0.04
    // out from it.
    for (int i = 0; i < 4; ++i)
        m.Box(kLit, Vec3(x - 0.52f, 0.2f + static_cast<float>(i) * 0.22f, z - 3.2f), Vec3(0.04f, 0.04f, 0.9f), kSteel);
}

void Drums(LowPolyModel& m, float x, float z) {
    const Color colours[] = {kBlue, kRed, kGreen, kBlue};
    for (int i = 0; i < 4; ++i) {
        // Turns the index into a 2 x 2 grid: drum 3 gets 0.7 in both directions. Drums are 0.6
        // across, so 0.1 stays free between them.
        float dx = static_cast<float>(i % 2) * 0.7f, dz = static_cast<float>(i / 2) * 0.7f;
        m.Cylinder(kLit, Vec3(x + dx, 0.45f, z + dz), 0.3f, 0.9f, 1, 14, colours[i]);
    }
}

void Office(LowPolyModel& m, float x, float z) {
    m.Box(kLit, Vec3(x, 0.75f, z), Vec3(2.2f, 0.06f, 1.0f), kWood);
    for (float dx : {-1.0f, 1.0f}) m.Box(kLit, Vec3(x + dx, 0.37f, z), Vec3(0.06f, 0.75f, 0.9f), kDarkSteel);
    m.Box(kLit, Vec3(x, 1.1f, z - 0.25f), Vec3(0.8f, 0.5f, 0.05f), kDarkSteel);
    // The lit screen comes 0.015 in front of its dark casing, on the side where the chair stands.
    m.Box(kGlow, Vec3(x, 1.1f, z - 0.22f), Vec3(0.72f, 0.42f, 0.02f), Color(0.5f, 0.7f, 1.0f));
    m.Box(kLit, Vec3(x, 0.45f, z + 0.9f), Vec3(0.55f, 0.08f, 0.55f), kDarkSteel);
    m.Box(kLit, Vec3(x, 0.8f, z + 1.15f), Vec3(0.55f, 0.7f, 0.06f), kDarkSteel);
    // Filing cabinets beside the desk.
    for (int i = 0; i < 2; ++i) m.Box(kLit, Vec3(x + 1.8f + static_cast<float>(i) * 0.6f, 0.65f, z - 0.2f), Vec3(0.55f, 1.3f, 0.6f), kSteel);
}

void Lamps(LowPolyModel& m) {
    for (float x : {-5.0f, 5.0f})
        for (float z : {-4.0f, 5.0f}) {
            m.Box(kLit, Vec3(x, kHeight - 0.9f, z), Vec3(1.8f, 0.12f, 0.5f), kDarkSteel);
            // Reaches slightly below the housing, so the glowing face is visible from the floor.
            m.Box(kGlow, Vec3(x, kHeight - 0.97f, z), Vec3(1.6f, 0.03f, 0.35f), kLamp);
        }
}

// The point lights use the same x and z values as the fittings in Lamps; move them together, or
// the light will no longer come from the lamps.
void AddLights(SceneObject& root) {
    for (float x : {-5.0f, 5.0f})
        for (float z : {-4.0f, 5.0f}) {
            SceneObject* o = root.CreateChild("Lamp");
            // At 6.2, below the fitting, whose lowest face is just above 6.5.
            o->GetTransform().SetLocalPosition(Vec3(x, kHeight - 1.3f, z));
            auto* light = o->AddComponent<platform::Light>(platform::Light::Kind::Point);
            light->SetColor(Color(1.0f, 0.93f, 0.80f));
            light->SetIntensity(1.2f);
            light->SetRange(16);
        }
    SceneObject* sun = root.CreateChild("Fill");
    sun->GetTransform().SetEulerAngles(Vec3(55, 30, 0));
    auto* fill = sun->AddComponent<platform::Light>(platform::Light::Kind::Directional);
    fill->SetColor(Color(0.85f, 0.9f, 1.0f));
    fill->SetIntensity(0.55f);
}

}  // namespace

// Each pose gives the camera's position first, then the point it looks at.
const MenuGarageSet::Pose MenuGarageSet::kWelcome{{7.4f, 2.8f, 11.2f}, {1.2f, 1.5f, -2.6f}};
const MenuGarageSet::Pose MenuGarageSet::kGarage{{-7.4f, 2.3f, 8.4f}, {1.4f, 1.5f, -0.2f}};
const MenuGarageSet::Pose MenuGarageSet::kWheels{{-4.6f, 1.0f, 5.0f}, {-0.6f, 0.7f, 1.4f}};
const MenuGarageSet::Pose MenuGarageSet::kAccessories{{1.2f, 5.4f, 10.0f}, {-0.2f, 2.5f, 1.6f}};
// Looks away from the turntable, towards the desk that Build places at x -10, z -9.
const MenuGarageSet::Pose MenuGarageSet::kProfile{{-3.5f, 2.0f, 2.5f}, {-10.0f, 1.0f, -8.0f}};

// Position and target must differ, since a zero vector has no direction.
platform::Quat MenuGarageSet::Pose::Rotation() const { return platform::QuatLookRotation(target - position); }

MenuGarageSet MenuGarageSet::Build(platform::Scene& scene) {
    MenuGarageSet set;
    set.root = scene.CreateObject("GarageSet");
    LowPolyModel model(2);
    Shell(model);
    TruckBay(model);
    Shelves(model, -kHalfWidth + 1.2f, -4);
    TyreStack(model, -kHalfWidth + 1.6f, 3.5f, 5);
    TyreStack(model, -kHalfWidth + 2.9f, 3.8f, 3);
    TyreStack(model, -kHalfWidth + 1.7f, 5.0f, 4);
    Workbench(model, kHalfWidth - 1.0f, -2);
    Drums(model, kHalfWidth - 1.6f, 3.5f);
    Office(model, -10.0f, -9.0f);
    Lamps(model);

    SceneObject* shell = set.root->CreateChild("Workshop");
    auto litMaterial = platform::Material::Create(Color::White());
    auto glowMaterial = platform::Material::Create(Color::White());
    glowMaterial->SetEmissiveIntensity(1.2f);
    shell->AddComponent<platform::MeshRenderer>(model.Build(), litMaterial)->SetMaterials({litMaterial, glowMaterial});
    AddLights(*set.root);

    // The floor the truck stands on.
    SceneObject* floor = set.root->CreateChild("Floor");
    // The collider is 1 thick, so a centre at -0.5 puts its top level with the drawn floor.
    floor->GetTransform().SetLocalPosition(Vec3(0, -0.5f, (kFrontZ + kBackZ) / 2));
    floor->AddComponent<platform::BoxCollider>(Vec3(2 * kHalfWidth, 1, kFrontZ - kBackZ));
    // Runs before the vehicle spot is created, so this call does not reach the spot.
    set.root->SetLayerRecursively(kSetLayer);

    set.vehicleSpot = set.root->CreateChild("VehicleSpawnLocation");
    // Starts the truck 0.6 above the floor, clear of the turntable's top at 0.065.
    set.vehicleSpot->GetTransform().SetLocalPosition(Vec3(0, 0.6f, 0));
    return set;
}
