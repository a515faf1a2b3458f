#pragma once
#include "platform/core/Component.h"

// The main object of the first scene: sets the frame rate and keeps the screen awake, makes
// sure the player state exists, and hands over to the loader when the intro ends.
class IntroManager : public platform::Component {
public:
    static constexpr int kTargetFrameRate = 30;

    void OnCreated() override;
    void OnEnabled() override;

    // Bound to the end of the intro sequence: the menu comes next, through the loader.
    void OnIntroFinished();
    // Bound to the intro's every frame: Escape quits.
    void OnUpdate();
};
