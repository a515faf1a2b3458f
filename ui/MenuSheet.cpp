/*
 * Base behaviour of a menu page: it shows and hides its objects, and its buttons ask the manager
 * for a switch and start the camera flight only if the switch is accepted. The manager calls back
 * when fades end.
 */
#include "ui/MenuSheet.h"

#include "data/APIManager.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/paths/PathAnimator.h"
#include "scene/Sheet_913_manager.h"
#include "ui/KVNotification.h"
#include "ui/MenuSheetManager.h"

// A page without a manager counts as busy.
bool MenuSheet::Busy() const {
    MenuSheetManager* manager = _manager.Get();
    return !manager || manager->Switching();
}

void MenuSheet::Toast(const std::string& text, bool queue) const {
    MenuSheetManager* manager = _manager.Get();
    if (KVNotification* bar = manager ? manager->Notification.Get() : nullptr) bar->Add(text, queue);
}

void MenuSheet::WriteSave() const {
    // Does nothing until Initialize has supplied the player.
    if (_local) _local->Save(_data.Get());
}

void MenuSheet::OnCreated() {
    _manager = Object()->GetComponentInParent<MenuSheetManager>();
    DeactivateSheet();
}

void MenuSheet::Initialize(MenuSheetManager* mgr, APIManager* api, LocalPlayer* local, GameDataProperties* gd) {
    _manager = mgr;
    _api = api;
    // Kept as a plain pointer, so the player must outlive its use by this page.
    _local = local;
    _data = gd;
}

// Leaves _sheetVisible false: it turns true only when the manager reports the end of the fade-in.
void MenuSheet::ActivateSheet() {
    for (auto& o : Objs)
        if (platform::SceneObject* s = o.Get()) s->SetActive(true);
}

void MenuSheet::DeactivateSheet() {
    for (auto& o : Objs)
        if (platform::SceneObject* s = o.Get()) s->SetActive(false);
    _sheetVisible = false;
}

void MenuSheet::OnFadeInCompleted() { _sheetVisible = true; }

void MenuSheet::OnNextButton() {
    MenuSheetManager* manager = _manager.Get();
    MenuSheet* next = NextSheet.Get();
    if (!manager || !next) return;
    platform::PathAnimator* flight = NextAnim.Get();
    // The flight's length becomes the time the old page stays on screen; without a flight it is 0.
    if (manager->ActivateSheet(next, false, flight ? flight->Duration() : 0))
        if (platform::PathAnimator* path = NextAnim_.Get()) path->FlipDirection();
}

void MenuSheet::OnPrevButton() {
    MenuSheetManager* manager = _manager.Get();
    MenuSheet* prev = PrevSheet.Get();
    // The flight back starts only with an accepted switch, so a refused one leaves the camera on
    // this page.
    if (manager && prev && PrevAnim_) {
        if (manager->ActivateSheet(prev, false, 0)) Sheet_913_manager::RequestBack();
    } else if (!manager || !manager->Switching()) {
        Sheet_913_manager::RequestBack();
    }
}
