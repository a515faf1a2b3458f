#include "ui/QuitConfirmPrefab.h"

#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSprite.h"
#include "ui/DialogPrefabs.h"
#include "ui/QuitConfirmUI.h"

using namespace platform;

namespace QuitConfirmPrefab {
namespace {

const Color kScreenDim{0, 0, 0, 0.55f};
const Color kBoxColor{0.12f, 0.14f, 0.18f, 0.96f};
const Color kNoColor{0.20f, 0.58f, 0.26f, 1};
const Color kYesColor{0.42f, 0.44f, 0.50f, 1};
const Color kQuitColor{0.66f, 0.22f, 0.20f, 1};
constexpr Vec2 kBoxSize{720, 270};
constexpr Vec2 kButtonSize{200, 70};

UiLabel* AddLabel(SceneObject& object, const std::string& text, int size, Vec2 position) {
    object.GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto* label = object.AddComponent<UiLabel>(text, size);
    label->SetColor(Color::White());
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
    AddLabel(*o->CreateChild("Label"), text, 26, {0, 0})->SetDepth(3);
    return button;
}

}  // namespace

QuitConfirmUI* Build(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    SceneObject* box = parent.CreateChild("QuitConfirm");
    box->AddComponent<UiPanel>()->SetDepth(kDepth);
    auto* tween = box->AddComponent<AlphaTween>();
    tween->SetFrom(0);
    tween->SetTo(1);
    tween->SetDuration(DialogPrefabs::kMessageFadeSeconds);
    tween->SetRealTime(true);

    // The dimmed screen behind the panel takes every tap the panel doesn't.
    SceneObject* dim = box->CreateChild("Dim");
    auto* dimSprite = dim->AddComponent<UiSprite>();
    dimSprite->SetColor(kScreenDim);
    dimSprite->SetBlocksPointer(true);
    dim->AddComponent<UiAnchor>()->StretchTo();
    SceneObject* frame = box->CreateChild("Frame");
    auto* back = frame->AddComponent<UiSprite>();
    back->SetSize(kBoxSize);
    back->SetColor(kBoxColor);
    back->SetBlocksPointer(true);

    AddLabel(*frame->CreateChild("Title"), "Paused", 34, {0, 92});
    AddLabel(*frame->CreateChild("Question"), "Leave the drive and go back to the menu?", 24, {0, 34});

    auto* ui = box->AddComponent<QuitConfirmUI>();
    ui->NoButton = AddButton(*frame, "QuitNo", "NO", {-235, -62}, kButtonSize, kNoColor);
    ui->YesButton = AddButton(*frame, "QuitYes", "YES", {0, -62}, kButtonSize, kYesColor);
    ui->QuitButton = AddButton(*frame, "QuitApp", "QUIT GAME", {235, -62}, kButtonSize, kQuitColor);
    ui->HelpButton = AddButton(*frame, "HelpButton", "ROADSIDE HELP", {0, -190}, {300, 64}, kYesColor);
    ui->HelpButton->Object()->SetActive(false);
    ui->KeyButtons = {ui->NoButton, ui->YesButton, ui->QuitButton};
    ui->CancelButton = ui->NoButton;
    box->SetActive(false);
    return ui;
}

}  // namespace QuitConfirmPrefab
