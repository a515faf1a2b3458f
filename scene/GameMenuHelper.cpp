/*
 * Publishes the HUD's references through Instance(), after removing click handlers left on some of
 * the buttons.
 */
#include "scene/GameMenuHelper.h"

#include "platform/ui/UiButton.h"

void GameMenuHelper::OnCreated() {
    // Clearing has to come before the manager binds its own handlers, which would be lost
    // otherwise. Buttons not listed keep theirs.
    for (auto* button : {&ExitButton, &QuitNo, &QuitYes, &QuitApp, &DriverCamera, &DevCompleteMission})
        if (platform::UiButton* b = button->Get()) b->Clicked().Clear();
    _instance = this;
}

void GameMenuHelper::OnDestroyed() {
    // Leaves the registration alone if a newer helper has taken it over.
    if (_instance.Get() == this || !_instance) _instance.Reset();
}
