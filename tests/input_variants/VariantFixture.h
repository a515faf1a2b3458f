#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiWidget.h"
#include "platform/vehicle/StubDrivetrain.h"
#include "ui/DialogPrefabs.h"
#include "vehicle/PlayerInput.h"
#include "vehicle/PlayerInputSet.h"
#include "vehicle/hud/HudArt.h"

namespace variants {
using namespace platform;

// 32 frames a second: a frame is exact in binary, so ramps land exactly (2 per second is
// 0.0625 a frame) and 0.1 s waits always take four frames.
constexpr float kFrame = 1.0f / 32.0f;

// A headless runtime (null renderer at 1280 × 720, scripted input, the toolkit) with the
// driving controls built under a UI root.
class VariantFixture : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.Provide<Renderer>(RendererFactory::Null(1280, 720));
        auto backend = std::make_unique<ScriptedInput>();
        script = backend.get();
        input = &runtime.Provide<Input>(std::make_unique<Input>(std::move(backend)));
        input->SetScreenSize(1280, 720);
        runtime.Provide<UiSystem>(std::make_unique<UiSystem>());
        runtime.Scenes().Register("Test", [](Scene&) {});
        runtime.Scenes().Load("Test");
        runtime.Step(kFrame);
        scene = runtime.Scenes().Active();
        root = DialogPrefabs::BuildUiRoot(*scene);
    }

    // Builds the variants and shows the one of mode (returns the one to bind).
    PlayerInput* Build(InputMode mode) {
        inputs = PlayerInputSet::Build(*root->Object());
        PlayerInput* bound = inputs.Activate(mode);
        Frames(1);
        return bound;
    }

    // A drivetrain with one reverse gear and `forward` forward gears.
    static std::unique_ptr<StubDrivetrain> Gearbox(int forward) {
        auto dt = std::make_unique<StubDrivetrain>();
        std::vector<float> ratios{-5.0f, 0.0f};
        for (int i = 0; i < forward; ++i) ratios.push_back(6.0f - 5.0f * i / forward);
        dt->SetGearRatios(ratios);
        return dt;
    }

    // The HUD art, drawn once for the whole program.
    static const std::shared_ptr<UiAtlas>& SharedAtlas() {
        static const std::shared_ptr<UiAtlas> atlas = HudArt::Build();
        return atlas;
    }

    void Frames(int n) { runtime.StepFrames(n, kFrame); }

    // A point of an object's widget (local coordinates) in screen pixels.
    Vec2 Screen(SceneObject* object, Vec2 local = Vec2(0)) const {
        return root->RootToScreen(Vec2(UiLocalToRoot(*object) * Vec4(local, 0, 1)));
    }
    // The point of a widget at fractions (0..1) of its rectangle.
    Vec2 ScreenAt(SceneObject* object, Vec2 fraction) const {
        auto* w = object->GetComponent<UiWidget>();
        return Screen(object, w->LocalMin() + (w->LocalMax() - w->LocalMin()) * fraction);
    }
    // Schedules a command for the next frame that runs.
    void Next(const std::string& command) { ASSERT_TRUE(script->Add(script->Frame(), command)) << command; }
    void Down(int finger, Vec2 p) { script->TouchDown(script->Frame(), finger, p); }
    void Move(int finger, Vec2 p) { script->TouchMove(script->Frame(), finger, p); }
    void Up(int finger) { script->TouchUp(script->Frame(), finger); }

    static std::string LabelText(SceneObject* o) {
        auto* l = o ? o->GetComponentInChildren<UiLabel>(true) : nullptr;
        return l ? l->Text() : "?";
    }
    static Color LabelColor(SceneObject* o) {
        auto* l = o ? o->GetComponentInChildren<UiLabel>(true) : nullptr;
        return l ? l->GetColor() : Color::Clear();
    }

    Runtime runtime;
    ScriptedInput* script = nullptr;
    Input* input = nullptr;
    Scene* scene = nullptr;
    UiRoot* root = nullptr;
    PlayerInputSet inputs;
};

}  // namespace variants
