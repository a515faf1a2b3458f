#pragma once
#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace platform {

class Renderer;

// A light at its object. A directional light (the sun) shines along the object's forward
// direction everywhere; a point light shines from the object's position, fading to nothing at
// Range. The renderer uses the brightest enabled directional light and, per camera, the point
// lights nearest to it that reach into its view (up to Renderer::kMaxPointLights).
class Light : public Component {
public:
    enum class Kind { Directional, Point };

    Light() = default;
    explicit Light(Kind kind) : _kind(kind) {}
    ~Light() override;

    Kind GetKind() const { return _kind; }
    void SetKind(Kind kind) { _kind = kind; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Renderer;
    Kind _kind = Kind::Directional;
    Color _color = Color::White();
    float _intensity = 1;
    float _range = 10;
    Renderer* _registeredWith = nullptr;
    int _registryIndex = -1;
};

}  // namespace platform
