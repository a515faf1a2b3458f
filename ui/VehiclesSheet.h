#pragma once
#include "data/VehicleProperties.h"
#include "ui/ShopListSheet.h"

// The trucks for sale, in catalogue order; the centred one stands in the garage, and an owned one
// becomes the player's truck at once.
class VehiclesSheet : public ShopListSheet<VehicleProperties> {
public:
    void OnPrevButton() override;
    void BuyItemCallback(int32_t id) override { BuyVehicleCallback(id); }
    void BuyVehicleCallback(int32_t id);

protected:
    std::vector<VehicleProperties*> Records() override;
    int32_t FirstId() override;
    void MakeActive(VehicleProperties& vehicle) override;
    void Centred(VehicleProperties& vehicle) override;
};
