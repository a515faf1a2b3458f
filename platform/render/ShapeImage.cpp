/*
 * Rasterises a shader function into an RGBA image and supplies the signed distances such shaders
 * are built from. Draw calls the shader 16 times a pixel and averages the results.
 */
#include "platform/render/ShapeImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::ShapeImage {

Image Draw(int width, int height, const Shader& shader) {
    Image img;
    img.width = width;
    img.height = height;
    img.channels = 4;
    img.pixels.resize(static_cast<size_t>(width) * height * 4);
    constexpr int kSub = 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Vec3 rgb(0);
            float alpha = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    // Samples sit at the centres of a 4 × 4 grid: 0.125, 0.375, 0.625 and 0.875
                    // into the pixel.
                    Vec4 c = shader({x + (sx + 0.5f) / kSub, y + (sy + 0.5f) / kSub});
                    // Weighting by alpha keeps clear samples from darkening an edge: 8 opaque red
                    // samples of 16 give pure red with alpha 128.
                    rgb += Vec3(c) * c.w;
                    alpha += c.w;
                }
            uint8_t* px = &img.pixels[(static_cast<size_t>(y) * width + x) * 4];
            Vec3 colour = alpha > 0 ? rgb / alpha : Vec3(0);
            for (int i = 0; i < 3; ++i) px[i] = static_cast<uint8_t>(std::clamp(colour[i], 0.0f, 1.0f) * 255 + 0.5f);
            px[3] = static_cast<uint8_t>(std::clamp(alpha / (kSub * kSub), 0.0f, 1.0f) * 255 + 0.5f);
        }
    return img;
}

float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }

float RoundBox(Vec2 p, Vec2 c, Vec2 half, float r) {
    // q is measured from the box shrunk by r; outside, its positive part gives the distance,
    // inside, the larger negative component does.
    Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        // Each edge that a horizontal ray from p crosses flips the sign, so an odd number of
        // crossings means inside.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    // Distances stay squared until here, which saves a root per edge.
    return s * std::sqrt(d);
}

}  // namespace platform::ShapeImage
