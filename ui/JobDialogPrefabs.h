#pragma once

namespace platform {
class SceneObject;
class UiButton;
}  // namespace platform
class JobDestinationUI;
class RewardUI;

// The job cycle's HUD pieces: the trailer button (two faces: take a job, deliver), the
// destination picker with its row template and the reward dialog. Their look lives here.
namespace JobDialogPrefabs {

constexpr int kRowToggleGroup = 41;
constexpr float kRowHeight = 70;

// Right of the screen's middle, clear of the driving controls; hidden until a cargo is reached.
platform::UiButton* BuildTrailerButton(platform::SceneObject& hudRoot);
JobDestinationUI* BuildJobDestinationUI(platform::SceneObject& parent);
RewardUI* BuildRewardUI(platform::SceneObject& parent);

}  // namespace JobDialogPrefabs
