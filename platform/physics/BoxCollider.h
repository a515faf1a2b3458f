/*
 * A box collider that keeps its own size and centre, reports changes to them through the base
 * class, and describes itself on request through Shape.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3(0)) : _size(size), _center(center) {}

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);

    ColliderShape Shape() const override;

private:
    Vec3 _size{1};
    Vec3 _center{0};
};

}  // namespace platform
