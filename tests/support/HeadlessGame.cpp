/*
 * Builds a runtime with store, renderer and scripted input, then loads and steps game scenes on
 * it. StartRuntime has to come first, since the other methods use its runtime.
 */
#include "support/HeadlessGame.h"

#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "scene/GameScenes.h"

using namespace platform;

namespace {
constexpr float kFrame = 1.0f / 30.0f;
}

void HeadlessGameTest::StartRuntime(const std::string& storePath, bool withPixels, int width, int height) {
    // Destroyed before the new one is made, so two runtimes never exist at once. Pointers kept
    // from the old one are dead from here on.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    store = &runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(storePath));
    if (withPixels) {
        std::string error;
        auto r = RendererFactory::Offscreen(width, height, error);
        // A failure returns from here, before any input is set up.
        ASSERT_NE(r, nullptr) << "offscreen renderer: " << error;
        renderer = &runtime->Provide<Renderer>(std::move(r));
    } else {
        renderer = &runtime->Provide<Renderer>(RendererFactory::Null(width, height));
    }
    auto backend = std::make_unique<ScriptedInput>();
    // Taken before the move; Input owns the backend afterwards.
    script = backend.get();
    input = &runtime->Provide<Input>(std::make_unique<Input>(std::move(backend)));
    input->SetScreenSize(width, height);
}

void HeadlessGameTest::LoadGameScene(const char* name) {
    RegisterGameScenes(*runtime);
    runtime->Scenes().Load(name);
    runtime->Step(0.0f);
}

void HeadlessGameTest::Frames(int n) { runtime->StepFrames(n, kFrame); }
void HeadlessGameTest::Seconds(float s) { runtime->StepSeconds(s, kFrame); }
