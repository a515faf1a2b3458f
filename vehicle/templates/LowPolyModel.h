#pragma once
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Color.h"

namespace platform {
class Mesh;
}

// Collects boxes and cylinders into a mesh with one submesh per material slot, so a template's
// renderer can take another material on one slot (the cargo's look on a trailer body).
class LowPolyModel {
public:
    explicit LowPolyModel(int slots) : _slots(slots) {}

    void Box(int slot, const platform::Vec3& centre, const platform::Vec3& size,
             const platform::Color& color = platform::Color::White());
    // A cylinder whose axis runs along X (axis 0), Y (1) or Z (2), centred on centre.
    void Cylinder(int slot, const platform::Vec3& centre, float radius, float length, int axis, int segments,
                  const platform::Color& color = platform::Color::White());

    std::shared_ptr<platform::Mesh> Build() const;

private:
    struct Piece {
        int slot;
        std::shared_ptr<platform::Mesh> mesh;
        platform::Mat4 transform;
        platform::Color color;
    };
    int _slots;
    std::vector<Piece> _pieces;
};
