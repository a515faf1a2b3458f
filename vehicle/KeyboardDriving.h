#pragma once

// Desktop driving from the keyboard, on top of whichever driving control is shown: the
// "Vertical" axis (Up/Down, W/S) is throttle forward and brake backward, "Horizontal"
// (Left/Right, A/D) steers. Each value keeps the larger of the control's and the keyboard's.
// Nothing while a modal dialog has the keyboard.
void BlendKeyboardDriving(float& throttle, float& brake, float& steering);
