/*
 * Fills the picker from a job's offers and turns the chosen row into the job's destination.
 * Initialize() draws rows from the pool and opens the dialog; the next OnFrame() switches the
 * first row's toggle on, and OnSelectionChanged() then records the row's offer in _jd and its slot
 * in _id_. Mouse and arrow keys both end in that handler, and the Take button follows those two
 * fields. OnTakeJob() resolves the slot to a table cell and passes the job to the manager. The
 * camera script stays disabled from opening until the job is taken or cancelled.
 */
#include "ui/JobDestinationUI.h"

#include <algorithm>

#include "ZR/ZRCargoCenter.h"
#include "ZR/ZRDestinationTable.h"
#include "data/CargoBase.h"
#include "data/CargoHost.h"
#include "data/Job.h"
#include "data/LocalPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiGrid.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiToggle.h"
#include "scene/BVKGameManager.h"
#include "scene/Tag.h"
#include "ui/CompanyLogos.h"
#include "ui/KVNotification.h"
#include "ui/WidgetHelper.h"
#include "vehicle/VehicleInputManager.h"

using platform::SceneObject;

namespace {

// Offers of these destination slots get no row.
bool Hidden(int32_t index) { return index == -1 || index == 20 || index == 37 || index == 46; }

// Positions in a row's WidgetHelper list; they must match the order in which BuildRow() fills it.
constexpr int kLogo = 0, kName = 1, kDistance = 2, kPay = 3;

}  // namespace

const std::map<std::string, std::string>& JobDestinationUI::CompanyToIcon() { return CompanyLogos::CompanyToIcon(); }

std::string JobDestinationUI::FindSpriteName(const std::string& name) { return CompanyLogos::FindSpriteName(name); }

BVKGameManager* JobDestinationUI::Manager() {
    if (!_cgm) _cgm = dynamic_cast<BVKGameManager*>(GameManager::Instance());
    return _cgm.Get();
}

void JobDestinationUI::EnableCamera(bool on) {
    BVKGameManager* cgm = Manager();
    VehicleInputManager* vim = cgm ? cgm->VIM() : nullptr;
    if (platform::Component* camera = vim ? vim->CameraScript() : nullptr) camera->SetEnabled(on);
}

std::vector<SceneObject*> JobDestinationUI::Rows() const {
    std::vector<SceneObject*> rows;
    if (platform::UiGrid* grid = Grid.Get())
        for (const auto& child : grid->Object()->Children())
            if (child->ActiveSelf()) rows.push_back(child.get());
    // Pooled rows can sit among the grid's children in another order, so the Index given by
    // Initialize() decides; a row without a helper counts as 0.
    std::sort(rows.begin(), rows.end(), [](SceneObject* a, SceneObject* b) {
        auto* ha = a->GetComponent<WidgetHelper>();
        auto* hb = b->GetComponent<WidgetHelper>();
        return (ha ? ha->Index : 0) < (hb ? hb->Index : 0);
    });
    return rows;
}

void JobDestinationUI::Clear() {
    _selected.Reset();
    platform::UiGrid* grid = Grid.Get();
    if (!grid) return;
    std::vector<SceneObject*> rows;
    // Reparenting a row changes the grid's child list, so the rows are copied out before the loop
    // that moves them.
    for (const auto& child : grid->Object()->Children()) rows.push_back(child.get());
    CargoHost* pool = CargoHost::Current();
    for (SceneObject* row : rows) {
        if (pool) pool->ReleaseCacheObject(kRowKey, row);
        else row->SetActive(false);
        if (SceneObject* cache = CacheParent.Get()) row->SetParent(cache, false);
    }
}

