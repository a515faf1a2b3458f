#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class Texture;
}  // namespace platform

// The cross-promotion of the studio's other games: the list read from its text resource, their
// icons and large pictures, their store pages (the first three links remember being tapped, in
// "url_0" to "url_2"), the running game's own page for rating, and the three panels of the
// publisher overlay it shows and hides (the more-games list, the quit panel, the pop-up). One
// instance lives for the process; later copies take themselves away.
class MoreGames : public platform::Component {
public:
    static constexpr int kTrackedLinks = 3;
    static constexpr const char* kLinkKeyPrefix = "url_";

    // Scene values, in list order.
    std::vector<std::shared_ptr<platform::Texture>> icon_sprite;
    std::vector<std::shared_ptr<platform::Texture>> big_sprite;
    // The list resource's text.
    std::string gameInfo;
    platform::Ref<platform::SceneObject> moreGameObj;
    platform::Ref<platform::SceneObject> quitGameObj;
    platform::Ref<platform::SceneObject> popAdObj;

    // Read from gameInfo, aligned: game i is entry i of each (an empty id: no link).
    std::vector<std::string> moregame_titles;
    std::vector<std::string> moregame_des;
    std::vector<std::string> moregame_url;
    static inline int32_t count = 0;

    static MoreGames* Instance();

    void SetContents();
    void HideAllObjs();
    // The pop-up, unless every one of the first three links has been tapped.
    void ShowLocalAd();
    bool AllClickUrl() const;
    void SaveClickUrlIdx(int idx);
    // Game idx's store page; an index outside the list, or a game without a link, opens nothing.
    void ClickUrl(int idx);
    void ClickSpecialUrl(int idx) { ClickUrl(idx); }
    void RateApp() { RateCurApp(); }
    // The running game's store page; nothing when the platform does not know the game's id.
    static void RateCurApp();
    void OpenMoreGames();
    void OpenMoreGamesFromQuit() { OpenMoreGames(); }
    void OpenQuitGame() { OpenMoreGames(); }
    void CloseQuitGame();
    void ClosePopAd();
    void CloseMoreGames() {}
    // Quits the game (after saving a drive under way).
    void CloseApp();
    void DownloadForFree();
    void DownGame();

    // Game idx's pictures and texts; none or empty outside the lists.
    std::shared_ptr<platform::Texture> GetBannerIconTexture(int idx) const;
    std::shared_ptr<platform::Texture> GetNormalIconTexture(int idx) const { return GetBannerIconTexture(idx); }
    std::shared_ptr<platform::Texture> GetBannerTexture(int idx) const;
    std::string GetBannerTitle(int idx) const;
    std::string GetMoreGameTitle(int idx) const { return GetBannerTitle(idx); }
    std::string GetMoreGameDes(int idx) const;

    bool IsDuplicate() const { return _duplicate; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    bool _duplicate = false;
    bool _enabledOnce = false;
    static inline platform::Ref<MoreGames> _instance;
};
