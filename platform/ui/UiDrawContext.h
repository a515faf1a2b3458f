#pragma once
#include <memory>

#include "platform/math/Math.h"
#include "platform/render/Color.h"
#include "platform/render/ScreenCanvas.h"

namespace platform {

class Texture;
class SceneObject;

// Where widgets put their quads while the toolkit draws: maps a widget's local space to
// screen pixels and applies the widget's final alpha. Without a canvas it only counts.
class UiDrawContext {
public:
    UiDrawContext(ScreenCanvas* canvas, float rootScale, Vec2 screenCenter)
        : _canvas(canvas), _scale(rootScale), _center(screenCenter) {}

    // The widget about to be drawn: its local-to-root matrix and final alpha.
    void Begin(const Mat4& localToRoot, float alpha);

    // Corners in the widget's local space: bottom-left, bottom-right, top-right, top-left.
    void Quad(const Vec2 corners[4], const std::shared_ptr<Texture>& texture, const UvRect& uv, const Color& color);
    void Rect(Vec2 min, Vec2 max, const std::shared_ptr<Texture>& texture, const UvRect& uv, const Color& color);

    // Screen pixels per local unit of the current widget (vertically): what glyphs are baked at.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    float RootScale() const { return _scale; }
    Vec2 ToScreen(Vec2 local) const;
    int QuadCount() const { return _quads; }

private:
    ScreenCanvas* _canvas;
    float _scale;
    Vec2 _center;
    Mat4 _matrix{1.0f};
    float _alpha = 1;
    float _pixelsPerUnit = 1;
    int _quads = 0;
};

}  // namespace platform
