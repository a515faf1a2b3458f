#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/ModalDialog.h"

class BVKGameManager;
class Job;
class Tag;
struct ZRRouteData;
namespace platform {
class SceneObject;
class UiButton;
class UiLabel;
class UiSprite;
}  // namespace platform

// The GPS menu, a small pause menu that sets the route the GPS follows. With a job in progress
// one button routes to its destination company; without one, up to two buttons route to the
// nearest cargo centres (pick-ups), each with its logo, name and distance. The fuel-station
// button routes to the nearest fuel station. Time stands still and audio is paused while it is
// open. Mouse or keyboard: the arrows choose a button, Enter presses it, Escape closes.
class SimpleGPSUI : public ModalDialog {
public:
    static constexpr const char* kIconKey = "DestinationCompanyIcon";
    static constexpr const char* kCompanyKey = "DestinationCompany";

    // A route button: its logo, its label, and the route it leads to on its Tag.
    struct RouteButton {
        platform::Ref<platform::UiButton> button;
        platform::Ref<platform::UiSprite> logo;
        platform::Ref<platform::UiLabel> label;
        platform::Ref<Tag> tag;
    };

    platform::Ref<platform::SceneObject> HasJobBtn;
    RouteButton JobButton;
    platform::Ref<platform::SceneObject> NoJobBtn;
    std::array<RouteButton, 2> PUs;
    platform::Ref<platform::UiButton> FuelButton;
    platform::Ref<platform::UiButton> CancelBtn;

    // Opens with the job in progress (and no routes), or with no job and the nearest pick-ups
    // (at most two), their cargo-centre names and logo sprite names.
    void Show(const std::shared_ptr<Job>& j, const std::vector<std::shared_ptr<ZRRouteData>>& ard,
              const std::vector<std::string>& names, const std::vector<std::string>& icons);
    void OnNavigateJob();
    void OnNavigateFuel();
    void OnNavigatePU(int button);
    void OnCancel();

protected:
    void OnClosed() override;

private:
    BVKGameManager* CGM();
    void CameraBehaviour(bool enabled);

    platform::Ref<BVKGameManager> _cgm;
    std::shared_ptr<Job> _job;
};
