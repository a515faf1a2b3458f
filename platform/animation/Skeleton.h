#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

// A bone of a skeleton: its parent (an earlier index, -1 for the root) and its rest pose relative
// to the parent.
struct Bone {
    std::string name;
    int parent = -1;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

// The bones of a character, parents before children; bone 0 is the root (the hips), whose
// horizontal motion in a clip is root motion rather than pose.
class Skeleton {
public:
    int Add(std::string name, int parent, const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0));
    int Find(std::string_view name) const;
    int Count() const { return static_cast<int>(_bones.size()); }
    const Bone& operator[](int index) const { return _bones[index]; }
    const std::vector<Bone>& Bones() const { return _bones; }

private:
    std::vector<Bone> _bones;
};

// A pose as offsets from the rest pose: one rotation per bone (applied after the rest rotation)
// and the root's vertical offset.
struct Pose {
    std::vector<Quat> rotations;
    float rootHeight = 0;

    void Reset(int bones);
    // Adds another pose with a weight; Normalize() afterwards gives the weighted mean.
    void Accumulate(const Pose& other, float weight);
    void Normalize();
    // a (1 - t) + b t.
    static void Lerp(const Pose& a, const Pose& b, float t, Pose& out);
};

}  // namespace platform
