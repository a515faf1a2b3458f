#pragma once
#include "vehicle/PlayerInput.h"

// Driving from the keyboard: the "Vertical" axis (Up/Down, W/S) is throttle forward and brake
// backward, "Horizontal" (Left/Right, A/D) steers; "Horn", "DirLeft" and "DirRight" work the horn
// and the turn signals. Stands in for the on-screen controls until they exist.
class KeyboardPlayerInput : public PlayerInput {
public:
    void GetInput(float& throttle, float& brake, float& steering, float& handbrake) override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool _horn = false;
};
