#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Renderer.h"
#include "platform/store/KeyValueStore.h"

// A test on a headless run of the game: a runtime with a key-value store, a renderer and scripted
// input, stepped at 30 frames a second.
class HeadlessGameTest : public ::testing::Test {
protected:
    // A new runtime (the old one gone first) on the store at storePath (":memory:" or a file),
    // with the offscreen renderer when the test looks at pixels, else the null one, and scripted
    // input on a screen of that size. A fatal failure when the offscreen renderer can't be made.
    void StartRuntime(const std::string& storePath, bool withPixels, int width, int height);
    // Registers the game's scenes, loads that one and runs the frame that activates it.
    void LoadGameScene(const char* name);

    void Frames(int n);
    void Seconds(float s);

    std::unique_ptr<platform::Runtime> runtime;
    platform::KeyValueStore* store = nullptr;
    platform::Renderer* renderer = nullptr;
    platform::ScriptedInput* script = nullptr;
    platform::Input* input = nullptr;
};
