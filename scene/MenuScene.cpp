#include "scene/MenuScene.h"

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSprite.h"
#include "scene/StandInMenu.h"
#include "ui/DialogPrefabs.h"

namespace {
constexpr int kTitleSize = 72;
constexpr int kTextSize = 30;
const platform::Color kButtonColor{0.20f, 0.58f, 0.26f, 1};
const platform::Vec2 kButtonSize{320, 72};

platform::UiLabel* AddLabel(platform::SceneObject& parent, const char* name, const char* text, int size, float y) {
    platform::SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({0, y, 0});
    return o->AddComponent<platform::UiLabel>(text, size);
}

platform::UiButton* AddButton(platform::SceneObject& parent, const char* name, const char* text, float y) {
    platform::SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({0, y, 0});
    auto* back = o->AddComponent<platform::UiSprite>();
    back->SetSize(kButtonSize);
    back->SetColor(kButtonColor);
    auto* button = o->AddComponent<platform::UiButton>();
    platform::SceneObject* label = o->CreateChild("Label");
    label->AddComponent<platform::UiLabel>(text, kTextSize)->SetDepth(1);
    return button;
}
}  // namespace

void RegisterMenuScene(platform::SceneManager& scenes) {
    scenes.Register(kMenuSceneName, [](platform::Scene& scene) {
        scene.CreateObject("MenuCamera")->AddComponent<platform::Camera>()->SetMain(true);
        platform::SceneObject& ui = *DialogPrefabs::BuildUiRoot(scene)->Object();
        auto* menu = ui.AddComponent<StandInMenu>();
        AddLabel(ui, "Title", "Haulage", kTitleSize, 200);
        menu->FundsLabel = AddLabel(ui, "Funds", "", kTextSize, 110);
        platform::Ref<StandInMenu> target(menu);
        AddButton(ui, "Drive", "Drive", 0)->Clicked().Add([target] {
            if (auto* m = target.Get()) m->StartDrive();
        });
        AddButton(ui, "Quit", "Quit", -100)->Clicked().Add([target] {
            if (auto* m = target.Get()) m->Quit();
        });
    });
}
