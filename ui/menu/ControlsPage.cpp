/*
 * Builds the page where steering and gearbox are chosen before the first drive. It makes the sheet
 * and its page, fills the sheet's toggle rows and choice labels, then binds toggles and buttons to
 * the sheet's handlers through the weak handles that Bind makes. The rows come from the same
 * tables as those of the options page.
 */
#include "platform/core/SceneObject.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiKeyNavigator.h"
#include "platform/ui/UiToggle.h"
#include "scene/MenuSounds.h"
#include "ui/ControlsSheet.h"
#include "ui/MenuWidgets.h"
#include "ui/menu/ChoiceRows.h"
#include "ui/menu/MenuPages.h"

using namespace platform;

namespace MenuPages {

namespace {
using ChoiceRows::kCaptionX;
using ChoiceRows::kControlsX;
// Different from the options page's 1 and 3, so the same two rows on both pages don't share a
// toggle group.
constexpr int kSteeringGroup = 11;
constexpr int kGearboxGroup = 13;
}  // namespace

ControlsSheet* BuildControls(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("ControlsSheet")->AddComponent<ControlsSheet>();
    SceneObject* page = Page(*sheet);
    sheet->StartEngine = MenuSounds::EngineStart();
    Title(*page, "BEFORE YOUR FIRST DRIVE");
    SceneObject* box = MenuWidgets::Panel(*page, "Box", {0, 10}, {960, 480})->Object();

    MenuWidgets::Label(*box, "Intro", "Choose how you steer and shift. You can change both later in the options.",
                       MenuWidgets::kTextSize, {0, 196});
    sheet->PlayerInput =
        ChoiceRows::Row(*box, "Steering", "Steering", 120, ChoiceRows::Steering(), kSteeringGroup, kCaptionX, kControlsX);
    // Sits 42 below its row, clear of the 48-high toggles, whose lower edge is at 96; the gearbox
    // label keeps the same offset, 20 to -22.
    sheet->SteeringLbl = MenuWidgets::Label(*box, "SteeringChoice", "", MenuWidgets::kSmallTextSize, {kControlsX, 78},
                                            UiLabel::HAlign::Left, MenuWidgets::kPrimary);
    sheet->Gearbox =
        ChoiceRows::Row(*box, "Gearbox", "Gearbox", 20, ChoiceRows::Gearbox(), kGearboxGroup, kCaptionX, kControlsX);
    sheet->GearboxLbl = MenuWidgets::Label(*box, "GearboxChoice", "", MenuWidgets::kSmallTextSize, {kControlsX, -22},
                                           UiLabel::HAlign::Left, MenuWidgets::kPrimary);
    // Has to follow the Row calls: before them the lists hold no toggles to connect.
    for (auto& t : sheet->PlayerInput) Bind(t->Changed(), *sheet, &ControlsSheet::OnPlayerInputChanged);
    for (auto& t : sheet->Gearbox) Bind(t->Changed(), *sheet, &ControlsSheet::OnGearboxChanged);

    MenuWidgets::Label(*box, "Keys",
                       "On the keyboard: arrow keys or W A S D drive, the mouse works the on-screen controls.",
                       MenuWidgets::kSmallTextSize, {0, -100}, UiLabel::HAlign::Center, MenuWidgets::kDim);
    UiButton* start = MenuWidgets::Button(*box, "Start", "START", {0, -176}, {300, 72}, MenuWidgets::kPrimary, 30);
    Bind(start->Clicked(), *sheet, &ControlsSheet::OnNextButton);
    if (auto* keys = page->GetComponent<UiKeyNavigator>()) keys->SetDefault(start->Object());
    BackButton(*page, *sheet);
    return sheet;
}

}  // namespace MenuPages
