/*
 * Serves the list of other games to the publisher overlay and switches its panels. OnCreated
 * parses gameInfo into the aligned title, id and description lists, which the getters and ClickUrl
 * then read by index. Taps on the first links are kept in the key-value store, and ShowLocalAd
 * asks AllClickUrl whether they leave any reason to show the pop-up.
 */
#include "publisher/MoreGames.h"

#include "platform/core/FirstOfKind.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "publisher/MoreGamesList.h"
#include "publisher/PelmoSdk.h"
#include "publisher/PublisherSettings.h"
#include "publisher/StorePages.h"
#include "scene/QuitGameNormal.h"

namespace {

// Gives an empty value for a negative or too large index, so callers see an empty string or a null
// texture and need no range check of their own.
template <class T>
T At(const std::vector<T>& list, int idx) {
    return idx >= 0 && static_cast<size_t>(idx) < list.size() ? list[static_cast<size_t>(idx)] : T{};
}

void Hide(const platform::Ref<platform::SceneObject>& panel) {
    if (platform::SceneObject* o = panel.Get()) o->SetActive(false);
}

}  // namespace

MoreGames* MoreGames::Instance() { return platform::FindFirstOfKind(_instance); }

void MoreGames::OnCreated() {
    SetContents();
    _duplicate = !platform::KeepFirstOfKind(*this, _instance);
}

void MoreGames::OnEnabled() {
    // The panels are hidden on the first enabling only; enabling the object again leaves them as
    // they are.
    if (_duplicate || _enabledOnce) return;
    _enabledOnce = true;
    _instance = this;
    HideAllObjs();
}

void MoreGames::OnDestroyed() {
    // A duplicate going away must not clear the reference to the instance that stays.
    if (_instance.Get() == this) _instance.Reset();
}

void MoreGames::SetContents() {
    MoreGamesList list = MoreGamesList::Parse(gameInfo);
    moregame_titles = std::move(list.titles);
    moregame_url = std::move(list.packageIds);
    moregame_des = std::move(list.descriptions);
    count = static_cast<int32_t>(moregame_titles.size());
}

void MoreGames::HideAllObjs() {
    Hide(moreGameObj);
    Hide(quitGameObj);
    Hide(popAdObj);
}

void MoreGames::ShowLocalAd() {
    if (AllClickUrl()) return;
    if (platform::SceneObject* pop = popAdObj.Get()) pop->SetActive(true);
    Hide(moreGameObj);
    Hide(quitGameObj);
}

bool MoreGames::AllClickUrl() const {
    platform::KeyValueStore* store = platform::KeyValueStore::Current();
    // Without a store no tap can be known, so the pop-up is still shown.
    if (!store) return false;
    for (int n = 0; n < kTrackedLinks; ++n)
        if (store->GetInt(kLinkKeyPrefix + std::to_string(n), 0) <= 0) return false;
    return true;
}

void MoreGames::SaveClickUrlIdx(int idx) {
    if (idx < 0 || idx >= kTrackedLinks) return;
    // Stores idx + 1 because AllClickUrl takes 0 as not tapped: link 0 writes 1 under "url_0",
    // link 2 writes 3 under "url_2".
    if (platform::KeyValueStore* store = platform::KeyValueStore::Current())
        store->SetInt(kLinkKeyPrefix + std::to_string(idx), idx + 1);
}

void MoreGames::ClickUrl(int idx) {
    const std::string id = At(moregame_url, idx);
    if (id.empty()) {
        platform::Log::Warning("More games: game " + std::to_string(idx) + " has no store link");
        return;
    }
    StorePages::OpenDetails(id);
    // Reached only for a game with a link. Games from index 3 on open their page too, but
    // SaveClickUrlIdx keeps no record of them.
    SaveClickUrlIdx(idx);
}

void MoreGames::RateCurApp() {
    const std::string& id = PublisherSettings::Current().AppStoreId;
    if (!id.empty()) StorePages::OpenDetails(id);
}

void MoreGames::OpenMoreGames() {
    // Both branches end at StorePages::OpenDeveloper, as PelmoSdk::OpenMoreGame calls it too; the
    // page therefore opens even without an sdk instance.
    if (PelmoSdk* sdk = PelmoSdk::Instance()) sdk->OpenMoreGame();
    else StorePages::OpenDeveloper();
}

void MoreGames::CloseQuitGame() { Hide(quitGameObj); }
void MoreGames::ClosePopAd() { Hide(popAdObj); }
void MoreGames::CloseApp() { QuitGameNormal::QuitApplication(); }
void MoreGames::DownloadForFree() { platform::Log::Info("download for free!"); }
void MoreGames::DownGame() { platform::Log::Info("download game!"); }

std::shared_ptr<platform::Texture> MoreGames::GetBannerIconTexture(int idx) const { return At(icon_sprite, idx); }
std::shared_ptr<platform::Texture> MoreGames::GetBannerTexture(int idx) const { return At(big_sprite, idx); }
std::string MoreGames::GetBannerTitle(int idx) const { return At(moregame_titles, idx); }
std::string MoreGames::GetMoreGameDes(int idx) const { return At(moregame_des, idx); }
