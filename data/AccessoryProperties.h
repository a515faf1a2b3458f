#pragma once
#include "data/AccessoryType.h"
#include "data/OptionProperties.h"

// One accessory model of a truck (exhaust, bull bar, low bar, roof bar, sun shade).
class AccessoryProperties : public OptionProperties {
public:
    AccessoryType Type = AccessoryType::eExhaust;

    // Shows or hides the accessory's object.
    void Show(bool show);
};
