#pragma once

namespace platform {
class SceneObject;
}
class SimpleGPSUI;

// The GPS menu's screen (hidden), child of the HUD: a dimmed screen, and a panel with the job
// button or two pick-up buttons, the fuel-station button and the close button.
SimpleGPSUI* BuildGpsMenu(platform::SceneObject& parent);
