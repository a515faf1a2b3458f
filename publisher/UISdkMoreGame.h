#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// The more-games list: one entry per game of the studio (its "Icon", "Title" and "Des"), entries
// past the end of the list hidden. An entry's object is named "Game" and its index; a banner's
// "Banner" and its index; a tap opens that game's store page.
class UISdkMoreGame : public platform::Component {
public:
    static constexpr const char* kEntryPrefix = "Game";
    static constexpr const char* kBannerPrefix = "Banner";

    std::vector<platform::Ref<platform::SceneObject>> allIconObj;

    void InitUI() { InitPage(); }
    void InitPage();
    void ClickIconURL(const platform::SceneObject& obj);
    void ClickBannerURL(const platform::SceneObject& obj);
    // Closes the list.
    void OnBtnCloseClick();
    void UpdateBanner() {}
    void CheckDot() {}
    // The number after the first `prefix` characters of a name; -1 when there is none.
    static int IndexInName(std::string_view name, size_t prefix);

    void OnEnabled() override;

private:
    bool _filled = false;
};
