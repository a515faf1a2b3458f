#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

// A value holder with no behaviour: menus put it on option toggles and list rows, the object pool
// on cargo objects (IntValue = cargo id), the gear buttons on the HUD (IntValue = gear offset).
class Tag : public platform::Component {
public:
    std::string StringValue;
    int32_t IntValue = 0;
    float FloatValue = 0;
    std::any ObjectValue;
};
