#pragma once
#include "platform/core/Ref.h"

namespace platform {

class Animator;

// Feeds a walking character's forward speed and turn to its animator's state machine: the float
// parameters "Speed", "AngularSpeed" (turn ÷ 0.2) and "Direction" (degrees, positive to the
// right), each smoothed over a short time so the animation eases between gaits.
class LocomotionDriver {
public:
    static constexpr float kSpeedDampTime = 0.1f;
    static constexpr float kTurnDampTime = 0.25f;

    explicit LocomotionDriver(Animator* animator);
    Animator* GetAnimator() const { return _animator.Get(); }
    void Drive(float speed, float directionDegrees);

private:
    Ref<Animator> _animator;
};

}  // namespace platform
