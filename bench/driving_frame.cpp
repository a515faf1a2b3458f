// Frame cost of the driving scene "ZR_World" with the player's truck driving along the road
// through the streamed world: headless with the null renderer, and rendered offscreen at
// 1280 × 720 with the chase camera (mean and worst frame, each until the renderer has finished
// it), at the highest graphics quality
// (shadows, the two mirrors, the minimap and the image effects) and at the default one (no image
// effects), without street traffic and with a 30-car pool. Also the wait before the truck arrives:
// the minimap drawing the whole map on the first start, and the start with its textures cached;
// and the street traffic's own cost, the truck parked by a roundabout and its lights in town with
// pools of 10, 30 and 60 cars.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ZR/ZRManager.h"
#include "ZR/ZRMapReader.h"
#include "ZR/ZRMinimap.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/files/DataFolder.h"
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
#include "traffic/TrafficSystem.h"
#include "traffic/TrafficWaypoint.h"
#include "traffic/templates/TrafficCarTemplates.h"
#include "vehicle/PlayerInput.h"
#include "vehicle/VehicleInputManager.h"
#include "support/LaneDriver.h"
#include "support/TrafficPlaces.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace platform;
constexpr float kFrame = 1.0f / 30.0f;

// The program's own data folder, removed at its end: the minimap's textures are drawn by the
// first drive with pixels and read by the later ones.
const std::filesystem::path& DataFolderForRun() {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("bench-driving-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Street traffic: the pool's size (0: traffic off), and whether the truck parks beside the
// busiest street (seen from above) instead of driving.
struct Traffic {
    int cars = 0;
    bool parked = false;
};

struct Drive {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    VehicleInputManager* truck = nullptr;
    Renderer* renderer = nullptr;
    double secondsToReady = 0;  // from loading the scene to the world being ready

    // False when the scene did not start or the truck never came.
    bool Start(bool offscreen, BVKQuality quality, std::string& error, bool drive = true, Traffic traffic = {}) {
        Log::SetEchoToStderr(false);
        LocalPlayer::ResetInstance();
        LocalPlayer::Instance().GameQuality = quality;
        LocalPlayer::Instance().Traffic = traffic.cars > 0;
        TrafficPlace town;
        if (traffic.parked) {
            ZRMap map;
            if (!ZRMapReader::Read("map", map) || !StreetBetweenRoundaboutAndLights(map, town)) {
                error = "no street by a roundabout";
                return false;
            }
            LocalPlayer::Instance().Spawn = town.key + " " + ZRDirectionName(town.toLights);
            LocalPlayer::Instance().DriveCam = 3;
        }
        DataFolder::SetRoot(DataFolderForRun());
        runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        std::unique_ptr<Renderer> r =
            offscreen ? RendererFactory::Offscreen(1280, 720, error) : RendererFactory::Null(1280, 720);
        if (!r) return false;
        renderer = &runtime->Provide<Renderer>(std::move(r));
        runtime->Provide<Input>(std::make_unique<Input>(std::make_unique<ScriptedInput>())).SetScreenSize(1280, 720);
        RegisterGameScenes(*runtime);
        if (traffic.cars > 0) RegisterTrafficScene(runtime->Scenes(), traffic.cars);
        auto t0 = Clock::now();
        runtime->Scenes().Load(kWorldSceneName);
        for (int i = 0; i < 10000 && !(ZRManager::Instance() && ZRManager::Instance()->IsReady()); ++i)
            runtime->Step(kFrame);
        secondsToReady = std::chrono::duration<double>(Clock::now() - t0).count();
        for (int i = 0; i < 60 && !(truck && truck->Waypoint()); ++i) {
            runtime->Step(kFrame);
            if (auto* m = dynamic_cast<BVKGameManager*>(GameManager::Instance())) truck = m->VIM();
        }
        if (!truck) {
            error = "no truck";
            return false;
        }
        if (!drive) return true;
        if (traffic.parked) {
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
            if (traffic.parked) pool->SpawnSpacing = 10;
            runtime->StepSeconds(40.0f, kFrame);
        }
        return true;
    }
    ~Drive() {
        runtime.reset();
        LocalPlayer::ResetInstance();
        DataFolder::ClearRoot();
        Log::SetEchoToStderr(true);
    }
};

// The wait before the truck comes: with no cached textures the minimap draws the whole map.
void MinimapStart(benchmark::State& state, bool cached) {
    for (auto _ : state) {
        if (!cached) {
            std::error_code ec;
            std::filesystem::remove_all(DataFolderForRun() / "minimap", ec);
        }
        Drive drive;
        std::string error;
        if (!drive.Start(true, BVKQuality::eHigh, error, false)) {
            state.SkipWithError(("the driving scene did not start: " + error).c_str());
            return;
        }
        state.SetIterationTime(drive.secondsToReady);
        if (ZRMinimap* minimap = ZRMinimap::Instance()) {
            state.counters["cells_drawn"] = minimap->RenderedCells();
            state.counters["textures"] = static_cast<double>(minimap->Tiles().size());
        }
    }
}

void BM_MinimapFirstStart(benchmark::State& state) { MinimapStart(state, false); }
void BM_MinimapCachedStart(benchmark::State& state) { MinimapStart(state, true); }

void RunFrames(benchmark::State& state, bool offscreen, BVKQuality quality, Traffic traffic = {}) {
    Drive drive;
    std::string error;
    if (!drive.Start(offscreen, quality, error, true, traffic)) {
        state.SkipWithError(("the driving scene did not start: " + error).c_str());
        return;
    }
    Vec3 start = drive.truck->GetTransform().Position();
    double worst = 0, total = 0, cameras = 0, running = 0;
    int frames = 0, slow = 0;
    std::vector<uint8_t> pixel;
    for (auto _ : state) {
        auto t0 = Clock::now();
        drive.runtime->Step(kFrame);
        // A pixel read back: the frame counts until the renderer has finished it, as a window's
        // frame does when it is shown.
        if (offscreen) drive.renderer->ReadPixels(nullptr, 0, 0, 1, 1, pixel);
        double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(dt);
        worst = std::max(worst, dt);
        total += dt;
        ++frames;
        cameras += drive.renderer->Stats().cameras;
        if (TrafficSystem* pool = TrafficSystem::Instance()) running += static_cast<double>(pool->Running().size());
        if (dt > 1.0 / 30.0) ++slow;
    }
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["fps"] = frames / std::max(total, 1e-9);
    state.counters["frames_over_33ms"] = slow;
    state.counters["driven_m"] = glm::length(drive.truck->GetTransform().Position() - start);
    state.counters["live_cells"] = static_cast<double>(ZRManager::Instance()->VisibleCells().size());
    state.counters["draw_calls"] = drive.renderer->Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(drive.renderer->Stats().triangles);
    state.counters["shadow_casters"] = drive.renderer->Stats().shadowCasters;
    state.counters["image_effects"] = drive.renderer->Stats().imageEffects;
    state.counters["cameras_a_frame"] = cameras / std::max(frames, 1);
    state.counters["traffic_cars"] = running / std::max(frames, 1);
}

// The argument is the traffic pool's size (0: no traffic).
void BM_DrivingFrameNullRenderer(benchmark::State& state) {
    RunFrames(state, false, BVKQuality::eHigh, {static_cast<int>(state.range(0)), false});
}
void BM_DrivingFrameOffscreen1280x720(benchmark::State& state) {
    RunFrames(state, true, BVKQuality::eHigh, {static_cast<int>(state.range(0)), false});
}
void BM_TownTrafficFrameNullRenderer(benchmark::State& state) {
    RunFrames(state, false, BVKQuality::eHigh, {static_cast<int>(state.range(0)), true});
}
void BM_DrivingFrameOffscreen1280x720DefaultQuality(benchmark::State& state) {
    RunFrames(state, true, BVKQuality::eAuto);
}

BENCHMARK(BM_MinimapFirstStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimapCachedStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
// A minute of driving each, about 750 m.
BENCHMARK(BM_DrivingFrameNullRenderer)->Arg(0)->Arg(30)->UseManualTime()->Iterations(30 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrivingFrameOffscreen1280x720)->Arg(0)->Arg(30)->UseManualTime()->Iterations(30 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrivingFrameOffscreen1280x720DefaultQuality)->UseManualTime()->Iterations(30 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownTrafficFrameNullRenderer)->Arg(0)->Arg(10)->Arg(30)->Arg(60)->UseManualTime()->Iterations(30 * 60)->Unit(benchmark::kMillisecond);

}  // namespace
