#pragma once
// A runtime with what the publisher layer stands on: a key-value store, the toolkit and input,
// the scripted advert backend, a recording web opener and a toast bar; an empty scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/AdvertService.h"
#include "platform/ads/ScriptedAdverts.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/web/UrlOpener.h"
#include "publisher/PelmoSdk.h"
#include "publisher/PublisherSettings.h"
#include "support/HeadlessGame.h"
#include "ui/DialogPrefabs.h"
#include "ui/KVNotification.h"

namespace publisher_test {

using namespace platform;
constexpr float kFrame = 1.0f / 30.0f;

class PublisherTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        PelmoSdk::ResetProcessState();
        PublisherSettings::Reset();
        PelmoSdk::Clock = [this] { return now; };
        Boot();
    }
    void TearDown() override {
        runtime.reset();
        PelmoSdk::ResetProcessState();
        PublisherSettings::Reset();
    }

    // A fresh process on the store at storePath (":memory:" unless a test names a file), with the
    // scripted adverts or the desktop's.
    void Boot(std::unique_ptr<AdvertBackend> backendOfAdverts = nullptr) {
        StartRuntime(storePath, false, 1280, 720);
        runtime->Provide<UiSystem>(std::make_unique<UiSystem>());
        if (!backendOfAdverts) {
            auto fake = std::make_unique<ScriptedAdverts>();
            adverts = fake.get();
            backendOfAdverts = std::move(fake);
        }
        ads = &runtime->Provide<AdvertService>(std::make_unique<AdvertService>(std::move(backendOfAdverts)));
        auto recorder = std::make_unique<RecordingUrlOpener>();
        web = recorder.get();
        runtime->Provide<UrlOpener>(std::move(recorder));
        runtime->Scenes().Register("Test", [](Scene&) {});
        runtime->Scenes().Load("Test");
        runtime->Step(kFrame);
        scene = runtime->Scenes().Active();
        toasts = DialogPrefabs::BuildNotificationBar(*DialogPrefabs::BuildUiRoot(*scene)->Object(), ENotificationPlacement::eTop);
    }
    // The wrapper as a scene adds it, started.
    PelmoSdk* StartSdk() {
        auto* sdk = scene->CreateObject("sdk")->AddComponent<PelmoSdk>();
        Frames(2);
        return sdk;
    }
    // The text on the toast bar, or the first one waiting.
    std::string Toast() const {
        auto* label = toasts->Object()->GetComponent<UiLabel>();
        if (label && !label->Text().empty()) return label->Text();
        return toasts->Waiting().empty() ? std::string() : toasts->Waiting().front();
    }
    const std::vector<std::string>& Opened() const { return web->Opened(); }

    int64_t now = 1'700'000'000;
    std::string storePath = ":memory:";
    ScriptedAdverts* adverts = nullptr;
    AdvertService* ads = nullptr;
    RecordingUrlOpener* web = nullptr;
    Scene* scene = nullptr;
    KVNotification* toasts = nullptr;
};

}  // namespace publisher_test
