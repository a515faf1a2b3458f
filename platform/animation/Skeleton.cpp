/*
 * Keeps bones in a flat array where a parent is named by an earlier index, and blends poses bone
 * by bone. A weighted blend runs Reset, one Accumulate per contribution, then Normalize; Lerp
 * mixes two poses directly.
 */
#include "platform/animation/Skeleton.h"

namespace platform {

int Skeleton::Add(std::string name, int parent, const Vec3& position, const Quat& rotation) {
    // A parent at or past the new bone's own index would break the parents-first order, so the
    // bone becomes a root.
    if (parent >= Count()) parent = -1;
    _bones.push_back(Bone{std::move(name), parent, position, rotation});
    return Count() - 1;
}

int Skeleton::Find(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (_bones[i].name == name) return i;
    return -1;
}

void Pose::Reset(int bones) {
    rotations.assign(static_cast<size_t>(bones), Quat(0, 0, 0, 0));
    rootHeight = 0;
}

void Pose::Accumulate(const Pose& other, float weight) {
    if (rotations.size() < other.rotations.size()) rotations.resize(other.rotations.size(), Quat(0, 0, 0, 0));
    for (size_t i = 0; i < other.rotations.size(); ++i) {
        const Quat& q = other.rotations[i];
        // Keep every contribution in the same hemisphere so opposite signs do not cancel.
        float sign = glm::dot(rotations[i], q) < 0 ? -1.0f : 1.0f;
        rotations[i] += q * (weight * sign);
    }
    // Normalize leaves this sum as it is, so the height is a mean only when the weights add up to
    // 1.
    rootHeight += other.rootHeight * weight;
}

void Pose::Normalize() {
    for (Quat& q : rotations) {
        float len = glm::length(q);
        // A sum near zero, as for a bone no pose touched, becomes the identity: the rest rotation.
        q = len > 1e-6f ? q / len : Quat(1, 0, 0, 0);
    }
}

void Pose::Lerp(const Pose& a, const Pose& b, float t, Pose& out) {
    out.rotations.resize(a.rotations.size());
    for (size_t i = 0; i < a.rotations.size(); ++i)
        out.rotations[i] = i < b.rotations.size() ? glm::slerp(a.rotations[i], b.rotations[i], t) : a.rotations[i];
    out.rootHeight = a.rootHeight + (b.rootHeight - a.rootHeight) * t;
}

}  // namespace platform
