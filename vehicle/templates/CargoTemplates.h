#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Prefab.h"

// Every trailer, load and light-cargo template by the name the catalogue uses, built once for
// the process.
class CargoTemplates {
public:
    static const std::vector<platform::Prefab>& All();
    // None for a name no template has.
    static const platform::Prefab* Find(std::string_view name);
    static const platform::Prefab& LightCargo();
};
