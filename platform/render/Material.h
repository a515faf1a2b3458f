#pragma once
#include <memory>
#include <string>

#include "platform/render/Color.h"

namespace platform {

class Texture;

// How a surface is drawn: base colour times the texture (and vertex colours), lit by the sun,
// ambient light and point lights unless unlit, plus an emissive glow of the base colour times
// EmissiveIntensity (lamps: 0 dark, 1 and above glowing). Materials are shared by reference:
// changing one changes every renderer that uses it.
class Material {
public:
    Material() = default;
    explicit Material(const Color& color) : _color(color) {}
    static std::shared_ptr<Material> Create(const Color& color = Color::White()) {
        return std::make_shared<Material>(color);
    }
    // A copy that can be changed without touching this one.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    // uv scale and offset applied before sampling (tiling road textures).
    const Vec2& TextureScale() const { return _uvScale; }
    const Vec2& TextureOffset() const { return _uvOffset; }
    void SetTextureScale(const Vec2& s) { _uvScale = s; }
    void SetTextureOffset(const Vec2& o) { _uvOffset = o; }

    float EmissiveIntensity() const { return _emissive; }
    void SetEmissiveIntensity(float intensity) { _emissive = intensity; }
    // Glow colour; by default the base colour.
    const Color& EmissiveColor() const { return _useEmissiveColor ? _emissiveColor : _color; }
    void SetEmissiveColor(const Color& color) {
        _emissiveColor = color;
        _useEmissiveColor = true;
    }

    bool Unlit() const { return _unlit; }
    void SetUnlit(bool unlit) { _unlit = unlit; }
    // Alpha-blended, drawn after opaque surfaces, far to near.
    bool Transparent() const { return _transparent; }
    void SetTransparent(bool transparent) { _transparent = transparent; }
    bool DoubleSided() const { return _doubleSided; }
    void SetDoubleSided(bool doubleSided) { _doubleSided = doubleSided; }
    bool Fogged() const { return _fogged; }
    void SetFogged(bool fogged) { _fogged = fogged; }

private:
    std::string _name;
    Color _color = Color::White();
    std::shared_ptr<Texture> _texture;
    Vec2 _uvScale{1, 1};
    Vec2 _uvOffset{0, 0};
    float _emissive = 0;
    Color _emissiveColor;
    bool _useEmissiveColor = false;
    bool _unlit = false;
    bool _transparent = false;
    bool _doubleSided = false;
    bool _fogged = true;
};

}  // namespace platform
