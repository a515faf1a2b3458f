/*
 * Waits out a short real-time delay, then starts one asynchronous load and shows its progress on a
 * label and a light. OnCreated sets the deadline in _loadStart, OnFrame polls it and calls
 * BeginLoad, and _an stays null until then. The target scene comes from BVKGlobals::NextLevelName,
 * which BeginLoad uses up.
 */
#include "scene/LevelLoader.h"

#include <algorithm>
#include <cmath>

#include "data/LocalPlayer.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Light.h"
#include "platform/ui/UiLabel.h"
#include "platform/window/Screen.h"
#include "scene/BVKGlobals.h"

void LevelLoader::OnCreated() {
    _local = &LocalPlayer::Instance();
    if (auto* light = LoadingLight.Get()) light->SetIntensity(0);
    if (auto* screen = platform::Screen::Current()) {
        if (auto size = LowQualityResolution(screen->Width(), screen->Height(), _local->GameQuality))
            screen->SetResolution(size->first, size->second, true);
    }
    // Real time: the delay must run even when a drive was left with time stopped.
    _loadStart = platform::FrameTime::RealNow() + kLoadDelay;
    _local->LoadAdOnLevelLoad = false;
}

void LevelLoader::OnEnabled() {
    // _loadStart is 0 once the delayed load has begun, so enabling in that state loads at once,
    // without the delay.
    if (_loadStart == 0) BeginLoad();
    auto* hint = Hint.Get();
    if (!hint) return;
    if (HintTexts.empty()) {
        hint->SetText("");
    } else {
        // HintTexts is not empty here, which the range needs; the indexing relies on RangeInt
        // leaving out its upper bound.
        int pick = platform::Random::Shared().RangeInt(0, static_cast<int>(HintTexts.size()));
        hint->SetText(HintTexts[static_cast<size_t>(pick)]);
    }
}

void LevelLoader::OnFrame() {
    float progress = _an ? _an->Progress() : 0.0f;
    if (auto* label = ProgressLabel.Get()) label->SetText(ProgressText(_an != nullptr, progress));
    if (_an)
        if (auto* light = LoadingLight.Get()) light->SetIntensity(progress);
    // Only a full stop is undone; any other time scale is left as it is.
    if (platform::FrameTime::Scale() == 0) platform::FrameTime::SetScale(1);
    // Zeroing _loadStart after BeginLoad makes this test fail from then on, so later frames don't
    // start the load again.
    if (_loadStart > 0 && _loadStart < platform::FrameTime::RealNow()) {
        BeginLoad();
        _loadStart = 0;
    }
}

std::string LevelLoader::ProgressText(bool loading, float progress) {
    if (!loading) return "Loading... 0%";
    // Round half to even, as the label always has; the factor lets 0.9 (the last step before
    // activation) read 99, and the cap keeps the finished load at 100.
    float percent = std::nearbyint(progress * 100.0f * 1.1f);
    int shown = static_cast<int>(std::clamp(percent, 0.0f, 100.0f));
    return "Loading... " + std::to_string(shown) + "%";
}

// On low quality 2400 × 1080 becomes 1600 × 720, keeping the aspect ratio. A height below 1080
// gives nullopt, which also keeps zero out of the division.
std::optional<std::pair<int, int>> LevelLoader::LowQualityResolution(int width, int height, BVKQuality quality) {
    if (quality != BVKQuality::eLow || height < 1080 || height <= 0) return std::nullopt;
    int w = static_cast<int>(std::lround(static_cast<double>(static_cast<float>(width) / static_cast<float>(height)) * 720.0));
    return std::make_pair(w, 720);
}

// An empty or unregistered name falls back to the menu, so the loader still has a scene to go to.
void LevelLoader::BeginLoad() {
    auto& scenes = platform::Runtime::Current().Scenes();
    std::string name = BVKGlobals::NextLevelName;
    if (name.empty() || !scenes.IsRegistered(name)) {
        platform::Log::Warning("LevelLoader: no scene named '" + name + "', loading " + kFallbackScene + " instead.");
        name = kFallbackScene;
    }
    platform::Log::Info("LevelLoader: loading " + name);
    _an = scenes.LoadAsync(name);
    // Cleared after the copy above is used, so a later load that nobody named goes to the fallback
    // instead of repeating this scene.
    BVKGlobals::NextLevelName.clear();
}
