#pragma once
#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace platform {

class Renderer;

// A sample of the ambient light at its object's position: the share of the scene's ambient light
// that reaches this spot (a roof or walls around it take some away) and its colour cast.
// Renderers that use light probes take their ambient light from the probes around them, each
// weighing less with distance and nothing beyond its Range; where the probes' weights add up to
// less than one, the scene's own ambient light makes up the rest.
class LightProbe : public Component {
public:
    LightProbe() = default;
    explicit LightProbe(const Color& ambientScale, float range = 10) : _scale(ambientScale), _range(range) {}
    ~LightProbe() override;

    // Multiplies the scene's ambient light.
    const Color& AmbientScale() const { return _scale; }
    void SetAmbientScale(const Color& scale) { _scale = scale; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Renderer;
    Color _scale = Color::White();
    float _range = 10;
    Renderer* _registeredWith = nullptr;
    int _registryIndex = -1;
};

}  // namespace platform
