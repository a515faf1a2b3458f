#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

// A cargo of the catalogue. Its material is the look put on a trailer (or a light cargo); the
// material's name carries the cargo's display name between the first and second underscore.
class CargoProperties : public platform::Component {
public:
    int32_t ID = 0;
    int32_t TrailerMaterialSlot = 0;
    std::shared_ptr<platform::Material> TrailerMaterial;
    // Object template of the load model, by name; empty when the cargo has none.
    std::string Prefab;
};
