/*
 * Owns the running map: it reads the cell records, turns them into live cells around a movable
 * origin, and takes the cells back. GetCell finds or creates a record, takes a copy from the pool
 * or from a template, and fills it with assets and pedestrian targets; ReleaseCell undoes this and
 * returns the parts to their pools. A record's cell reference and the visible list must agree,
 * since both decide whether a cell is live. The templates have to be indexed before the first
 * GetCell, and the origin set before the spawn cell is built.
 */
#include "ZR/ZRManager.h"

#include <algorithm>

#include "ZR/ZRAsset.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRDestination.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRLaneWalk.h"
#include "ZR/ZRMapReader.h"
#include "ZR/ZRMapResources.h"
#include "ZR/ZRMinimapReadiness.h"
#include "ZR/ZRNPCTarget.h"
#include "ZR/ZRNPCMovement.h"
#include "ZR/ZRTrafficRelease.h"
#include "data/KVTools.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "traffic/TrafficWaypoint.h"

using platform::Log;
using platform::Prefab;
using platform::Ref;
using platform::SceneObject;
using platform::Vec3;

// ---------------------------------------------------------------------------------------------
// Lifecycle

void ZRManager::OnCreated() {
    _instance = this;
    // Kept apart because InitializeSpawn overwrites SpawnCell, while ResolveSpawnKey still needs
    // the configured cell to fall back on.
    _mapSpawnCell = SpawnCell.empty() ? DefaultSpawnCell : SpawnCell;
    InitializeCellCache();
    _assetPrefabs.clear();
    _asset2Prefab.clear();
    _assetPrefabById.clear();
    for (const Prefab& prefab : Assets) {
        // A copy under the inactive holder lets the template's components be read without waking
        // them.
        SceneObject* copy = platform::Instantiate(prefab, *Object()->OwnerScene(), TemplateHolder());
        ZRAsset* asset = copy->GetComponentInChildren<ZRAsset>(true);
        if (!asset) {
            Log::Error("Asset template without an asset: " + prefab.name);
            continue;
        }
        // The first template with an id wins; a later one is logged and gets no entry in the
        // tables.
        if (_asset2Prefab.contains(asset->PrefabId)) {
            Log::Error("Duplicate asset PrefabId: " + prefab.name + " vs. " +
                       _asset2Prefab[asset->PrefabId]->Object()->Name());
            continue;
        }
        _assetPrefabs[asset->Type].push_back(asset->PrefabId);
        _asset2Prefab[asset->PrefabId] = asset;
        // Points into Assets, and TakeAsset instantiates from it later, so that list must not be
        // changed or resized after this.
        _assetPrefabById[asset->PrefabId] = &prefab;
    }
    _random = static_cast<uint32_t>(RandomSeed);
}

void ZRManager::OnStarted() {
    if (!LoadMap) return;
    std::string name = ZRMapResources::NameFromPath(SavePath);
    if (!ZRMapReader::Read(name, _map)) Log::Error("ZRManager: unable to read the map '" + name + "'");
    SubLevels = _map.subLevels;
    _levelVersion = _map.version;
    DebugCellData();
    // Spawns at once only when no minimap readiness object exists and a spawn cell is set;
    // otherwise InitializeSpawn has to be called from elsewhere.
    if (!ZRMinimapReadiness::Current() && !SpawnCell.empty()) InitializeSpawn(SpawnCell, 0);
}

void ZRManager::OnDestroyed() {
    // Clears the shared reference only if it names this manager or nothing alive, so a newer
    // manager that has registered itself stays registered.
    if (_instance.Get() == this || !_instance) _instance.Reset();
}

SceneObject* ZRManager::TemplateHolder() {
    if (SceneObject* holder = _templateHolder.Get()) return holder;
    SceneObject* holder = Object()->CreateChild("_templates_");
    // Must be inactive before anything is put under it, or the template copies would wake.
    holder->SetActive(false);
    _templateHolder = holder;
    return holder;
}

// ---------------------------------------------------------------------------------------------
// Templates and seeds

