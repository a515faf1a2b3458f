#pragma once
// The real menu scene, headless: a store in a file (so a second run reads what the first
// wrote), scripted input, the null renderer (or the offscreen one for pictures) and a null
// sound device.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ZR/ZRDestinationTable.h"
#include "data/LocalPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "scene/BVKGlobals.h"
#include "scene/GameScenes.h"
#include "scene/MenuGameManager.h"
#include "scene/MenuScene.h"
#include "scene/Sheet_913_manager.h"
#include "support/ChildProcess.h"
#include "support/HeadlessGame.h"
#include "ui/KVNotification.h"
#include "ui/MenuSheetManager.h"
#include "ui/WelcomeSheet.h"

namespace menu_test {

using namespace platform;
constexpr float kFrame = 1.0f / 30.0f;

inline void ResetGameState() {
    LocalPlayer::ResetInstance();
    BVKGlobals::Reset();
    WelcomeSheet::gbFirstTime = true;
    ZRDestinationTable::Instance().Reset();
    Random::Shared().Seed(7);
}

class MenuScene : public HeadlessGameTest {
protected:
    void SetUp() override {
        ResetGameState();
        storePath = (MakeSharedTempFolder("menu") / "store.db").string();
    }
    void TearDown() override {
        runtime.reset();
        ResetGameState();
        std::filesystem::remove_all(std::filesystem::path(storePath).parent_path());
    }

    // A new run of the game on the same store, started in the menu, up to the welcome page.
    void Start(bool withPixels = false, int width = 1280, int height = 720) {
        runtime.reset();
        LocalPlayer::ResetInstance();
        WelcomeSheet::gbFirstTime = true;
        ASSERT_NO_FATAL_FAILURE(StartRuntime(storePath, withPixels, width, height));
        audio = &runtime->Provide<Audio>(std::make_unique<Audio>(std::make_unique<NullAudioDevice>()));
        LoadGameScene(kMenuSceneName);
    }
    // Starts and steps until the welcome page is up.
    void Open(bool withPixels = false) {
        Start(withPixels);
        for (int i = 0; i < 20 && !(Welcome() && Welcome()->SheetVisible()); ++i) Frames(1);
        ASSERT_TRUE(Welcome() && Welcome()->SheetVisible());
    }

    // Writes a key into the store before a run.
    void Seed(const std::string& key, int32_t value) {
        runtime.reset();
        SqliteStore seed(storePath);
        seed.SetInt(key, value);
        seed.Save();
    }

    template <class T>
    T* Find() const {
        return runtime->Scenes().FindComponent<T>(true);
    }
    WelcomeSheet* Welcome() const { return Find<WelcomeSheet>(); }
    MenuSheetManager* Sheets() const { return Find<MenuSheetManager>(); }
    MenuSheet* Active() const { return Sheets() ? Sheets()->ActiveSheet() : nullptr; }
    Camera* MenuCamera() const { return Camera::Main(); }
    std::string SceneName() const {
        auto* s = runtime->Scenes().Active();
        return s ? s->Name() : "";
    }

    // Clicks the active button of that name (as a tap would).
    void Click(const std::string& name) {
        SceneObject* o = runtime->Scenes().FindObject(name);
        ASSERT_NE(o, nullptr) << name;
        auto* button = o->GetComponent<UiButton>();
        ASSERT_NE(button, nullptr) << name;
        button->Click();
        Frames(1);
    }
    std::string Text(const std::string& name) const {
        SceneObject* o = runtime->Scenes().FindObject(name);
        auto* label = o ? o->GetComponentInChildren<UiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Taps a key in the next frame and runs it.
    void Key(platform::Key key) {
        script->Tap(script->Frame(), key);
        Frames(2);
    }

    // Every toast since the last call: the one shown and those waiting; the bar is emptied.
    std::vector<std::string> Toasts() {
        auto* bar = Find<KVNotification>();
        std::vector<std::string> out;
        if (bar->OnDisplay()) out.push_back(bar->Object()->GetComponent<UiLabel>()->Text());
        for (const std::string& t : bar->Waiting()) out.push_back(t);
        bar->CancelActiveMessage(true);
        bar->Object()->GetComponent<UiLabel>()->SetText("");
        return out;
    }

    std::string storePath;
    Audio* audio = nullptr;
};

}  // namespace menu_test
