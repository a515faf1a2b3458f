// The navigation side of the driving scene's manager: the world's events, the GPS routes, the
// arrows of the truck's cell and of cargo and fuel cells, the route distance on the HUD and the
// world-origin shift.
#include <cstdlib>

#include "ZR/ZRAssetData.h"
#include "ZR/ZRCargoCell.h"
#include "ZR/ZRCargoCenter.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRDestination.h"
#include "ZR/ZRFuelStation.h"
#include "ZR/ZRFuelStationCell.h"
#include "ZR/ZRJsonNumbers.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRPlayer.h"
#include "ZR/ZRSubLevel.h"
#include "data/Job.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRoot.h"
#include "scene/BVKGameManager.h"
#include "scene/FadeCycle.h"
#include "scene/GameMenuHelper.h"
#include "traffic/TrafficWaypoint.h"
#include "ui/CompanyLogos.h"
#include "ui/KVNotification.h"
#include "ui/SimpleGPSUI.h"
#include "vehicle/LightTruck.h"
#include "vehicle/VehicleInputManager.h"

using platform::Log;
using RouteEntry = ZRManager::RouteEntry;

namespace {

// Each cell of route counts as 6 km on the HUD, whatever its real size in the world.
constexpr int32_t kKmPerCell = 6;
constexpr const char* kNoFuelRouteText = "Unable to find path to fuel station!";

ZRCell* PlayerCell() {
    ZRPlayer* player = ZRPlayer::Instance();
    return player ? player->Cell() : nullptr;
}

TrafficWaypoint* PlayerWaypoint() {
    ZRPlayer* player = ZRPlayer::Instance();
    return player ? player->Waypoint() : nullptr;
}

// The side of c through which wp enters it, tested east, west, north, south; 0 when wp is no
// entry waypoint.
int32_t EntrySide(const ZRCell& c, const TrafficWaypoint* wp) {
    // The order of the list decides a tie: a waypoint that is an entry on both the east and the
    // north side gives east. A side without an exit is passed over even if the waypoint matches
    // it.
    for (ZRDirection side : {ZREast, ZRWest, ZRNorth, ZRSouth})
        if (c.IsExit(side) && c.IsEntry(side, wp)) return side;
    return 0;
}

// A route event's route data: the argument itself, or the second of a list.
RouteEntry RouteOf(const std::any& arg) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an event
    // with another payload falls through to the list form and then to a null route.
    if (const auto* route = std::any_cast<RouteEntry>(&arg)) return *route;
    if (const auto* values = std::any_cast<std::vector<std::any>>(&arg); values && values->size() > 1)
        if (const auto* route = std::any_cast<RouteEntry>(&(*values)[1])) return *route;
    return nullptr;
}

ZRDestination* DestinationOf(const std::any& arg) {
    const auto* values = std::any_cast<std::vector<std::any>>(&arg);
    if (!values || values->empty()) return nullptr;
    // any_cast matches the exact stored type, so the first item must have been stored as a
    // ZRDestination pointer; a pointer to a derived class would come out as null here.
    const auto* point = std::any_cast<ZRDestination*>(&values->front());
    return point ? *point : nullptr;
}

