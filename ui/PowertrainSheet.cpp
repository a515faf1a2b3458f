/*
 * Supplies the engine list, starting id and engine card preview for the option list. What depends
 * on the vehicle looks it up on every call and, when there is none, gives an empty list, id 0,
 * null or no action.
 */
#include "ui/PowertrainSheet.h"

#include "vehicle/LCDEngine.h"

std::vector<EngineProperties*> PowertrainSheet::Records() {
    VehicleProperties* vehicle = Vehicle();
    if (!vehicle) return {};
    std::vector<EngineProperties*> engines = vehicle->Engines();
    Sort(engines);
    return engines;
}

int32_t PowertrainSheet::FirstId() {
    VehicleProperties* vehicle = Vehicle();
    return vehicle ? vehicle->ActiveEngine() : 0;
}

void PowertrainSheet::MakeActive(EngineProperties& engine) {
    if (VehicleProperties* vehicle = Vehicle()) vehicle->SetActiveEngine(engine.ID);
}

void PowertrainSheet::Preview(EngineProperties& engine) {
    if (LCDEngine* card = Engine.Get()) card->SetEngine(&engine);
}

EngineProperties* PowertrainSheet::Find(int32_t id) {
    VehicleProperties* vehicle = Vehicle();
    return vehicle ? vehicle->GetEngine(id) : nullptr;
}
