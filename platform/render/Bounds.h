#pragma once
#include <limits>

#include "platform/math/Math.h"

namespace platform {

// An axis-aligned box. An empty box (no points added) has min above max.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Bounds() = default;
    Bounds(const Vec3& mn, const Vec3& mx) : min(mn), max(mx) {}
    static Bounds FromCenterSize(const Vec3& center, const Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& b) {
        if (b.IsEmpty()) return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    // The box around this one after a transform (a box of the eight corners, computed cheaply).
    Bounds Transformed(const Mat4& m) const {
        if (IsEmpty()) return {};
        Vec3 c = Vec3(m * Vec4(Center(), 1));
        Vec3 e = Extents();
        Vec3 r;
        for (int i = 0; i < 3; ++i)
            r[i] = std::abs(m[0][i]) * e.x + std::abs(m[1][i]) * e.y + std::abs(m[2][i]) * e.z;
        return {c - r, c + r};
    }
};

}  // namespace platform
