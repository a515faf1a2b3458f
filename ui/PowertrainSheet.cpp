#include "ui/PowertrainSheet.h"

#include "data/GameDataProperties.h"
#include "vehicle/LCDEngine.h"

void PowertrainSheet::ActivateSheet() {
    ShopListSheet::ActivateSheet();
    GameDataProperties* catalogue = _data.Get();
    _vehicle = catalogue && _local ? catalogue->GetVehicle(_local->VehicleID) : nullptr;
}

std::vector<EngineProperties*> PowertrainSheet::Records() {
    VehicleProperties* vehicle = _vehicle.Get();
    if (!vehicle) return {};
    std::vector<EngineProperties*> engines = vehicle->Engines();
    Sort(engines);
    return engines;
}

int32_t PowertrainSheet::FirstId() {
    VehicleProperties* vehicle = _vehicle.Get();
    return vehicle ? vehicle->ActiveEngine() : 0;
}

int32_t PowertrainSheet::JobsDone() const {
    VehicleProperties* vehicle = _vehicle.Get();
    return vehicle ? vehicle->Jobs() : 0;
}

void PowertrainSheet::MakeActive(EngineProperties& engine) {
    if (VehicleProperties* vehicle = _vehicle.Get()) vehicle->SetActiveEngine(engine.ID);
}

void PowertrainSheet::Preview(EngineProperties& engine) {
    if (LCDEngine* card = Engine.Get()) card->SetEngine(&engine);
}

void PowertrainSheet::BuyItemCallback(int32_t id) {
    VehicleProperties* vehicle = _vehicle.Get();
    EngineProperties* engine = vehicle ? vehicle->GetEngine(id) : nullptr;
    if (!engine) return;
    if (!Pay(*engine)) {
        UpdateBuySellInfo(Current());
        return;
    }
    engine->SetOwned(true);
    if (engine == Current()) {
        vehicle->SetActiveEngine(id);
        UpdateBuySellInfo(engine);
        WriteSave();
    }
    Bought(*engine);
}
