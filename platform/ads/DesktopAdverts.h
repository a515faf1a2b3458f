#pragma once
#include <functional>

#include "platform/ads/AdvertBackend.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;
class UiButton;
class UiLabel;

// The desktop has no advert network: an advert is a full-screen panel that plays for a few
// seconds of real time. A video or rewarded advert can be skipped at any moment (Skipped) and
// closed once it has played (Finished); an interstitial can be closed after a short wait. Escape
// skips or closes, Return closes once allowed. The banner is a strip at the edge of the screen.
// Both live in the persistent scene, so a scene change does not cut them short.
class DesktopAdverts : public AdvertBackend {
public:
    static constexpr float kVideoSeconds = 5;
    static constexpr float kInterstitialSeconds = 2;
    static constexpr int kDepth = 1000;

    bool CanFill(AdvertKind) const override { return true; }
    void Present(AdvertKind kind, std::function<void(AdvertOutcome)> done) override;
    bool Presenting() const override { return static_cast<bool>(_done); }
    void SetBannerVisible(bool visible, BannerSize size, BannerPlace place) override;
    void Frame(float realDelta) override;

    // The panel's buttons, for tests and the keyboard.
    UiButton* SkipButton() const { return _skip.Get(); }
    UiButton* CloseButton() const { return _close.Get(); }
    SceneObject* Banner() const { return _banner.Get(); }

private:
    void End(AdvertOutcome outcome);
    void Build(AdvertKind kind);

    std::function<void(AdvertOutcome)> _done;
    AdvertKind _kind = AdvertKind::Video;
    float _left = 0;
    Ref<SceneObject> _panel;
    Ref<UiLabel> _countdown;
    Ref<UiButton> _skip;
    Ref<UiButton> _close;
    Ref<SceneObject> _banner;
};

}  // namespace platform
