#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Color.h"

namespace platform {

class Texture;

// A rectangle in pixels: x, y of its bottom-left corner, width and height.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    float Right() const { return x + width; }
    float Top() const { return y + height; }
    bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const PixelRect&) const = default;
};

// A rectangle of texture coordinates: u, v of its bottom-left corner, width and height (0 to 1).
struct UvRect {
    float u = 0, v = 0, width = 1, height = 1;
};

// 2D drawing over the finished 3D frame, for the UI toolkit.
//
// Coordinates are screen pixels with the origin at the BOTTOM-LEFT corner and y up (the same as
// touch and mouse positions from Input). Quads are drawn after every camera, in order of
// submission, alpha-blended, without depth. Submit them during the frame (OnGui is the natural
// place); the list is drawn at the end of the frame and then cleared.
//
// A clip rectangle limits drawing to its pixels; PushClip intersects with the current one.
class ScreenCanvas {
public:
    struct Quad {
        Vec2 corners[4];   // bottom-left, bottom-right, top-right, top-left
        Vec2 uvs[4];
        Color color;
        const Texture* texture;  // nullptr: plain colour
        int clipIndex;           // into Clips(); -1: none
    };

    ScreenCanvas() { _quads.reserve(1024); }

    // A plain coloured rectangle.
    void DrawRect(const PixelRect& rect, const Color& color);
    // A textured rectangle; the colour tints it (white keeps it as it is).
    void DrawTexture(const PixelRect& rect, const std::shared_ptr<Texture>& texture, const UvRect& uv = {},
                     const Color& tint = Color::White());
    // Any four corners (bottom-left, bottom-right, top-right, top-left), for turned widgets.
    void DrawQuad(const Vec2 corners[4], const std::shared_ptr<Texture>& texture, const UvRect& uv,
                  const Color& tint);

    void PushClip(const PixelRect& rect);
    void PopClip();
    // Current clip rectangle, or nothing.
    const PixelRect* CurrentClip() const;

    // Drawn by the renderer.
    const std::vector<Quad>& Quads() const { return _quads; }
    const std::vector<PixelRect>& Clips() const { return _clips; }
    // Keeps the textures of this frame's quads alive until they are drawn.
    void Clear();

private:
    void Add(const Vec2 corners[4], const std::shared_ptr<Texture>& texture, const UvRect& uv, const Color& c);
    std::vector<Quad> _quads;
    std::vector<PixelRect> _clips;
    std::vector<int> _clipStack;
    std::vector<std::shared_ptr<Texture>> _keepAlive;
};

}  // namespace platform
