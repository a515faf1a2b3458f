// The menu scene rendered offscreen at 1280 × 720: from loading the scene to a welcome page the
// player can use, and the frames of the camera's flight from the welcome page to the garage and
// back (mean and worst frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "data/LocalPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "scene/GameScenes.h"
#include "scene/MenuScene.h"
#include "ui/GarageSheet.h"
#include "ui/MenuSheetManager.h"
#include "ui/WelcomeSheet.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace platform;
// Simulated seconds per step, the same however long a step really takes. The flight benchmark's 30
// * 40 = 1200 iterations are therefore 40 seconds of menu time on a fast or a slow machine.
constexpr float kFrame = 1.0f / 30.0f;

// Owns one runtime with the menu's services. `renderer` only borrows the object handed to the
// runtime, so it is null until Start succeeds and must not be used after the runtime is reset.
struct Menu {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    Renderer* renderer = nullptr;

    // Provides the services before the scenes are registered. False means that no offscreen
    // renderer could be made and `error` came from the factory; the destructor still undoes the
    // log and player changes made by then.
    bool Start(std::string& error) {
        Log::SetEchoToStderr(false);
        LocalPlayer::ResetInstance();
        // An in-memory database starts empty and leaves nothing on disk, so saved progress from
        // another run cannot change what the menu shows.
        runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        auto r = RendererFactory::Offscreen(1280, 720, error);
        if (!r) return false;
        renderer = &runtime->Provide<Renderer>(std::move(r));
        runtime->Provide<Audio>(std::make_unique<Audio>(std::make_unique<NullAudioDevice>()));
        runtime->Provide<Input>(std::make_unique<Input>(std::make_unique<ScriptedInput>())).SetScreenSize(1280, 720);
        RegisterGameScenes(*runtime);
        return true;
    }
    // Looked up afresh on each call, because OpenWelcome loads the scene again and a pointer kept
    // from an earlier load may be stale.
    WelcomeSheet* Welcome() const { return runtime->Scenes().FindComponent<WelcomeSheet>(true); }
    // Loads the menu and runs frames until the welcome page takes input; false after 60.
    bool OpenWelcome() {
        runtime->Scenes().Load(kMenuSceneName);
        runtime->Step(kFrame);
        // With the step before the loop, a failed opening has run 61 frames, about two simulated
        // seconds.
        for (int i = 0; i < 60; ++i) {
            if (WelcomeSheet* w = Welcome(); w && w->SheetVisible()) return true;
            runtime->Step(kFrame);
        }
        return false;
    }
    ~Menu() {
        // Members are destroyed only after this body has run, so the runtime is reset by hand: the
        // scene has to be gone before the player and the flag go back to their starting state for
        // the next benchmark.
        runtime.reset();
        LocalPlayer::ResetInstance();
        WelcomeSheet::gbFirstTime = true;
        Log::SetEchoToStderr(true);
    }
};

void BM_MenuStartToWelcomePage(benchmark::State& state) {
    Menu menu;
    std::string error;
    if (!menu.Start(error)) {
        state.SkipWithError(("no offscreen renderer: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        // The flag is static and outlives a scene load. Setting it before the clock starts makes
        // each iteration time a first opening and not a return to the menu.
        WelcomeSheet::gbFirstTime = true;
        auto t0 = Clock::now();
        bool open = menu.OpenWelcome();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        if (!open) {
            state.SkipWithError("the welcome page did not open");
            return;
        }
    }
}

void BM_MenuFlightToTheGarageAndBack(benchmark::State& state) {
    Menu menu;
    std::string error;
    // The short circuit keeps OpenWelcome from running without a renderer. If only the page failed
    // to open, `error` is empty and the message ends after the colon.
    if (!menu.Start(error) || !menu.OpenWelcome()) {
        state.SkipWithError(("the menu did not open: " + error).c_str());
        return;
    }
    WelcomeSheet* welcome = menu.Welcome();
    MenuSheetManager* sheets = menu.runtime->Scenes().FindComponent<MenuSheetManager>(true);
    GarageSheet* garage = menu.runtime->Scenes().FindComponent<GarageSheet>(true);
    double worst = 0, total = 0;
    int frames = 0, slow = 0;
    for (auto _ : state) {
        // A flight starts whenever the last has landed: to the garage, then home.
        if (!sheets->Switching()) {
            // The button handlers run before the clock starts, so their own cost is left out and
            // only the frames they lead to are timed. With any other sheet active, a plain frame
            // is measured.
            if (sheets->ActiveSheet() == welcome) welcome->OnGarage();
            else if (sheets->ActiveSheet() == garage) garage->OnPrevButton();
        }
        auto t0 = Clock::now();
        menu.runtime->Step(kFrame);
        double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(dt);
        worst = std::max(worst, dt);
        total += dt;
        ++frames;
        if (dt > 1.0 / 30.0) ++slow;
    }
    state.counters["worst_frame_ms"] = worst * 1e3;
    // Frames per second of measured step time, not of simulated time: 1200 frames that took 6
    // seconds in total give 200. The lower bound avoids a division by zero.
    state.counters["fps"] = frames / std::max(total, 1e-9);
    state.counters["frames_over_33ms"] = slow;
    state.counters["draw_calls"] = menu.renderer->Stats().drawCalls;
}

BENCHMARK(BM_MenuStartToWelcomePage)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
// Twenty flights there and back.
BENCHMARK(BM_MenuFlightToTheGarageAndBack)->UseManualTime()->Iterations(30 * 40)->Unit(benchmark::kMillisecond);

}  // namespace
