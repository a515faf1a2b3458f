#pragma once
#include "platform/math/Math.h"
#include "ui/MenuSheet.h"

namespace platform {
class UiLabel;
}
class APIResponse;

// A page that shows the player's funds (welcome, garage and the shop lists): the funds label,
// the lock panel of the lists, a page to return to with the camera snapped back, a saved
// camera pose and the advert funds bonus.
class BVKMenuSheet : public MenuSheet {
public:
    static constexpr int32_t kAdBonus = 500;

    platform::Ref<platform::UiLabel> Funds;
    // Shown by the lists when the centred entry can't be bought; its first widget is the lock text.
    platform::Ref<platform::SceneObject> Locked;
    // Seconds the next and back buttons wait when the page has no camera path for the move.
    float TransitionTime = 2;

    void ActivateSheet() override;
    void OnNextButton() override;
    void OnPrevButton() override;

    void UpdateFunds();
    void SaveCamera();
    void RestoreCamera();
    BVKMenuSheet* ReturnSheet() const { return _returnSheet.Get(); }
    void SetReturnSheet(BVKMenuSheet* sheet) { _returnSheet = sheet; }
    bool SnapCamera() const { return _snapcamera; }
    void SetSnapCamera(bool snap) { _snapcamera = snap; }

    void GetRewardBonus();
    void DoBuyAd();
    void OnBuyAdCompleted(const APIResponse& response);

private:
    platform::Ref<BVKMenuSheet> _returnSheet;
    bool _snapcamera = false;
    platform::Vec3 _campos{0};
    platform::Quat _camrot{1, 0, 0, 0};
};
