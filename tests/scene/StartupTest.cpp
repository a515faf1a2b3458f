/*
 * Runs the way from the intro through the loader to the next scene on a fixed clock, and checks
 * the loader's text, light, hints, fallback and screen size along with a few global settings. Most
 * cases share a fixture that builds a fresh runtime with an in-memory store and a fixed screen.
 * BVKGlobals::NextLevelName carries the wanted scene to the loader, which clears it, so a test
 * sets it before starting the loader. LocalPlayer settings are likewise set first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/SaveSettings.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/render/Light.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/UiLabel.h"
#include "platform/window/Screen.h"
#include "scene/BVKGlobals.h"
#include "scene/EscapeOwner.h"
#include "scene/ExitBtn.h"
#include "scene/GameScenes.h"
#include "scene/IntroManager.h"
#include "scene/IntroScene.h"
#include "scene/LevelLoader.h"
#include "scene/LevelLoaderScene.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Records the loader's label and light whenever the label changes.
class LabelProbe : public platform::Component {
public:
    // Does nothing once the loader is gone, so the last entries stay those of its final frame. The
    // two vectors grow together: an intensity belongs to the label at the same index.
    void OnLateFrame() override {
        auto* loader = platform::Runtime::Current().Scenes().FindComponent<LevelLoader>();
        if (!loader || (!labels.empty() && labels.back() == loader->ProgressLabel->Text())) return;
        labels.push_back(loader->ProgressLabel->Text());
        intensities.push_back(loader->LoadingLight->Intensity());
    }
    std::vector<std::string> labels;
    std::vector<float> intensities;
};

// A headless runtime with the game's scenes, an in-memory store and a 1920 × 1080 screen.
class Startup : public ::testing::Test {
protected:
    Startup() {
        LocalPlayer::ResetInstance();
        BVKGlobals::Reset();
        runtime = std::make_unique<platform::Runtime>();
        runtime->Provide<platform::KeyValueStore>(std::make_unique<platform::SqliteStore>(":memory:"));
        screen = &runtime->Provide<platform::Screen>(std::make_unique<platform::FixedScreen>(1920, 1080));
        RegisterGameScenes(*runtime);
    }
    ~Startup() override {
        // The runtime goes first, so that tearing down its scenes can't touch the player or the
        // globals after they have been reset.
        runtime.reset();
        LocalPlayer::ResetInstance();
        BVKGlobals::Reset();
    }

    std::string ActiveScene() const {
        auto* s = runtime->Scenes().Active();
        // Gives an empty name while no scene is active, which lets the frame loops call it at any
        // time.
        return s ? s->Name() : "";
    }
    LevelLoader* Loader() const { return runtime->Scenes().FindComponent<LevelLoader>(); }

    // Loads the loader scene and steps until it is live.
    LevelLoader* StartLoader() {
        runtime->Scenes().Load(kLevelLoaderSceneName);
        runtime->StepFrames(1, kFrame);
        return Loader();
    }

    std::unique_ptr<platform::Runtime> runtime;
    platform::Screen* screen = nullptr;
};

TEST_F(Startup, IntroHandsOverThroughTheLoaderToTheMenu) {
    runtime->Scenes().Load(kIntroSceneName);
    std::vector<std::string> order;
    for (int frame = 0; frame < 10 * 30; ++frame) {
        runtime->Step(kFrame);
        // Only changes are noted, so the list shows the exact path: a scene entered twice would
        // appear twice.
        if (order.empty() || order.back() != ActiveScene()) order.push_back(ActiveScene());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Intro", "LevelLoader", "Menu"}));
    EXPECT_EQ(platform::FrameTime::TargetFrameRate(), IntroManager::kTargetFrameRate);
    EXPECT_TRUE(screen->KeepAwake());
    EXPECT_TRUE(BVKGlobals::NextLevelName.empty());  // the loader consumed it
    // The catalogue was read at start and outlives the scene changes.
    auto* gdp = runtime->Scenes().FindComponent<GameDataProperties>();
    // Found from the menu, two scene changes after the intro.
    ASSERT_NE(gdp, nullptr);
    EXPECT_EQ(gdp->Object()->Name(), GameDataProperties::kObjectName);
    EXPECT_GE(gdp->Vehicles().size(), 8u);
}

TEST_F(Startup, EscapeDuringTheIntroQuits) {
    auto script = std::make_unique<platform::ScriptedInput>();
    script->Tap(5, platform::Key::Escape);
    // The scripted input is provided before the intro loads, so the intro sees it from its first
    // frame.
    runtime->Provide<platform::Input>(std::make_unique<platform::Input>(std::move(script)));
    runtime->Scenes().Load(kIntroSceneName);
    runtime->Step(kFrame);
    // The intro's Escape is its own: the game's quit dialog leaves it alone.
    EXPECT_EQ(EscapeOwner::Owner(), runtime->Scenes().FindComponent<IntroManager>());
    // Stops at the quit request, or after 30 frames (one second) if none comes. The scene must
    // still be the intro then, so Escape did not merely skip ahead.
    for (int frame = 0; frame < 30 && !runtime->QuitRequested(); ++frame) runtime->Step(kFrame);
    EXPECT_TRUE(runtime->QuitRequested());
    EXPECT_EQ(ActiveScene(), "Intro");
}

TEST_F(Startup, LoaderOnAFixedClock) {
    BVKGlobals::NextLevelName = "ZR_World";
    LevelLoader* loader = StartLoader();
    ASSERT_NE(loader, nullptr);
    platform::Light* light = loader->LoadingLight.Get();
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->Intensity(), 0.0f);

    // Nothing loads during the first half second.
    const double created = platform::FrameTime::RealNow();
    // The extra kFrame looks one step ahead: a step is taken only if it would still end before the
    // delay is over. That way the checks inside never run on the frame that may start the load.
    while (platform::FrameTime::RealNow() + kFrame < created + LevelLoader::kLoadDelay) {
        runtime->Step(kFrame);
        ASSERT_EQ(Loader()->ProgressLabel->Text(), "Loading... 0%");
        ASSERT_EQ(Loader()->Load(), nullptr);
    }
    // What each frame shows, read after the frame's updates (the last one is the frame at whose
    // end the new scene replaces the loader).
    auto* probe = runtime->Scenes().Persistent().CreateObject("probe")->AddComponent<LabelProbe>();
    for (int frame = 0; frame < 30 && ActiveScene() == kLevelLoaderSceneName; ++frame) runtime->Step(kFrame);
    const auto& labels = probe->labels;
    const auto& intensities = probe->intensities;
    // The labels run at 110 times the progress, so 33, 66 and 99 stand for 0.3, 0.6 and 0.9. The
    // light shows the plain progress, hence 0.9 beside the 99% label.
    EXPECT_EQ(labels, (std::vector<std::string>{"Loading... 0%", "Loading... 33%", "Loading... 66%", "Loading... 99%"}));
    EXPECT_NEAR(intensities.back(), 0.9f, 1e-5f);
    EXPECT_EQ(ActiveScene(), "ZR_World");
    EXPECT_TRUE(BVKGlobals::NextLevelName.empty());
}

TEST_F(Startup, LoaderStartsTimeAgain) {
    LocalPlayer::Instance().LoadAdOnLevelLoad = true;
    StartLoader();
    // Time is stopped only after the loader is live, so it is the loader's work in a later frame,
    // not its start, that must set the scale back to 1. The ad flag is set beforehand and must
    // have been used up.
    platform::FrameTime::SetScale(0);
    runtime->Step(kFrame);
    EXPECT_FLOAT_EQ(platform::FrameTime::Scale(), 1.0f);
    EXPECT_FALSE(LocalPlayer::Instance().LoadAdOnLevelLoad);
}

// Names match regardless of case, and the active scene then bears the name as it was asked for:
// "zr_world" stays in lower case. Empty and unknown names both lead to the menu with a warning.
TEST_F(Startup, LoaderFallsBackToTheMenuForEmptyOrUnknownNames) {
    struct Row {
        const char* next;
        const char* loads;
        bool warned;
    };
    const Row rows[] = {{"", "Menu", true}, {"NoSuchScene", "Menu", true}, {"zr_world", "zr_world", false},
                        {"menu", "menu", false}};
    // Warnings are expected here, so they are kept off stderr. The setting is shared by the whole
    // process and has to be switched back on at the end.
    platform::Log::SetEchoToStderr(false);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.next);
        // A capture for each row keeps one row's warning from counting for the next.
        platform::LogCapture log;
        BVKGlobals::NextLevelName = row.next;
        StartLoader();
        runtime->StepSeconds(1.5f, kFrame);
        EXPECT_EQ(ActiveScene(), row.loads);
        EXPECT_EQ(log.Contains("LevelLoader: no scene named"), row.warned);
    }
    platform::Log::SetEchoToStderr(true);
}

TEST_F(Startup, LoaderHints) {
    LevelLoader* loader = StartLoader();
    const auto& hints = loader->HintTexts;
    ASSERT_FALSE(hints.empty());
    // Any of the texts will do, since the test does not fix which one is picked.
    EXPECT_NE(std::find(hints.begin(), hints.end(), loader->Hint->Text()), hints.end());

    // Without hint texts there is no hint.
    platform::SceneObject* o = runtime->Scenes().Active()->CreateObject("bare");
    // Inactive while the label is attached, so the loader first wakes with Hint set. The label
    // begins as "stale" to prove that the loader empties it rather than leaving it alone.
    o->SetActive(false);
    auto* bare = o->AddComponent<LevelLoader>();
    auto* hintLabel = o->CreateChild("Hint")->AddComponent<platform::UiLabel>("stale");
    bare->Hint = hintLabel;
    o->SetActive(true);
    EXPECT_TRUE(hintLabel->Text().empty());
}

TEST_F(Startup, ProgressTextNeverPassesAHundred) {
    struct Row {
        bool loading;
        float progress;
        const char* text;
    };
    // Progress is multiplied by 110 and capped at 100: 0.5 gives 55, 0.9 gives 99, and 1.0 would
    // give 110 but shows 100. Before loading starts the text stays at 0%, whatever the progress.
    const Row rows[] = {{false, 0.7f, "Loading... 0%"}, {true, 0.0f, "Loading... 0%"}, {true, 0.5f, "Loading... 55%"},
                        {true, 0.9f, "Loading... 99%"}, {true, 1.0f, "Loading... 100%"}};
    for (const auto& row : rows) EXPECT_EQ(LevelLoader::ProgressText(row.loading, row.progress), row.text);
}

TEST_F(Startup, LowQualitySwitchesLargeScreensTo720Lines) {
    using Size = std::optional<std::pair<int, int>>;
    // The width shrinks in step with the height: 2340 × 720 / 1080 = 1560. A screen already 720
    // lines high is left as it is, and so is any screen at a quality other than eLow.
    EXPECT_EQ(LevelLoader::LowQualityResolution(1920, 1080, BVKQuality::eLow), Size({1280, 720}));
    EXPECT_EQ(LevelLoader::LowQualityResolution(2340, 1080, BVKQuality::eLow), Size({1560, 720}));
    EXPECT_EQ(LevelLoader::LowQualityResolution(1280, 720, BVKQuality::eLow), std::nullopt);
    EXPECT_EQ(LevelLoader::LowQualityResolution(1920, 1080, BVKQuality::eHigh), std::nullopt);
    EXPECT_EQ(LevelLoader::LowQualityResolution(1920, 1080, BVKQuality::eAuto), std::nullopt);

    LocalPlayer::Instance().GameQuality = BVKQuality::eLow;
    StartLoader();
    EXPECT_EQ(screen->Width(), 1280);
    EXPECT_EQ(screen->Height(), 720);
    EXPECT_TRUE(screen->Fullscreen());
}

TEST(BVKGlobalsTest, VersionAndLowMemory) {
    BVKGlobals::Reset();
    EXPECT_EQ(BVKGlobals::VERSION(), "v1.0");
    BVKGlobals::Beta = true;
    EXPECT_EQ(BVKGlobals::VERSION(), "v1.0Beta");
    // The limit itself, 512, counts as low memory, while zero and negative sizes do not.
    const std::pair<int, bool> rows[] = {{512, true}, {513, false}, {0, false}, {-1, false}, {256, true}};
    for (auto [mb, low] : rows) EXPECT_EQ(BVKGlobals::IsLowMemory(mb), low) << mb;
    // The override wins over any size, even 8192.
    BVKGlobals::Force512MB = true;
    EXPECT_TRUE(BVKGlobals::IsLowMemory(8192));
    EXPECT_TRUE(BVKGlobals::IsLowMemory());
    // There is no fixture to tidy up here, so the forced flag would otherwise carry over into
    // later tests.
    BVKGlobals::Reset();
}

TEST(ExitBtnTest, ClickHidesTheButtonAndItsChildren) {
    platform::Runtime runtime;
    platform::SceneObject* button = runtime.Scenes().Persistent().CreateObject("exit");
    platform::SceneObject* label = button->CreateChild("label");
    // The button is hidden by scaling it to zero. The label is checked through its world scale,
    // which takes in the parent's zero.
    button->AddComponent<ExitBtn>()->ExitBtnOnClicked();
    EXPECT_EQ(button->GetTransform().LocalScale(), platform::Vec3(0));
    EXPECT_EQ(label->GetTransform().LossyScale(), platform::Vec3(0));
}

}  // namespace
