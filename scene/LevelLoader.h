#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/BVKQuality.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Light;
class SceneLoad;
class UiLabel;
}  // namespace platform
class LocalPlayer;

// The loader scene's main object: half a second after it is created it loads the scene that
// BVKGlobals::NextLevelName names, asynchronously, showing the progress, a hint and a light
// that brightens with the progress. It also starts time again if a drive was left while stopped.
class LevelLoader : public platform::Component {
public:
    static constexpr float kLoadDelay = 0.5f;
    static constexpr const char* kFallbackScene = "Menu";

    // Shows "Loading... 0%" until the load runs, then the progress.
    platform::Ref<platform::UiLabel> ProgressLabel;
    std::vector<std::string> HintTexts;
    // Shows one of the hint texts; empty when there are none.
    platform::Ref<platform::UiLabel> Hint;
    platform::Ref<platform::Light> LoadingLight;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

    // "Loading... " + progress × 110 rounded, never above 100, + "%".
    static std::string ProgressText(bool loading, float progress);
    // The 720-line resolution that low quality switches a screen of 1080 lines or more to.
    static std::optional<std::pair<int, int>> LowQualityResolution(int width, int height, BVKQuality quality);

    const std::shared_ptr<platform::SceneLoad>& Load() const { return _an; }

private:
    void BeginLoad();

    std::shared_ptr<platform::SceneLoad> _an;
    LocalPlayer* _local = nullptr;
    double _loadStart = 0;
};
