#pragma once
#include "data/GameDataProperties.h"
#include "data/VehicleProperties.h"
#include "ui/ShopListSheet.h"

// A shop list of the options of the player's current truck (engines, paints, wheels,
// accessories): the truck is taken when the page opens, and its deliveries count for the locks.
template <class Record>
class VehicleOptionList : public ShopListSheet<Record> {
public:
    void ActivateSheet() override {
        ShopListSheet<Record>::ActivateSheet();
        GameDataProperties* catalogue = this->_data.Get();
        _vehicle = catalogue && this->_local ? catalogue->GetVehicle(this->_local->VehicleID) : nullptr;
    }
    void BuyItemCallback(int32_t id) override { this->BuyRecord(Find(id)); }

protected:
    VehicleProperties* Vehicle() const { return _vehicle.Get(); }
    int32_t JobsDone() const override {
        VehicleProperties* vehicle = Vehicle();
        return vehicle ? vehicle->Jobs() : 0;
    }
    // The option of that id among this list's, or nullptr.
    virtual Record* Find(int32_t id) = 0;

private:
    platform::Ref<VehicleProperties> _vehicle;
};
