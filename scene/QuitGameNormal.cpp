/*
 * Drives one dialog box, through its QuitGameUI when it has one and otherwise by switching the
 * box's object on and off. Showing, hiding and asking must make the same choice, so all three go
 * through Dialog. The store buttons do nothing when there is no PelmoSdk instance.
 */
#include "scene/QuitGameNormal.h"

#include "platform/core/FirstOfKind.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "publisher/PelmoSdk.h"
#include "scene/BVKGameManager.h"
#include "ui/QuitGameUI.h"

namespace {

QuitGameUI* Dialog(const platform::Ref<platform::SceneObject>& box) {
    platform::SceneObject* o = box.Get();
    return o ? o->GetComponent<QuitGameUI>() : nullptr;
}

}  // namespace

void QuitGameNormal::OnCreated() {
    // The result is kept so that a later copy's OnEnabled cannot take _instance over from the
    // first.
    _duplicate = !platform::KeepFirstOfKind(*this, _instance);
}

void QuitGameNormal::OnEnabled() {
    if (!_duplicate) _instance = this;
}

void QuitGameNormal::OnDestroyed() {
    // A duplicate being destroyed must leave the surviving dialog registered.
    if (_instance.Get() == this) _instance.Reset();
}

void QuitGameNormal::ShowUI() {
    if (QuitGameUI* dialog = Dialog(quitgameObj)) dialog->Show();
    else if (platform::SceneObject* o = quitgameObj.Get()) o->SetActive(true);
}

void QuitGameNormal::UnShowUI() {
    if (QuitGameUI* dialog = Dialog(quitgameObj)) dialog->Hide();
    else if (platform::SceneObject* o = quitgameObj.Get()) o->SetActive(false);
}

bool QuitGameNormal::IsShowing() const {
    if (QuitGameUI* dialog = Dialog(quitgameObj)) return dialog->IsOpen();
    platform::SceneObject* o = quitgameObj.Get();
    return o && o->ActiveInHierarchy();
}

void QuitGameNormal::RateApp() {
    if (PelmoSdk* sdk = PelmoSdk::Instance()) sdk->RateApp();
}

void QuitGameNormal::MoreGame() {
    if (PelmoSdk* sdk = PelmoSdk::Instance()) sdk->OpenMoreGame();
}

void QuitGameNormal::QuitGame() { QuitApplication(); }

void QuitGameNormal::QuitApplication() {
    // The save has to come before the quit request, while the drive is still there to be written.
    if (BVKGameManager::PersistCurrentDrive()) platform::Log::Info("Quit: the drive is saved");
    platform::Runtime::Current().RequestQuit();
}