void ZRManager::InitializeCellCache() {
    _line2entry.clear();
    _prefabs.clear();
    _cellPrefabById.clear();
    for (const Prefab& prefab : CellPrefabs) {
        SceneObject* copy = platform::Instantiate(prefab, *Object()->OwnerScene(), TemplateHolder());
        ZRCell* cell = copy->GetComponentInChildren<ZRCell>(true);
        if (!cell) {
            Log::Error("Cell template without a cell: " + prefab.name);
            continue;
        }
        if (auto it = _prefabs.find(cell->PrefabId); it != _prefabs.end()) {
            Log::Error("Duplicate PrefabId: " + prefab.name + " vs. " + it->second->Object()->Name());
            continue;
        }
        _prefabs[cell->PrefabId] = cell;
        _cellPrefabById[cell->PrefabId] = &prefab;
        for (int i = 0; i < 4; ++i) {
            ZRDirection side = kZRSideOrder[i];
            if (!cell->IsExit(side)) continue;
            int lanes = KVTools::GetArrayLength(cell->EntrySlots(side));
            // Files the template by lane count, then by side index: one with 2 entry slots on
            // South goes to _line2entry[2][1]. A template with several exits is listed once for
            // each of those sides.
            _line2entry[lanes][i].push_back(cell->PrefabId);
        }
    }
    _routeSearch.Attach(_map.cells);
    _routeSearch.SetTemplates(ZRCrossingCache::TemplateCells(_prefabs));
}

std::vector<ZRManager::RouteEntry> ZRManager::FindDestinationRoute(ZRCell* srccell, TrafficWaypoint* wp,
                                                                   ZRDestinationType desttype, int32_t count,
                                                                   const KVTools::IsCallbackArg& customCheck) {
    // Asking for a route drops the current target, even when srccell is null, so GetCell stops
    // extending the path until a new target is set.
    _routeTarget.reset();
    if (!srccell) return {};
    return _routeSearch.FindDestinationRoute(*srccell, wp, desttype, count, customCheck);
}

ZRManager::RouteEntry ZRManager::SetRouteTarget(int32_t tx, int32_t ty, ZRDirectionSet targetentry,
                                                ZRDestinationType desttype, ZRCell* c) {
    RouteEntry r = c ? _routeSearch.SetRouteTarget(tx, ty, targetentry, desttype, *c) : nullptr;
    // A failed search clears the target but leaves _route as it was; only a found target replaces
    // the route.
    _routeTarget = r;
    if (r) _route = {r};
    return r;
}

void ZRManager::SetRouteTarget(int32_t tx, int32_t ty, ZRDirectionSet targetentry, TrafficWaypoint* source,
                               ZRDestinationType desttype) {
    RouteEntry r = _routeSearch.SetRouteTarget(tx, ty, targetentry, source, desttype);
    _routeTarget = r;
    if (r) _route = {r};
}

void ZRManager::BuildRoute(int32_t destinationCount, ZRDestinationType type, int32_t minDestDistance) {
    _routeIdx = 0;
    _routeTarget.reset();
    // The search starts from a live cell, so the route comes out empty when the spawn cell has no
    // record or isn't built at the moment.
    ZRCellData* record = _map.cells.Find(SpawnCell);
    ZRCell* spawn = record ? record->cell.Get() : nullptr;
    _route = spawn ? _routeSearch.BuildRoute(*spawn, SpawnWaypoint(), destinationCount, type, minDestDistance)
                   : std::vector<RouteEntry>{};
}

std::vector<ZRManager::ZRPathData> ZRManager::GetAdjacentCells(ZRCell* c, TrafficWaypoint* w) {
    if (!c) return {};
    return _routeSearch.GetAdjacentCells(*c, w);
}

ZRDirection ZRManager::GetCellEntryFromWaypoint(TrafficWaypoint* wp, ZRCell* c) {
    return c ? ZRLaneWalk::GetCellEntryFromWaypoint(wp, *c) : ZRDirection{};
}

std::optional<ZRRoadData> ZRManager::FindCellExit(TrafficWaypoint* wp, ZRCell* cell) {
    return cell ? ZRLaneWalk::FindCellExit(wp, *cell) : std::nullopt;
}

