/*
 * Turns a press on a slot button into a filled accessory list. OnAccessory reads the slot from the
 * pressed button, and OpenSlot filters the vehicle's accessories and switches to the list sheet.
 */
#include "ui/AccessoriesSheet.h"

#include "data/AccessoryProperties.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "scene/Tag.h"
#include "ui/AccessorySheet.h"
#include "ui/MenuSheetManager.h"
#include "vehicle/VehicleInputManager.h"

void AccessoriesSheet::OnAccessory() {
    platform::UiButton* pressed = platform::UiButton::Current();
    auto* tag = pressed ? pressed->Object()->GetComponent<Tag>() : nullptr;
    if (tag) OpenSlot(tag->IntValue);
}

void AccessoriesSheet::OpenSlot(int32_t slot) {
    AccessorySheet* list = Accessory.Get();
    VehicleInputManager* vim = _vim.Get();
    MenuSheetManager* manager = _manager.Get();
    // Nothing is touched while a reference is missing or the page is busy, so a refused press
    // leaves the list as it was.
    if (!list || !vim || !manager || Busy()) return;
    std::vector<AccessoryProperties*> ofSlot;
    for (AccessoryProperties* a : vim->Accessories())
        if (static_cast<int32_t>(a->Type) == slot) ofSlot.push_back(a);
    // Contents and type go in before the switch, because the list compares its remembered
    // accessory with the type when its fade-in starts.
    list->SetAccessories(ofSlot);
    list->SetAccessoryType(static_cast<AccessoryType>(slot));
    manager->ActivateSheet(list, false, 0);
}

void AccessoriesSheet::SetVIM(VehicleInputManager* vim) { _vim = vim; }
