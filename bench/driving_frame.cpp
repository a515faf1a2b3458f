// Frame cost of the driving scene "ZR_World" with the player's truck driving along the road
// through the streamed world: headless with the null renderer, and rendered offscreen at
// 1280 × 720 with the chase camera (mean and worst frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "ZR/ZRManager.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "scene/BVKGameManager.h"
#include "scene/GameScenes.h"
#include "scene/WorldScene.h"
#include "traffic/TrafficWaypoint.h"
#include "vehicle/PlayerInput.h"
#include "vehicle/VehicleInputManager.h"
#include "support/LaneDriver.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace platform;
constexpr float kFrame = 1.0f / 30.0f;

struct Drive {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    VehicleInputManager* truck = nullptr;
    Renderer* renderer = nullptr;

    // False when the scene did not start or the truck never came.
    bool Start(bool offscreen, std::string& error) {
        Log::SetEchoToStderr(false);
        LocalPlayer::ResetInstance();
        runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        std::unique_ptr<Renderer> r =
            offscreen ? RendererFactory::Offscreen(1280, 720, error) : RendererFactory::Null(1280, 720);
        if (!r) return false;
        renderer = &runtime->Provide<Renderer>(std::move(r));
        runtime->Provide<Input>(std::make_unique<Input>(std::make_unique<ScriptedInput>())).SetScreenSize(1280, 720);
        RegisterGameScenes(*runtime);
        runtime->Scenes().Load(kWorldSceneName);
        for (int i = 0; i < 30 && !truck; ++i) {
            runtime->Step(kFrame);
            if (auto* m = dynamic_cast<BVKGameManager*>(GameManager::Instance())) truck = m->VIM();
        }
        if (!truck) {
            error = "no truck";
            return false;
        }
        auto* pilot = runtime->Scenes().Active()->CreateObject("autopilot")->AddComponent<LaneDriver>();
        pilot->truck = truck;
        pilot->Cruise = 12.5f;  // about 45 km/h
        pilot->CornerSlowdown = 6.0f;
        truck->Initialize(nullptr, pilot, truck->ActiveCamera(), 0);
        // Past the first fade, up to speed.
        runtime->StepSeconds(4.0f, kFrame);
        return true;
    }
    ~Drive() {
        runtime.reset();
        LocalPlayer::ResetInstance();
        Log::SetEchoToStderr(true);
    }
};

void RunFrames(benchmark::State& state, bool offscreen) {
    Drive drive;
    std::string error;
    if (!drive.Start(offscreen, error)) {
        state.SkipWithError(("the driving scene did not start: " + error).c_str());
        return;
    }
    Vec3 start = drive.truck->GetTransform().Position();
    double worst = 0, total = 0;
    int frames = 0, slow = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        drive.runtime->Step(kFrame);
        double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(dt);
        worst = std::max(worst, dt);
        total += dt;
        ++frames;
        if (dt > 1.0 / 30.0) ++slow;
    }
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["fps"] = frames / std::max(total, 1e-9);
    state.counters["frames_over_33ms"] = slow;
    state.counters["driven_m"] = glm::length(drive.truck->GetTransform().Position() - start);
    state.counters["live_cells"] = static_cast<double>(ZRManager::Instance()->VisibleCells().size());
    state.counters["draw_calls"] = drive.renderer->Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(drive.renderer->Stats().triangles);
}

void BM_DrivingFrameNullRenderer(benchmark::State& state) { RunFrames(state, false); }
void BM_DrivingFrameOffscreen1280x720(benchmark::State& state) { RunFrames(state, true); }

// A minute of driving each, about 750 m.
BENCHMARK(BM_DrivingFrameNullRenderer)->UseManualTime()->Iterations(30 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrivingFrameOffscreen1280x720)->UseManualTime()->Iterations(30 * 60)->Unit(benchmark::kMillisecond);

}  // namespace
