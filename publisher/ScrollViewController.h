#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class SceneObject;
class UiSprite;
}  // namespace platform

// A second page carousel, smoothed: the strip glides to page 1 after 1 s and to page 2 after
// 5 s, and jumps back to page 0 after 10 s; the current page's dot is black. It writes the page
// it shows into UISdkInterstitial::_index, as the pop-up does.
class ScrollViewController : public platform::Component {
public:
    static constexpr float kSmoothSeconds = 0.3f;

    platform::Ref<platform::SceneObject> content;
    float distance = 0;
    platform::Vec3 contentVec{0};
    float time = 0;
    // The smoothing's velocity.
    float bounceFri = 0;
    platform::Ref<platform::UiSprite> dot1, dot2, dot3;

    void OnEnabled() override;
    void OnFrame() override;

private:
    bool _started = false;
};
