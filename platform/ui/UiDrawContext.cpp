/*
 * Takes quads in the current widget's local space, fades them by its alpha and passes them to the
 * canvas in screen pixels. Begin must come before a widget's quads, since its matrix and alpha
 * stay in force until the next Begin.
 */
#include "platform/ui/UiDrawContext.h"

namespace platform {

void UiDrawContext::Begin(const Mat4& localToRoot, float alpha) {
    _matrix = localToRoot;
    _alpha = alpha;
    // The length of the matrix's y axis is the vertical scale: a widget scaled by 2 under a root
    // scale of 1.5 gives 3 pixels per unit.
    _pixelsPerUnit = _scale * glm::length(Vec3(localToRoot[1]));
}

Vec2 UiDrawContext::ToScreen(Vec2 local) const {
    Vec4 p = _matrix * Vec4(local, 0, 1);
    return _center + Vec2(p.x, p.y) * _scale;
}

void UiDrawContext::Quad(const Vec2 corners[4], const std::shared_ptr<Texture>& texture, const UvRect& uv,
                         const Color& color) {
    Color c = color;
    c.a *= _alpha;
    // Fully transparent quads are left out before the count, so QuadCount covers only what would
    // show.
    if (c.a <= 0.0f) return;
    ++_quads;
    if (!_canvas) return;
    Vec2 screen[4] = {ToScreen(corners[0]), ToScreen(corners[1]), ToScreen(corners[2]), ToScreen(corners[3])};
    _canvas->DrawQuad(screen, texture, uv, c);
}

void UiDrawContext::Rect(Vec2 min, Vec2 max, const std::shared_ptr<Texture>& texture, const UvRect& uv,
                         const Color& color) {
    const Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    Quad(corners, texture, uv, color);
}

}  // namespace platform
