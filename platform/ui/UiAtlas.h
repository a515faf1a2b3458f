#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/ScreenCanvas.h"

namespace platform {

class Texture;

// Named sprites in one texture. Rectangles are texture pixels from the bottom-left corner; the
// border (left, bottom, right, top, in pixels) is the part kept unscaled when a sprite is drawn
// sliced.
class UiAtlas {
public:
    struct SpriteRect {
        PixelRect rect;
        Vec4 border{0};
    };

    explicit UiAtlas(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    // Packs images (top row first, as read from PNG files) into a new atlas texture.
    static std::shared_ptr<UiAtlas> Pack(const std::vector<std::pair<std::string, Image>>& images, int padding = 1);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void AddSprite(const std::string& name, const PixelRect& rect, Vec4 border = Vec4(0));
    const SpriteRect* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    // The uv rectangle of a pixel rectangle of the texture.
    UvRect ToUv(const PixelRect& rect) const;

private:
    std::shared_ptr<Texture> _texture;
    std::map<std::string, SpriteRect> _sprites;
};

}  // namespace platform
