/*
 * Keeps one live map cell placed, joined to its neighbours and streamed around a focus point. Each
 * frame OnFrame hands the focus to StreamStep, which fetches the nearest missing neighbour at
 * intervals and gives the cell up once the focus is far off. Cells are joined lane by lane through
 * waypoint slots, and each cell links only its own exits, so a two-way join takes a call on both.
 * Initialize sets a use up and Reset clears it for the next one. The rest serves junction arrows,
 * lists of road ends and pausing of walkers.
 */
#include "ZR/ZRCell.h"

#include <bit>
#include <cstdlib>

#include "ZR/ZRAsset.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRDestination.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRNPCMovement.h"
#include "ZR/ZRRoadData.h"
#include "ZR/ZRStreamingFocus.h"
#include "data/KVTools.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "traffic/TrafficWaypoint.h"

using platform::Ref;
using platform::SceneObject;
using platform::Vec3;

ZRCell::ZRCell() {
    for (int i = 0; i < 4; ++i) {
        _exitSlots[i].resize(kDefaultLaneSlots);
        _entrySlots[i].resize(kDefaultLaneSlots);
    }
}

// A value that is not a single side falls back to index 0, which keeps the slot accessors in
// bounds. Where that would give a wrong answer, the caller tests ZRSideIndex first, as IsEntry
// does.
int ZRCell::SideIndex(ZRDirection side) {
    int i = ZRSideIndex(side);
    return i < 0 ? 0 : i;
}

ZRCell::WaypointSlots& ZRCell::ExitSlots(ZRDirection side) { return _exitSlots[SideIndex(side)]; }
ZRCell::WaypointSlots& ZRCell::EntrySlots(ZRDirection side) { return _entrySlots[SideIndex(side)]; }
const ZRCell::WaypointSlots& ZRCell::ExitSlots(ZRDirection side) const { return _exitSlots[SideIndex(side)]; }
const ZRCell::WaypointSlots& ZRCell::EntrySlots(ZRDirection side) const { return _entrySlots[SideIndex(side)]; }

static bool HoldsWaypoint(const ZRCell::WaypointSlots& slots, const TrafficWaypoint* w) {
    // Empty slots hold null, so without this test a null waypoint would match one of them.
    if (!w) return false;
    for (const auto& slot : slots)
        if (slot.Get() == w) return true;
    return false;
}

bool ZRCell::IsEntry(ZRDirection side, const TrafficWaypoint* w) const {
    return ZRSideIndex(side) >= 0 && HoldsWaypoint(EntrySlots(side), w);
}

bool ZRCell::IsExitWaypoint(ZRDirection side, const TrafficWaypoint* w) const {
    return ZRSideIndex(side) >= 0 && HoldsWaypoint(ExitSlots(side), w);
}

ZRCell* ZRCell::Neighbour(ZRDirection side) const {
    int i = ZRSideIndex(side);
    return i < 0 ? nullptr : _neighbours[i].Get();
}

// Null unlinks the side. A call that names no valid side is ignored.
void ZRCell::SetNeighbour(ZRDirection side, ZRCell* cell) {
    int i = ZRSideIndex(side);
    if (i < 0) return;
    _neighbours[i] = cell;
    LinkLanes(i, cell);
}

void ZRCell::LinkLanes(int sideIndex, ZRCell* neighbour) {
    WaypointSlots& exits = _exitSlots[sideIndex];
    if (!neighbour) {
        for (auto& slot : exits)
            if (TrafficWaypoint* w = slot.Get()) w->Destinations.reset();
        return;
    }
    // Traffic leaving by the north side arrives at the neighbour's south entries, hence the
    // opposite side.
    const WaypointSlots& facing = neighbour->_entrySlots[SideIndex(GetOppositeDirection(kZRSideOrder[sideIndex]))];
    for (size_t lane = 0; lane < exits.size(); ++lane) {
        TrafficWaypoint* w = exits[lane].Get();
        if (!w) continue;
        // Lanes pair by index. With two exits facing one entry, lane 0 is linked and lane 1 gets
        // an empty link.
        TrafficWaypoint::Link entry = lane < facing.size() ? facing[lane] : TrafficWaypoint::Link();
        // One slot holding the facing lane (possibly empty); the storage is reused when it fits.
        if (w->Destinations && w->Destinations->size() == 1)
            (*w->Destinations)[0] = entry;
        else
            w->Destinations = std::vector<TrafficWaypoint::Link>{entry};
    }
}

