/*
 * Sets up two separate managers for the driving scene, one for world texts and one for effects,
 * and hands each the objects it controls. Both the text camera and the rain start switched off and
 * wait for their manager. UseForTemplates is a separate step that the world scene runs before it
 * collects its cell and asset prefabs.
 */
#include "scene/WorldTextsAndEffects.h"

#include "ZR/ZREffectManager.h"
#include "ZR/ZREffectTrigger.h"
#include "ZR/ZRText.h"
#include "ZR/ZRTextManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiLabel.h"
#include "vehicle/ParticleVeloManager.h"

using namespace platform;

void WorldTextsAndEffects::UseForTemplates() {
    ZRText::UseForTextTemplates();
    ZREffectTrigger::UseForTriggerTemplates();
}

void WorldTextsAndEffects::Build(Scene& scene, Camera& mainCamera) {
    SceneObject* texts = scene.CreateObject("_ZRTextManager_");
    auto* manager = texts->AddComponent<ZRTextManager>();
    SceneObject* eye = texts->CreateChild("TextCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetProjection(Camera::Projection::Orthographic);
    // An empty mask keeps all world objects out of the picture.
    camera->SetCullingMask(0);  // the label only
    camera->SetDrawShadows(false);
    camera->SetEnabled(false);  // drawn when a text asks
    manager->TextCamera = camera;
    auto* label = texts->CreateChild("TextLabel")->AddComponent<UiLabel>("", 24);
    label->SetOverflow(UiLabel::Overflow::Shrink);
    // A little smaller than the picture, 16 in width and 8 in height, to leave a margin; longer
    // texts shrink to fit.
    label->SetSize({ZRTextManager::kWidth - 16.0f, ZRTextManager::kHeight - 8.0f});
    manager->TextLabel = label;

    SceneObject* effects = scene.CreateObject("_ZREffectManager_");
    auto* effectManager = effects->AddComponent<ZREffectManager>();
    // Rain falls from a field above and ahead of the camera, moving with it.
    SceneObject* rain = mainCamera.Object()->CreateChild("Rain");
    // As a child of the main camera the field also turns with it, so "ahead" follows the view.
    rain->GetTransform().SetLocalPosition(Vec3(0, 12, 8));
    auto* drops = rain->AddComponent<ParticleSystem>();
    drops->ShapeSize = Vec3(36, 2, 36);
    drops->StartSpeed = 6;
    drops->Length = 0.5f;
    // Needs the particle system made above, whose drops it adjusts to the camera's speed.
    rain->AddComponent<ParticleVeloManager>()->SetParticleSystem(drops);
    rain->SetActive(false);
    // The position in this list is the effect's number, so rain must stay first to match kRain.
    effectManager->Effects = {rain};
}
