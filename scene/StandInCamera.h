#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class SceneObject;
}

// Watches the stand-in player from above and behind, after the frame's movement, so streaming
// can be followed in a window or a screenshot.
class StandInCamera : public platform::Component {
public:
    platform::Ref<platform::SceneObject> Target;
    platform::Vec3 Offset{0, 45, -70};  // in the target's frame: up and behind

    void OnLateFrame() override;
};
