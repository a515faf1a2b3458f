/*
 * Builds the rate dialog and binds its two buttons to RateUI, which runs the caller's callbacks.
 * The box comes back switched off and without its promise text, which RateUI::Show fills in.
 */
#include "ui/RateDialogPrefab.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "ui/DialogPrefabs.h"
#include "ui/RateUI.h"

using namespace platform;

namespace RateDialogPrefab {
namespace {
constexpr Vec2 kBoxSize{720, 280};
constexpr Vec2 kButtonSize{240, 70};
constexpr float kTextWidth = 640;
}  // namespace

RateUI* Build(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    auto [box, frame] = DialogPrefabs::BuildModalFrame(parent, "RateDialog", kBoxSize, DialogPrefabs::kDialogDepth);
    DialogPrefabs::AddLabel(*frame->CreateChild("Title"), "Rate the game", 34, {0, 92});
    UiLabel* text = DialogPrefabs::AddLabel(*frame->CreateChild("Description"), "", 24, {0, 22});
    // The text depends on the reward, so the width stays at 640 of the 720 wide box and the label
    // grows in height instead.
    text->SetOverflow(UiLabel::Overflow::ResizeHeight);
    text->SetSize({kTextWidth, 60});

    auto* ui = box->AddComponent<RateUI>();
    ui->Description = text;
    ui->OkButton = DialogPrefabs::AddButton(*frame, "RateOk", "RATE US", {-140, -72}, kButtonSize, DialogPrefabs::kOkColor);
    ui->CancelButton =
        DialogPrefabs::AddButton(*frame, "RateCancel", "NO THANKS", {140, -72}, kButtonSize, DialogPrefabs::kCancelColor);
    // The handlers hold a Ref and ask it on each click, so a click after the dialog is gone does
    // nothing.
    Ref<RateUI> self(ui);
    ui->OkButton->Clicked().Add([self] {
        if (RateUI* r = self.Get()) r->OnOk();
    });
    ui->CancelButton->Clicked().Add([self] {
        if (RateUI* r = self.Get()) r->OnCancel();
    });
    // The order sets the keyboard focus: RATE US comes first.
    ui->KeyButtons = {ui->OkButton, ui->CancelButton};
    // Hidden only after everything is wired, so the first Show finds a complete dialog.
    box->SetActive(false);
    return ui;
}

}  // namespace RateDialogPrefab
