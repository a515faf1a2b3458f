#pragma once
#include <vector>

#include "platform/core/Component.h"

class VehicleProperties;

// Numbers the vehicles found under its object by their place in that list.
class MenuData : public platform::Component {
public:
    void Initialize();
    const std::vector<VehicleProperties*>& Vehicles() const { return _vehicles; }

private:
    std::vector<VehicleProperties*> _vehicles;
};
