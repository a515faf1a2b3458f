#pragma once
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Image.h"

namespace platform {

// Images drawn in code from signed distances: the art of the HUD and dialogs. Pixel coordinates
// run from the top-left corner, as images are stored; colours are straight RGBA.
namespace ShapeImage {

using Shader = std::function<Vec4(Vec2 p)>;

// Four by four samples a pixel, so edges come out smooth.
Image Draw(int width, int height, const Shader& shader);

// Signed distances (negative inside).
float Circle(Vec2 p, Vec2 c, float r);
float RoundBox(Vec2 p, Vec2 c, Vec2 half, float r);
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
float Polygon(Vec2 p, const std::vector<Vec2>& v);

constexpr Vec4 kClear{0, 0, 0, 0};
// A filled shape with a border band of the given width inside its edge.
inline Vec4 Banded(float d, float border, Vec4 fill, Vec4 edge) { return d >= 0 ? kClear : d > -border ? edge : fill; }

}  // namespace ShapeImage
}  // namespace platform
