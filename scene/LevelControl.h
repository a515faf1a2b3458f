#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}
class WelcomeSheet;

// The level-select panel of the menu: level buttons, each open once enough levels are
// completed (level n after n − 1); picking one stores it and starts the drive through the
// welcome page. The driving scene reads the stored level (GameSceneMgr).
class LevelControl : public platform::Component {
public:
    static constexpr const char* TAG_SELECT_LV = "cur_sel_lv";
    static constexpr const char* TAG_COMPLETE_LV = "cur_complete_lv";
    static constexpr const char* kButtonPrefix = "Item";
    static constexpr const char* kNumberLabelName = "LevelNum";

    platform::Ref<platform::SceneObject> levelMenu;
    std::vector<platform::Ref<platform::SceneObject>> Level;
    platform::Ref<platform::SceneObject> parent;
    platform::Ref<WelcomeSheet> welcomesheet_;
    int32_t level = 0;

    static LevelControl* Instance();

    void OpenLevelMenu();
    void CloseLevelMenu();
    void OnButtonClick(platform::SceneObject* button);
    int32_t GetCompleteLv() const;
    void SetSelectedLv(int32_t index);
    static int32_t GetSelectedLv();
    // Completes the selected level: the completed count becomes at least its number.
    static void SetCompleteLv();
    // The level index a button's name gives ("Item" and the level's number): -1 when it names none.
    static int32_t IndexFromName(std::string_view name);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};