// Hashes the cell's key and mixes in _random, so the same coordinates under the same RandomSeed
// give the same value on each visit. The unsigned sum may wrap, which is harmless here because
// only repeatability matters.
uint32_t ZRManager::CalcRandomSeed(int32_t x, int32_t y) const {
    KVTools::Bytes digest = KVTools::GetMD5(ZRCellKey(x, y));
    uint32_t sum = 0;
    for (size_t i = 0; i < digest.size(); ++i) sum += KVTools::RotateLeft(digest[i], static_cast<int>(8 * i));
    return _random ^ sum;
}

// Picks the id of a template with the given number of entry lanes on the given side, or -1 when
// there is none. The caller's i may be any number: with 3 candidates, i = 10 takes index 1.
int32_t ZRManager::GetEntryCell(int32_t lines, int32_t entry, uint32_t i) const {
    int side = ZRSideIndex(entry);
    auto it = _line2entry.find(lines);
    if (side < 0 || it == _line2entry.end() || it->second[side].empty()) {
        Log::Warning("ZRManager: no cell template with " + std::to_string(lines) + " entry lanes on side " +
                     ZRDirectionName(entry));
        return -1;
    }
    const auto& list = it->second[side];
    return list[i % list.size()];
}

// ---------------------------------------------------------------------------------------------
// Cells

ZRCell* ZRManager::TakeCellCopy(int32_t templateId) {
    if (ZRCell* pooled = _cellCache.Take(templateId)) return pooled;
    auto it = _cellPrefabById.find(templateId);
    if (it == _cellPrefabById.end()) return nullptr;
    // Built under the inactive holder, so the copy starts like a pooled cell: inactive, never enabled.
    SceneObject* copy = platform::Instantiate(*it->second, *Object()->OwnerScene(), TemplateHolder());
    // Switched off in its own right before it leaves the inactive holder; in the other order,
    // moving it under the active manager could wake it uninitialized.
    copy->SetActive(false);
    copy->SetParent(Object(), false);
    ++_cellsCreated;
    return copy->GetComponentInChildren<ZRCell>(true);
}

// Returns the live cell at (x, y), building it if needed. Coordinates without a record get a
// template chosen by lines, entry and the cell's seed. Null means no template fitted or the
// recorded id is unknown.
ZRCell* ZRManager::GetCell(int32_t x, int32_t y, int32_t /*altitude*/, int32_t lines, int32_t entry,
                           ZRCell* /*fromCell*/) {
    std::string key = ZRCellKey(x, y);
    uint32_t seed = CalcRandomSeed(x, y);
    ZRCellData* record = _map.cells.Find(key);
    if (record && record->cell) return record->cell.Get();
    if (!record) {
        int32_t id = GetEntryCell(lines, entry, seed);
        if (id < 0) return nullptr;
        // The choice is stored in the map, so when the cell is released and visited again it comes
        // back with the same template.
        record = &_map.cells.Add(key, id);
    }
    ZRCell* cell = TakeCellCopy(record->prefabid);
    if (!cell) {
        Log::Error("ZRManager: cell " + key + " names no cell template (" + std::to_string(record->prefabid) + ")");
        return nullptr;
    }
    // Coordinates, record and flags are set while the copy is still inactive, so they are in place
    // when it wakes below.
    cell->Initialize(x, y, _worldX, _worldY, record->altitude, seed, record);
    cell->Object()->SetName(key);
    cell->SetEnableDestinations(record->destinations);
    cell->SetRenderOnly(_renderOnly);
    cell->Object()->SetActive(true);
    record->cell = cell;
    SpawnCellAssets(*cell, *record);
    // Skipped when no walker could appear anyway: the budget for new ones is used up and the pool
    // is empty.
    if (!_renderOnly && (NPCCap > 0 || !_npcCache.empty())) SpawnCellNPCs(*cell, *record);
    _visibleCells.push_back(cell);
    // While a route target is set, each newly built cell is offered as the next step after it.
    if (!_renderOnly && _routeTarget) UpdateNextPathCell(_routeTarget->pathidx + 1, cell);
    return cell;
}

