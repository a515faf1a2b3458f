/*
 * Builds a fixed scene in code so that the renderer has known content to draw. The registering
 * function only hands Build to the scene manager; Build then sets the current renderer's ambient
 * light and fog, places meshes through one helper, and adds a lamp, a sun and the main camera. Two
 * small components keep it live: one turns its object each frame, the other adds quads to the
 * renderer's screen canvas in OnGui.
 */
#include "platform/render/RenderTestScene.h"

#include "platform/core/FrameTime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCanvas.h"

namespace platform {
namespace {

// Turns its object slowly, so a windowed run shows frames going by.
class Spinner : public Component {
public:
    // Scaled by the frame's time, so the turn is 30 per second at any frame rate: a frame of 0.02
    // s adds 0.6.
    void OnFrame() override { GetTransform().Rotate({0, 30 * FrameTime::Delta(), 0}); }
};

// A translucent panel with a bar, drawn over the 3D frame like the game's HUD.
class TestPanel : public Component {
public:
    void OnGui() override {
        Renderer* r = Renderer::Current();
        if (!r) return;
        ScreenCanvas& c = r->Canvas();
        // The last square hangs on the right edge: on a screen 1280 wide it runs from x 1220 to
        // 1260.
        float w = static_cast<float>(r->ScreenWidth());
        c.DrawRect({20, 20, 260, 60}, Color(0, 0, 0, 0.5f));
        // The clip has to be popped before the square at the right edge is drawn, or it would
        // apply to that one too.
        c.PushClip({30, 30, 240, 40});
        c.DrawRect({30, 30, 160, 40}, Color(1, 0.75f, 0.1f, 1));
        c.PopClip();
        c.DrawRect({w - 60, 20, 40, 40}, Color(0.2f, 0.8f, 0.3f, 1));
    }
};

// Mesh and material are shared pointers, so several objects can use the same ones. The object
// comes back so that the caller can turn it or add components.
SceneObject* Place(Scene& s, const char* name, const Vec3& at, std::shared_ptr<Mesh> mesh,
                   std::shared_ptr<Material> material) {
    SceneObject* o = s.CreateObject(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

std::shared_ptr<Mesh> TruckMesh() {
    auto cab = Mesh::Box({2.4f, 2.2f, 2.0f});
    auto bed = Mesh::Box({2.4f, 0.4f, 5.0f});
    auto box = Mesh::Box({2.3f, 2.4f, 4.6f});
    auto wheel = Mesh::Cylinder(0.5f, 0.4f, 14);
    std::vector<Mesh::Part> parts = {
        {cab.get(), glm::translate(Mat4(1), {0, 1.6f, 2.6f}), Color(0.85f, 0.1f, 0.1f, 1)},
        {bed.get(), glm::translate(Mat4(1), {0, 0.7f, -0.8f}), Color(0.25f, 0.25f, 0.28f, 1)},
        {box.get(), glm::translate(Mat4(1), {0, 2.1f, -0.9f}), Color(0.9f, 0.9f, 0.85f, 1)},
    };
    // Wheels lie on their side: the cylinder's axis turned onto X.
    Mat4 side = glm::rotate(Mat4(1), kPi / 2, Vec3(0, 0, 1));
    // The wheel is turned first and moved second, so it turns about its own origin and not the
    // truck's. Three z values by two x values make six wheels.
    for (float z : {2.6f, -0.6f, -2.4f})
        for (float x : {-1.0f, 1.4f})
            parts.push_back({wheel.get(), glm::translate(Mat4(1), {x, 0.5f, z}) * side, Color(0.08f, 0.08f, 0.08f, 1)});
    // The parts hold raw pointers into the local meshes, which must stay alive until this call is
    // done.
    return Mesh::Combine(parts);
}

void Build(Scene& s) {
    // With no current renderer the settings are skipped and the objects are still built.
    if (Renderer* r = Renderer::Current()) {
        r->Settings().ambient = Color(0.35f, 0.38f, 0.45f, 1);
        r->Settings().fog = true;
        // Same colour as the camera's clear colour below, so far surfaces fade into the
        // background.
        r->Settings().fogColor = Color(0.62f, 0.74f, 0.86f, 1);
        r->Settings().fogStart = 60;
        r->Settings().fogEnd = 220;
    }
    Place(s, "Ground", {0, 0, 0}, Mesh::Plane(400, 400), Material::Create(Color(0.36f, 0.55f, 0.3f, 1)));
    // Lifted 0.02 above the ground, since two surfaces at the same height would flicker through
    // each other.
    Place(s, "Road", {0, 0.02f, 0},
          Mesh::RoadStrip({{-6, 0, -200}, {-6, 0, 10}, {0, 0, 30}, {40, 0, 40}, {200, 0, 40}}, 8),
          Material::Create(Color(0.3f, 0.3f, 0.32f, 1)));

    SceneObject* truck = Place(s, "Truck", {-6, 0, 4}, TruckMesh(), Material::Create(Color::White()));
    truck->GetTransform().SetEulerAngles({0, 20, 0});

    auto crate = Mesh::Box(Vec3(1.5f));
    auto wood = Material::Create(Color(0.7f, 0.5f, 0.25f, 1));
    // One mesh and one material for all five, at x 4.0, 6.2, 8.4, 10.6 and 12.8, with z going back
    // and forth between 8 and 10.
    for (int i = 0; i < 5; ++i) Place(s, "Crate", {4.0f + i * 2.2f, 0.75f, 8.0f + (i % 2) * 2}, crate, wood);
    Place(s, "Tower", {14, 0, 30}, Mesh::Cylinder(2, 12, 16), Material::Create(Color(0.75f, 0.75f, 0.8f, 1)));
    SceneObject* spinner = Place(s, "Spinner", {2, 2.5f, 2}, Mesh::Box({1.2f, 1.2f, 1.2f}),
                                 Material::Create(Color(0.2f, 0.45f, 0.95f, 1)));
    spinner->AddComponent<Spinner>();

    // A lamp: a glowing bulb and the point light it casts.
    auto bulb = Material::Create(Color(1, 0.85f, 0.4f, 1));
    bulb->SetEmissiveIntensity(1);
    bulb->SetUnlit(true);
    Place(s, "LampPost", {1, 0, -2}, Mesh::Cylinder(0.1f, 3.5f, 8), Material::Create(Color(0.2f, 0.2f, 0.2f, 1)));
    SceneObject* lamp = Place(s, "Lamp", {1, 3.6f, -2}, Mesh::Box(Vec3(0.4f)), bulb);
    // The light sits on the bulb's own object, so moving the lamp moves both.
    Light* point = lamp->AddComponent<Light>(Light::Kind::Point);
    point->SetColor(Color(1, 0.8f, 0.4f, 1));
    point->SetRange(8);
    point->SetIntensity(1.5f);

    SceneObject* sun = s.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({50, -30, 0});
    Light* light = sun->AddComponent<Light>(Light::Kind::Directional);
    light->SetColor(Color(1, 0.96f, 0.88f, 1));
    light->SetIntensity(0.9f);

    SceneObject* cam = s.CreateObject("Main Camera");
    cam->GetTransform().SetPosition({8, 7, -14});
    // Comes after SetPosition, because the direction to the target depends on where the camera
    // stands.
    cam->GetTransform().LookAt({0, 1.5f, 6});
    Camera* camera = cam->AddComponent<Camera>();
    camera->SetMain(true);
    camera->SetFieldOfView(55);
    camera->SetClearColor(Color(0.62f, 0.74f, 0.86f, 1));
    cam->AddComponent<TestPanel>();
}

}  // namespace

void RegisterRenderTestScene(SceneManager& scenes) { scenes.Register("RenderTest", Build); }

}  // namespace platform