// The cargo centre's name in a cell's map record: item 1 of an asset's "CargoCenter" list (the
// last such asset wins; a name that is not text counts as none).
std::string CargoCentreName(const ZRCellData* record) {
    std::string name;
    if (!record) return name;
    for (const ZRAssetData& asset : record->assets) {
        if (!asset.custom || !asset.custom->IsDict()) continue;
        const platform::JsonValue list = asset.custom->Get("CargoCenter");
        // An asset with fewer than 2 items is skipped and leaves an earlier name standing, whereas
        // an item 1 that is not text clears it.
        if (!list.IsList() || list.Size() < 2) continue;
        const platform::JsonValue item = list.At(1);
        name = item.Type() == platform::JsonType::String ? item.AsString() : std::string();
    }
    return name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// World events

void BVKGameManager::OnZRCellChanged(const std::any& arg) {
    // The event carries a list with the new cell first and the waypoint second. A missing cell
    // ends the handling, but a missing waypoint only means that no entry side can be found.
    const auto* values = std::any_cast<std::vector<std::any>>(&arg);
    if (!values || values->size() < 2) return;
    const auto* cellArg = std::any_cast<ZRCell*>(&(*values)[0]);
    const auto* wpArg = std::any_cast<TrafficWaypoint*>(&(*values)[1]);
    ZRCell* cell = cellArg ? *cellArg : nullptr;
    TrafficWaypoint* wp = wpArg ? *wpArg : nullptr;
    if (!cell) return;

    // When no side matches, the last known entry side and the saved spawn both stay as they were.
    // Otherwise the spawn becomes the cell key, a space and the side's name, which is the form
    // taken apart again further down.
    if (int32_t side = EntrySide(*cell, wp)) {
        _activeCellEntry = side;
        Local().Spawn = cell->GetKey() + " " + ZRDirectionName(side);
    }
    std::string readout = cell->GetKey();
    if (ZRCellData* record = cell->CellData(); record && record->sublevel && record->sublevel->Name)
        readout += " - " + *record->sublevel->Name;

    // _spawnNavigate is a one-shot flag: whichever branch runs clears it first, so later cell
    // changes never plan a route here, and a restored job also keeps the pick-up search below from
    // running.
    if (_spawnNavigate && _job) {
        // A job restored at the start of the drive: its route, not one to a pick-up.
        _spawnNavigate = false;
        NavigateToJobDestination(_job->Destination());
    }
    if (_spawnNavigate) {
        _spawnNavigate = false;
        ZRManager* zr = _zr.Get();
        // From the saved spawn cell and side; where the truck was put elsewhere (the save named a
        // cell the map lacks), from where it is.
        const std::string& text = Local().Spawn;
        // The key is the text before the first space. Without a space, find returns npos and
        // substr takes the whole text, so a bare key works too.
        ZRCellData* record = zr ? zr->Cells().Find(text.substr(0, text.find(' '))) : nullptr;
        ZRCell* from = record && record->cell ? record->cell.Get() : cell;
        // The event's waypoint lies in the event's cell, so it can only start a route from there.
        // For any other cell the start has to come from the entry slots below.
        TrafficWaypoint* start = from == cell ? wp : nullptr;
        if (_activeCellEntry != 0 && from->IsExit(_activeCellEntry)) {
            const auto& entries = from->EntrySlots(static_cast<ZRDirection>(_activeCellEntry));
            // The first entry slot of the recorded side takes precedence over the event's
            // waypoint, even when the truck's own cell is the starting point.
            if (!entries.empty() && entries[0]) start = entries[0].Get();
        }
        if (zr && start) {
            // The filter stays empty for other vehicles; a light truck is offered only the centres
            // that FilterLightCargoCenters accepts.
            KVTools::IsCallbackArg filter;
            if (IsLightTruck()) filter = &BVKGameManager::FilterLightCargoCenters;
            auto found = zr->FindDestinationRoute(from, start, ZRDestinationType::ZRDestination3, 1, filter);
            if (!found.empty()) OnNavigateToPU(found.front());
        }
    }
    if (_gmh)
        if (platform::UiLabel* debug = _gmh->Debug.Get()) debug->SetText(readout);
}

void BVKGameManager::OnZRPathUpdated(const std::any& arg) {
    const auto* route = std::any_cast<RouteEntry>(&arg);
    if (!route || !*route) return;
    const ZRRouteData& rd = **route;
    // Counts the cells still ahead: 5 cells with pathidx 1 leave 3, and standing on the last one
    // leaves 0. The size is made signed before the subtraction, so an index past the end gives a
    // negative number, which hides the label, and not a huge one.
    SetTravelingDistance(static_cast<int32_t>(rd.path.size()) - rd.pathidx - 1);
}

void BVKGameManager::OnZRNextTarget(const std::any& arg) {
    ZRDestination* point = DestinationOf(arg);
    if (!point) return;
    RouteEntry rd = RouteOf(arg);
    const bool withPath = rd && !rd->path.empty();
    // The side through which the route enters its final cell, which is where the arrow to the dock
    // or the pump has to begin.
    const int32_t lastEntry = withPath ? rd->path.back().entry : 0;
    ZRAsset* asset = point->Asset.Get();
    auto* centre = dynamic_cast<ZRCargoCenter*>(asset);
    ZRCargoCell* cargoCell = centre ? centre->Object()->GetComponentInParent<ZRCargoCell>() : nullptr;
    if (centre && cargoCell) {
        // Parking is opened only at the centre in the job's destination cell, and only once; other
        // centres on the way keep their state. This does not depend on the event bringing a path.
        if (_job && cargoCell->GetKey() == _job->Destination() && !centre->IsParkingEnabled()) centre->EnableParking();
        if (withPath) {
            cargoCell->ResetDirectionArrows();
            cargoCell->ShowCargoEntryDirection(lastEntry);
        }
        return;
    }
    auto* station = dynamic_cast<ZRFuelStation*>(asset);
    auto* fuelCell = station ? station->Object()->GetComponentInParent<ZRFuelStationCell>() : nullptr;
    // Without a path there is no entry side to show, so the station's arrows are left untouched.
    if (fuelCell && withPath) {
        fuelCell->ResetDirectionArrows();
        fuelCell->ShowFuelEntryDirection(lastEntry);
    }
}

void BVKGameManager::OnZRTargetReached(const std::any& arg) {
    // Arriving needs the same arrows and parking as approaching, so the event is handed on
    // unchanged. The distance is hidden afterwards with a negative count.
    OnZRNextTarget(arg);
    SetTravelingDistance(-1);
}

// ---------------------------------------------------------------------------------------------
// Routes

void BVKGameManager::OnNavigateToPU(const RouteEntry& rd) {
    ZRManager* zr = _zr.Get();
    if (!zr || !rd) return;
    zr->SetRoute(rd);
    ShowStartDirectionArrows(rd);
    SetTravelingDistance(rd->Length());
}

void BVKGameManager::NavigateToJobDestination(const std::string& destination) {
    Log::Info("destination   :  " + destination);
    // A destination is a cell key of two whole numbers joined by an underscore: "12_7" gives x 12
    // and y 7. Without the underscore both stay unset and the warning below is logged.
    const size_t bar = destination.find('_');
    std::optional<int32_t> x, y;
    if (bar != std::string::npos) {
        x = KVTools::ParseInt(std::string_view(destination).substr(0, bar));
        y = KVTools::ParseInt(std::string_view(destination).substr(bar + 1));
    }
    // Tests whether the numbers were parsed, not their values, so a coordinate of 0 is accepted.
    if (!x || !y) {
        Log::Warning("Navigation: the job destination '" + destination + "' is not a cell key; no route");
        return;
    }
    ZRManager* zr = _zr.Get();
    ZRCell* cell = PlayerCell();
    if (!zr || !cell) return;
    RouteEntry rd = zr->SetRouteTarget(*x, *y, kZRAllSides, ZRDestinationType::ZRDestination3, cell);
    // The old arrows and distance are replaced only once a usable route exists; a failed search
    // returns before touching them.
    if (!rd || rd->path.empty()) return;
    zr->HideDirectionArrows();
    ShowStartDirectionArrows(rd);
    SetTravelingDistance(rd->Length());
}

void BVKGameManager::OnNavigateToJob() {
    // Hidden before the job is looked at, so the arrows go even when there is no job or no route
    // to it.
    if (ZRManager* zr = _zr.Get()) zr->HideDirectionArrows();
    if (_job) NavigateToJobDestination(_job->Destination());
}

void BVKGameManager::OnNavigateToFuel() {
    ZRManager* zr = _zr.Get();
    if (!zr) return;
    zr->HideDirectionArrows();
    auto found = zr->FindDestinationRoute(PlayerCell(), PlayerWaypoint(), ZRDestinationType::ZRDestination4, 1);
    // The result list may be empty, or its first route may have no cells; both count as no route
    // and must be caught before front() is used for the arrows below.
    if (found.empty() || found.front()->path.empty()) {
        if (KVNotification* toast = Notification.Get()) toast->Add(kNoFuelRouteText);
        return;
    }
    zr->SetRoute(found.front());
    ShowStartDirectionArrows(found.front());
    SetTravelingDistance(found.front()->Length());
}

void BVKGameManager::OnOpenGPSBtn() {
    auto* gps = _gmh ? dynamic_cast<SimpleGPSUI*>(_gmh->SimpleGPS.Get()) : nullptr;
    if (!gps) return;
    // With a job the menu gets the job alone and empty lists, and no search is made.
    if (_job) {
        gps->Show(_job, {}, {}, {});
        return;
    }
    std::vector<RouteEntry> routes;
    if (ZRManager* zr = _zr.Get()) {
        KVTools::IsCallbackArg filter;
        if (IsLightTruck()) filter = &BVKGameManager::FilterLightCargoCenters;
        // The search drops the route's target; the menu only offers its results, so the route
        // being followed stays unless the player picks another.
        const std::vector<RouteEntry> following = zr->Route();
        const int32_t index = zr->RouteIndex();
        const bool targeted = zr->RouteTarget() != nullptr;
        routes = zr->FindDestinationRoute(PlayerCell(), PlayerWaypoint(), ZRDestinationType::ZRDestination3, 2, filter);
        // The route list goes back first and the target second, because the index was read from
        // that list. Both were copied before the search, and a target is set again only if there
        // was one.
        zr->SetRoute(following);
        if (targeted) zr->SetRouteTarget(index);
    }
    // Both lists run parallel to routes: entry i of each belongs to route i, so every route must
    // add exactly one name and one icon, even when its name is empty.
    std::vector<std::string> names, icons;
    for (const RouteEntry& route : routes) {
        std::string name = CargoCentreName(route->celldata);
        // The icon is looked up before the name is moved into its list, since the moved-from
        // string can no longer be relied on.
        icons.push_back(CompanyLogos::FindSpriteName(name));
        names.push_back(std::move(name));
    }
    gps->Show(nullptr, routes, names, icons);
}

bool BVKGameManager::FilterLightCargoCenters(const std::any& assetData) {
    const auto* asset = std::any_cast<const ZRAssetData*>(&assetData);
    if (!asset || !*asset || !(*asset)->custom || !(*asset)->custom->IsDict()) return false;
    const platform::JsonValue& custom = *(*asset)->custom;
    const platform::JsonValue list = custom.Get("CargoCenter");
    // Lists of 3 items or fewer are refused outright, although the deciding item is number 2.
    if (!list.IsList() || list.Size() <= 3) return false;
    const platform::JsonValue item = list.At(2);
    int32_t value = 0;
    // The flag may be stored as text or as a number: "1" and 1 both accept the centre. Text that
    // is no number gives an empty optional, which never equals 1, so it refuses.
    if (item.Type() == platform::JsonType::String) return KVTools::ParseInt(item.AsString()) == 1;
    return zrjson::ReadWhole32(item, value) && value == 1;
}

bool BVKGameManager::IsLightTruck() const { return dynamic_cast<LightTruck*>(_vim.Get()) != nullptr; }

// ---------------------------------------------------------------------------------------------
// Arrows and the route distance

void BVKGameManager::ShowStartDirectionArrows(const RouteEntry& rd) {
    ZRCell* cell = PlayerCell();
    if (!rd || rd->path.empty() || !cell) return;
    const int32_t firstExit = rd->path.front().exit;
    // A path of one cell ends where it begins, so there is no exit to point to. The arrow then
    // leads from the side the truck came in by to the dock or the pump.
    const bool leaves = rd->path.size() > 1;
    if (auto* fuel = dynamic_cast<ZRFuelStationCell*>(cell)) {
        fuel->ResetDirectionArrows();
        if (leaves) fuel->ShowFuelExitDirection(firstExit);
        else fuel->ShowFuelEntryDirection(_activeCellEntry);
    } else if (auto* cargo = dynamic_cast<ZRCargoCell*>(cell)) {
        cargo->ResetDirectionArrows();
        if (leaves) cargo->ShowCargoExitDirection(firstExit);
        else cargo->ShowCargoEntryDirection(_activeCellEntry);
    } else {
        // An ordinary cell shows a single arrow from the side the truck entered by to the side the
        // route leaves by, after the previous one is removed.
        cell->HideDirectionArrow();
        cell->ShowDirectionArrow(_activeCellEntry, firstExit);
    }
}

void BVKGameManager::SetTravelingDistance(int32_t cells) {
    platform::UiLabel* label = _gmh ? _gmh->RouteDistance.Get() : nullptr;
    if (!label) return;
    // 0 cells is still a distance and reads "0km"; a negative count hides the label and leaves its
    // old text in place.
    if (cells >= 0) label->SetText(std::to_string(cells * kKmPerCell) + "km");
    label->Object()->SetActive(cells >= 0);
}

// ---------------------------------------------------------------------------------------------
// World origin

void BVKGameManager::UpdateWorldOrigin() {
    ZRManager* zr = _zr.Get();
    ZRCell* cell = PlayerCell();
    const platform::Vec3 shift = zr && cell ? zr->SetWorldOrigin(cell->X(), cell->Y()) : platform::Vec3(0);
    // A zero shift stands for an unchanged origin as well as for a missing manager or cell, so zr
    // is known to be set from here on.
    if (shift == platform::Vec3(0)) return;
    // The world manager has placed its cells already; screen-space roots are not in the world.
    platform::SceneObject* cells = zr->Object();
    // Returning true keeps a root out of the shift. Moving the cells' root as well would apply the
    // offset to it twice.
    platform::Runtime::Current().ShiftWorld(shift, [cells](const platform::SceneObject& root) {
        return &root == cells || root.GetComponent<platform::UiRoot>() != nullptr;
    });
    if (VehicleInputManager* vim = _vim.Get()) {
        Log::Info("name:   ++===" + vim->Object()->Name());
        vim->ResetDistancePosition();
    }
}

void BVKGameManager::FadeCycle(KVTools::Callback whileBlack, KVTools::Callback done) {
    // The fade runs on after this call returns, so the callback holds a reference it can test and
    // not a bare this.
    platform::Ref<BVKGameManager> self(this);
    RunFadeCycle(
        *this,
        [self, whileBlack] {
            // The origin moves first, while the screen hides the jump, so whileBlack already works
            // in the shifted coordinates. It runs even if the manager has gone by then.
            if (BVKGameManager* m = self.Get()) m->UpdateWorldOrigin();
            if (whileBlack) whileBlack();
        },
        std::move(done));
}

// ---------------------------------------------------------------------------------------------
// Pedestrians of the truck's cell (nothing in the game calls these)

void BVKGameManager::ResumeNPCs() {
    if (ZRCell* cell = PlayerCell()) cell->ResumeNPCs();
}

void BVKGameManager::SuspendNPCs() {
    if (ZRCell* cell = PlayerCell()) cell->SuspendNPCs();
}

int32_t BVKGameManager::simpleDes(int32_t x, int32_t y, int32_t x2, int32_t y2) {
    // Counts steps along the grid, not the straight line: from (1, 2) to (4, 0) it gives 3 + 2 =
    // 5.
    return std::abs(x - x2) + std::abs(y - y2);
}