void JobDestinationUI::Initialize(std::shared_ptr<Job> j, ZRCargoCenter* cc, CargoBase* cb) {
    Manager();
    _job = std::move(j);
    _cc = cc;
    _cb = cb;
    // Old rows go back before the null check, so a null job empties the picker and does not open
    // it.
    Clear();
    _jd.reset();
    _id_ = -1;
    if (!_job) return;

    if (platform::UiLabel* weight = Weight.Get()) {
        const int32_t kg = _job->Weight();
        weight->SetText(std::to_string(kg) + "kg");
        // 5000 kg is the first medium weight and 10000 kg the first heavy one; 4999 kg stays
        // white.
        weight->SetColor(kg > 9999 ? HeavyColor : kg > 4999 ? MediumColor : platform::Color::White());
    }
    if (platform::UiLabel* line = Description.Get()) line->SetText("'" + _job->Name() + "' to:");

    CargoHost* pool = CargoHost::Current();
    platform::UiGrid* grid = Grid.Get();
    int32_t shown = 0;
    for (const std::shared_ptr<JobDestination>& offer : _job->Destinations()) {
        if (!offer || Hidden(offer->Idx()) || !pool || !grid || !DestinationPrefab.build) continue;
        SceneObject* row = pool->CreateCacheObject(kRowKey, DestinationPrefab, platform::Vec3(0), platform::Quat(1, 0, 0, 0));
        if (!row) continue;
        row->SetParent(grid->Object(), false);
        row->GetTransform().SetLocalPosition(platform::Vec3(0));
        row->GetTransform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
        row->GetTransform().SetLocalScale(platform::Vec3(1));
        auto* helper = row->GetComponent<WidgetHelper>();
        if (helper) {
            if (auto* logo = helper->Widget<platform::UiSprite>(kLogo)) logo->SetSpriteName(FindSpriteName(offer->Name()));
            if (auto* name = helper->Widget<platform::UiLabel>(kName)) name->SetText(offer->Name());
            // The factors apply to the shown text alone: a distance of 50 reads 300km and, below,
            // a reward of 100 reads $300; the offer keeps its own values.
            if (auto* km = helper->Widget<platform::UiLabel>(kDistance))
                km->SetText(std::to_string(offer->Simpledistance() * 6) + "km");
            if (auto* pay = helper->Widget<platform::UiLabel>(kPay)) pay->SetText("$" + std::to_string(offer->Reward() * 3));
            helper->Index = shown;
        }
        Tag* tag = row->GetComponent<Tag>();
        if (!tag) tag = row->AddComponent<Tag>();
        tag->IntValue = offer->Idx();
        tag->ObjectValue = offer;
        if (auto* toggle = row->GetComponent<platform::UiToggle>()) {
            // A reused row may still be on and wired to its last use. Switching it off under an
            // old handler at most hides the highlight, and clearing the handlers keeps a single
            // one per row.
            toggle->SetValue(false);
            if (SceneObject* highlight = row->FindChild("Highlight")) highlight->SetActive(false);
            toggle->Changed().Clear();
            platform::Ref<JobDestinationUI> self(this);
            platform::Ref<platform::UiToggle> which(toggle);
            toggle->Changed().Add([self, which] {
                if (JobDestinationUI* ui = self.Get(); ui && which) ui->OnSelectionChanged(*which);
            });
            // The first row is only marked here; _id_ stays -1, which keeps Take disabled until
            // OnFrame() switches the toggle on.
            if (shown == 0) {
                _selected = toggle;
                _jd = offer;
            }
        }
        ++shown;
    }
    EnableCamera(false);
    Open();
    // Take and Cancel are the keyboard's buttons; Take is focused.
    RefreshTake();
    _init = true;
}

void JobDestinationUI::OnFrame() {
    // Runs once per Initialize(): the grid places its rows before the first is selected and the
    // scroll view returns to the start.
    if (_init) {
        _init = false;
        if (platform::UiGrid* grid = Grid.Get()) grid->Reposition();
        if (platform::UiToggle* first = _selected.Get()) first->SetValue(true);
        if (platform::UiScrollView* scroll = ScrollView.Get()) scroll->ResetPosition();
    }
    ModalDialog::OnFrame();
}

void JobDestinationUI::OnSelectionChanged(platform::UiToggle& toggle) {
    SceneObject* row = toggle.Object();
    SceneObject* highlight = row->FindChild("Highlight");
    // Switching off leaves _jd and _id_ alone, since the row being switched on sets them whichever
    // event comes first.
    if (!toggle.Value()) {
        if (highlight) highlight->SetActive(false);
        return;
    }
    Tag* tag = row->GetComponent<Tag>();
    _id_ = tag ? tag->IntValue : -1;
    platform::Log::Info("ID : " + std::to_string(_id_));
    if (highlight) highlight->SetActive(true);
    // The pointer form of any_cast gives null on another type instead of throwing; the type must
    // equal the one stored in Initialize().
    const auto* offer = tag ? std::any_cast<std::shared_ptr<JobDestination>>(&tag->ObjectValue) : nullptr;
    _jd = offer ? *offer : nullptr;
    _selected = &toggle;
    RefreshTake();
}

