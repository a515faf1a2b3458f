#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// Darkens the screen behind the publisher's panels: the mask is up exactly while the pop-up, the
// more-games list or the quit panel is.
class PanelMask : public platform::Component {
public:
    platform::Ref<platform::SceneObject> popad, moreGame, quitGame, mask;

    void OnLateFrame() override;
};
