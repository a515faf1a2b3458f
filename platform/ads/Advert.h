#pragma once

namespace platform {

// How a full-screen advert ended.
enum class AdvertOutcome { Failed = 0, Skipped = 1, Finished = 2 };

// A video of the video service (by placement zone), a rewarded advert and an interstitial of an
// ad unit (the full-screen kinds), and a banner.
enum class AdvertKind { Video, Rewarded, Interstitial, Banner };

// What the advert services report to the game.
enum class AdvertEvent {
    RewardGranted,
    RewardedLoaded,
    RewardedClosed,
    InterstitialLoaded,
    InterstitialClosed,
    InterstitialLeftApplication,
    BannerLoaded,
    BannerClosed,
};

enum class BannerSize { Smart, Standard };
enum class BannerPlace { Bottom, Top };

}  // namespace platform
