/*
 * Records the 2D quads of a frame in submission order, each with a bare texture pointer and the
 * index of its clip rectangle. Clip rectangles stay in a list until Clear, while a stack of
 * indices tells which one is current, so recorded quads keep their clip after PopClip. Clear also
 * drops the texture references, so it has to wait until the quads are drawn.
 */
#include "platform/render/ScreenCanvas.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace platform {

void ScreenCanvas::Add(const Vec2 corners[4], const std::shared_ptr<Texture>& texture, const UvRect& uv,
                       const Color& c) {
    Quad q;
    for (int i = 0; i < 4; ++i) q.corners[i] = corners[i];
    q.uvs[0] = {uv.u, uv.v};
    q.uvs[1] = {uv.u + uv.width, uv.v};
    q.uvs[2] = {uv.u + uv.width, uv.v + uv.height};
    q.uvs[3] = {uv.u, uv.v + uv.height};
    q.color = c;
    q.texture = texture.get();
    q.clipIndex = _clipStack.empty() ? -1 : _clipStack.back();
    // Checking just the last entry keeps a run of one texture to one reference; a texture that
    // comes back later is merely listed again.
    if (texture && (_keepAlive.empty() || _keepAlive.back() != texture)) _keepAlive.push_back(texture);
    _quads.push_back(q);
}

void ScreenCanvas::DrawRect(const PixelRect& r, const Color& color) {
    Vec2 c[4] = {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Top()}, {r.x, r.Top()}};
    Add(c, nullptr, {}, color);
}

void ScreenCanvas::DrawTexture(const PixelRect& r, const std::shared_ptr<Texture>& texture, const UvRect& uv,
                               const Color& tint) {
    Vec2 c[4] = {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Top()}, {r.x, r.Top()}};
    Add(c, texture, uv, tint);
}

void ScreenCanvas::DrawQuad(const Vec2 corners[4], const std::shared_ptr<Texture>& texture, const UvRect& uv,
                            const Color& tint) {
    Add(corners, texture, uv, tint);
}

void ScreenCanvas::PushClip(const PixelRect& rect) {
    PixelRect r = rect;
    if (const PixelRect* cur = CurrentClip()) {
        float x0 = std::max(r.x, cur->x), y0 = std::max(r.y, cur->y);
        float x1 = std::min(r.Right(), cur->Right()), y1 = std::min(r.Top(), cur->Top());
        // x from 0 to 100 cut by 80 to 150 gives x 80, width 20; rectangles that don't meet get
        // size 0, not a negative one.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    _clips.push_back(r);
    _clipStack.push_back(static_cast<int>(_clips.size()) - 1);
}

void ScreenCanvas::PopClip() {
    if (!_clipStack.empty()) _clipStack.pop_back();
}

const PixelRect* ScreenCanvas::CurrentClip() const {
    return _clipStack.empty() ? nullptr : &_clips[_clipStack.back()];
}

void ScreenCanvas::Clear() {
    _quads.clear();
    _clips.clear();
    _clipStack.clear();
    _keepAlive.clear();
}

}  // namespace platform