// Takes a live cell apart and pools its pieces. Assets, targets and walkers are detached first,
// because what stays under the cell would go into the pool with it. Null and cells that aren't
// live are ignored, so releasing twice does no harm.
void ZRManager::ReleaseCell(ZRCell* cell) {
    if (!cell) return;
    auto live = std::find_if(_visibleCells.begin(), _visibleCells.end(), [cell](const Ref<ZRCell>& c) { return c.Get() == cell; });
    if (live == _visibleCells.end()) return;  // not live: nothing to give back
    cell->Object()->SetActive(false);
    cell->Object()->SetName("_cached_");
    ZRCellData* record = cell->CellData();
    // Without this GetCell would go on returning the pooled cell as the live one.
    if (record) record->cell.Reset();

    for (auto& a : cell->Assets()) {
        ZRAsset* asset = a.Get();
        if (!asset) continue;
        asset->Object()->SetActive(false);
        asset->Object()->SetParent(nullptr);
        _assetCache.Put(asset->PrefabId, asset);
    }
    if (ZRTrafficRelease* traffic = ZRTrafficRelease::Current()) traffic->ReleaseCell(cell->Transf());
    if (cell->Pedestrians()) {
        // The targets go back unparented and unused. SpawnCellNPCs left them inactive, so they
        // need no switching off here.
        for (auto& t : cell->NPCTargets()) {
            ZRNPCTarget* target = t.Get();
            if (!target) continue;
            target->Object()->SetParent(nullptr);
            target->SetUsed(false);
            _npcTargetCache.push_back(target);
        }
        cell->NPCTargets().clear();
        cell->SetPedestrians(false);
    }
    if (!cell->NPCTPs().empty()) {
        for (auto& slot : cell->NPCTPs())
            if (SceneObject* npc = slot.NPC()) ReleaseNPC(npc);
        cell->NPCTPs().clear();
    }
    cell->Reset();
    // Pooled under the id TakeCellCopy will ask for, which is the record's prefabid; the cell's
    // own id serves only when it has no record.
    _cellCache.Put(record ? record->prefabid : cell->PrefabId, cell);
    // Uses the iterator found at the top, so nothing in between may add to or remove from
    // _visibleCells.
    _visibleCells.erase(live);
}

// ---------------------------------------------------------------------------------------------
// Assets

void ZRManager::SpawnCellAssets(ZRCell& cell, const ZRCellData& record) {
    for (const ZRAssetData& asset : record.assets) SpawnAsset(cell, asset);
    // The assets must be spawned by now, as each destination looks its own up in the cell. Entry i
    // of the list belongs to destination i, a negative number means none, and the shorter of the
    // two lists sets the end.
    if (record.destinations && record.destassets) {
        const auto& dst = *record.destassets;
        for (size_t i = 0; i < dst.size() && i < cell.Destinations.size(); ++i) {
            if (dst[i] < 0) continue;
            if (ZRDestination* point = cell.Destinations[i].Get()) point->Asset = cell.GetAsset(dst[i]);
        }
    }
}

// Works like TakeCellCopy, but a fresh copy ends up without a parent. Null means the id has no
// template; the caller places and activates what it gets.
ZRAsset* ZRManager::TakeAsset(int32_t id) {
    if (ZRAsset* pooled = _assetCache.Take(id)) return pooled;
    auto it = _assetPrefabById.find(id);
    if (it == _assetPrefabById.end()) return nullptr;
    SceneObject* copy = platform::Instantiate(*it->second, *Object()->OwnerScene(), TemplateHolder());
    copy->SetActive(false);
    copy->SetParent(nullptr, false);
    ++_assetsCreated;
    return copy->GetComponentInChildren<ZRAsset>(true);
}

