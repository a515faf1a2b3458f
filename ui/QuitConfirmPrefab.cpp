/*
 * Builds the pause panel: frame, texts and four buttons, then the references QuitConfirmUI needs
 * for its keys. No click handlers are bound here, so whoever owns the panel must add them. It is
 * returned switched off and appears through QuitConfirmUI::Show.
 */
#include "ui/QuitConfirmPrefab.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "ui/DialogPrefabs.h"
#include "ui/QuitConfirmUI.h"

using namespace platform;

namespace QuitConfirmPrefab {
namespace {
const Color kQuitColor{0.66f, 0.22f, 0.20f, 1};
constexpr Vec2 kBoxSize{720, 400};
constexpr Vec2 kButtonSize{200, 70};
}  // namespace

QuitConfirmUI* Build(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    auto [box, frame] = DialogPrefabs::BuildModalFrame(parent, "QuitConfirm", kBoxSize, kDepth);
    DialogPrefabs::AddLabel(*frame->CreateChild("Title"), "Paused", 34, {0, 150});
    DialogPrefabs::AddLabel(*frame->CreateChild("Question"), "Leave the drive and go back to the menu?", 24, {0, 92});

    auto* ui = box->AddComponent<QuitConfirmUI>();
    // The row steps by 235 with buttons 200 wide, which leaves gaps of 35 and a row of 670 in a
    // box of 720; wider buttons need new positions.
    ui->NoButton = DialogPrefabs::AddButton(*frame, "QuitNo", "NO", {-235, 0}, kButtonSize, DialogPrefabs::kOkColor);
    ui->YesButton = DialogPrefabs::AddButton(*frame, "QuitYes", "YES", {0, 0}, kButtonSize, DialogPrefabs::kCancelColor);
    ui->QuitButton = DialogPrefabs::AddButton(*frame, "QuitApp", "QUIT GAME", {235, 0}, kButtonSize, kQuitColor);
    ui->HelpButton =
        DialogPrefabs::AddButton(*frame, "HelpButton", "ROADSIDE HELP", {0, -125}, {300, 64}, DialogPrefabs::kCancelColor);
    // NO stands first because the first entry gets the focus, so a hasty Enter goes on driving.
    ui->KeyButtons = {ui->NoButton, ui->YesButton, ui->QuitButton, ui->HelpButton};
    // Escape presses this button, so it means the same as NO.
    ui->CancelButton = ui->NoButton;
    box->SetActive(false);
    return ui;
}

}  // namespace QuitConfirmPrefab
