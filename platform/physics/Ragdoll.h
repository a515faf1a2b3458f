#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class RigidBody;
class SceneObject;

// One body of a ragdoll: the bone it moves, the part it hangs from, a capsule along the bone's
// local axis (centre and length in bone space), its mass and how far it may turn from its pose
// at the moment the ragdoll goes limp (degrees about the bone's x, y and z).
struct RagdollPart {
    std::string bone;
    int parent = -1;
    Vec3 centre{0};
    float radius = 0.1f;
    float length = 0.3f;
    int axis = 1;  // 0 x, 1 y, 2 z
    float mass = 5;
    Vec3 limits{45, 30, 30};
};

// A ragdoll over a skeleton: one rigid body per part, each tied to its parent's body by a joint
// with turn limits. While animated the bodies do not exist for the physics world; going limp puts
// them where the bones are, with the character's velocity, and from then on the bones follow the
// bodies (DriveBones).
class Ragdoll : public Component {
public:
    // Builds the bodies, inactive, under the skeleton root (an object the bones hang below).
    void Build(SceneObject& skeletonRoot, std::vector<RagdollPart> parts);
    SceneObject* SkeletonRoot() const { return _skeletonRoot.Get(); }

    bool IsPhysical() const { return _physical; }
    void SetPhysical(bool physical, const Vec3& velocity = Vec3(0));
    // Puts each bone on its body, parents first.
    void DriveBones();
    // Every body moves slower than `speed` m/s and turns slower than 1 rad/s.
    bool IsAtRest(float speed = 0.15f) const;

    int PartCount() const { return static_cast<int>(_parts.size()); }
    RigidBody* Body(int part) const;
    SceneObject* BoneOf(int part) const;

private:
    struct Built {
        RagdollPart part;
        Ref<SceneObject> bone;
        Ref<SceneObject> body;
    };
    Ref<SceneObject> _skeletonRoot;
    Ref<SceneObject> _bodies;
    std::vector<Built> _parts;
    bool _physical = false;
};

}  // namespace platform
