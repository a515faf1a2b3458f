/*
 * Fills the list's entries from MoreGames by position, and turns a tapped object's name back into
 * such a position to open the game. The vector's order and the numbers in the object names
 * therefore have to agree.
 */
#include "publisher/UISdkMoreGame.h"

#include <charconv>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRawImage.h"
#include "publisher/MoreGames.h"

int UISdkMoreGame::IndexInName(std::string_view name, size_t prefix) {
    if (name.size() <= prefix) return -1;
    std::string_view digits = name.substr(prefix);
    int value = -1;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole rest must be one non-negative number that fits an int: with prefix 4, "Game12"
    // gives 12, while "Game1a" and "Game-3" give -1.
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 0) return -1;
    return value;
}

void UISdkMoreGame::OnEnabled() {
    // Enabling fills the list once; a later refill takes a direct call to InitPage or InitUI.
    if (_filled) return;
    _filled = true;
    InitPage();
}

void UISdkMoreGame::InitPage() {
    MoreGames* games = MoreGames::Instance();
    // Without MoreGames the count is 0, so every entry is hidden and the code below never reaches
    // the null pointer.
    const int count = games ? MoreGames::count : 0;
    for (size_t i = 0; i < allIconObj.size(); ++i) {
        platform::SceneObject* entry = allIconObj[i].Get();
        if (!entry) continue;
        const int idx = static_cast<int>(i);
        if (idx >= count) {
            entry->SetActive(false);
            continue;
        }
        entry->SetActive(true);
        if (platform::SceneObject* icon = entry->FindChild("Icon"))
            if (auto* image = icon->GetComponent<platform::UiRawImage>()) image->SetTexture(games->GetNormalIconTexture(idx));
        if (platform::SceneObject* title = entry->FindChild("Title"))
            if (auto* label = title->GetComponent<platform::UiLabel>()) label->SetText(games->GetMoreGameTitle(idx));
        if (platform::SceneObject* des = entry->FindChild("Des"))
            if (auto* label = des->GetComponent<platform::UiLabel>()) label->SetText(games->GetMoreGameDes(idx));
    }
}

void UISdkMoreGame::ClickIconURL(const platform::SceneObject& obj) {
    // 4 is the length of kEntryPrefix; the prefix text itself is not compared, just skipped.
    const int idx = IndexInName(obj.Name(), 4);
    if (MoreGames* games = MoreGames::Instance(); games && idx >= 0) games->ClickUrl(idx);
}

void UISdkMoreGame::ClickBannerURL(const platform::SceneObject& obj) {
    const int idx = IndexInName(obj.Name(), 6);
    // 6 is the length of kBannerPrefix, and the number indexes the special games, not the list's
    // entries.
    if (MoreGames* games = MoreGames::Instance(); games && idx >= 0) games->ClickSpecialUrl(idx);
}

void UISdkMoreGame::OnBtnCloseClick() {
    if (MoreGames* games = MoreGames::Instance()) games->CloseMoreGames();
    // The list's close button closes the list.
    Object()->SetActive(false);
}
