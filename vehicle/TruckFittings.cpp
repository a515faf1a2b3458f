/*
 * Builds the lamps, mirrors and instrument cluster of a truck and attaches the components that run
 * them. Fit creates one indicator material per side and passes the same pair to the turn signals
 * and the dashboard, so the outside lamps and the cab arrows share their glow. Positions come from
 * TruckLayout, while geometry goes through TruckParts builders. Where several materials share one
 * renderer, the order of the submeshes must match the order of the material list.
 */
#include "vehicle/TruckFittings.h"

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "traffic/templates/TrafficCarTemplates.h"
#include "vehicle/ReverseLights.h"
#include "vehicle/TruckLayout.h"
#include "vehicle/TruckParts.h"
#include "vehicle/TurnSignals.h"
#include "vehicle/VehicleDashboard.h"
#include "vehicle/VehicleInputManager.h"
#include "vehicle/VehicleMirror.h"

using platform::Color;
using platform::Material;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vec3;
using Builder = TruckParts::Builder;

namespace {

const Color kAmber(1.0f, 0.58f, 0.08f);
const Color kMirrorSky(0.62f, 0.74f, 0.86f, 1);
const Color kDialFace(0.22f, 0.27f, 0.34f);
const Color kNeedle(0.95f, 0.35f, 0.1f);

// Makes a new material on each call, unlike the shared ones of TruckParts, so changing the glow of
// one truck's lamps leaves other trucks alone.
std::shared_ptr<Material> Lamp(const char* name, const Color& color, float glow) {
    auto m = Material::Create(color);
    m->SetName(name);
    m->SetEmissiveIntensity(glow);
    return m;
}


// The glass, facing backwards (-z), with its picture turned left for right as a mirror shows it.
std::shared_ptr<platform::Mesh> GlassMesh(float width, float height) {
    auto m = std::make_shared<platform::Mesh>();
    float w = width / 2, h = height / 2;
    m->positions = {{w, -h, 0}, {w, h, 0}, {-w, h, 0}, {-w, -h, 0}};
    m->normals.assign(4, Vec3(0, 0, -1));
    // u is 0 at +x, which is the right-hand edge for someone looking forward at the glass. An
    // ordinary picture has u 0 on the left, and this swap is what mirrors it.
    m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->colors.assign(4, Color::White());
    m->indices = {0, 2, 1, 0, 3, 2};  // clockwise seen from behind the truck
    m->RecalculateBounds();
    return m;
}

void AddTurnSignals(SceneObject& root, const TruckLayout& L, std::shared_ptr<Material> left,
                    std::shared_ptr<Material> right) {
    const TruckSpec& s = L.s;
    Builder sides[2];
    // Index 0 is the left side (x negative) and index 1 the right. Each builder gathers a front
    // corner lamp, a lamp on the cab's flank and one on the rear bar, so a side is a single
    // submesh.
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.0f : 1.0f;
        sides[i].Box(Vec3(side * (L.W() / 2 - 0.06f), s.cabFloor + 0.2f, s.cabFrontZ + 0.03f), Vec3(0.12f, 0.1f, 0.05f));
        sides[i].Box(Vec3(side * (L.W() / 2 + 0.01f), s.cabFloor + 0.05f, s.cabFrontZ - 0.5f), Vec3(0.03f, 0.06f, 0.14f));
        sides[i].Box(Vec3(side * L.W() * 0.36f, L.LampBarY() + 0.13f, L.LampBarZ() - 0.06f), Vec3(0.22f, 0.1f, 0.04f));
    }
    SceneObject* lamps = TruckParts::Child(root, "TurnSignalLamps");
    // Submesh 0 takes the left material and submesh 1 the right; swapping either list alone would
    // blink the wrong side.
    lamps->AddComponent<MeshRenderer>(TruckParts::Submeshes({sides[0].Build(), sides[1].Build()}), left)
        ->SetMaterials({left, right});

    auto* signals = root.AddComponent<TurnSignals>();
    signals->BlinkAudio = platform::ClipSynth::BlinkClick();
    SceneObject* speaker = TruckParts::Child(root, "Blinker", Vec3(0, s.cabFloor + 0.6f, s.cabFrontZ - 0.5f));
    signals->BlinkSource = speaker->AddComponent<platform::AudioSource>();
    // The moves come last because the renderer above still needed both pointers.
    signals->Initialize(std::move(left), std::move(right));
}

