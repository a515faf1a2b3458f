#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/render/Color.h"

namespace platform {
class SceneObject;
class UiLabel;
class UiRawImage;
class UiSprite;
}  // namespace platform

// The promotion pop-up: three pages of the studio's other games side by side on a strip, the
// strip's x choosing the page (892: page 0, 0: page 1, -892: page 2). Every 9 s of game time the
// cycle runs: page 0 rests 3 s, the strip scrolls (in real time, at bounceFri units a second) to
// page 1, then to page 2 after 6 s, and jumps back after 9 s. The current page's game shows with
// its icon, title and a review count; its picture opens the game's store page. The pop-up also
// carries the quit buttons.
class UISdkInterstitial : public platform::Component {
public:
    static constexpr float kPageWidth = 892;
    static constexpr int kPages = 3;

    platform::Ref<platform::SceneObject> content;
    float distance = kPageWidth;
    platform::Vec3 contentVec{0};
    float bounceFri = 3000;
    float time = 0;
    platform::Ref<platform::UiSprite> dot1, dot2, dot3;
    std::vector<platform::Ref<platform::UiRawImage>> pop_image;
    platform::Ref<platform::UiRawImage> pop_icon;
    platform::Ref<platform::UiLabel> pop_name;
    platform::Ref<platform::UiLabel> pop_pinglun;
    std::array<std::string, kPages> pinglunNum;

    // The page shown now, written by both carousels.
    static inline int32_t _index = 0;
    static UISdkInterstitial* Instance() { return _instance.Get(); }

    void OpenBigURL();
    void OpenCurBannerUrl() { OpenBigURL(); }
    void QuitGame_BtnNo();
    void OnBtnCloseClick() { QuitGame_BtnNo(); }
    void QuitGame_BtnYes();
    void QuitGame_BtnMoreGame();
    void OnDownloadClick() {}
    void UpdateCurBanner() {}
    void CheckDot() {}
    // A made-up review count, "(3,045)": 1,000 to 4,999.
    static std::string GetPinglunNum();
    static std::string FormatReviews(int count);

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void FillPages();
    void ShowGame(int idx);
    void Dots(int current);

    static inline platform::Ref<UISdkInterstitial> _instance;
};

// The current page's dot grey, the others white (the pop-up); black and white (the list's banner).
void ColourPageDots(platform::UiSprite* d1, platform::UiSprite* d2, platform::UiSprite* d3, int current,
                    const platform::Color& on);
