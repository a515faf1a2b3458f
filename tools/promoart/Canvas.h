#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Image.h"

// A small painter for flat pictures: shapes in pixel coordinates (y down), drawn at twice the
// size and filtered down, so edges come out smooth.
class Canvas {
public:
    struct Rgb {
        uint8_t r, g, b;
    };

    Canvas(int width, int height);
    void Fill(Rgb c);
    // Top colour to bottom colour between two rows.
    void Gradient(float y0, float y1, Rgb top, Rgb bottom);
    void Rect(float x0, float y0, float x1, float y1, Rgb c);
    void Circle(float cx, float cy, float r, Rgb c);
    void Triangle(float ax, float ay, float bx, float by, float cx, float cy, Rgb c);
    platform::Image Finish() const;

private:
    void Set(int x, int y, Rgb c);
    int _w, _h;  // the large size
    std::vector<Rgb> _px;
};
