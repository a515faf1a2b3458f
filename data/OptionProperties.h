#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

// What engines, wheels, paints and accessories share: id, name, price, unlock threshold and the
// ownership rule. Id 0 is the stock option and a negative price marks an option that is not
// sold for funds; both are always owned. Other ids are owned when in the player's owned set.
class OptionProperties : public platform::Component {
public:
    int32_t ID = -1;
    std::string Name;
    int32_t Price = 0;
    int32_t UnlockValue = 0;

    bool Owned();
    // Only ids above 0 enter or leave the owned set.
    void SetOwned(bool owned);

};
