#pragma once
#include <functional>
#include <map>

#include "platform/ads/AdvertBackend.h"

namespace platform {

// The adverts of tests: which kinds can be had and how each show ends are set by the test. A
// show ends at once with NextOutcome, or, with Hold set, stays on screen until Finish.
class ScriptedAdverts : public AdvertBackend {
public:
    AdvertOutcome NextOutcome = AdvertOutcome::Finished;
    bool Hold = false;

    void SetFill(AdvertKind kind, bool fill) { _fill[kind] = fill; }
    bool CanFill(AdvertKind kind) const override;
    void Present(AdvertKind kind, std::function<void(AdvertOutcome)> done) override;
    bool Presenting() const override { return static_cast<bool>(_done); }
    void SetBannerVisible(bool visible, BannerSize, BannerPlace) override { _bannerVisible = visible; }

    // Ends the show on screen.
    void Finish(AdvertOutcome outcome);
    int Shown(AdvertKind kind) const;
    bool BannerVisible() const { return _bannerVisible; }
    AdvertService* Service() const { return _service; }

private:
    std::map<AdvertKind, bool> _fill;
    std::map<AdvertKind, int> _shown;
    std::function<void(AdvertOutcome)> _done;
    bool _bannerVisible = false;
};

}  // namespace platform
