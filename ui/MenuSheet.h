#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class PathAnimator;
class SceneObject;
}  // namespace platform
class APIManager;
class GameDataProperties;
class LocalPlayer;
class MenuSheetManager;

// One page of the menu: a group of objects shown and hidden as one (Objs), the pages its next and
// back buttons lead to, and the camera flights between them. Every page starts hidden; the
// manager shows one at a time.
class MenuSheet : public platform::Component {
public:
    std::vector<platform::Ref<platform::SceneObject>> Objs;
    platform::Ref<MenuSheet> NextSheet;
    platform::Ref<MenuSheet> PrevSheet;
    // The flight towards NextSheet; the flight manager's path of the same move; fly it backwards.
    platform::Ref<platform::PathAnimator> NextAnim;
    platform::Ref<platform::PathAnimator> NextAnim_;
    bool ReverseNextAnim = false;
    platform::Ref<platform::PathAnimator> PrevAnim;
    platform::Ref<platform::PathAnimator> PrevAnim_;

    virtual void ActivateSheet();
    virtual void DeactivateSheet();
    virtual void Initialize(MenuSheetManager* mgr, APIManager* api, LocalPlayer* local, GameDataProperties* gd);
    virtual void OnFadeInCompleted();
    virtual void OnFadeInStarted() {}
    virtual void OnFadeOutStarted() {}
    virtual void OnNextButton();
    virtual void OnPrevButton();

    // From the end of the fade-in until hidden: change events of the page's own controls while
    // it is being filled are ignored by testing this.
    bool SheetVisible() const { return _sheetVisible; }
    MenuSheetManager* Manager() const { return _manager.Get(); }

    void OnCreated() override;

protected:
    // A switch is under way: the page's buttons wait for it to end.
    bool Busy() const;
    // Shows a toast on the menu's bar: queued, or replacing what is shown and waiting.
    void Toast(const std::string& text, bool queue = true) const;
    // Writes the whole save.
    void WriteSave() const;

    platform::Ref<MenuSheetManager> _manager;
    LocalPlayer* _local = nullptr;
    platform::Ref<APIManager> _api;
    bool _sheetVisible = false;
    platform::Ref<GameDataProperties> _data;
};
