/*
 * Puts the intro together from parts that reach each other through handles and callbacks. The
 * registered lambda creates the manager, hangs the timed sequence on a child of it and builds the
 * title as a UI panel for the sequence to fade. While it runs, the sequence calls the manager back
 * on each frame, and once more when its time is up.
 */
#include "scene/IntroScene.h"

#include "data/CatalogueLoader.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "scene/BVKGlobals.h"
#include "scene/IntroManager.h"
#include "scene/IntroSequence.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRoot.h"
#include "publisher/PublisherPrefabs.h"
#include "ui/DialogPrefabs.h"

namespace {
// With 0.6 s for each fade, the title is fully visible for 2.5 - 1.2 = 1.3 s.
constexpr float kIntroSeconds = 2.5f;
constexpr float kTitleFadeSeconds = 0.6f;
constexpr int kTitleFontSize = 96;
constexpr int kSubtitleFontSize = 28;
constexpr float kSubtitleOffset = -90;
}  // namespace

void RegisterIntroScene(platform::SceneManager& scenes) {
    scenes.Register(kIntroSceneName, [](platform::Scene& scene) {
        CatalogueLoader::FindOrCreate();
        PublisherPrefabs::AddTo(scene);
        platform::SceneObject* root = scene.CreateObject("IntroManager");
        auto* manager = root->AddComponent<IntroManager>();
        auto* sequence = root->CreateChild("Title")->AddComponent<IntroSequence>();
        // Title and Subtitle must be set before the labels below are built, as those take their
        // text from the sequence.
        sequence->Title = "Haulage";
        sequence->Subtitle = BVKGlobals::VERSION();
        sequence->Duration = kIntroSeconds;
        sequence->FadeTime = kTitleFadeSeconds;
        platform::SceneObject* title = DialogPrefabs::BuildUiRoot(scene)->Object()->CreateChild("TitleView");
        auto* panel = title->AddComponent<platform::UiPanel>();
        // Matches TitleAlpha at time 0, so the title can't flash before the first frame.
        panel->SetAlpha(0);
        title->CreateChild("Title")->AddComponent<platform::UiLabel>(sequence->Title, kTitleFontSize);
        platform::SceneObject* subtitle = title->CreateChild("Subtitle");
        subtitle->GetTransform().SetLocalPosition({0, kSubtitleOffset, 0});
        subtitle->AddComponent<platform::UiLabel>(sequence->Subtitle, kSubtitleFontSize);
        sequence->TitleView = panel;
        // The callbacks hold a weak handle and test it, so they do nothing once the manager is
        // gone.
        platform::Ref<IntroManager> target(manager);
        sequence->Finished = [target] {
            if (auto* m = target.Get()) m->OnIntroFinished();
        };
        sequence->EveryFrame = [target] {
            if (auto* m = target.Get()) m->OnUpdate();
        };
    });
}
