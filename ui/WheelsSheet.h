#pragma once
#include "data/VehicleProperties.h"
#include "data/WheelProperties.h"
#include "ui/ShopListSheet.h"

class VehicleInputManager;

// The wheel sets of the current truck, previewed on the truck on show; a second visit starts
// where the first left off.
class WheelsSheet : public ShopListSheet<WheelProperties> {
public:
    VehicleInputManager* VIM() const { return _vim.Get(); }
    void SetVIM(VehicleInputManager* vim);

    void ActivateSheet() override;
    void BuyItemCallback(int32_t id) override;

protected:
    std::vector<WheelProperties*> Records() override;
    int32_t FirstId() override;
    void MakeActive(WheelProperties& wheel) override;
    void Preview(WheelProperties& wheel) override;

private:
    platform::Ref<VehicleProperties> _vehicle;
    platform::Ref<VehicleInputManager> _vim;
};
