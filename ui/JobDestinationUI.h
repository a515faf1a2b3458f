#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "ui/ModalDialog.h"

class BVKGameManager;
class CargoBase;
class Job;
class JobDestination;
class ZRCargoCenter;
namespace platform {
class SceneObject;
class UiButton;
class UiGrid;
class UiLabel;
class UiScrollView;
class UiToggle;
}  // namespace platform

// The job destination picker: the cargo's weight, the job's name and one row per offer with the
// company's logo, its name, the route length and the pay. The player selects a row (mouse, or
// Up/Down) and takes the job, or cancels. Taking writes the company, its logo and the
// destination cell into the job and hands it to the driving-scene manager. Rows come from the
// manager's object pool under "jd".
class JobDestinationUI : public ModalDialog {
public:
    static constexpr const char* kRowKey = "jd";
    static constexpr const char* kNoCellText = "Unable to find the destination!";

    // Scene values. A row carries a WidgetHelper (widgets: logo sprite, name, distance and pay
    // labels), a Tag, a toggle and a child "Highlight".
    platform::Prefab DestinationPrefab;
    platform::Ref<platform::UiLabel> Description;
    platform::Ref<platform::UiLabel> Weight;
    platform::Ref<platform::UiGrid> Grid;
    platform::Ref<platform::UiScrollView> ScrollView;
    platform::Color HeavyColor{1, 0.35f, 0.3f, 1};
    platform::Color MediumColor{1, 0.8f, 0.3f, 1};
    platform::Ref<platform::SceneObject> CacheParent;
    // Disabled while no row is selected.
    platform::Ref<platform::UiButton> TakeButton;

    // Company name -> logo sprite (the table the GPS menu shares).
    static const std::map<std::string, std::string>& CompanyToIcon();
    // The logo of a destination name "City: Company" (or a bare company name); "Empty" for none.
    static std::string FindSpriteName(const std::string& name);

    void Initialize(std::shared_ptr<Job> j, ZRCargoCenter* cc, CargoBase* cb);
    void OnSelectionChanged(platform::UiToggle& toggle);
    void OnTakeJob();
    void OnCancelJob();
    void Clear();

    const std::shared_ptr<Job>& GetJob() const { return _job; }
    JobDestination* GetJobDestination() const { return _jd.get(); }
    // The rows shown, top to bottom.
    std::vector<platform::SceneObject*> Rows() const;

    void OnFrame() override;

protected:
    void OnArrowKey(int dx, int dy) override;

private:
    BVKGameManager* Manager();
    void EnableCamera(bool on);
    void Select(size_t row);
    void ShowRow(size_t row);
    void RefreshTake();

    bool _init = false;
    platform::Ref<platform::UiToggle> _selected;
    platform::Ref<BVKGameManager> _cgm;
    std::shared_ptr<Job> _job;
    platform::Ref<ZRCargoCenter> _cc;
    platform::Ref<CargoBase> _cb;
    std::shared_ptr<JobDestination> _jd;
    int32_t _id_ = -1;
};
