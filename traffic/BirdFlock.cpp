/*
 * Builds small flocks and flies them until they expire. The template's build function gives the
 * root its birds before it adds the component, which then moves and scales those children each
 * frame. The flock's age drives both the wing beat and the end of the whole object.
 */
#include "traffic/BirdFlock.h"

#include <cmath>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::Vec3;

platform::Prefab BirdFlock::Template() {
    return platform::Prefab{"Flock", [](platform::SceneObject& root) {
                                // Static, so the mesh and material are made on the first build and
                                // shared by the birds of later flocks.
                                static auto body = platform::Mesh::Box(Vec3(0.5f, 0.06f, 0.18f), platform::Color(0.15f, 0.15f, 0.17f));
                                static auto material = platform::Material::Create();
                                platform::Random& random = platform::Random::Shared();
                                for (int i = 0; i < 7; ++i) {
                                    platform::SceneObject* bird = root.CreateChild("Bird");
                                    bird->GetTransform().SetLocalPosition(Vec3(random.Range(-2.0f, 2.0f), random.Range(0.5f, 2.0f), random.Range(-2.0f, 2.0f)));
                                    bird->GetTransform().SetLocalEulerAngles(Vec3(0, random.Range(-40.0f, 40.0f), 0));
                                    bird->AddComponent<platform::MeshRenderer>(body, material);
                                }
                                root.AddComponent<BirdFlock>();
                            }};
}

void BirdFlock::OnStarted() { _age = 0; }

void BirdFlock::OnFrame() {
    const float dt = platform::FrameTime::Delta();
    _age += dt;
    int i = 0;
    for (auto& bird : Object()->Children()) {
        platform::Transform& t = bird->GetTransform();
        // Each bird flies 6 units per second along its own yaw and climbs 3, so over a 6 s life it
        // covers about 36 forward and 18 up. The index below shifts each wing beat by one radian,
        // which keeps neighbours from flapping in unison.
        t.SetLocalPosition(t.LocalPosition() + (t.LocalRotation() * Vec3(0, 0, 6) + Vec3(0, 3, 0)) * dt);
        // Wings beat: the body's span pulses.
        t.SetLocalScale(Vec3(0.4f + 0.6f * std::abs(std::sin(_age * 14 + static_cast<float>(i++))), 1, 1));
    }
    if (_age >= Lifetime) Object()->Destroy();
}
