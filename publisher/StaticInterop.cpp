/*
 * Advert event handlers drop their sender and arguments and call the relays, whose slots are
 * static and so shared by the whole program.
 */
#include "publisher/StaticInterop.h"

void StaticInterop::HandleBannerClosed(const void*, const void*) { OnBannerAdClosed(); }
void StaticInterop::HandleBannerLoaded(const void*, const void*) { OnBannerAdReady(); }
void StaticInterop::HandleInterstitialClosed(const void*, const void*) { OnMainAdClosed(); }
void StaticInterop::HandleInterstitialLeftApplication(const void*, const void*) { OnMainAdNavigated(); }
void StaticInterop::HandleInterstitialLoaded(const void*, const void*) { OnMainAdReady(); }

// An emptied slot fails the relay's test, so later events pass without effect.
void StaticInterop::ClearBannerAds() {
    _onBannerAdClosed = nullptr;
    _onBannerAdReady = nullptr;
}

void StaticInterop::ClearMainAds() {
    _onMainAdNavigated = nullptr;
    _onMainAdClosed = nullptr;
    _onMainAdReady = nullptr;
}
