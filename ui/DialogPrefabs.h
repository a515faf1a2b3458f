#pragma once
#include <string>

#include "ui/ENotificationPlacement.h"

namespace platform {
class Scene;
class SceneObject;
class UiRoot;
}  // namespace platform
class KVNotification;
class MessageManager;
class OverlayManager;

// Builders of the shared screen pieces both scenes carry: the UI root, the full-screen fade, the
// message box with its queue and the toast bar. Their look and timings live here, in one place.
namespace DialogPrefabs {

constexpr float kOverlayFadeSeconds = 0.5f;
constexpr float kMessageFadeSeconds = 0.25f;
constexpr float kToastSlideSeconds = 0.35f;
constexpr int kOverlayDepth = 100;
constexpr int kMessageDepth = 90;
constexpr int kToastDepth = 80;

// A root object with the toolkit's root (reference height 720).
platform::UiRoot* BuildUiRoot(platform::Scene& scene, const std::string& name = "UI", int depth = 0);
// The black overlay (inactive, clear) under its manager, child of parent.
OverlayManager* BuildOverlay(platform::SceneObject& parent);
// The message box (hidden) and its manager, child of parent.
MessageManager* BuildMessageBox(platform::SceneObject& parent);
// The toast bar at the top or bottom edge of parent's panel.
KVNotification* BuildNotificationBar(platform::SceneObject& parent, ENotificationPlacement placement);

}  // namespace DialogPrefabs
