#pragma once
#include "data/EngineProperties.h"
#include "ui/VehicleOptionList.h"

class LCDEngine;

// The engine and gearbox options of the current truck, shown on the engine card; the truck on show
// takes the bought one when the garage opens again, and the next drive drives with it.
class PowertrainSheet : public VehicleOptionList<EngineProperties> {
public:
    platform::Ref<LCDEngine> Engine;

protected:
    std::vector<EngineProperties*> Records() override;
    int32_t FirstId() override;
    void MakeActive(EngineProperties& engine) override;
    void Preview(EngineProperties& engine) override;
    EngineProperties* Find(int32_t id) override;
};
