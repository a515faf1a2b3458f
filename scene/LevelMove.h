#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class PositionTween;
class UiButton;
}  // namespace platform

// Pages the level strip left and right by one screen width, one page per tween.
class LevelMove : public platform::Component {
public:
    static constexpr float kPageWidth = 1280;
    // The strip's leftmost page has x 0; the last page it can reach from there is one page right.
    static constexpr float kRightLimit = -7;

    platform::Ref<platform::UiButton> LeftBtn;
    platform::Ref<platform::UiButton> RightBtn;
    platform::Ref<platform::PositionTween> scrollView;
    platform::Vec3 SVPos{0};
    float last_time = 0;

    void OnLeftButtonClick();
    void OnRightButtonClick();

    void OnStarted() override;

private:
    // False while the last accepted press's tween may still run; an accepted press is noted.
    bool Accept();
    void MoveBy(float dx);
};