void ZRManager::SpawnAsset(ZRCell& cell, const ZRAssetData& record) {
    ZRAsset* asset = TakeAsset(record.prefabid);
    // A record with an unknown asset id is passed over without a log line, and the rest of the
    // cell still spawns.
    if (!asset) return;
    SceneObject* object = asset->Object();
    asset->SetIdx(record.idx);
    // Parented and placed before it wakes, so the asset finds its cell when it is enabled.
    object->SetParent(cell.Object(), false);
    object->GetTransform().SetLocalPosition(record.LocalPosition());
    object->GetTransform().SetLocalEulerAngles(record.LocalEulerAngles());
    object->SetActive(true);
    // Applied after activation, so the custom data reaches an asset that has already been enabled
    // in its cell.
    if (record.custom) asset->DeSerializeCustom(*record.custom);
    cell.Assets().push_back(asset);
}

// Hands out an active asset that belongs to no cell. ReleaseCell pools only what is in a cell's
// Assets(), so the caller has to add it there or look after it.
ZRAsset* ZRManager::GetCellAsset(int32_t id) {
    ZRAsset* asset = TakeAsset(id);
    if (asset) asset->Object()->SetActive(true);
    return asset;
}

ZRAsset* ZRManager::GetRandomCellAsset(ZRAssetType kind, uint32_t seed) {
    auto it = _assetPrefabs.find(kind);
    if (it == _assetPrefabs.end() || it->second.empty()) return nullptr;
    // The seed picks by remainder, so equal seeds give equal assets: with 4 ids, seed 7 takes
    // index 3.
    return GetCellAsset(it->second[seed % it->second.size()]);
}

// ---------------------------------------------------------------------------------------------
// Pedestrians

void ZRManager::SpawnCellNPCs(ZRCell& cell, const ZRCellData& record) {
    // Leaves the pedestrian flag unset, so ReleaseCell skips the target clean-up for this cell.
    if (record.maxnpcs == 0) return;
    cell.SetPedestrians(true);
    cell.SetMaxPedestrians(record.maxnpcs);
    cell.SetMinPedestrians(record.minnpcs);
    // Scratch table from record id to target for this one cell. All targets are made first and
    // linked in a second pass, since a target may name one that comes later in the list.
    _npctmap.clear();
    if (record.npctargets) {
        for (const ZRNPCData& data : *record.npctargets) {
            ZRNPCTarget* target = GetNPCTarget();
            target->SetId(data.id);
            target->Object()->SetParent(cell.Object(), false);
            target->GetTransform().SetLocalPosition(
                Vec3(static_cast<float>(data.posx), static_cast<float>(data.posy), static_cast<float>(data.posz)));
            _npctmap[data.id] = target;
        }
        for (const ZRNPCData& data : *record.npctargets) {
            ZRNPCTarget* target = _npctmap[data.id];
            auto& next = target->NextTargets;
            // A pooled target may still hold the links of its former cell. The list is brought to
            // the right length and every place overwritten, with null for an id the cell doesn't
            // have.
            if (next.size() != data.targets.size()) next.assign(data.targets.size(), {});
            for (size_t i = 0; i < data.targets.size(); ++i) {
                auto it = _npctmap.find(data.targets[i]);
                next[i] = it == _npctmap.end() ? nullptr : it->second;
            }
            cell.NPCTargets().push_back(target);
            target->Object()->SetActive(false);
        }
    }
    auto& targets = cell.NPCTargets();
    if (targets.empty()) return;
    platform::Random& random = platform::Random::Shared();
    // The upper bound is exclusive, hence the + 1: limits 2 and 5 give 2 to 5 pedestrians. Taking
    // min and max also copes with limits stored the wrong way round.
    int count = random.RangeInt(std::min(record.minnpcs, record.maxnpcs), std::max(record.minnpcs, record.maxnpcs) + 1);
    for (int n = 0; n < count; ++n) {
        ZRNPCTarget* found = nullptr;
        // Random picks with a limit instead of a search for free targets, so count is an upper
        // bound and a crowded cell may get fewer.
        for (int pick = 0; pick < 5 && !found; ++pick) {
            ZRNPCTarget* t = targets[random.RangeInt(0, static_cast<int>(targets.size()))].Get();
            if (t && !t->Used()) found = t;
        }
        if (!found) break;  // five picks found only used targets
        found->SetUsed(true);
        // Notes a place 0.25 above the target, in the cell's own space, and ties it to that
        // target; no walker is created here.
        cell.NPCTPs().emplace_back(found->GetTransform().LocalPosition() + Vec3(0, 0.25f, 0), found);
    }
}

