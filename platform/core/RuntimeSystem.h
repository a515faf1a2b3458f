#pragma once

#include "platform/math/Math.h"

namespace platform {

// An engine service that takes part in the frame loop (input, physics, rendering, audio).
// Systems run in the order of their Priority (lower first) at each of these points.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual int Priority() const { return 0; }
    // Start of the frame, before any component runs (input is read here).
    virtual void BeginFrame() {}
    // After the components' OnPhysicsStep, once per fixed step.
    virtual void PhysicsStep(float /*fixedDelta*/) {}
    // After the frame's physics steps (there may be none): alpha, 0 to 1, is how far game time
    // has gone past the last step towards the next one, so what is drawn can be placed there.
    virtual void AfterPhysics(float /*alpha*/) {}
    // After OnLateFrame: draw the frame.
    virtual void Render() {}
    // After the GUI pass: present the frame.
    virtual void Present() {}
    // After destroyed objects are gone and scene loads applied.
    virtual void EndFrame() {}
    // The world has just been moved by offset (Runtime::ShiftWorld).
    virtual void WorldShifted(const Vec3& /*offset*/) {}
};

}  // namespace platform
