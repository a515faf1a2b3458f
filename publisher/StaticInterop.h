#pragma once
#include <functional>

// The facade to a native advert and store layer. This game has none: every Call operation
// returns at once and does nothing, and nothing fills the callback slots; the relays run a slot
// when something has set it.
class StaticInterop {
public:
    using CallbackArg0 = std::function<void()>;

    static inline CallbackArg0 _onBannerAdClosed, _onBannerAdReady;
    static inline CallbackArg0 _onMainAdClosed, _onMainAdNavigated, _onMainAdReady;

    static void CallDestroyBannerAd() {}
    static void CallDestroyMainAd() {}
    static void CallHideBannerAd() {}
    static void CallLoadBannerAd() {}
    static void CallLoadMainAd() {}
    static void CallOpenFacebookProfile() {}
    static void CallShowBannerAd() {}
    static void CallShowDetailStorePage() {}
    static void CallShowMainAd() {}

    // Handlers with the advert events' shape (sender, arguments), each calling its relay.
    static void HandleBannerClosed(const void* sender, const void* args);
    static void HandleBannerLoaded(const void* sender, const void* args);
    static void HandleInterstitialClosed(const void* sender, const void* args);
    static void HandleInterstitialLeftApplication(const void* sender, const void* args);
    static void HandleInterstitialLoaded(const void* sender, const void* args);

    static void OnBannerAdClosed() { Run(_onBannerAdClosed); }
    static void OnBannerAdReady() { Run(_onBannerAdReady); }
    static void OnMainAdClosed() { Run(_onMainAdClosed); }
    static void OnMainAdNavigated() { Run(_onMainAdNavigated); }
    static void OnMainAdReady() { Run(_onMainAdReady); }

    static void ClearBannerAds();
    static void ClearMainAds();

private:
    static void Run(const CallbackArg0& slot) {
        if (slot) slot();
    }
};
