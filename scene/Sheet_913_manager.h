#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "scene/Sheet.h"

namespace platform {
class PathAnimator;
}
class BVKGameManager;

// Flies the menu camera between the pages: a page that opens another writes NextSheet_, a back
// move raises Back_bool, and on its next frame this plays the matching authored path forward or
// in reverse. In a Beta build it also answers the development keys (F: mark destination 13
// used; E: no job in progress; Q in a drive: a test trailer here).
class Sheet_913_manager : public platform::Component {
public:
    static constexpr int32_t kDevDestination = 13;

    Sheet CurrentSheet_ = Sheet::None;
    Sheet NextSheet_ = Sheet::None;
    int Back_bool = 0;
    platform::Ref<platform::PathAnimator> GarageToWheelsPath;
    platform::Ref<platform::PathAnimator> WelcomeToOptionsPath;
    platform::Ref<platform::PathAnimator> GarageToAcessoriesPath;
    platform::Ref<platform::PathAnimator> WelcomeToGaragePath;
    platform::Ref<platform::PathAnimator> welcomeToProfilePath;
    // The path flown last.
    platform::Ref<platform::PathAnimator> ExamplePath;

    static Sheet_913_manager* Instance();
    // Null-safe writes for the pages.
    static void RequestSheet(Sheet sheet);
    static void RequestBack();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void DevelopmentKeys();
    void PlaceTestJob();
    platform::PathAnimator* PathTo(Sheet sheet) const;
    void Fly(platform::PathAnimator* path, bool forward);

    platform::Ref<BVKGameManager> _cgm;
};