// Reuses a pooled target, discarding references whose object is gone, or makes a new one. It adds
// the component if the prefab lacks it, so the result is never null.
ZRNPCTarget* ZRManager::GetNPCTarget() {
    while (!_npcTargetCache.empty()) {
        ZRNPCTarget* t = _npcTargetCache.back().Get();
        _npcTargetCache.pop_back();
        if (t) return t;
    }
    SceneObject* copy = platform::Instantiate(NPCWaypoint, *Object()->OwnerScene());
    ZRNPCTarget* target = copy->GetComponentInChildren<ZRNPCTarget>(true);
    if (!target) target = copy->AddComponent<ZRNPCTarget>();
    // Targets are invisible markers in the game.
    for (platform::MeshRenderer* r : copy->GetComponentsInChildren<platform::MeshRenderer>(true)) r->SetEnabled(false);
    return target;
}

void ZRManager::ReleaseNPCTarget(ZRNPCTarget* target) {
    if (!target) return;
    target->SetUsed(false);
    _npcTargetCache.push_back(target);
}

// Returns an active walker from the pool, or a new one while the budget lasts. Null means both are
// exhausted, so callers must check.
SceneObject* ZRManager::GetNPC() {
    SceneObject* npc = nullptr;
    while (!npc && !_npcCache.empty()) {
        npc = _npcCache.back().Get();
        _npcCache.pop_back();
    }
    if (npc) {
        npc->SetActive(true);
    } else if (NPCCap > 0 && !NPCPrefabs.empty()) {
        const Prefab& prefab = NPCPrefabs[platform::Random::Shared().RangeInt(0, static_cast<int>(NPCPrefabs.size()))];
        npc = platform::Instantiate(prefab, *Object()->OwnerScene());
        npc->SetActive(true);
        // NPCCap counts the walkers that may still be created, not those in use. Releasing one
        // doesn't raise it; from then on the walker is reused through the pool.
        --NPCCap;
    }
    if (npc)
        if (auto* walker = npc->GetComponent<ZRNPCMovement>()) walker->SetDead(false);
    return npc;
}

