#pragma once
#include "platform/core/Ref.h"
#include "ui/BVKMenuSheet.h"

class AccessorySheet;
class VehicleInputManager;

// The five accessory slots of the truck on show; a slot opens its list.
class AccessoriesSheet : public BVKMenuSheet {
public:
    platform::Ref<AccessorySheet> Accessory;

    VehicleInputManager* VIM() const { return _vim.Get(); }
    void SetVIM(VehicleInputManager* vim);

    // The slot buttons' handler: the slot is the Tag value of the button pressed.
    void OnAccessory();
    void OpenSlot(int32_t slot);

private:
    platform::Ref<VehicleInputManager> _vim;
};
