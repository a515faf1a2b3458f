#include "platform/core/Transform.h"

#include "platform/core/SceneObject.h"

namespace platform {

Transform* Transform::Parent() const {
    SceneObject* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

Mat4 Transform::LocalToWorld() const {
    Transform* p = Parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::Position() const {
    Transform* p = Parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

Quat Transform::Rotation() const {
    Transform* p = Parent();
    return p ? glm::normalize(p->Rotation() * _localRotation) : _localRotation;
}

Vec3 Transform::LossyScale() const {
    Transform* p = Parent();
    return p ? p->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const Vec3& world) {
    Transform* p = Parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quat& world) {
    Transform* p = Parent();
    _localRotation = glm::normalize(p ? glm::inverse(p->Rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vec3& world, const Quat& rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }

void Transform::Translate(const Vec3& delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
    Quat q = QuatFromEuler(eulerDegrees);
    if (worldSpace)
        SetRotation(q * Rotation());
    else
        SetLocalRotation(_localRotation * q);
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    Vec3 dir = worldTarget - Position();
    if (glm::length(dir) > 1e-6f) SetRotation(QuatLookRotation(dir, up));
}

}  // namespace platform
