/*
 * Measures the time of one runtime step over a scene of identical objects, each turning itself
 * every frame.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {
class Spinner : public Component {
public:
    void OnFrame() override { GetTransform().Rotate({0, 1, 0}); }
};
}  // namespace

// One frame of the loop with many objects, each with one per-frame component.
static void BM_FrameWithObjects(benchmark::State& state) {
    Runtime runtime;
    runtime.Scenes().Register("Bench", [&](Scene& scene) {
        for (int i = 0; i < state.range(0); ++i) scene.CreateObject("o")->AddComponent<Spinner>();
    });
    runtime.Scenes().Load("Bench");
    // These frames run before the timed loop and don't count.
    runtime.StepFrames(2);
    for (auto _ : state) runtime.Step(1.0f / 30.0f);
    // Counts one item per object per frame: 10 frames of 1000 objects are 10000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
