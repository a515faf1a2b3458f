// The delivery-job cycle of the driving scene: a cargo centre comes into the world and gets its
// jobs; at a job's trailer (or light cargo) the trailer button builds the destination offers and
// opens the picker; accepting an offer takes the job in the middle of a fade (cargo attached, job
// stored, route set); at the destination's parking zone the button delivers and the reward
// dialog pays.
#include <cmath>

#include "ZR/ZRCargoCenter.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRPlayer.h"
#include "data/Job.h"
#include "data/JobDestination.h"
#include "data/LocalPlayer.h"
#include "data/Stats.h"
#include "data/VehicleProperties.h"
#include "data/GameDataProperties.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "scene/BVKGameManager.h"
#include "scene/GameMenuHelper.h"
#include "scene/JobOffers.h"
#include "scene/KeyedObjectPool.h"
#include "scene/Tag.h"
#include "ui/JobDestinationUI.h"
#include "ui/KVNotification.h"
#include "ui/RewardUI.h"
#include "ui/WidgetHelper.h"
#include "vehicle/LightCargo.h"
#include "vehicle/Trailer.h"
#include "vehicle/VehicleInputManager.h"

using platform::SceneObject;

namespace {

// The fixed tables of the job generator.
const char* const kJobNames[] = {"Christmas Goods", "Divtek", "OLED TV's"};
const int32_t kHeavyWeights[] = {5000, 4500, 3500};
const int32_t kLightWeights[] = {1000, 1500, 2000};
// Id 41 stands twice among the fourteen entries, so a random job gets it twice as often as any
// other cargo.
const int32_t kCargoIds[] = {4, 5, 20, 21, 22, 23, 24, 26, 31, 25, 30, 41, 42, 41};
constexpr int32_t kFreezer = 2;
constexpr int32_t kElectronics = 64;
constexpr int32_t kAnySide = 15;

platform::KeyValueStore* Store() { return platform::KeyValueStore::Current(); }

// The stored "Count" is the flag for a job under way: OnTakeJob writes 1 once the cargo is
// attached, OnTrailerBtn writes 0 on delivery. With no current store the write is dropped.
void SetCount(int32_t count) {
    if (platform::KeyValueStore* store = Store()) store->SetInt("Count", count);
}

// Only a stored 1 counts; a missing store or key reads as no job. The flag is separate from _job,
// so callers that need the job itself must check the pointer too.
bool JobInProgress() {
    platform::KeyValueStore* store = Store();
    return store && store->GetInt("Count", 0) == 1;
}

// N is deduced from the array, so a table can grow or shrink without a change here.
template <class T, size_t N>
const T& Pick(const T (&table)[N]) {
    return table[platform::Random::Shared().RangeInt(0, static_cast<int>(N))];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Jobs of a cargo centre

void BVKGameManager::OnCargoCenterLoaded(ZRCargoCenter& centre, const platform::JsonValue& /*jobs*/) {
    // The map's own job data is not used: every job is made here.
    OnJobList(centre, centre.Object()->GetComponentInParent<ZRCell>());
}

// A centre that already has its jobs leaves at once. Otherwise the jobs are built now and handed
// over after a short delay.
void BVKGameManager::OnJobList(ZRCargoCenter& centre, ZRCell* cell) {
    if (centre.Initialized()) return;
    std::vector<std::shared_ptr<Job>> jobs = GetAllJobs(static_cast<int32_t>(centre.Spawns.size()));
    if (cell)
        for (auto& job : jobs) job->SetPickup(cell->GetKey());
    if (!centre.Object()->ActiveInHierarchy()) return;
    // During a job every centre gets parking, but target is true only for the one whose cell key
    // is the job's destination. With a job to "3_4", the centre in cell "3_4" gets true and true,
    // the one in "2_4" true and false. The _job test matters because the stored flag can be set
    // while no job object exists.
    const bool parking = JobInProgress();
    const bool target = parking && _job && !_job->Destination().empty() && cell && cell->GetKey() == _job->Destination();
    // The centre can be unloaded or switched off during the half second, so the callback holds a
    // Ref and checks both again before it starts the jobs.
    platform::Ref<ZRCargoCenter> at(&centre);
    After(kParkingDelay, [at, jobs, parking, target] {
        if (ZRCargoCenter* c = at.Get(); c && c->Object()->ActiveInHierarchy()) c->InitJobs(jobs, parking, target);
    });
}

// For 4 spots n is 3: one slot drawn from 0 to 2 holds the fixed job, the other two are random.
// For 2 spots only the fixed job is made, for 1 or 0 none.
std::vector<std::shared_ptr<Job>> BVKGameManager::GetAllJobs(int32_t spawnCount) {
    std::vector<std::shared_ptr<Job>> jobs;
    const int n = spawnCount - 1;
    if (n <= 0) return jobs;
    platform::Random& random = platform::Random::Shared();
    const int fixed = n == 1 ? 0 : random.RangeInt(0, n);
    // Two sources decide here: the player's light-cargo setting chooses the weight table, while
    // the light-truck mark put into each random job comes from the catalogue entry of the current
    // vehicle. An unknown vehicle or absent catalogue counts as not light.
    const bool lightCargo = Local().CargoLight_bool();
    GameDataProperties* catalogue = GameData();
    const VehicleProperties* vehicle = catalogue ? catalogue->GetVehicle(Local().VehicleID) : nullptr;
    const int32_t lightTruck = vehicle && vehicle->LightTruck ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        if (i == fixed) {
            jobs.push_back(std::make_shared<Job>(0, 5, "Divtek", 1500, 0, kFreezer, kElectronics));
            continue;
        }
        const int32_t cargo = Pick(kCargoIds);
        std::string name = Pick(kJobNames);
        const int32_t weight = lightCargo ? Pick(kLightWeights) : Pick(kHeavyWeights);
        // The id depends on the spot count alone, so all random jobs of one call share it: 3314149
        // for 4 spots. It can't be used to tell them apart.
        jobs.push_back(std::make_shared<Job>(spawnCount + 3314145, cargo, std::move(name), weight, lightTruck, kFreezer,
                                             kElectronics));
    }
    return jobs;
}

std::vector<std::shared_ptr<Job>> BVKGameManager::GetAllJobs() {
    return {std::make_shared<Job>(331451, 23, "Christmas Goods", 5000, 1, 2, 64),
            std::make_shared<Job>(331450, 24, "Christmas Goods", 5000, 1, 4, 64),
            std::make_shared<Job>(331449, 25, "Divtek", 1500, 1, 8, 64),
            std::make_shared<Job>(331448, 26, "Divtek", 1500, 0, 9, 64),
            std::make_shared<Job>(331447, 27, "OLED TV's", 1800, 1, 16, 64)};
}

// ---------------------------------------------------------------------------------------------
// The trailer button

void BVKGameManager::OnCargoTriggered(bool triggered) {
    GameMenuHelper* hud = _gmh.Get();
    platform::UiButton* button = hud ? hud->Trailer.Get() : nullptr;
    if (!button) return;
    button->Object()->SetActive(triggered);
    // The faces are refreshed on showing only, since the job flag may have changed while the
    // button was hidden.
    if (triggered) UpdateTrailerUI();
}

void BVKGameManager::UpdateTrailerUI() {
    GameMenuHelper* hud = _gmh.Get();
    platform::UiButton* button = hud ? hud->Trailer.Get() : nullptr;
    WidgetHelper* faces = button ? button->Object()->GetComponent<WidgetHelper>() : nullptr;
    if (!faces) return;
    const bool delivering = JobInProgress();
    // Object 0 is the face for taking a job and object 1 the one for delivering; they are switched
    // as opposites, so both never show together.
    if (SceneObject* take = faces->ObjectAt(0)) take->SetActive(!delivering);
    if (SceneObject* deliver = faces->ObjectAt(1)) deliver->SetActive(delivering);
}

// One button serves both ends of a job. A truck with cargo tries to deliver and always returns
// from that branch, so a loaded truck can't open new offers; an empty one asks for the
// destinations of the current cargo.
void BVKGameManager::OnTrailerBtn() {
    if (!ZRPlayer::Instance()) return;
    VehicleInputManager* vim = _vim.Get();
    if (!vim) return;
    if (CargoBase* cargo = vim->Cargo()) {
        // A delivery attempt: the cargo stands in the parking zone of the centre it reports.
        ZRCargoCenter* cc = cargo->CargoCenter();
        // OnTakeJob clears the centre when it loads the cargo, so there is one here only if it has
        // been set since. Without one the press does nothing.
        if (!cc) return;
        if (ZRManager* zr = _zr.Get()) zr->HideDirectionArrows();
        ZRCell* cell = cc->Object()->GetComponentInParent<ZRCell>();
        if (!cell || !_job || cell->GetKey() != _job->Destination()) return;
        // Cleared only after the destination check: a press at another centre must leave the job
        // running.
        SetCount(0);
        // The accepted offer is found again by its company name, and its index joins the used list
        // that OnJobDest passes to the next choice of offers. This has to come before
        // DetachCargoLogic, which drops _job.
        for (const auto& offer : _job->Destinations())
            if (offer && offer->Name() == _job->DestinationCompany()) {
                std::vector<int32_t> used = Local().Used_destion_i();
                used.push_back(offer->Idx());
                Local().SetUsed_destion_i(std::move(used));
                break;
            }
        DetachCargoLogic(false);
        return;
    }

    CargoBase* cb = CargoBase::Current();
    if (!cb) return;
    // Only trailers are refused to a light truck; other cargo goes on to the offers.
    if (IsLightTruck() && dynamic_cast<Trailer*>(cb)) {
        if (Notification) Notification->Add(kHeavyTruckText);
        return;
    }
    ZRCargoCenter* cc = cb->CargoCenter();
    _pickupCentre = cc;
    if (!cc || !cb->GetJob()) return;
    OnJobDest(cb->GetJob(), cc, cb);
    if (GameMenuHelper* hud = _gmh.Get())
        if (platform::UiButton* button = hud->Trailer.Get()) button->Object()->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Offers and taking a job

void BVKGameManager::OnJobDest(const std::shared_ptr<Job>& job, ZRCargoCenter* cc, CargoBase* cb) {
    if (!job) return;
    // The same job can be opened several times; without this the offers of the last opening would
    // pile up.
    job->ClearDestinations();
    ZRManager* zr = _zr.Get();
    ZRPlayer* player = ZRPlayer::Instance();
    ZRCell* from = player ? player->Cell() : nullptr;
    const ZRDestinationTable& table = ZRDestinationTable::Instance();
    // One entry per table slot. Slots with no cell or no path keep an empty entry instead of being
    // left out, so position i still means slot i when the offers are chosen.
    std::vector<JobOffers::Destination> destinations(ZRDestinationTable::kSlotCount);
    if (zr && from) {
        for (int i = 0; i < ZRDestinationTable::kSlotCount; ++i) {
            if (!table.HasCell(i)) continue;
            // Measured with the route search alone: the player's own route stays as it was.
            auto route = zr->RouteSearch().SetRouteTarget(table.CellX(i), table.CellY(i), kAnySide,
                                                          ZRDestinationType::ZRDestination3, *from);
            if (!route || !route->HasPath()) continue;
            destinations[i] = {route->Length(), table.Name(i)};
            if (route->Length() > 0) platform::Log::Info("+++: " + std::to_string(i));
        }
    }
    for (const auto& offer : JobOffers::Choose(destinations, Local().Used_destion_i())) {
        platform::Log::Info("Destion=  " + std::to_string(offer->Simpledistance()));
        job->AddDestination(offer);
    }
    if (GameMenuHelper* hud = _gmh.Get())
        if (JobDestinationUI* picker = hud->JobDest.Get()) picker->Initialize(job, cc, cb);
}

bool BVKGameManager::OnTakeJobDestination(const std::shared_ptr<Job>& job, const JobDestination* /*jd*/,
                                          ZRCargoCenter* cc, CargoBase* cb) {
    return OnTakeJob(job, cc, cb);
}

// True means the job was accepted, not that the cargo is attached: that happens later, in the
// fade. _job is set at once and dropped again if the truck can't take the load.
bool BVKGameManager::OnTakeJob(const std::shared_ptr<Job>& job, ZRCargoCenter* cc, CargoBase* cb) {
    if (!job || job->Destination().empty()) return false;
    _job = job;
    // The manager, centre and cargo may go away before the screen is black, so they are held by
    // Ref and tested there; the job is kept alive by its shared pointer.
    platform::Ref<BVKGameManager> self(this);
    platform::Ref<ZRCargoCenter> centre(cc);
    platform::Ref<CargoBase> cargo(cb);
    FadeCycle([self, job, centre, cargo] {
        BVKGameManager* m = self.Get();
        VehicleInputManager* vim = m ? m->_vim.Get() : nullptr;
        CargoBase* load = cargo.Get();
        if (!vim || !load) return;
        if (ZRCargoCenter* c = centre.Get()) c->Remove(*load);
        load->SetCargoCenter(nullptr);
        vim->AttachCargo(load);
        // Reading the cargo back is the test for success. On failure the load returns to its
        // centre, and the store, statistics and route are still untouched.
        if (vim->Cargo() != load) {
            platform::Log::Warning("Job: the truck could not take its cargo; the job is not taken");
            if (ZRCargoCenter* c = centre.Get()) c->Add(*load);
            m->_job.reset();
            return;
        }
        vim->GetDrivetrain().SetGearImmediate(vim->GetDrivetrain().FirstForwardGear());
        if (ZRCargoCenter* c = centre.Get()) c->ActivatePickup(false);
        // Taken for good: the job is stored only now, when nothing can refuse it any more.
        m->Local().SaveJobs(*job);
        SetCount(1);
        ::Stats& stats = m->DriveStats();
        // What was driven before the job goes into the statistics first, then the counters and the
        // stored job totals restart at zero. OnFinishJob can then work out the reward from this
        // job's distance and fuel alone; zeroing first would lose the earlier driving.
        stats.SetDistance(stats.Distance() + vim->TravelDistance());
        stats.SetFuel(stats.Fuel() + vim->GetFuelConsumed());
        m->Local().SetDistance_Use(0);
        m->Local().SetFuel_Use(0);
        vim->ResetFuelConsumed();
        vim->SetTravelDistance(0);
        m->NavigateToJobDestination(job->Destination());
        if (m->Notification) m->Notification->Add("Job received!\n'" + job->Name() + "'");
    }, nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Delivery and pay

void BVKGameManager::DetachCargoLogic(bool nocell) {
    // Cargo and centre are fetched up front because the detaching below clears both links, while
    // the centre is still needed for parking and pickup.
    VehicleInputManager* vim = _vim.Get();
    CargoBase* cargo = vim ? vim->Cargo() : nullptr;
    ZRCargoCenter* cc = cargo ? cargo->CargoCenter() : nullptr;
    OnFinishJob(0);
    if (cargo) {
        vim->DetachCargo();
        cargo->SetCargoCenter(nullptr);
        cargo->SetJob(nullptr);
        // Cargo that isn't visible, a call with nocell, or a missing centre sends everything back
        // to the pool. Load and trailer are pooled separately: the load under its tag's number,
        // the trailer under its base type.
        if (!cargo->IsVisibleCargo() || nocell || !cc) {
            if (SceneObject* load = cargo->DetachCargo())
                if (Tag* tag = load->GetComponent<Tag>()) ReleaseCacheObject(KeyedObjectPool::CargoKey(tag->IntValue), load);
            ReleaseCacheObject(KeyedObjectPool::TrailerKey(cargo->BaseType()), cargo->Object());
            cargo->Reset();
        } else {
            // A delivered trailer stays parked at the destination.
            cc->Add(*cargo);
        }
    }
    if (cc) {
        cc->RemoveParking();
        // Reopens the pickup that OnTakeJob closed at the centre of origin, here at the
        // destination and for light trucks only.
        if (IsLightTruck()) cc->ActivatePickup(true);
    }
    _job.reset();
    if (GameMenuHelper* hud = _gmh.Get()) {
        if (platform::UiLabel* label = hud->RouteDistance.Get()) label->Object()->SetActive(false);
        if (platform::UiButton* button = hud->Trailer.Get()) button->Object()->SetActive(false);
    }
}

void BVKGameManager::OnFinishJob(int32_t /*RewardID*/) {
    platform::Ref<BVKGameManager> self(this);
    // Nothing extra runs while the screen is black; the reward comes once it is clear again.
    FadeCycle(nullptr, [self] {
        BVKGameManager* m = self.Get();
        VehicleInputManager* vim = m ? m->_vim.Get() : nullptr;
        if (!vim) return;
        // Kept before the counter is zeroed, as both the statistics and the reward need it.
        const int32_t metres = vim->TravelDistance();
        vim->SetTravelDistance(0);
        ::Stats& stats = m->DriveStats();
        stats.SetDistance(stats.Distance() + metres);
        const float litres = vim->GetFuelConsumed();
        stats.SetFuel(stats.Fuel() + litres);
        if (platform::Component* camera = vim->CameraScript()) camera->SetEnabled(false);
        // The truck and its camera stay off until OnRewardOk turns them on again, so each path
        // from here must end there.
        vim->SetEnabled(false);
        vim->GetDrivetrain().SetGearImmediate(vim->GetDrivetrain().FirstForwardGear());
        LocalPlayer& player = m->Local();
        // Adds the part of the job driven in earlier visits. Kilometres are cut and litres
        // rounded: 1500 m now and 12700 m stored give 14 km, 3.2 and 4.4 litres give 8.
        const int32_t km = (metres + player.Distance_Use()) / 1000;
        const int32_t fuel = static_cast<int32_t>(std::lround(litres + player.Fuel_Use()));
        GameMenuHelper* hud = m->_gmh.Get();
        if (RewardUI* reward = hud ? hud->Reward.Get() : nullptr) {
            reward->Show(player.AdValue, true, 0, km, fuel,
                         [self](const std::any& amount) {
                             if (BVKGameManager* g = self.Get()) g->OnRewardOk(amount);
                         },
                         [self] {
                             if (BVKGameManager* g = self.Get()) g->OnRewardBonus();
                         });
        } else {
            // No dialog to show the pay: it is credited at once.
            m->OnRewardOk(0);
        }
        vim->ResetFuelConsumed();
    });
}

void BVKGameManager::OnRewardOk(const std::any& amount) {
    // Control returns to the player before the amount is looked at, so an answer without a usable
    // amount can't leave the truck switched off.
    if (VehicleInputManager* vim = _vim.Get()) {
        vim->SetEnabled(true);
        if (platform::Component* camera = vim->CameraScript()) camera->SetEnabled(true);
    }
    // The pay is credited here only, once, with the total the dialog showed.
    const int32_t* pay = std::any_cast<int32_t>(&amount);
    // The cast gives null unless the value holds exactly an int32_t; then, as for zero or less,
    // the funds stay as they are.
    if (pay && *pay > 0) UpdateFunds(*pay);
}

void BVKGameManager::GetRewardBonus() {
    // Gives one advert credit, the kind OnHelpAd spends on roadside help, on top of the funds.
    Local().AdConf += 1;
    UpdateFunds(Local().AdValue);
}
