#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class UiLabel;
}

// The menu until its sheets exist: reads the save, owns the default truck on a first run, shows
// the funds and starts a drive through the loader, or quits.
class StandInMenu : public platform::Component {
public:
    platform::Ref<platform::UiLabel> FundsLabel;

    void OnCreated() override;
    void OnStarted() override;
    void StartDrive();
    void Quit();
};
