/*
 * Builds the shared UI pieces from scene objects and components and returns what the caller wires
 * further. BuildModalFrame makes the box and frame that BuildMessageBox fills through AddLabel and
 * AddButton, while the overlay and the toast bar are put together on their own. The overlay and
 * the message box are left inactive, and their managers sit on a separate holder object that stays
 * active. Handlers reach their dialog through a Ref, so they don't depend on a raw pointer staying
 * valid.
 */
#include "ui/DialogPrefabs.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSprite.h"
#include "ui/KVNotification.h"
#include "ui/MessageManager.h"
#include "ui/MessageUI.h"
#include "ui/OverlayManager.h"

using namespace platform;

namespace DialogPrefabs {

namespace {
const Color kScreenDim{0, 0, 0, 0.55f};
const Color kBoxColor{0.12f, 0.14f, 0.18f, 0.96f};
const Color kToastBack{0, 0, 0, 0.72f};
constexpr Vec2 kBoxSize{600, 320};
constexpr float kMessageWidth = 540;
constexpr float kToastMargin = 50;

UiSprite* FullScreenSprite(SceneObject& object, const Color& color) {
    auto* sprite = object.AddComponent<UiSprite>();
    sprite->SetColor(color);
    object.AddComponent<UiAnchor>()->StretchTo();
    return sprite;
}

}  // namespace

UiLabel* AddLabel(SceneObject& object, const std::string& text, int size, Vec2 position) {
    object.GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto* label = object.AddComponent<UiLabel>(text, size);
    label->SetColor(Color::White());
    // Depth 2 lies over a button's sprite at 1; AddButton raises its own label to 3.
    label->SetDepth(2);
    return label;
}

UiButton* AddButton(SceneObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                    const Color& color) {
    SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto* sprite = o->AddComponent<UiSprite>();
    sprite->SetSize(size);
    sprite->SetColor(color);
    sprite->SetDepth(1);
    auto* button = o->AddComponent<UiButton>();
    button->SetNormalColor(color);
    // The disabled colour is the normal one at 45 percent with its alpha kept: kOkColor (0.20,
    // 0.58, 0.26) turns into about (0.09, 0.26, 0.12).
    button->SetDisabledColor(Color(color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, color.a));
    AddLabel(*o->CreateChild("Label"), text, 26, {0, 0})->SetDepth(3);
    return button;
}

// The tween shares the box with the panel, so the dim and the frame fade as one. The box comes
// back active: the caller adds its dialog component to it, fills the frame and then switches the
// box off.
ModalFrame BuildModalFrame(SceneObject& parent, const std::string& name, Vec2 size, int depth) {
    SceneObject* box = parent.CreateChild(name);
    box->AddComponent<UiPanel>()->SetDepth(depth);
    auto* tween = box->AddComponent<AlphaTween>();
    tween->SetFrom(0);
    tween->SetTo(1);
    tween->SetDuration(kMessageFadeSeconds);
    tween->SetRealTime(true);
    // The dimmed screen behind the box takes every tap the box doesn't.
    FullScreenSprite(*box->CreateChild("Dim"), kScreenDim)->SetBlocksPointer(true);
    SceneObject* frame = box->CreateChild("Frame");
    auto* back = frame->AddComponent<UiSprite>();
    back->SetSize(size);
    back->SetColor(kBoxColor);
    // Taps on the empty parts of the box end here instead of reaching what lies behind.
    back->SetBlocksPointer(true);
    return {box, frame};
}

UiRoot* BuildUiRoot(Scene& scene, const std::string& name, int depth) {
    SceneObject* o = scene.CreateObject(name);
    auto* root = o->AddComponent<UiRoot>();
    root->SetDepth(depth);
    return root;
}

OverlayManager* BuildOverlay(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    SceneObject* holder = parent.CreateChild("OverlayManager");
    SceneObject* overlay = holder->CreateChild("Overlay");
    overlay->AddComponent<UiPanel>()->SetDepth(kOverlayDepth);
    // Blocks taps while the screen fades or is black.
    FullScreenSprite(*overlay, Color::Black())->SetBlocksPointer(true);
    auto* tween = overlay->AddComponent<AlphaTween>();
    tween->SetFrom(1);
    tween->SetTo(0);
    tween->SetDuration(kOverlayFadeSeconds);
    tween->SetCurve(TweenCurve::Kind::EaseInOut);
    tween->SetRealTime(true);
    // The tween runs from 1 to 0, so factor 1 is its clear end. The panel's alpha of 0 matches
    // that, and the overlay starts out as if a fade-in had just finished.
    tween->SetFactor(1);
    overlay->GetComponent<UiPanel>()->SetAlpha(0);
    overlay->SetActive(false);
    // The manager goes on the holder because the overlay itself is inactive from the start.
    auto* manager = holder->AddComponent<OverlayManager>();
    manager->Overlay = tween;
    return manager;
}

MessageManager* BuildMessageBox(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    SceneObject* holder = parent.CreateChild("MessageManager");
    auto [box, frame] = BuildModalFrame(*holder, "MessageBox", kBoxSize, kMessageDepth);

    auto* ui = box->AddComponent<MessageUI>();
    ui->Title = AddLabel(*frame->CreateChild("Title"), "", 30, {0, 118});
    UiLabel* message = AddLabel(*frame->CreateChild("Text"), "", 24, {0, 20});
    // Wrapping first: a label that sizes itself to its text would take back the width.
    message->SetOverflow(UiLabel::Overflow::ResizeHeight);
    message->SetWidth(kMessageWidth);
    ui->Message = message;

    // The box is 320 high, with edges at 160 and -160. A 64 high button centred on -110 spans -78
    // to -142, which leaves 18 units below it.
    UiButton* button = AddButton(*frame, "OkButton", "OK", {0, -110}, {200, 64}, kOkColor);
    ui->OkLabel = button->ChildLabel();
    ui->OkLabel->SetFontSize(28);
    // The Ref is looked up on each click, and a click that finds no dialog does nothing.
    Ref<MessageUI> target(ui);
    button->Clicked().Add([target] {
        if (MessageUI* m = target.Get()) m->OnOk();
    });
    // The box has a single button, so it fills both the key list and the cancel slot; its click
    // runs OnOk.
    ui->KeyButtons = {button};
    ui->CancelButton = button;
    box->SetActive(false);

    auto* manager = holder->AddComponent<MessageManager>();
    manager->Message = ui;
    return manager;
}

KVNotification* BuildNotificationBar(SceneObject& parent, ENotificationPlacement placement) {
    Runtime::Batch batch(Runtime::Current());
    SceneObject* bar = parent.CreateChild("Notification");
    // Its own panel keeps the bar above the screens of the scene.
    bar->AddComponent<UiPanel>()->SetDepth(kToastDepth);
    // With the reference height of 720 this is 360 - 50 = 310: the bar rests at 310 for the top
    // edge and at -310 for the bottom one.
    const float y = UiRoot::kDefaultReferenceHeight * 0.5f - kToastMargin;
    bar->GetTransform().SetLocalPosition({0, placement == ENotificationPlacement::eTop ? y : -y, 0});
    auto* label = bar->AddComponent<UiLabel>("", 26);
    label->SetColor(Color::White());
    label->SetDepth(1);
    SceneObject* backObject = bar->CreateChild("Back");
    auto* back = backObject->AddComponent<UiSprite>();
    back->SetColor(kToastBack);
    back->SetDepth(-1);
    auto* anchor = backObject->AddComponent<UiAnchor>();
    anchor->SetTarget(bar);
    anchor->StretchTo({-24, 0, -24, 0});
    // The label's size changes with its text, so the back has to be fitted again every frame;
    // fitted once, it would keep the size of the empty text.
    anchor->SetUpdate(UiAnchor::Update::EveryFrame);
    auto* tween = bar->AddComponent<PositionTween>();
    tween->SetDuration(kToastSlideSeconds);
    tween->SetCurve(TweenCurve::Kind::EaseOut);
    tween->SetRealTime(true);
    auto* toast = bar->AddComponent<KVNotification>();
    toast->Placement = placement;
    return toast;
}

}  // namespace DialogPrefabs
