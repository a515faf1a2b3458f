#pragma once

namespace platform {
class SceneObject;
}
class QuitConfirmUI;

namespace QuitConfirmPrefab {

// Under the message box, which may ask something while the panel is up.
constexpr int kDepth = 85;

// The pause panel (hidden), child of parent: a title, a question and the No, Yes and Quit buttons
// in a row (No focused first), and the help button under the panel (hidden).
QuitConfirmUI* Build(platform::SceneObject& parent);

}  // namespace QuitConfirmPrefab