void AddReverseLights(SceneObject& root, const TruckLayout& L) {
    auto white = Lamp("reverse_lens", Color(0.95f, 0.95f, 0.9f), 0.05f);
    Builder b;
    // The lamps sit 0.24 m inboard of the rear turn signals: on a cab 2.5 m wide, at 0.66 m from
    // the centre against 0.9 m.
    for (float side : {-1.0f, 1.0f})
        b.Box(Vec3(side * (L.W() * 0.36f - 0.24f), L.LampBarY(), L.LampBarZ() - 0.06f), Vec3(0.12f, 0.1f, 0.04f));
    TruckParts::Child(root, "ReverseLamps")->AddComponent<MeshRenderer>(b.Build(), white);
    auto* lights = root.AddComponent<ReverseLights>();
    // InitialIntensity is left at 0, so the component takes the material's 0.05 as its rest.
    lights->Initialize(white);
}

void AddMirror(SceneObject& root, const TruckLayout& L, float side, int seed) {
    const TruckSpec& s = L.s;
    const Vec3 glassAt = L.MirrorGlass(side);
    SceneObject* mirror = TruckParts::Child(root, side < 0 ? "MirrorL" : "MirrorR");
    Builder housing;
    Vec3 arm(side * (L.W() / 2), s.cabFloor + L.H() * 0.6f, s.cabFrontZ - 0.25f);
    // The arm runs from the cab's side to a point 0.1 m inboard of the glass centre and 0.03 m
    // ahead of it, which is inside the housing box, so its end is hidden.
    housing.Tube(arm, glassAt + Vec3(-side * 0.1f, 0, 0.03f), 0.03f, 6);
    // The box spans 0.005 to 0.055 m ahead of the glass, so the two surfaces don't coincide. It is
    // 0.03 m wider and 0.05 m taller than the glass, which leaves a rim all round.
    housing.Box(glassAt + Vec3(0, 0, 0.03f), Vec3(0.27f, 0.53f, 0.05f));
    mirror->AddComponent<MeshRenderer>(housing.Build(), TruckParts::Trim());

    // Each mirror has a texture of its own, which its camera draws into and its glass shows.
    // Sharing one would put the same view in both mirrors.
    auto picture = platform::Texture::CreateRenderTarget(TruckFittings::kMirrorTextureWidth,
                                                         TruckFittings::kMirrorTextureHeight);
    auto glassMaterial = Material::Create(Color(0.85f, 0.88f, 0.92f, 1));
    glassMaterial->SetName("mirror_glass");
    // The picture is already shaded when the mirror camera draws it, so the glass shows it without
    // applying light or fog a second time.
    glassMaterial->SetUnlit(true);
    glassMaterial->SetFogged(false);
    glassMaterial->SetTexture(picture);
    SceneObject* glass = TruckParts::Child(*mirror, "Glass", glassAt);
    auto* glassRenderer = glass->AddComponent<MeshRenderer>(GlassMesh(0.24f, 0.48f), glassMaterial);
    glassRenderer->SetCastShadows(false);
    auto* behaviour = glass->AddComponent<VehicleMirror>();
    behaviour->UpdateRate = TruckFittings::kMirrorUpdateRate;
    behaviour->CameraStartSeed = seed;

    // Looking back along the truck's side, a little outwards.
    SceneObject* eye = TruckParts::Child(*glass, "MirrorCamera", Vec3(0, 0, -0.02f), Vec3(2, 180 - side * 9, 0));
    // The yaw is 171 degrees on the right and 189 on the left, each 9 degrees outward from
    // straight back. The eye is 0.02 m behind the glass, which keeps the glass and housing out of
    // its view.
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->SetTargetTexture(picture);
    camera->SetFieldOfView(42);
    camera->SetNearClip(0.1f);
    camera->SetFarClip(TruckFittings::kMirrorViewMetres);
    // Street traffic comes and goes past this distance, where a car is a few pixels in the glass.
    camera->SetLayerCullDistance(TrafficCarTemplates::kTrafficLayer, TrafficCarTemplates::kMirrorViewDistance);
    camera->SetClearColor(kMirrorSky);
    // Drawn before the cameras that show the glass, in the same frame.
    camera->SetDepth(-10);
}