void ZRManager::ReleaseNPC(SceneObject* npc) {
    if (!npc) return;
    // Its target may be pooled and given to another cell, so the walker must not keep pointing at
    // it.
    if (auto* walker = npc->GetComponent<ZRNPCMovement>()) walker->SetPrevTarget(nullptr);
    _npcCache.push_back(npc);
    npc->SetParent(nullptr);
    npc->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Spawn point, origin, readiness

platform::Transform* ZRManager::SpawnPoint() const {
    SceneObject* o = _spawnPoint.Get();
    return o ? &o->GetTransform() : nullptr;
}

// Tries the requested key, then the configured spawn cell, then the map's first record. For a map
// without records the result is empty, which InitializeSpawn treats as a failure.
std::string ZRManager::ResolveSpawnKey(const std::string& key) const {
    if (_map.cells.Find(key)) return key;
    std::string fallback;
    if (_map.cells.Find(_mapSpawnCell))
        fallback = _mapSpawnCell;
    else if (!_map.cells.Empty())
        fallback = _map.cells.Entries().front().key;
    Log::Warning("ZRManager: spawn cell '" + key + "' has no map record; spawning in '" + fallback + "'");
    return fallback;
}

void ZRManager::InitializeSpawn(const std::string& requestedKey, int32_t entry) {
    // Spawns once; a further call does nothing until ResetMap has removed the spawn point.
    if (_spawnPoint) return;
    std::string key = ResolveSpawnKey(requestedKey);
    int32_t x = 0, y = 0;
    if (key.empty() || !ZRParseCellKey(key, x, y)) {
        Log::Error("ZRManager: the map has no cell to spawn in");
        return;
    }
    SceneObject* point = Object()->OwnerScene()->CreateObject("zrspawnpoint");
    _spawnPoint = point;
    // Stores the key actually used, because BuildRoute looks up its starting cell by SpawnCell.
    SpawnCell = key;
    // Before GetCell, so the spawn cell is initialized against its own coordinates as the origin.
    SetWorldOrigin(x, y);
    // The -1 lanes fit no template, but they aren't consulted: the resolved key has a record,
    // which names the template.
    ZRCell* cell = GetCell(x, y, 0, -1, ZREast, nullptr);
    if (!cell) return;  // logged by GetCell; the spawn point stays at the origin

    cell->GetAllTrafficEntries(_roadData);
    if (_roadData.empty()) {
        Log::Warning("ZRManager: spawn cell " + key + " has no entry waypoint; spawning at its centre");
        point->GetTransform().SetPosition(cell->Transf().Position());
        return;
    }
    TrafficWaypoint* wp = nullptr;
    if (entry != 0) {
        for (const ZRRoadData& road : _roadData)
            if (road.direction == entry && road.waypoint) {
                wp = road.waypoint.Get();
                break;
            }
        if (!wp) Log::Warning("ZRManager: spawn cell " + key + " has no entry on side " + ZRDirectionName(entry) +
                              "; taking any entry");
    }
    // Reached with no side asked for or none matching; the list isn't empty here, so the range
    // holds at least one index.
    if (!wp) wp = _roadData[platform::Random::Shared().RangeInt(0, static_cast<int>(_roadData.size()))].waypoint.Get();

    if (wp->DestinationCount() >= 1) {
        TrafficWaypoint* first = wp->DestinationAt(0);
        cell->GetAllTrafficExits(_roadDataCache);
        bool leaves = std::any_of(_roadDataCache.begin(), _roadDataCache.end(),
                                  [first](const ZRRoadData& r) { return r.waypoint.Get() == first; });
        // Moves one waypoint into the cell from its entry. When that next waypoint is already an
        // exit, the spawn stays on the entry instead.
        if (first && !leaves) wp = first;
    }
    point->GetTransform().SetPositionAndRotation(wp->Transf().Position(), wp->Transf().Rotation());
    _spawnWaypoint = wp;
}

// Makes cell (x, y) the origin and returns how far the world moved. Map y runs along world x and
// map x along world z, 108 per cell: going from (0, 0) to (2, 1) gives (-108, 0, -216). Only live
// cells are moved here; the caller has to apply the shift to anything else.
Vec3 ZRManager::SetWorldOrigin(int32_t x, int32_t y) {
    if (x == _worldX && y == _worldY) return Vec3(0);
    // Widened to 64 bits so that the difference of two far-apart coordinates can't overflow.
    Vec3 shift(static_cast<float>((static_cast<int64_t>(_worldY) - y) * 108), 0.0f,
               static_cast<float>((static_cast<int64_t>(_worldX) - x) * 108));
    _worldX = x;
    _worldY = y;
    for (auto& c : _visibleCells)
        if (ZRCell* cell = c.Get()) cell->ResetOrigin(x, y);
    return shift;
}

bool ZRManager::IsReady() const {
    ZRMinimapReadiness* minimap = ZRMinimapReadiness::Current();
    // With no minimap to wait for, the manager counts as ready.
    return !minimap || minimap->IsReady();
}

// Removes the spawn point and pools all live cells, so InitializeSpawn can run again. The map's
// records stay, including those GetCell added.
void ZRManager::ResetMap() {
    if (SceneObject* point = _spawnPoint.Get()) point->Destroy();
    _spawnPoint.Reset();
    _spawnWaypoint.Reset();
    // Walks a copy, because ReleaseCell erases from _visibleCells and would invalidate the loop.
    // The clear at the end drops references to cells that no longer exist.
    auto live = _visibleCells;
    for (auto& c : live)
        if (ZRCell* cell = c.Get()) {
            cell->HideDirectionArrow();
            ReleaseCell(cell);
        }
    _visibleCells.clear();
}

void ZRManager::HideDirectionArrows() {
    for (auto& c : _visibleCells)
        if (ZRCell* cell = c.Get()) cell->HideDirectionArrow();
}

// Fills the shared destination table from the map's records, so it has to run after the map is
// read.
void ZRManager::DebugCellData() { ZRDestinationTable::Instance().Fill(_map.cells); }
