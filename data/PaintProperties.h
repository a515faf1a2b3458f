#pragma once
#include <memory>

#include "data/OptionProperties.h"
#include "platform/render/Material.h"

// A body paint of a vehicle.
class PaintProperties : public OptionProperties {
public:
    std::shared_ptr<platform::Material> Mat;
};
