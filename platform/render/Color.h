/*
 * Provides a float colour for arithmetic and a byte pixel for storage. The float operations work
 * channel by channel and do not clamp, so results can leave the 0 to 1 range.
 */
#pragma once
#include <cstdint>

#include "platform/math/Math.h"

namespace platform {

// A linear RGBA colour, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // From 8-bit channels (0 to 255).
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Dividing by a float avoids integer division: 51 becomes 0.2, not 0.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too; follow with WithAlpha to keep the opacity.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
    // With t outside 0 to 1 this extrapolates: 0.2 to 0.6 at t = 1.5 gives 0.8.
    static Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

// An 8-bit RGBA pixel as stored in textures and images.
struct Rgba8 {
    // Defaults to opaque black, unlike Color, which defaults to opaque white.
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba8&) const = default;
};

}  // namespace platform
