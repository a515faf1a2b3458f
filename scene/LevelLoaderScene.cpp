#include "scene/LevelLoaderScene.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/files/DataFolder.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/render/Light.h"
#include "scene/LevelLoader.h"

#ifndef HAULAGE_ASSET_DIR
#define HAULAGE_ASSET_DIR "assets"
#endif

namespace {
constexpr float kLightRange = 12.0f;
}  // namespace

std::string DefaultHintsPath() { return std::string(HAULAGE_ASSET_DIR) + "/hints/loader_hints.json"; }

std::vector<std::string> ReadHintTexts(const std::string& path) {
    std::vector<std::string> hints;
    auto text = platform::ReadTextFile(path);
    auto parsed = text ? platform::JsonParse(*text) : platform::JsonParseResult{};
    if (!parsed.ok) {
        platform::Log::Warning("Loader hints could not be read; the loader shows none.");
        return hints;
    }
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
        loader->HintTexts = ReadHintTexts(DefaultHintsPath());
        loader->LoadingLight = light;
    });
}
