// The minimap at the start of a drive, offscreen at 1280 x 720: the first start draws every cell
// of the game's map into its textures and writes them to the data folder; a later start finds
// them there and draws nothing. Each is timed from loading the driving scene until the truck
// stands in the world (the world reports ready only once the minimap has its textures).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "ZR/ZRMinimap.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/files/DataFolder.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "scene/BVKGameManager.h"
#include "scene/GameScenes.h"
#include "scene/WorldScene.h"
#include "support/ChildProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace platform;
constexpr float kFrame = 1.0f / 30.0f;

struct Start {
    double seconds = 0;
    int frames = 0, drawn = 0;
    bool ok = false;
};

// One start of the driving scene with the data folder at `root`.
Start StartDrive(const std::filesystem::path& root) {
    Log::SetEchoToStderr(false);
    LocalPlayer::ResetInstance();
    DataFolder::SetRoot(root);
    Start s;
    auto runtime = std::make_unique<Runtime>();
    runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
    std::string error;
    std::unique_ptr<Renderer> r = RendererFactory::Offscreen(1280, 720, error);
    if (!r) return s;
    runtime->Provide<Renderer>(std::move(r));
    runtime->Provide<Input>(std::make_unique<Input>(std::make_unique<ScriptedInput>())).SetScreenSize(1280, 720);
    RegisterGameScenes(*runtime);
    const auto t0 = Clock::now();
    runtime->Scenes().Load(kWorldSceneName);
    for (; s.frames < 30 * 120; ++s.frames) {
        runtime->Step(kFrame);
        auto* manager = dynamic_cast<BVKGameManager*>(GameManager::Instance());
        if (manager && manager->VIM()) {
            s.ok = true;
            break;
        }
    }
    s.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    if (ZRMinimap* minimap = ZRMinimap::Instance()) s.drawn = minimap->RenderedCells();
    runtime.reset();
    LocalPlayer::ResetInstance();
    return s;
}

void Report(benchmark::State& state, const Start& s) {
    if (!s.ok) state.SkipWithError("the truck never came");
    state.SetIterationTime(s.seconds);
    state.counters["frames"] = s.frames;
    state.counters["cells_drawn"] = s.drawn;
}

void BM_MinimapFirstStart(benchmark::State& state) {
    for (auto _ : state) {
        const std::filesystem::path root = MakeSharedTempFolder("bench-minimap");
        Report(state, StartDrive(root));
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
}

void BM_MinimapCachedStart(benchmark::State& state) {
    const std::filesystem::path root = MakeSharedTempFolder("bench-minimap");
    StartDrive(root);  // fills the cache
    for (auto _ : state) Report(state, StartDrive(root));
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

BENCHMARK(BM_MinimapFirstStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimapCachedStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
