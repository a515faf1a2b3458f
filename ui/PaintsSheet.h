#pragma once
#include "data/PaintProperties.h"
#include "ui/VehicleOptionList.h"

class VehicleInputManager;

// The paints of the current truck, previewed on the truck on show.
class PaintsSheet : public VehicleOptionList<PaintProperties> {
public:
    VehicleInputManager* VIM() const { return _vim.Get(); }
    void SetVIM(VehicleInputManager* vim);

protected:
    std::vector<PaintProperties*> Records() override;
    int32_t FirstId() override;
    void MakeActive(PaintProperties& paint) override;
    void Preview(PaintProperties& paint) override;
    PaintProperties* Find(int32_t id) override;

private:
    platform::Ref<VehicleInputManager> _vim;
};
