#pragma once
#include "platform/core/Component.h"

namespace platform {

struct PostEffects;

// An effect applied to the whole picture of the camera on the same object, after its scene is
// drawn. An effect works while its component is enabled; the renderer reads the enabled ones
// every frame.
class ImageEffect : public Component {
public:
    // Switches the effect on in the pass's settings, with its values.
    virtual void Describe(PostEffects& effects) const = 0;
};

}  // namespace platform
