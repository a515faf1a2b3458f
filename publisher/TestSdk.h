#pragma once
#include <string>

#include "platform/core/Component.h"

// A developer panel in the immediate-mode GUI that tries the advert layer by hand: four buttons
// down the left edge. "Toast" reports whether the advert services are there ("5555", or "444"
// without them), "ShowInterstitial" shows an interstitial, "Toast3" does nothing and "dddd"
// toasts "dddd". Development builds open it from the options' development panel.
class TestSdk : public platform::Component {
public:
    static constexpr float kButtonWidth = 300, kButtonHeight = 50, kLeft = 10;
    static constexpr float kRows[4] = {10, 70, 130, 190};

    void InitAd();
    void InitAd2();
    void ShowAd();
    static void showToast(const std::string& msg);

    void OnFrame() override;
    void OnGui() override;

private:
    bool _showWhenLoaded = false;
};
