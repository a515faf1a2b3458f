/*
 * Sets up the runtime that UI tests share and gives them helpers to pass time, tap and create
 * objects. Input is written ahead into a script by frame number and only reaches the widgets when
 * the runtime steps, so the helpers that tap also run the frames they need. Objects made without a
 * parent go below the UI root.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "ui/DialogPrefabs.h"

namespace uitest {
using namespace platform;

constexpr float kFrame = 1.0f / 30.0f;

// A runtime with a renderer (null, or offscreen GL for pixel tests), scripted input, the
// toolkit, one scene and a UI root.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(false, 1280, 720); }

    void Start(bool withPixels, int width, int height) {
        if (withPixels) {
            std::string error;
            auto r = RendererFactory::Offscreen(width, height, error);
            // A fatal failure here returns from Start before there is a root, and gtest then skips
            // the test body.
            ASSERT_NE(r, nullptr) << "offscreen renderer: " << error;
            renderer = &runtime.Provide<Renderer>(std::move(r));
        } else {
            renderer = &runtime.Provide<Renderer>(RendererFactory::Null(width, height));
        }
        auto backend = std::make_unique<ScriptedInput>();
        // Kept before ownership moves into Input, so that tests can still write to the script.
        script = backend.get();
        input = &runtime.Provide<Input>(std::make_unique<Input>(std::move(backend)));
        input->SetScreenSize(width, height);
        ui = &runtime.Provide<UiSystem>(std::make_unique<UiSystem>());
        runtime.Scenes().Register("Test", [](Scene&) {});
        runtime.Scenes().Load("Test");
        runtime.Step(kFrame);
        scene = runtime.Scenes().Active();
        root = DialogPrefabs::BuildUiRoot(*scene);
    }

    void Frames(int n) { runtime.StepFrames(n, kFrame); }
    void Seconds(float s) { runtime.StepSeconds(s, kFrame); }
    // A tap of finger 0 at a screen pixel: down in the next frame, up in the one after.
    void Tap(Vec2 pixel) {
        // Frames are counted from the script's current one, so taps can follow each other.
        int f = script->Frame();
        script->TouchDown(f, 0, pixel);
        script->TouchUp(f + 1, 0);
        Frames(2);
    }
    SceneObject* Child(const std::string& name, SceneObject* parent = nullptr) {
        return (parent ? parent : root->Object())->CreateChild(name);
    }

    // Owns what the raw pointers below refer to.
    Runtime runtime;
    Renderer* renderer = nullptr;
    ScriptedInput* script = nullptr;
    Input* input = nullptr;
    UiSystem* ui = nullptr;
    Scene* scene = nullptr;
    UiRoot* root = nullptr;
};

}  // namespace uitest
