/*
 * Assembles three modal dialogs and the HUD's fuel button from the DialogPrefabs pieces. Each
 * dialog builder makes a modal frame, adds the dialog's component to the box, lays out title,
 * content and buttons in the frame, and hands the component the labels and controls it works with.
 * Bind sends the button clicks to the component's methods. The box is switched off last, once
 * everything is attached, so a returned dialog is complete but hidden.
 */
#include "ui/FuelHelpDialogPrefabs.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSprite.h"
#include "ui/AddFundsUI.h"
#include "ui/BuyFuelUI.h"
#include "ui/DialogPrefabs.h"
#include "ui/HelpUI.h"
#include "ui/MenuWidgets.h"

using namespace platform;
using DialogPrefabs::AddButton;
using DialogPrefabs::AddLabel;

namespace FuelHelpDialogPrefabs {

namespace {
constexpr Vec2 kFuelSize{640, 420};
constexpr Vec2 kSmallSize{560, 320};
const Color kAdColor{0.20f, 0.42f, 0.70f, 1};

// Dialog is deduced from both the pointer and the handler, so the two must name the same class. A
// handler that the dialog merely inherits has the base class's member type, and the call would not
// compile. The click looks up the Ref first and does nothing when it is empty.
template <class Dialog>
void Bind(UiButton* button, Dialog* dialog, void (Dialog::*handler)()) {
    Ref<Dialog> target(dialog);
    button->Clicked().Add([target, handler] {
        if (Dialog* d = target.Get()) (d->*handler)();
    });
}
}  // namespace

BuyFuelUI* BuildBuyFuelUI(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    auto [box, frame] = DialogPrefabs::BuildModalFrame(parent, "BuyFuel", kFuelSize, DialogPrefabs::kDialogDepth);
    auto* ui = box->AddComponent<BuyFuelUI>();
    // Positions count from the frame's centre: the top edge is at 420 / 2 = 210, so the title sits
    // at 165.
    AddLabel(*frame->CreateChild("Title"), "Fuel", 34, {0, kFuelSize.y / 2 - 45});
    UiSlider* tank = MenuWidgets::Slider(*frame, "Tank", {0, 70}, 500);
    ui->Tank = tank;
    AddLabel(*frame->CreateChild("LitersCaption"), "Litres", 22, {-130, 15});
    ui->Liters = AddLabel(*frame->CreateChild("Liters"), "0.00", 30, {-130, -20});
    AddLabel(*frame->CreateChild("PriceCaption"), "Price", 22, {130, 15});
    ui->Price = AddLabel(*frame->CreateChild("Price"), "$0.00", 30, {130, -20});
    Ref<BuyFuelUI> target(ui);
    // Bind hooks only button clicks, so the slider's Changed event gets its own handler with the
    // same Ref lookup.
    tank->Changed().Add([target] {
        if (BuyFuelUI* u = target.Get()) u->OnFuelAmountChanged();
    });

    // The buttons' middle is 60 above the bottom edge: -210 + 60 = -150. At 180 wide and 200 apart
    // they leave gaps of 20, and the outer ones end at 290, 30 short of the frame's side at 320.
    const float y = -kFuelSize.y / 2 + 60;
    UiButton* pay = AddButton(*frame, "Pay", "Pay", {-200, y}, {180, 64}, DialogPrefabs::kOkColor);
    UiButton* ad = AddButton(*frame, "Ad", "Free Fuel", {0, y}, {180, 64}, kAdColor);
    UiButton* cancel = AddButton(*frame, "Cancel", "Cancel", {200, y}, {180, 64}, DialogPrefabs::kCancelColor);
    ui->PayAdsLbl = ad->ChildLabel();
    Bind(pay, ui, &BuyFuelUI::OnBuyMoney);
    Bind(ad, ui, &BuyFuelUI::OnBuyAds);
    Bind(cancel, ui, &BuyFuelUI::OnBuyCancel);
    ui->KeyButtons = {pay, ad, cancel};
    ui->CancelButton = cancel;
    box->SetActive(false);
    return ui;
}

HelpUI* BuildHelpUI(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    // Five above the other dialogs: at 65 the help box lies over the fuel and free-funds boxes at
    // 60, but still under the toasts at 80 and the message box at 90.
    auto [box, frame] = DialogPrefabs::BuildModalFrame(parent, "Help", kSmallSize, DialogPrefabs::kDialogDepth + 5);
    auto* ui = box->AddComponent<HelpUI>();
    AddLabel(*frame->CreateChild("Title"), "Roadside help", 34, {0, kSmallSize.y / 2 - 45});
    UiLabel* text = AddLabel(*frame->CreateChild("Text"), "A tow truck brings you back onto the road with 20 litres of fuel.",
                             24, {0, 20});
    // Wrapping first: a label that sizes itself to its text would take back the width.
    text->SetOverflow(UiLabel::Overflow::ResizeHeight);
    // The width is 560 - 60 = 500, which keeps 30 units free on each side of the frame.
    text->SetWidth(kSmallSize.x - 60);
    const float y = -kSmallSize.y / 2 + 60;
    UiButton* pay = AddButton(*frame, "Pay", "Pay", {-180, y}, {160, 64}, DialogPrefabs::kOkColor);
    UiButton* ad = AddButton(*frame, "Ad", HelpUI::kFreeHelpText, {0, y}, {160, 64}, kAdColor);
    UiButton* cancel = AddButton(*frame, "Cancel", "Cancel", {180, y}, {160, 64}, DialogPrefabs::kCancelColor);
    ui->PayLbl = pay->ChildLabel();
    ui->AdLbl = ad->ChildLabel();
    Bind(pay, ui, &HelpUI::OnBuyMoney);
    Bind(ad, ui, &HelpUI::OnBuyAds);
    Bind(cancel, ui, &HelpUI::OnBuyCancel);
    ui->KeyButtons = {pay, ad, cancel};
    ui->CancelButton = cancel;
    box->SetActive(false);
    return ui;
}

AddFundsUI* BuildAddFundsUI(SceneObject& parent) {
    Runtime::Batch batch(Runtime::Current());
    auto [box, frame] = DialogPrefabs::BuildModalFrame(parent, "AddFunds", kSmallSize, DialogPrefabs::kDialogDepth);
    auto* ui = box->AddComponent<AddFundsUI>();
    AddLabel(*frame->CreateChild("Title"), "Free funds", 34, {0, kSmallSize.y / 2 - 45});
    const float y = -kSmallSize.y / 2 + 60;
    // The button is made without a text; its label goes to the dialog as AdsLbl, so the dialog can
    // set it.
    UiButton* ad = AddButton(*frame, "Ad", "", {-110, y}, {240, 64}, kAdColor);
    UiButton* cancel = AddButton(*frame, "Cancel", "Cancel", {150, y}, {180, 64}, DialogPrefabs::kCancelColor);
    ui->AdsLbl = ad->ChildLabel();
    Bind(ad, ui, &AddFundsUI::BuyAds);
    Bind(cancel, ui, &AddFundsUI::OnBuyCancel);
    ui->KeyButtons = {ad, cancel};
    ui->CancelButton = cancel;
    box->SetActive(false);
    return ui;
}

UiButton* BuildFuelButton(SceneObject& hudRoot) {
    Runtime::Batch batch(Runtime::Current());
    SceneObject* holder = hudRoot.CreateChild("FuelBtn");
    // The anchor places the holder and the button hangs under it at the origin. Only the button is
    // switched off below, so the holder stays active and anchored while the button is hidden. At
    // 110 from the side, a 180 wide button keeps 20 units clear of the screen's edge.
    holder->AddComponent<UiAnchor>()->AnchorTo(UiAnchor::Side::Left, {110, 60});
    UiButton* button = AddButton(*holder, "Button", "FUEL", {0, 0}, {180, 90}, Color(0.95f, 0.62f, 0.12f, 1));
    button->Object()->SetActive(false);
    return button;
}

}  // namespace FuelHelpDialogPrefabs
