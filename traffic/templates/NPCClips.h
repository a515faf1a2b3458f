#pragma once
#include <memory>

namespace platform {
class AnimatorController;
class Skeleton;
}  // namespace platform

// The pedestrians' animation, keyframed here: idle, walk (1.3 m/s of root motion), turning on
// the spot, waving and getting up, in one state machine with the states "Idle" (turning blended
// in by "AngularSpeed"), "Walk" (curving by "Direction"), "Waving" and "GetUp", the parameters "Speed", "AngularSpeed",
// "Direction" and "Wave", and the transitions "FromIdleToWalk", "FromWalkToIdle",
// "FromIdleToWaving", "FromWavingToIdle" and "FromGetUpToIdle".
class NPCClips {
public:
    // Forward speed of the walk clip's root motion (m/s).
    static constexpr float kWalkSpeed = 1.3f;

    // Shared by every pedestrian; clips address bones by the humanoid skeleton's order.
    static std::shared_ptr<const platform::AnimatorController> Controller(const platform::Skeleton& skeleton);
};
