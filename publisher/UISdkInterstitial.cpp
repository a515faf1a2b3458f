/*
 * Cycles the promotion pages and keeps the game details in step with them. Enabling draws new
 * review counts and schedules the pictures; each frame then advances the clock, moves the strip
 * and redraws the details for the static _index. That index also decides which game a tap opens,
 * so it has to change together with the dots.
 */
#include "publisher/UISdkInterstitial.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRawImage.h"
#include "platform/ui/UiSprite.h"
#include "publisher/MoreGames.h"
#include "publisher/PelmoSdk.h"
#include "scene/QuitGameNormal.h"

namespace {
const platform::Color kGrey{0.55f, 0.57f, 0.62f, 1};
constexpr float kPageRest = 3, kSecondPage = 6, kCycle = 9;
constexpr float kPicturesDelay = 0.1f;
}  // namespace

void ColourPageDots(platform::UiSprite* d1, platform::UiSprite* d2, platform::UiSprite* d3, int current,
                    const platform::Color& on) {
    // Null dots are skipped, and a current outside 0 to 2 turns them all white.
    platform::UiSprite* dots[] = {d1, d2, d3};
    for (int i = 0; i < 3; ++i)
        if (dots[i]) dots[i]->SetColor(i == current ? on : platform::Color::White());
}

std::string UISdkInterstitial::FormatReviews(int count) {
    char text[16];
    // The padding keeps the thousands readable: 3045 splits into 3 and 45 and gives "(3,045)",
    // where a plain %d would give "(3,45)".
    std::snprintf(text, sizeof text, "(%d,%03d)", count / 1000, count % 1000);
    return text;
}

std::string UISdkInterstitial::GetPinglunNum() { return FormatReviews(platform::Random::Shared().RangeInt(1000, 5000)); }

void UISdkInterstitial::Dots(int current) { ColourPageDots(dot1.Get(), dot2.Get(), dot3.Get(), current, kGrey); }

void UISdkInterstitial::OnEnabled() {
    _instance = this;
    time = 0;
    // Drawn once per enabling, because ShowGame runs every frame and would make the numbers
    // flicker if it drew them itself.
    for (std::string& reviews : pinglunNum) reviews = GetPinglunNum();
    // Real time: a pop-up opened over a stopped drive still gets its pictures.
    AfterRealTime(kPicturesDelay, [this] { FillPages(); });
}

void UISdkInterstitial::FillPages() {
    MoreGames* games = MoreGames::Instance();
    for (size_t i = 0; i < pop_image.size(); ++i)
        if (platform::UiRawImage* picture = pop_image[i].Get())
            picture->SetTexture(games ? games->GetBannerTexture(static_cast<int>(i)) : nullptr);
    // OnDisabled leaves the distance as it was, so a reopened pop-up is put back on page 0 here.
    distance = kPageWidth;
    _index = 0;
    if (platform::SceneObject* strip = content.Get()) strip->GetTransform().SetLocalPosition(platform::Vec3(kPageWidth, 0, 0));
    Dots(0);
}

void UISdkInterstitial::OnFrame() {
    // Game time picks the page and real time moves the strip, so a scroll already begun still
    // finishes while game time stands still.
    const float dt = platform::FrameTime::Delta(), udt = platform::FrameTime::RealDelta();
    time += dt;
    if (time > kPageRest && distance > 0) {
        // At 3000 units a second the 892 units take about 0.3 s; the clamp stops a long frame from
        // overshooting page 1.
        distance = std::max(0.0f, distance - udt * bounceFri);
        Dots(1);
        _index = 1;
    }
    if (time > kSecondPage && time < kCycle) {
        // Page 2 lies at the negative page width, so the same subtraction carries on from 0 down
        // to -892.
        distance = std::max(-kPageWidth, distance - udt * bounceFri);
        Dots(2);
        _index = 2;
    }
    if (time > kCycle) {
        distance = kPageWidth;
        Dots(0);
        time = 0;
        _index = 0;
    }
    contentVec = platform::Vec3(distance, 0, 0);
    if (platform::SceneObject* strip = content.Get()) strip->GetTransform().SetLocalPosition(contentVec);
    // Runs after the page choice, so the details match this frame's index.
    ShowGame(_index);
}

void UISdkInterstitial::ShowGame(int idx) {
    MoreGames* games = MoreGames::Instance();
    if (platform::UiRawImage* icon = pop_icon.Get()) icon->SetTexture(games ? games->GetBannerIconTexture(idx) : nullptr);
    if (platform::UiLabel* name = pop_name.Get()) name->SetText(games ? games->GetBannerTitle(idx) : std::string());
    if (platform::UiLabel* reviews = pop_pinglun.Get())
        reviews->SetText(idx >= 0 && idx < kPages ? pinglunNum[static_cast<size_t>(idx)] : std::string());
}

void UISdkInterstitial::OnDisabled() {
    _index = 0;
    time = 0;
}

void UISdkInterstitial::OpenBigURL() {
    // The index changes when a scroll begins, so a tap during the scroll opens the incoming page's
    // game.
    if (MoreGames* games = MoreGames::Instance()) games->ClickSpecialUrl(_index);
}

void UISdkInterstitial::QuitGame_BtnNo() { Object()->SetActive(false); }

void UISdkInterstitial::QuitGame_BtnYes() { QuitGameNormal::QuitApplication(); }

void UISdkInterstitial::QuitGame_BtnMoreGame() {
    if (PelmoSdk* sdk = PelmoSdk::Instance()) sdk->OpenMoreGame();
}
