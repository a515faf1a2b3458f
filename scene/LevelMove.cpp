/*
 * Turns button presses into page moves of the strip. Each press must first pass Accept, which
 * spaces presses by the tween's duration, and then a check of the strip's current x against its
 * limit. SVPos holds the position the strip is heading for and is the start of the next move.
 */
#include "scene/LevelMove.h"

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/UiButton.h"

void LevelMove::OnStarted() {
    if (platform::PositionTween* tween = scrollView.Get()) SVPos = tween->GetTransform().LocalPosition();
    // Counts as a press, so input is also refused for one tween duration after the start.
    last_time = static_cast<float>(platform::FrameTime::Now());
    platform::Ref<LevelMove> self(this);
    if (platform::UiButton* left = LeftBtn.Get())
        left->Clicked().Add([self] {
            if (LevelMove* m = self.Get()) m->OnLeftButtonClick();
        });
    if (platform::UiButton* right = RightBtn.Get())
        right->Clicked().Add([self] {
            if (LevelMove* m = self.Get()) m->OnRightButtonClick();
        });
}

bool LevelMove::Accept() {
    platform::PositionTween* tween = scrollView.Get();
    float now = static_cast<float>(platform::FrameTime::Now());
    if (!tween || now - last_time < tween->Duration()) return false;
    last_time = now;
    return true;
}

// Needs a live scrollView, which Accept has checked for both callers.
void LevelMove::MoveBy(float dx) {
    platform::PositionTween& tween = *scrollView;
    tween.SetFrom(SVPos);
    tween.SetTo(SVPos + platform::Vec3(dx, 0, 0));
    tween.ResetToStart();
    tween.PlayForward();
    SVPos += platform::Vec3(dx, 0, 0);
}

void LevelMove::OnLeftButtonClick() {
    if (!Accept()) return;
    if (scrollView->GetTransform().LocalPosition().x < 0) MoveBy(kPageWidth);
}

// From x 0 the strip moves to -1280; that is below -7, so another press to the right does nothing.
void LevelMove::OnRightButtonClick() {
    if (!Accept()) return;
    if (scrollView->GetTransform().LocalPosition().x > kRightLimit) MoveBy(-kPageWidth);
}
