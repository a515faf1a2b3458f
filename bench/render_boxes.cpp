// A frame of 2,000 lit boxes drawn offscreen at 1280x720 (sun, ambient, fog and a lamp).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"

namespace {
using namespace platform;

constexpr int kBoxes = 2000;

struct BoxScene {
    Runtime runtime;
    Renderer* renderer = nullptr;

    // materials: how many different materials the boxes share.
    BoxScene(bool pixels, int materials) {
        std::string error;
        auto r = pixels ? RendererFactory::Offscreen(1280, 720, error) : RendererFactory::Null(1280, 720);
        if (!r) {
            std::fprintf(stderr, "offscreen renderer: %s\n", error.c_str());
            std::abort();
        }
        renderer = &runtime.Provide<Renderer>(std::move(r));
        renderer->Settings().fog = true;
        runtime.Scenes().Register("Boxes", [materials](Scene& s) {
            auto mesh = Mesh::Box(Vec3(1.2f));
            std::vector<std::shared_ptr<Material>> mats;
            for (int i = 0; i < materials; ++i)
                mats.push_back(Material::Create(Color(0.3f + 0.7f * (i % 7) / 6.0f, 0.5f, 1.0f - (i % 5) / 5.0f, 1)));
            // A 50 x 40 field of boxes in front of the camera, all in view.
            for (int i = 0; i < kBoxes; ++i) {
                SceneObject* o = s.CreateObject("Box");
                o->GetTransform().SetPosition({(i % 50 - 25) * 2.0f, (i / 50 % 2) * 0.5f, (i / 50) * 2.0f + 5});
                o->GetTransform().SetEulerAngles({0, i * 7.0f, 0});
                o->AddComponent<MeshRenderer>(mesh, mats[i % materials]);
            }
            SceneObject* sun = s.CreateObject("Sun");
            sun->GetTransform().SetEulerAngles({45, 30, 0});
            sun->AddComponent<Light>(Light::Kind::Directional);
            SceneObject* lamp = s.CreateObject("Lamp");
            lamp->GetTransform().SetPosition({0, 2, 10});
            lamp->AddComponent<Light>(Light::Kind::Point)->SetRange(15);
            SceneObject* cam = s.CreateObject("Camera");
            cam->GetTransform().SetPosition({0, 45, -30});
            cam->GetTransform().LookAt({0, 0, 40});
            cam->AddComponent<Camera>()->SetFarClip(500);
        });
        runtime.Scenes().Load("Boxes");
        runtime.StepFrames(2);
    }
    void Frame() {
        runtime.Step(1.0f / 30.0f);
        // Wait for the frame to be finished, as a screenshot or swap would.
        std::vector<uint8_t> px;
        renderer->ReadPixels(nullptr, 0, 0, 1, 1, px);
    }
};

void Report(benchmark::State& state, const BoxScene& scene) {
    state.counters["drawn"] = scene.renderer->Stats().renderersDrawn;
    state.counters["drawCalls"] = scene.renderer->Stats().drawCalls;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The usual case: a few shared materials, so boxes go out in a few instanced draws.
void BM_Frame2000LitBoxes(benchmark::State& state) {
    BoxScene scene(true, 8);
    for (auto _ : state) scene.Frame();
    Report(state, scene);
}
BENCHMARK(BM_Frame2000LitBoxes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Worst case: every box its own material, one draw each.
void BM_Frame2000LitBoxesOwnMaterials(benchmark::State& state) {
    BoxScene scene(true, kBoxes);
    for (auto _ : state) scene.Frame();
    Report(state, scene);
}
BENCHMARK(BM_Frame2000LitBoxesOwnMaterials)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CPU side alone (culling, sorting, visibility) with the null renderer.
void BM_Frame2000BoxesCullingOnly(benchmark::State& state) {
    BoxScene scene(false, 8);
    for (auto _ : state) scene.runtime.Step(1.0f / 30.0f);
    Report(state, scene);
}
BENCHMARK(BM_Frame2000BoxesCullingOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
