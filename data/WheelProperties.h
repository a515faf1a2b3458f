#pragma once
#include <memory>
#include <string>

#include "data/OptionProperties.h"
#include "platform/render/Material.h"

// A wheel set of a vehicle. The meshes are named; the vehicle's builder makes them.
class WheelProperties : public OptionProperties {
public:
    std::string FrontMesh;
    std::string RearMesh;
    std::shared_ptr<platform::Material> SecondMaterial;
};
