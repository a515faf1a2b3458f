#pragma once
#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace platform {

class Renderer;

// A light at its object. A directional light (the sun) shines along the object's forward
// direction everywhere; a point light shines from the object's position, fading to nothing at
// Range. The renderer uses the brightest enabled directional light and the point lights nearest
// to each drawn object (up to Renderer::kMaxPointLights).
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
    // Lights only objects on these layers.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Renderer;
    Kind _kind = Kind::Directional;
    Color _color = Color::White();
    float _intensity = 1;
    float _range = 10;
    uint32_t _cullingMask = 0xffffffffu;
    Renderer* _registeredWith = nullptr;
    int _registryIndex = -1;
};

}  // namespace platform
