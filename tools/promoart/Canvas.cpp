/*
 * Paints shapes into an enlarged pixel buffer and averages that buffer down to the finished image.
 * The shape methods take picture coordinates, multiply them by kScale and colour whole buffer
 * pixels, so a later shape covers an earlier one. Finish reads the buffer without changing it.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kScale = 2;
}

// _px is sized from _w and _h, so those two must stay declared before it in the class.
Canvas::Canvas(int width, int height) : _w(width * kScale), _h(height * kScale), _px(static_cast<size_t>(_w * _h), Rgb{0, 0, 0}) {}

void Canvas::Set(int x, int y, Rgb c) {
    // Shapes may reach past the picture's edges; the clipping here keeps their writes inside the
    // buffer.
    if (x >= 0 && y >= 0 && x < _w && y < _h) _px[static_cast<size_t>(y * _w + x)] = c;
}

void Canvas::Fill(Rgb c) { std::fill(_px.begin(), _px.end(), c); }

void Canvas::Gradient(float y0, float y1, Rgb top, Rgb bottom) {
    const int a = std::max(0, static_cast<int>(y0 * kScale)), b = std::min(_h, static_cast<int>(y1 * kScale));
    for (int y = a; y < b; ++y) {
        // Dividing by one less than the row count makes the last row exactly the bottom colour:
        // rows 96 to 128 become 192 to 255, and row 255 gives 63 / 63 = 1. A single row takes the
        // top colour instead of dividing by zero.
        const float t = b > a + 1 ? static_cast<float>(y - a) / static_cast<float>(b - a - 1) : 0;
        auto mix = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(std::lround(p + (q - p) * t)); };
        const Rgb c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)};
        for (int x = 0; x < _w; ++x) Set(x, y, c);
    }
}

void Canvas::Rect(float x0, float y0, float x1, float y1, Rgb c) {
    // The far edges are excluded, so rectangles that share an edge neither overlap nor leave a
    // gap.
    for (int y = static_cast<int>(y0 * kScale); y < static_cast<int>(y1 * kScale); ++y)
        for (int x = static_cast<int>(x0 * kScale); x < static_cast<int>(x1 * kScale); ++x) Set(x, y, c);
}

void Canvas::Circle(float cx, float cy, float r, Rgb c) {
    const float R = r * kScale, X = cx * kScale, Y = cy * kScale;
    for (int y = static_cast<int>(Y - R); y <= static_cast<int>(Y + R); ++y)
        for (int x = static_cast<int>(X - R); x <= static_cast<int>(X + R); ++x) {
            // Measures from the centre of the buffer pixel, hence the half.
            const float dx = static_cast<float>(x) + 0.5f - X, dy = static_cast<float>(y) + 0.5f - Y;
            if (dx * dx + dy * dy <= R * R) Set(x, y, c);
        }
}

void Canvas::Triangle(float ax, float ay, float bx, float by, float cx, float cy, Rgb c) {
    ax *= kScale, ay *= kScale, bx *= kScale, by *= kScale, cx *= kScale, cy *= kScale;
    const int x0 = static_cast<int>(std::min({ax, bx, cx})), x1 = static_cast<int>(std::max({ax, bx, cx}));
    const int y0 = static_cast<int>(std::min({ay, by, cy})), y1 = static_cast<int>(std::max({ay, by, cy}));
    // The sign tells which side of the line from p to q the point lies on; zero is on the line.
    auto edge = [](float px, float py, float qx, float qy, float x, float y) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
    const float area = edge(ax, ay, bx, by, cx, cy);
    if (area == 0) return;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float w0 = edge(bx, by, cx, cy, px, py), w1 = edge(cx, cy, ax, ay, px, py), w2 = edge(ax, ay, bx, by, px, py);
            // A point is inside when all three signs agree with the area's, so the corners may be
            // given in either turning direction.
            if ((area > 0 && w0 >= 0 && w1 >= 0 && w2 >= 0) || (area < 0 && w0 <= 0 && w1 <= 0 && w2 <= 0)) Set(x, y, c);
        }
}

platform::Image Canvas::Finish() const {
    platform::Image img;
    img.width = _w / kScale;
    img.height = _h / kScale;
    img.channels = 4;
    img.pixels.resize(static_cast<size_t>(img.width * img.height * 4));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < kScale; ++j)
                for (int i = 0; i < kScale; ++i) {
                    const Rgb& p = _px[static_cast<size_t>((y * kScale + j) * _w + x * kScale + i)];
                    r += p.r, g += p.g, b += p.b;
                }
            const size_t o = static_cast<size_t>((y * img.width + x) * 4);
            const int n = kScale * kScale;
            // Whole-number division drops the remainder: two pixels of 255 and two of 0 give 510 /
            // 4 = 127.
            img.pixels[o] = static_cast<uint8_t>(r / n);
            img.pixels[o + 1] = static_cast<uint8_t>(g / n);
            img.pixels[o + 2] = static_cast<uint8_t>(b / n);
            img.pixels[o + 3] = 255;
        }
    return img;
}
