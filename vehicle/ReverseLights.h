#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Material;
class VehicleController;
}  // namespace platform

// The reversing lamps: their material's glow rises to full within 0.1 s of engaging the first
// reverse gear and falls back to rest within 0.1 s of leaving it.
class ReverseLights : public platform::Component {
public:
    static constexpr float kFadeRate = 10;  // glow per second

    std::shared_ptr<platform::Material> ReverseMat;
    // The resting glow; 0 keeps the material's own.
    float InitialIntensity = 0;

    float Intensity() const { return intensityValue; }
    void Initialize(std::shared_ptr<platform::Material> material);

    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    platform::Ref<platform::VehicleController> _controller;
    float startValue = 0;
    float intensityValue = 0;
};