// Drops the reference only; the lanes leading into the departing cell are cut by that cell's
// Reset.
void ZRCell::Remove(ZRCell* cell) {
    if (!cell) return;
    for (auto& n : _neighbours)
        if (n.Get() == cell) n.Reset();
}

ZRManager* ZRCell::Manager() {
    if (!_manager) _manager = ZRManager::Instance();
    return _manager.Get();
}

std::string ZRCell::GetKey() const { return ZRCellKey(_x, _y); }

ZRAsset* ZRCell::GetAsset(int32_t idx) const {
    for (const auto& a : _assets)
        if (ZRAsset* asset = a.Get(); asset && asset->Idx() == idx) return asset;
    return nullptr;
}

// Grid y runs along world X and grid x along world Z, 108 units to a cell. With the origin at (0,
// 0), cell x = 2, y = 1 stands at (108, 0, 216).
Vec3 ZRCell::PlacementPoint(int32_t x, int32_t y, int32_t ox, int32_t oy) {
    // Whole cells in 64 bits first, so far grid positions cannot overflow.
    return Vec3(static_cast<float>((static_cast<int64_t>(y) - oy) * 108), 0.0f,
                static_cast<float>((static_cast<int64_t>(x) - ox) * 108));
}

void ZRCell::Initialize(int32_t x, int32_t y, int32_t ox, int32_t oy, int32_t altitude, uint32_t seed,
                        ZRCellData* record) {
    _x = x;
    _y = y;
    _altitude = altitude;
    _randomseed = seed;
    _zrcd = record;
    // Comes last because it reads the grid position and altitude stored above.
    ResetOrigin(ox, oy);
}

// The grid position stays as it is and only the world position is worked out anew: an origin one
// cell further on shifts the cell by 108 units.
void ZRCell::ResetOrigin(int32_t x, int32_t y) {
    Vec3 p = PlacementPoint(_x, _y, x, y);
    p.y = static_cast<float>(_altitude);
    GetTransform().SetPosition(p);
}

// A list of one keeps its storage and gets an empty link; a list of another size is dropped.
// Readers must take both forms as no way on.
void ZRCell::ClearDestinations(WaypointSlots& waypoints) {
    for (auto& slot : waypoints) {
        TrafficWaypoint* w = slot.Get();
        if (!w) continue;
        if (w->Destinations && w->Destinations->size() == 1)
            (*w->Destinations)[0] = TrafficWaypoint::Link();
        else
            w->Destinations.reset();
    }
}

void ZRCell::Reset() {
    // Cut the neighbours' lanes into this cell.
    for (int i = 0; i < 4; ++i)
        if (ZRCell* n = _neighbours[i].Get()) n->SetNeighbour(GetOppositeDirection(kZRSideOrder[i]), nullptr);
    // Only after the loop above, which needs these references to reach the neighbours.
    for (auto& n : _neighbours) n.Reset();
    _x = 0;
    _y = 0;
    _altitude = 0;
    _assets.clear();
    ClearDestinations(_exitSlots[SideIndex(ZRWest)]);
    ClearDestinations(_exitSlots[SideIndex(ZREast)]);
    ClearDestinations(_exitSlots[SideIndex(ZRNorth)]);
    ClearDestinations(_exitSlots[SideIndex(ZRSouth)]);
    for (auto& d : Destinations)
        if (ZRDestination* dest = d.Get()) dest->Asset.Reset();
    _enableDestinations = false;
    _isLoading = true;
    _npcSuspended = false;
    // Forgotten with the old grid position, so the next use may try every side again.
    _deadEnds = 0;
    _renderOnly = false;
}

static void CollectRoadData(const ZRCell& cell, bool entries, std::vector<ZRRoadData>& res) {
    // Cleared first, so a caller can pass the same vector again and again.
    res.clear();
    for (ZRDirection side : kZRSideOrder) {
        if (!cell.IsExit(side)) continue;
        const ZRCell::WaypointSlots& slots = entries ? cell.EntrySlots(side) : cell.ExitSlots(side);
        for (const auto& slot : slots)
            if (slot) res.push_back(ZRRoadData{side, slot});
    }
}