void JobDestinationUI::RefreshTake() {
    if (platform::UiButton* take = TakeButton.Get()) take->SetInteractable(_jd != nullptr && _id_ >= 0);
}

void JobDestinationUI::OnTakeJob() {
    if (!_job || !_jd || _id_ < 0) return;
    if (!Close()) return;
    // This copy keeps the job alive through the manager call even if _job is replaced meanwhile.
    std::shared_ptr<Job> job = _job;
    JobDestination* jd = job->GetDestinationID(_id_);
    if (!jd) jd = _jd.get();
    job->SetDestinationCompany(jd->Name());
    job->SetDestinationCompanyIcon(FindSpriteName(jd->Name()));
    platform::Log::Info("RD: " + std::to_string(_id_));

    // The first slot at or after the selected one that has a cell; the search ends with the table.
    const ZRDestinationTable& table = ZRDestinationTable::Instance();
    // With slot 12 selected and cells missing at 12 and 13, the job goes to the cell of slot 14
    // but keeps the company name of slot 12.
    int slot = _id_;
    while (slot < ZRDestinationTable::kSlotCount && !table.HasCell(slot)) ++slot;
    BVKGameManager* cgm = Manager();
    if (slot >= ZRDestinationTable::kSlotCount) {
        platform::Log::Warning("Job picker: destination " + std::to_string(_id_) + " has no cell; the job is not taken");
        if (cgm && cgm->Notification) cgm->Notification->Add(kNoCellText);
        // The dialog is already closed, so this early exit must hand the camera back too.
        EnableCamera(true);
        return;
    }
    // A cell at x 3, y 7 is written as "3_7".
    job->SetDestination(std::to_string(table.CellX(slot)) + "_" + std::to_string(table.CellY(slot)));

    const bool taken = cgm && cgm->OnTakeJobDestination(job, jd, _cc.Get(), _cb.Get());
    if (taken) {
        // Recorded only after the manager accepts, under the offer's own index rather than the
        // slot the search ended on.
        std::vector<int32_t> used = LocalPlayer::Instance().Used_destion_i();
        used.push_back(jd->Idx());
        LocalPlayer::Instance().SetUsed_destion_i(std::move(used));
    }
    platform::Log::Info(std::to_string(jd->Idx()) + " " + job->Destination() + " " + jd->Name() + " " +
                        (_cc ? _cc->Name : std::string("-")) + " " + (_cb ? _cb->Object()->Name() : std::string("-")));
    EnableCamera(true);
}

void JobDestinationUI::OnCancelJob() {
    if (!Close()) return;
    EnableCamera(true);
}

void JobDestinationUI::Select(size_t row) {
    std::vector<SceneObject*> rows = Rows();
    if (row >= rows.size()) return;
    if (auto* toggle = rows[row]->GetComponent<platform::UiToggle>()) toggle->SetValue(true);
    ShowRow(row);
}

void JobDestinationUI::ShowRow(size_t row) {
    platform::UiScrollView* scroll = ScrollView.Get();
    platform::UiGrid* grid = Grid.Get();
    if (!scroll || !grid) return;
    // Rows above the selected one scroll out of view so it is always in sight.
    constexpr size_t kVisibleRows = 5;
    scroll->ResetPosition();
    // The offset counts from the top, hence the reset. Rows 0 to 4 need none; row 7 with 70-high
    // cells moves (7 - 5 + 1) * 70 = 210.
    if (row >= kVisibleRows)
        scroll->MoveRelative(platform::Vec2(0, static_cast<float>(row - kVisibleRows + 1) * grid->CellHeight()));
    scroll->RestrictWithinBounds(true);
}

void JobDestinationUI::OnArrowKey(int dx, int dy) {
    if (dy == 0) {
        ModalDialog::OnArrowKey(dx, dy);
        return;
    }
    std::vector<SceneObject*> rows = Rows();
    if (rows.empty()) return;
    size_t current = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* toggle = rows[i]->GetComponent<platform::UiToggle>(); toggle && toggle->Value()) current = i;
    // Up is positive dy. Testing for 0 first avoids unsigned wrap-around, and with 4 rows Down on
    // row 3 stays on 3.
    size_t next = dy > 0 ? (current == 0 ? 0 : current - 1) : std::min(current + 1, rows.size() - 1);
    Select(next);
}
