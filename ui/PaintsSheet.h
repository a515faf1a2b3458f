#pragma once
#include "data/PaintProperties.h"
#include "data/VehicleProperties.h"
#include "ui/ShopListSheet.h"

class VehicleInputManager;

// The paints of the current truck, previewed on the truck on show.
class PaintsSheet : public ShopListSheet<PaintProperties> {
public:
    VehicleInputManager* VIM() const { return _vim.Get(); }
    void SetVIM(VehicleInputManager* vim);

    void ActivateSheet() override;
    void BuyItemCallback(int32_t id) override;

protected:
    std::vector<PaintProperties*> Records() override;
    int32_t FirstId() override;
    int32_t JobsDone() const override;
    void MakeActive(PaintProperties& paint) override;
    void Preview(PaintProperties& paint) override;

private:
    platform::Ref<VehicleProperties> _vehicle;
    platform::Ref<VehicleInputManager> _vim;
};
