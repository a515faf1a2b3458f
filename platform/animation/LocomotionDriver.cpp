/*
 * Passes speed and turn through the animator's damped SetFloat with the frame's delta, and does
 * nothing without an animator.
 */
#include "platform/animation/LocomotionDriver.h"

#include "platform/animation/Animator.h"
#include "platform/core/FrameTime.h"

namespace platform {

LocomotionDriver::LocomotionDriver(Animator* animator) : _animator(animator) {}

void LocomotionDriver::Drive(float speed, float directionDegrees) {
    Animator* a = _animator.Get();
    if (!a) return;
    const float dt = FrameTime::Delta();
    a->SetFloat("Speed", speed, kSpeedDampTime, dt);
    // A turn of 30 degrees gives a target of 150.
    a->SetFloat("AngularSpeed", directionDegrees / 0.2f, kTurnDampTime, dt);
    a->SetFloat("Direction", directionDegrees, kTurnDampTime, dt);
}

}  // namespace platform
