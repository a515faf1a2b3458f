/*
 * Draws the test buttons and runs their actions against the current advert service. An
 * interstitial that is not loaded when asked for is requested and remembered in a flag, which
 * OnFrame polls until the advert can be shown.
 */
#include "publisher/TestSdk.h"

#include <imgui.h>

#include "platform/ads/AdvertService.h"
#include "platform/gui/ImmediateGui.h"
#include "publisher/PelmoSdk.h"
#include "publisher/PublisherSettings.h"

void TestSdk::InitAd() {
    platform::AdvertService* ads = platform::AdvertService::Current();
    // An existing interstitial is kept, so repeated presses do not create another.
    if (ads && !ads->HasInterstitial()) ads->CreateInterstitial(PublisherSettings::Current().InterstitialUnit);
}

void TestSdk::InitAd2() { showToast(platform::AdvertService::Current() ? "5555" : "444"); }

void TestSdk::ShowAd() {
    platform::AdvertService* ads = platform::AdvertService::Current();
    if (!ads) return;
    // The interstitial has to exist before its loaded state is asked for or a request is made.
    InitAd();
    if (ads->IsInterstitialLoaded()) {
        ads->ShowInterstitial();
        return;
    }
    ads->RequestInterstitial();
    _showWhenLoaded = true;
}

void TestSdk::showToast(const std::string& msg) { PelmoSdk::showToast(msg); }

void TestSdk::OnFrame() {
    if (!_showWhenLoaded) return;
    platform::AdvertService* ads = platform::AdvertService::Current();
    if (ads && ads->IsInterstitialLoaded()) {
        // Cleared before showing, so one pending request leads to one show from here.
        _showWhenLoaded = false;
        ads->ShowInterstitial();
    }
}

void TestSdk::OnGui() {
    // No immediate-mode GUI in this run: nothing to draw with.
    if (!platform::ImmediateGui::Current()) return;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    // The window just encloses the buttons with a margin: 10 * 2 + 300 = 320 wide, 190 + 50 + 10 =
    // 250 high.
    ImGui::SetNextWindowSize(ImVec2(kLeft * 2 + kButtonWidth, kRows[3] + kButtonHeight + kLeft));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoSavedSettings;
    ImGui::Begin("TestSdk", nullptr, flags);
    const ImVec2 size(kButtonWidth, kButtonHeight);
    ImGui::SetCursorPos(ImVec2(kLeft, kRows[0]));
    if (ImGui::Button("Toast", size)) InitAd2();
    ImGui::SetCursorPos(ImVec2(kLeft, kRows[1]));
    if (ImGui::Button("ShowInterstitial", size)) ShowAd();
    ImGui::SetCursorPos(ImVec2(kLeft, kRows[2]));
    ImGui::Button("Toast3", size);
    ImGui::SetCursorPos(ImVec2(kLeft, kRows[3]));
    if (ImGui::Button("dddd", size)) showToast("dddd");
    // ImGui needs End for each Begin, whatever Begin returned.
    ImGui::End();
}
