#include "scene/IntroScene.h"

#include "data/CatalogueLoader.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "scene/BVKGlobals.h"
#include "scene/IntroManager.h"
#include "scene/IntroSequence.h"

namespace {
constexpr float kIntroSeconds = 2.5f;
constexpr float kTitleFadeSeconds = 0.6f;
}  // namespace

void RegisterIntroScene(platform::SceneManager& scenes) {
    scenes.Register(kIntroSceneName, [](platform::Scene& scene) {
        CatalogueLoader::FindOrCreate();
        platform::SceneObject* root = scene.CreateObject("IntroManager");
        auto* manager = root->AddComponent<IntroManager>();
        auto* sequence = root->CreateChild("Title")->AddComponent<IntroSequence>();
        sequence->Title = "Haulage";
        sequence->Subtitle = BVKGlobals::VERSION();
        sequence->Duration = kIntroSeconds;
        sequence->FadeTime = kTitleFadeSeconds;
        platform::Ref<IntroManager> target(manager);
        sequence->Finished = [target] {
            if (auto* m = target.Get()) m->OnIntroFinished();
        };
        sequence->EveryFrame = [target] {
            if (auto* m = target.Get()) m->OnUpdate();
        };
    });
}