void ZRCell::GetAllTrafficEntries(std::vector<ZRRoadData>& res) const { CollectRoadData(*this, true, res); }
void ZRCell::GetAllTrafficExits(std::vector<ZRRoadData>& res) const { CollectRoadData(*this, false, res); }

void ZRCell::SuspendNPCs() {
    // Repeated calls do nothing, so a walker is not suspended twice before a resume.
    if (_npcSuspended) return;
    _npcSuspended = true;
    for (auto& slot : _npcs)
        if (SceneObject* npc = slot.NPC())
            if (auto* walker = npc->GetComponent<ZRNPCMovement>()) walker->Suspend();
}

void ZRCell::ResumeNPCs() {
    if (!_npcSuspended) return;
    _npcSuspended = false;
    for (auto& slot : _npcs)
        if (SceneObject* npc = slot.NPC())
            if (auto* walker = npc->GetComponent<ZRNPCMovement>()) walker->Resume();
}

// Packs both coordinates and their signs into one number: |x| * 1024 + |y| * 4, plus 2 for a
// negative x and 1 for a negative y. So (-2, 3) gives 2048 + 12 + 2 = 2062. IDs stay distinct only
// while |y| is below 256, since (0, 256) and (1, 0) both give 1024.
int32_t ZRCell::SpawnId(int32_t x, int32_t y) {
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits.
    uint32_t ax = static_cast<uint32_t>(std::abs(static_cast<int64_t>(x)));
    uint32_t ay = static_cast<uint32_t>(std::abs(static_cast<int64_t>(y)));
    uint32_t id = ax * 1024u + ay * 4u;
    if (x < 0) id |= 2u;
    if (y < 0) id |= 1u;
    return static_cast<int32_t>(id);
}

void ZRCell::HideDirectionArrow() {
    if (SceneObject* arrow = _activeDirectionArrow.Get()) arrow->SetActive(false);
    _activeDirectionArrow.Reset();
}

void ZRCell::ShowOwnArrow(SceneObject* arrow) {
    if (!arrow) return;
    HideDirectionArrow();
    arrow->SetActive(true);
    _activeDirectionArrow = arrow;
}

namespace {

// Which shared arrow (0 left, 1 right, 2 straight) a move through a junction shows, and its yaw.
struct ArrowChoice {
    int element = -1;
    float yaw = 0;
};

// Each row holds the yaw for an entry side, then the arrow for leaving east, west, south and
// north; -1 stands for turning back. Entering from the west and leaving north gives arrow 0, left,
// at yaw 180.
ArrowChoice ChooseArrow(int32_t entry, int32_t exit) {
    auto pick = [exit](float yaw, int east, int west, int south, int north) {
        int e = exit == ZREast ? east : exit == ZRWest ? west : exit == ZRSouth ? south : exit == ZRNorth ? north : -1;
        return ArrowChoice{e, yaw};
    };
    switch (entry) {
        case ZRNorth: return pick(270, 0, 1, 2, -1);
        case ZRSouth: return pick(90, 1, 0, -1, 2);
        case ZRWest: return pick(180, 2, -1, 1, 0);
        case ZREast: return pick(0, -1, 2, 0, 1);
        default: return {};
    }
}

}  // namespace

