#pragma once
#include <functional>

#include "platform/ads/Advert.h"

namespace platform {

class AdvertService;

// Where adverts come from and how they reach the player: the desktop's simulated adverts, or a
// scripted stand-in for tests. The service keeps the state (loaded, initialised) and hands the
// backend only what it must do itself.
class AdvertBackend {
public:
    virtual ~AdvertBackend() = default;
    virtual void Attach(AdvertService& service) { _service = &service; }

    virtual bool Supported() const { return true; }
    // A request for an advert of this kind would be filled now.
    virtual bool CanFill(AdvertKind kind) const = 0;
    // Shows a full-screen advert and calls done once with how it ended.
    virtual void Present(AdvertKind kind, std::function<void(AdvertOutcome)> done) = 0;
    virtual bool Presenting() const = 0;
    virtual void SetBannerVisible(bool visible, BannerSize size, BannerPlace place) = 0;
    // Each frame, before the game's components, with the real time since the last frame.
    virtual void Frame(float /*realDelta*/) {}

protected:
    AdvertService* _service = nullptr;
};

}  // namespace platform
