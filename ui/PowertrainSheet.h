#pragma once
#include "data/EngineProperties.h"
#include "data/VehicleProperties.h"
#include "ui/ShopListSheet.h"

class LCDEngine;

// The engine and gearbox options of the current truck, shown on the engine card; the truck on show
// takes the bought one when the garage opens again, and the next drive drives with it.
class PowertrainSheet : public ShopListSheet<EngineProperties> {
public:
    platform::Ref<LCDEngine> Engine;

    void ActivateSheet() override;
    void BuyItemCallback(int32_t id) override;

protected:
    std::vector<EngineProperties*> Records() override;
    int32_t FirstId() override;
    int32_t JobsDone() const override;
    void MakeActive(EngineProperties& engine) override;
    void Preview(EngineProperties& engine) override;

private:
    platform::Ref<VehicleProperties> _vehicle;
};