void ZRCell::ShowDirectionArrow(int32_t cellentry, int32_t cellexit) {
    // Needs at least three open sides: a straight road or a bend offers no choice to point out.
    if (cellentry == 0 || cellexit == 0 || std::popcount(static_cast<uint32_t>(_exits & kZRAllSides)) < 3) return;
    ArrowChoice choice = ChooseArrow(cellentry, cellexit);
    if (choice.element < 0) return;
    ZRManager* manager = Manager();
    if (!manager || choice.element >= static_cast<int>(manager->DirectionPrefabs.size())) return;
    const platform::Prefab& prefab = manager->DirectionPrefabs[choice.element];
    if (!prefab.build) return;  // an empty template slot shows nothing
    // Distinct for each pair as long as the side values stay below 10.
    int32_t key = cellentry * 10 + cellexit;
    SceneObject* arrow = nullptr;
    if (auto it = _directionArrows.find(key); it != _directionArrows.end()) arrow = it->second.Get();
    // Built the first time a pair is shown and kept under the cell; a Ref that has gone empty
    // leads to a new one.
    if (!arrow) {
        arrow = platform::Instantiate(prefab, *Object());
        arrow->GetTransform().SetLocalEulerAngles(Vec3(0, choice.yaw, 0));
        arrow->GetTransform().SetLocalPosition(Vec3(0, 2.9f, 0));
        _directionArrows[key] = arrow;
    }
    arrow->SetActive(true);
    _activeDirectionArrow = arrow;
}

bool ZRCell::StreamStep(const Vec3& focus, double now) {
    Vec3 o = Origin().Position();
    float dx = o.x - focus.x;
    float dz = o.z - focus.z;
    // Measured flat and squared, so height plays no part and the limits are squares too.
    float d2 = dx * dx + dz * dz;
    if (d2 < kFetchDistanceSq && _nextCellSpawn < now) {
        // Set before the attempt, so a failed fetch also waits out the interval.
        _nextCellSpawn = now + kFetchInterval;
        FetchNearest(focus);
    }
    if (d2 > kReleaseDistanceSq) {
        // Once the neighbours have forgotten this cell, their side towards it is open for fetching
        // again.
        for (auto& n : _neighbours)
            if (ZRCell* cell = n.Get()) cell->Remove(this);
        if (ZRManager* manager = Manager()) manager->ReleaseCell(this);
        return false;
    }
    return true;
}

void ZRCell::FetchNearest(const Vec3& focus) {
    ZRManager* manager = Manager();
    if (!manager) return;
    int chosen = -1;
    float chosenD2 = 0;
    int candidates = 0;
    for (int i = 0; i < 4; ++i) {
        ZRDirection side = kZRSideOrder[i];
        // A side is worth fetching only if a road leaves by it, no live cell stands there and no
        // earlier attempt found it a dead end.
        if (!IsExit(side) || _neighbours[i] || (_deadEnds & side)) continue;
        int32_t nx = _x, ny = _y;
        ZRStepAcross(side, nx, ny);
        Vec3 p = PlacementPoint(nx, ny, manager->WorldX(), manager->WorldY());
        float d2 = KVTools::cDistanceSq(focus.x, focus.z, p.x, p.z);
        ++candidates;
        // On equal distances the side that comes first in kZRSideOrder wins.
        if (chosen < 0 || d2 < chosenD2) {
            chosen = i;
            chosenD2 = d2;
        }
    }
    // This call deals with one candidate, so loading goes on only if others remain: one gives
    // false, three give true.
    _isLoading = candidates > 1;
    if (chosen < 0) return;
    ZRDirection side = kZRSideOrder[chosen];
    ZRDirection facing = GetOppositeDirection(side);
    int32_t nx = _x, ny = _y;
    ZRStepAcross(side, nx, ny);
    int lines = KVTools::GetArrayLength(_exitSlots[chosen]);
    ZRCell* cell = manager->GetCell(nx, ny, 0, lines, facing, this);
    if (!cell) {
        // No cell can continue this road: the side stays a dead end while this cell is live.
        _deadEnds |= side;
        platform::Log::Warning("ZRCell: no cell for " + ZRCellKey(nx, ny) + " beyond " + GetKey() + " " +
                               ZRDirectionName(side) + " (" + std::to_string(lines) + " lanes); side left unlinked");
        return;
    }
    // The first call joins this cell's exits to the new cell's entries, the second the way back.
    // With one of them missing, traffic could cross in one direction only.
    SetNeighbour(side, cell);
    cell->SetNeighbour(facing, this);
}

void ZRCell::OnFrame() {
    // A cell that is only drawn neither fetches neighbours nor gives itself up, and without a
    // focus the same holds for the others.
    if (_renderOnly) return;
    platform::Transform* focus = ZRStreamingFocus::Current();
    if (!focus) return;
    StreamStep(focus->Position(), platform::FrameTime::Now());
}