// The cluster in front of the driver: tachometer, speedometer and fuel dials with needles, and the
// two signal arrows between them; the faces are lit from behind, so they read in the cab's shade.
void AddDashboard(SceneObject& interior, VehicleInputManager& truck, const TruckLayout& L,
                  std::shared_ptr<Material> left, std::shared_ptr<Material> right) {
    const TruckSpec& s = L.s;
    const float driverX = -0.55f;
    SceneObject* cluster = TruckParts::Child(interior, "Dashboard",
                                 Vec3(driverX, s.cabFloor + L.H() * 0.38f + 0.25f, s.cabFrontZ - 0.42f), Vec3(-25, 0, 0));
    Builder plate, faces, arrowL, arrowR;
    // The driver looks along +z, so a smaller z is nearer. The plate's front is at 0.005, the dial
    // rims reach 0.001, the faces -0.001 and the needles start at -0.004; these small steps keep
    // each layer visible over the last.
    plate.Box(Vec3(0, 0, 0.02f), Vec3(0.36f, 0.15f, 0.03f));
    struct Dial {
        const char* name;
        float x, y, radius;
    };
    const Dial dials[] = {{"Tach", -0.1f, 0, 0.06f}, {"Speedo", 0.1f, 0, 0.06f}, {"Fuel", 0, -0.035f, 0.028f}};
    for (const Dial& d : dials) {
        // The rim is 0.006 m larger in radius than the face drawn over it, so it shows as a ring.
        plate.Tube(Vec3(d.x, d.y, 0.004f), Vec3(d.x, d.y, 0.001f), d.radius + 0.006f, 16, Color(0.75f, 0.77f, 0.8f));
        faces.Tube(Vec3(d.x, d.y, 0.001f), Vec3(d.x, d.y, -0.001f), d.radius, 16);
    }
    arrowL.Box(Vec3(-0.025f, 0.045f, -0.002f), Vec3(0.025f, 0.018f, 0.005f));
    arrowR.Box(Vec3(0.025f, 0.045f, -0.002f), Vec3(0.025f, 0.018f, 0.005f));
    auto faceMaterial = Lamp("dial_face", kDialFace, 0.7f);
    auto* renderer = cluster->AddComponent<MeshRenderer>(
        TruckParts::Submeshes({plate.Build(), faces.Build(), arrowL.Build(), arrowR.Build()}), TruckParts::Trim());
    // Slots follow the submesh order: 0 plate, 1 faces, 2 left arrow, 3 right arrow. The slot
    // numbers given to the dashboard below depend on it.
    renderer->SetMaterials({TruckParts::Trim(), faceMaterial, left, right});
    renderer->SetCastShadows(false);

    auto* dashboard = cluster->AddComponent<VehicleDashboard>();
    dashboard->LeftTurnSignalSlot = 2;
    dashboard->RightTurnSignalSlot = 3;
    auto needleMaterial = Lamp("needle", kNeedle, 0.9f);
    for (const Dial& d : dials) {
        // At rest the needle points down and to the left; full scale turns it clockwise.
        SceneObject* needle = TruckParts::Child(*cluster, std::string(d.name) + "Needle", Vec3(d.x, d.y, -0.004f), Vec3(0, 0, 135));
        Builder bar;
        // The bar runs from 0.03 of the radius behind the pivot to 0.87 in front. The object's
        // origin is the dial centre, so rotating the object swings the needle about it.
        bar.Box(Vec3(0, d.radius * 0.42f, 0), Vec3(0.006f, d.radius * 0.9f, 0.003f));
        needle->AddComponent<MeshRenderer>(bar.Build(), needleMaterial)->SetCastShadows(false);
        needle->SetActive(false);
        (std::string(d.name) == "Tach" ? dashboard->TachNeedle : std::string(d.name) == "Speedo" ? dashboard->SpeedoNeedle
                                                                                              : dashboard->FuelNeedle) = needle;
    }
    // Negative turns about z are clockwise as the driver sees them.
    dashboard->TachMaxRot = dashboard->SpeedoMaxRot = -270;
    dashboard->FuelMaxRot = -90;
    dashboard->TachMax = s.light ? 4500 : 3000;
    dashboard->SpeedoMax = 120;
    dashboard->Initialize(std::move(left), std::move(right));
    truck.Dashboard = dashboard;
}

}  // namespace

void TruckFittings::Fit(SceneObject& root, SceneObject& interior, VehicleInputManager& truck, const TruckLayout& L) {
    // These are copied into the turn signals and moved only into the last call; moving them
    // earlier would leave the dashboard with null materials.
    auto left = Lamp("indicator_left", kAmber, 0.01f);
    auto right = Lamp("indicator_right", kAmber, 0.01f);
    AddTurnSignals(root, L, left, right);
    AddReverseLights(root, L);
    // The seeds differ so that the two mirrors, which share one update rate, don't start on the
    // same count.
    AddMirror(root, L, -1, 1);
    AddMirror(root, L, 1, 2);
    AddDashboard(interior, truck, L, std::move(left), std::move(right));
}
