#pragma once
#include "data/WheelProperties.h"
#include "ui/VehicleOptionList.h"

class VehicleInputManager;

// The wheel sets of the current truck, previewed on the truck on show; a second visit starts
// where the first left off.
class WheelsSheet : public VehicleOptionList<WheelProperties> {
public:
    VehicleInputManager* VIM() const { return _vim.Get(); }
    void SetVIM(VehicleInputManager* vim);

protected:
    std::vector<WheelProperties*> Records() override;
    int32_t FirstId() override;
    void MakeActive(WheelProperties& wheel) override;
    void Preview(WheelProperties& wheel) override;
    WheelProperties* Find(int32_t id) override;

private:
    platform::Ref<VehicleInputManager> _vim;
};
