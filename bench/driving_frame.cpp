// Frame cost of the driving scene "ZR_World" with the player's truck driving along the road
// through the streamed world, headless with the null renderer and rendered offscreen at
// 1280 × 720 with the chase camera (mean and worst frame), without street traffic and with 30
// traffic cars; and the cost of the traffic itself, the truck parked by a roundabout and its
// lights in town with 10, 30 and 60 cars running round it.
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
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "scene/BVKGameManager.h"
#include "scene/GameScenes.h"
#include "scene/TrafficScene.h"
#include "scene/WorldScene.h"
#include "traffic/templates/TrafficCarTemplates.h"
#include "traffic/TrafficSystem.h"
#include "traffic/TrafficWaypoint.h"
#include "vehicle/PlayerInput.h"
#include "vehicle/VehicleInputManager.h"
#include "support/LaneDriver.h"
#include "support/TrafficPlaces.h"
#include "ZR/ZRMapReader.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace platform;
constexpr float kFrame = 1.0f / 30.0f;

struct Drive {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    VehicleInputManager* truck = nullptr;
    Renderer* renderer = nullptr;

    // False when the scene did not start or the truck never came. cars: the traffic pool's size
    // (0: traffic off); parked: the truck stands beside the busiest street instead of driving.
    bool Start(bool offscreen, int cars, bool parked, std::string& error) {
        Log::SetEchoToStderr(false);
        LocalPlayer::ResetInstance();
        LocalPlayer::Instance().Traffic = cars > 0;
        TrafficPlace town;
        if (parked) {
            ZRMap map;
            if (!ZRMapReader::Read("map", map) || !StreetBetweenRoundaboutAndLights(map, town)) {
                error = "no street by a roundabout";
                return false;
            }
            LocalPlayer::Instance().Spawn = town.key + " " + ZRDirectionName(town.toLights);
            LocalPlayer::Instance().DriveCam = 3;  // from above
        }
        runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        std::unique_ptr<Renderer> r =
            offscreen ? RendererFactory::Offscreen(1280, 720, error) : RendererFactory::Null(1280, 720);
        if (!r) return false;
        renderer = &runtime->Provide<Renderer>(std::move(r));
        runtime->Provide<Input>(std::make_unique<Input>(std::make_unique<ScriptedInput>())).SetScreenSize(1280, 720);
        RegisterGameScenes(*runtime);
        if (cars > 0) RegisterTrafficScene(runtime->Scenes(), cars);
        runtime->Scenes().Load(kWorldSceneName);
        for (int i = 0; i < 60 && !(truck && truck->Waypoint()); ++i) {
            runtime->Step(kFrame);
            if (auto* m = dynamic_cast<BVKGameManager*>(GameManager::Instance())) truck = m->VIM();
        }
        if (!truck) {
            error = "no truck";
            return false;
        }
        if (parked) {
            if (!ParkBesideTheRoad(*truck, town.key)) {
                error = "the truck could not park";
                return false;
            }
        } else {
            auto* pilot = runtime->Scenes().Active()->CreateObject("autopilot")->AddComponent<LaneDriver>();
            pilot->truck = truck;
            pilot->Cruise = 12.5f;  // about 45 km/h
            pilot->CornerSlowdown = 6.0f;
            truck->Initialize(nullptr, pilot, truck->ActiveCamera(), 0);
            // The scripted driver keeps its lane whatever is on it: the truck passes through traffic
            // cars (they still see it and brake for it).
            PhysicsWorld::Require(*runtime).SetLayersCollide(TrafficCarTemplates::kVehicleLayer,
                                                             TrafficCarTemplates::kTrafficLayer, false);
        }
        // Past the first fade, up to speed, and the pool filled; parked, spawn points closer
        // together than the game's, so that 60 cars fit round the truck.
        runtime->StepSeconds(4.0f, kFrame);
        if (TrafficSystem* pool = TrafficSystem::Instance()) {
            if (parked) pool->SpawnSpacing = 10;
            runtime->StepSeconds(40.0f, kFrame);
        }
        return true;
    }
    ~Drive() {
        runtime.reset();
        LocalPlayer::ResetInstance();
        Log::SetEchoToStderr(true);
    }
};

void RunFrames(benchmark::State& state, bool offscreen, bool parked = false) {
    Drive drive;
    std::string error;
    const int cars = static_cast<int>(state.range(0));
    if (!drive.Start(offscreen, cars, parked, error)) {
        state.SkipWithError(("the driving scene did not start: " + error).c_str());
        return;
    }
    Vec3 start = drive.truck->GetTransform().Position();
    double worst = 0, total = 0, running = 0;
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
        if (TrafficSystem* pool = TrafficSystem::Instance()) running += static_cast<double>(pool->Running().size());
    }
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["fps"] = frames / std::max(total, 1e-9);
    state.counters["frames_over_33ms"] = slow;
    state.counters["traffic_cars"] = running / std::max(frames, 1);
    state.counters["driven_m"] = glm::length(drive.truck->GetTransform().Position() - start);
    state.counters["live_cells"] = static_cast<double>(ZRManager::Instance()->VisibleCells().size());
    state.counters["draw_calls"] = drive.renderer->Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(drive.renderer->Stats().triangles);
}

void BM_DrivingFrameNullRenderer(benchmark::State& state) { RunFrames(state, false); }
void BM_DrivingFrameOffscreen1280x720(benchmark::State& state) { RunFrames(state, true); }
void BM_TownTrafficFrameNullRenderer(benchmark::State& state) { RunFrames(state, false, true); }

// A minute of driving each, about 750 m; the argument is the traffic pool's size.
BENCHMARK(BM_DrivingFrameNullRenderer)->Arg(0)->Arg(30)->UseManualTime()->Iterations(30 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrivingFrameOffscreen1280x720)->Arg(0)->Arg(30)->UseManualTime()->Iterations(30 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownTrafficFrameNullRenderer)->Arg(0)->Arg(10)->Arg(30)->Arg(60)->UseManualTime()->Iterations(30 * 60)->Unit(benchmark::kMillisecond);

}  // namespace
