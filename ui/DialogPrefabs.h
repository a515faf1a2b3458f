#pragma once
#include <string>

#include "ui/ENotificationPlacement.h"

#include "platform/math/Math.h"
#include "platform/render/Color.h"

namespace platform {
class Scene;
class SceneObject;
class UiButton;
class UiLabel;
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
// The HUD's dialogs lie under the message box and the toasts.
constexpr int kDialogDepth = 60;

const platform::Color kOkColor{0.20f, 0.58f, 0.26f, 1};
const platform::Color kCancelColor{0.42f, 0.44f, 0.50f, 1};
const platform::Color kRowColor{0.19f, 0.21f, 0.26f, 1};
const platform::Color kHighlightColor{0.95f, 0.62f, 0.12f, 1};

// A modal dialog's pieces: the box (inactive later by its dialog; panel and alpha tween on it),
// a dimmed screen behind it, and the frame (a backed sprite of the size) that holds the content.
struct ModalFrame {
    platform::SceneObject* box;
    platform::SceneObject* frame;
};
ModalFrame BuildModalFrame(platform::SceneObject& parent, const std::string& name, platform::Vec2 size, int depth);
// A white label at a local position.
platform::UiLabel* AddLabel(platform::SceneObject& object, const std::string& text, int size, platform::Vec2 position);
// A coloured button with a centred label (greyed when disabled).
platform::UiButton* AddButton(platform::SceneObject& parent, const std::string& name, const std::string& text,
                              platform::Vec2 position, platform::Vec2 size, const platform::Color& color);

// A root object with the toolkit's root (reference height 720).
platform::UiRoot* BuildUiRoot(platform::Scene& scene, const std::string& name = "UI", int depth = 0);
// The black overlay (inactive, clear) under its manager, child of parent.
OverlayManager* BuildOverlay(platform::SceneObject& parent);
// The message box (hidden) and its manager, child of parent.
MessageManager* BuildMessageBox(platform::SceneObject& parent);
// The toast bar at the top or bottom edge of parent's panel.
KVNotification* BuildNotificationBar(platform::SceneObject& parent, ENotificationPlacement placement);

}  // namespace DialogPrefabs
