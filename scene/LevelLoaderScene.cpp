/*
 * Builds the loader scene and reads the hints it shows. The registered lambda creates the
 * LevelLoader with its point light, fills HintTexts from the JSON file, then adds two labels under
 * the UI root and hands them over as handles. From there LevelLoader does the work: it sets the
 * light's intensity and writes both labels.
 */
#include "scene/LevelLoaderScene.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/files/DataFolder.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/render/Light.h"
#include "platform/ui/UiLabel.h"
#include "scene/LevelLoader.h"
#include "platform/ui/UiRoot.h"
#include "ui/DialogPrefabs.h"

#ifndef HAULAGE_ASSET_DIR
// The build can define its own folder; without one the hints path is
// assets/hints/loader_hints.json.
#define HAULAGE_ASSET_DIR "assets"
#endif

namespace {
constexpr float kLightRange = 12.0f;
constexpr int kProgressFontSize = 36;
constexpr int kHintFontSize = 22;
constexpr float kHintWidth = 900;
constexpr float kProgressHeight = 40;  // above the screen centre
constexpr float kHintHeight = -240;    // towards the bottom

// The label starts empty, as LevelLoader supplies the text; y is an offset from the parent, with x
// and z left at 0.
platform::UiLabel* AddLabel(platform::SceneObject& parent, const char* name, int size, float y) {
    platform::SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({0, y, 0});
    return o->AddComponent<platform::UiLabel>("", size);
}
}  // namespace

std::string DefaultHintsPath() { return std::string(HAULAGE_ASSET_DIR) + "/hints/loader_hints.json"; }

std::vector<std::string> ReadHintTexts(const std::string& path) {
    std::vector<std::string> hints;
    auto text = platform::ReadTextFile(path);
    // A file that can't be read takes a default result and relies on its ok being false, so it
    // shares the warning branch with malformed JSON.
    auto parsed = text ? platform::JsonParse(*text) : platform::JsonParseResult{};
    if (!parsed.ok) {
        platform::Log::Warning("Loader hints could not be read; the loader shows none.");
        return hints;
    }
    // Entries that are empty or not strings are skipped, so a picked hint is never blank: ["a",
    // "", 3] yields just "a".
    for (const platform::JsonValue& h : parsed.value.Get("hints").Elements())
        if (h.Type() == platform::JsonType::String && !h.AsString().empty()) hints.push_back(h.AsString());
    return hints;
}

void RegisterLevelLoaderScene(platform::SceneManager& scenes) {
    scenes.Register(kLevelLoaderSceneName, [](platform::Scene& scene) {
        platform::SceneObject* root = scene.CreateObject("LevelLoader");
        platform::SceneObject* lamp = root->CreateChild("LoadingLight");
        lamp->GetTransform().SetLocalPosition({0, 2, -3});
        auto* light = lamp->AddComponent<platform::Light>(platform::Light::Kind::Point);
        light->SetRange(kLightRange);
        auto* loader = root->AddComponent<LevelLoader>();
        // LevelLoader picks its hint in OnEnabled, so a hint can show only if HintTexts and Hint
        // are both set when that runs.
        loader->HintTexts = ReadHintTexts(DefaultHintsPath());
        loader->LoadingLight = light;
        platform::SceneObject& ui = *DialogPrefabs::BuildUiRoot(scene)->Object();
        loader->ProgressLabel = AddLabel(ui, "ProgressLabel", kProgressFontSize, kProgressHeight);
        platform::UiLabel* hint = AddLabel(ui, "Hint", kHintFontSize, kHintHeight);
        hint->SetOverflow(platform::UiLabel::Overflow::ResizeHeight);
        // The width is fixed and the height follows the text, so a long hint grows in height
        // instead of running wider.
        hint->SetWidth(kHintWidth);
        loader->Hint = hint;
    });
}
