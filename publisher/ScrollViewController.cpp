/*
 * Runs a timed three-page strip: OnFrame advances a clock, lets it choose the target position,
 * then writes the resulting distance to the strip. The page number goes into a static that
 * UISdkInterstitial also reads and writes.
 */
#include "publisher/ScrollViewController.h"

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiSprite.h"
#include "publisher/UISdkInterstitial.h"

namespace {
constexpr float kFirstMove = 1, kSecondMove = 5, kCycle = 10;
}

void ScrollViewController::OnEnabled() {
    // Later enablings return here, so the carousel resumes with the time and distance it had.
    if (_started) return;
    _started = true;
    distance = UISdkInterstitial::kPageWidth;
    UISdkInterstitial::_index = 0;
    if (platform::SceneObject* strip = content.Get()) strip->GetTransform().SetLocalPosition(platform::Vec3(distance, 0, 0));
    ColourPageDots(dot1.Get(), dot2.Get(), dot3.Get(), 0, platform::Color::Black());
}

void ScrollViewController::OnFrame() {
    const float dt = platform::FrameTime::Delta();
    time += dt;
    // The test on distance retires this step once the second glide has taken the strip below 0.
    if (time > kFirstMove && distance >= 0) {
        distance = platform::SmoothTowards(distance, 0, bounceFri, kSmoothSeconds, dt);
        ColourPageDots(dot1.Get(), dot2.Get(), dot3.Get(), 1, platform::Color::Black());
        UISdkInterstitial::_index = 1;
    }
    if (time > kSecondMove && time < kCycle) {
        distance = platform::SmoothTowards(distance, -UISdkInterstitial::kPageWidth, bounceFri, kSmoothSeconds, dt);
        ColourPageDots(dot1.Get(), dot2.Get(), dot3.Get(), 2, platform::Color::Black());
        UISdkInterstitial::_index = 2;
    }
    if (time > kCycle) {
        distance = UISdkInterstitial::kPageWidth;
        // Leftover velocity would otherwise carry into the next glide.
        bounceFri = 0;
        ColourPageDots(dot1.Get(), dot2.Get(), dot3.Get(), 0, platform::Color::Black());
        time = 0;
        UISdkInterstitial::_index = 0;
    }
    contentVec = platform::Vec3(distance, 0, 0);
    if (platform::SceneObject* strip = content.Get()) strip->GetTransform().SetLocalPosition(contentVec);
}
