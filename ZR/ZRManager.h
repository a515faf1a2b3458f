#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZR/ZRAssetType.h"
#include "ZR/ZRCellTable.h"
#include "ZR/ZRMap.h"
#include "ZR/ZRDirection.h"
#include "ZR/ZRKeyedPool.h"
#include "ZR/ZRRoadData.h"
#include "ZR/ZRRouteSearch.h"
#include "ZR/ZRSubLevel.h"
#include "ZR/ZRWorldEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

class TrafficWaypoint;
class ZRAsset;
class ZRAssetData;
class ZRCell;
class ZRCellData;
class ZRDestination;
class ZRNPCTarget;

namespace platform {
class SceneObject;
class Transform;
}

// The streamed world of the driving scene: the cell and asset templates, the cell table read
// from the map, the pools of cells, assets, pedestrian targets and pedestrians, the live cells,
// the world origin cell and the spawn point.
//
// The manager does not decide when cells come and go: each live ZRCell fetches its neighbours
// and releases itself. GetCell makes a grid position live (from the pool, from the map record,
// or made up from the cell seed where the map has none) and ReleaseCell takes it back.
//
// How the driving scene uses it: wait until IsReady(), then InitializeSpawn(saved cell, side)
// makes the spawn cell live at the world origin and places SpawnPoint(); the truck's tracker
// reports each new cell with UpdatePlayerCell, which fires OnCellChanged; SetWorldOrigin moves
// the live cells and returns the shift the caller adds to everything else in world space.
//
// Event arguments (std::any): OnCellChanged a std::vector<std::any>{ZRCell*, TrafficWaypoint*};
// OnPathUpdated the route target (RouteEntry); OnTargetReached and OnNextTarget a
// std::vector<std::any> of the destination point (ZRDestination*), the route target
// (RouteEntry), the route index and the route entry count (int32_t). A subscriber may change the
// route while an event fires: the entries stay alive across the firing and the guidance reads
// the target again after it.
class ZRManager : public platform::Component {
public:
    // Scene settings (set before the component is created).
    int32_t RandomSeed = 0;
    std::vector<platform::Prefab> CellPrefabs;
    std::vector<platform::Prefab> Assets;
    // Left turn, right turn, straight on.
    std::vector<platform::Prefab> DirectionPrefabs;
    platform::Prefab NPCWaypoint;
    std::vector<platform::Prefab> NPCPrefabs;
    std::string SpawnCell;
    // The map's spawn cell when SpawnCell is left empty (so the manager places no spawn of its
    // own): where a saved cell without a record, or no saved cell, falls back to.
    std::string DefaultSpawnCell;
    std::string SavePath = "Assets\\ZR\\Maps\\map.zr";
    bool LoadMap = false;
    int32_t NPCCap = 5;
    std::vector<std::shared_ptr<ZRSubLevel>> SubLevels;

    static ZRManager* Instance() { return _instance.Get(); }

    static ZRDirection GetOppositeDirection(int32_t side) { return ::GetOppositeDirection(side); }
    static ZRDirection GetExitDirection(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
        return ::GetExitDirection(fromX, fromY, toX, toY);
    }

    // The cell templates by id: one inactive copy of each, also read by the route search.
    const std::unordered_map<int32_t, ZRCell*>& Prefabs() const { return _prefabs; }
    ZRCellTable& Cells() { return _map.cells; }
    const ZRCellTable& Cells() const { return _map.cells; }
    // The asset templates by id: one inactive copy of each.
    const std::unordered_map<int32_t, ZRAsset*>& Asset2Prefab() const { return _asset2Prefab; }
    int32_t LevelVersion() const { return _levelVersion; }
    void SetLevelVersion(int32_t version) { _levelVersion = version; }

    // The live cell at (x, y). altitude and fromCell are not used (the record has the height);
    // lines and entry choose the template of a made-up cell: the lanes entering it and the side
    // they enter through. nullptr when no template fits or the record names no template (logged).
    ZRCell* GetCell(int32_t x, int32_t y, int32_t altitude, int32_t lines, int32_t entry, ZRCell* fromCell);
    // Returns a live cell and everything placed in it to the pools.
    void ReleaseCell(ZRCell* cell);
    // The cell seed: the world seed XOR the sum of the key's MD5 as four little-endian words.
    uint32_t CalcRandomSeed(int32_t x, int32_t y) const;
    // The template of a made-up cell: element i modulo the count of the templates with exactly
    // `lines` entry lanes on side `entry`; -1 when there is none (logged).
    int32_t GetEntryCell(int32_t lines, int32_t entry, uint32_t i) const;
    void InitializeCellCache();

    void SpawnCellAssets(ZRCell& cell, const ZRCellData& record);
    void SpawnAsset(ZRCell& cell, const ZRAssetData& asset);
    ZRAsset* GetCellAsset(int32_t id);
    ZRAsset* GetRandomCellAsset(ZRAssetType kind, uint32_t seed);

    void SpawnCellNPCs(ZRCell& cell, const ZRCellData& record);
    ZRNPCTarget* GetNPCTarget();
    void ReleaseNPCTarget(ZRNPCTarget* target);
    platform::SceneObject* GetNPC();
    void ReleaseNPC(platform::SceneObject* npc);

    // Places the spawn point once (later calls are ignored): makes the cell the world origin and
    // live, and stands the spawn point one waypoint into the cell on an entry of side `entry`
    // (0: any). A key without a record falls back to the map's spawn cell; a side without an
    // entry takes any entry.
    void InitializeSpawn(const std::string& key, int32_t entry);
    platform::Transform* SpawnPoint() const;
    TrafficWaypoint* SpawnWaypoint() const { return _spawnWaypoint.Get(); }

    // Moves the world origin cell to (x, y) and returns the shift every other world object must
    // add to its position; zero when (x, y) is the origin already.
    platform::Vec3 SetWorldOrigin(int32_t x, int32_t y);
    int32_t WorldX() const { return _worldX; }
    int32_t WorldY() const { return _worldY; }

    // True with no minimap, otherwise once the minimap's tiles are built.
    bool IsReady() const;
    // Removes the spawn point and releases every live cell; table, origin and route stay.
    void ResetMap();
    void HideDirectionArrows();
    // Fills the process-wide destination table from the map's cargo centres.
    void DebugCellData();

    // Route guidance (ZRRouteGuidance.cpp). The tracker's report that the player entered cell c
    // at waypoint wp: fires OnCellChanged, recognises the arrival at the route target, shows the
    // arrows of this cell and the next one along the path, or plans the path again from c when
    // the player has left it; fires OnPathUpdated.
    void UpdatePlayerCell(ZRCell* c, TrafficWaypoint* wp);
    // Shows the arrow of the path step at pathIdx when its cell is live (c, when given, is the
    // cell that just became live) and fires OnNextTarget while the target cell is live.
    void UpdateNextPathCell(int32_t pathIdx, ZRCell* c);
    // The side of c of which wp is an entry waypoint (tested North, South, East, West).
    static bool GetCellEntry(const ZRCell& c, const TrafficWaypoint* wp, ZRDirection& side);

    ZRWorldEvent& OnCellChanged() { return _onCellChanged; }
    ZRWorldEvent& OnPathUpdated() { return _onPathUpdated; }
    ZRWorldEvent& OnTargetReached() { return _onTargetReached; }
    ZRWorldEvent& OnNextTarget() { return _onNextTarget; }

    // Routes over the cell grid (the search itself lives in ZRRouteSearch).
    using ZRRouteData = ::ZRRouteData;
    using ZRPathData = ::ZRPathData;
    using RouteEntry = std::shared_ptr<ZRRouteData>;
    // The nearest destinations of a kind from srccell, entered where wp's lane comes from.
    std::vector<RouteEntry> FindDestinationRoute(ZRCell* srccell, TrafficWaypoint* wp, ZRDestinationType desttype,
                                                 int32_t count, const KVTools::IsCallbackArg& customCheck = {});
    // A route to the cell (tx, ty) from c, which becomes the route and its target.
    RouteEntry SetRouteTarget(int32_t tx, int32_t ty, ZRDirectionSet targetentry, ZRDestinationType desttype, ZRCell* c);
    void SetRouteTarget(int32_t tx, int32_t ty, ZRDirectionSet targetentry, TrafficWaypoint* source,
                        ZRDestinationType desttype);
    // The random tour from the spawn cell.
    void BuildRoute(int32_t destinationCount, ZRDestinationType type, int32_t minDestDistance);
    std::vector<ZRPathData> GetAdjacentCells(ZRCell* c, TrafficWaypoint* w);
    // The route as a list of entries to reach in order, and the entry being driven to. One entry
    // becomes the route and its target; a list becomes the route and keeps the target.
    void SetRoute(RouteEntry entry);
    void SetRoute(std::vector<RouteEntry> route);
    // False, with nothing changed, when idx is outside the route.
    bool SetRouteTarget(int32_t idx);
    void ClearRoute();
    const std::vector<RouteEntry>& Route() const { return _route; }
    int32_t RouteIndex() const { return _routeIdx; }
    const RouteEntry& RouteTarget() const { return _routeTarget; }
    ZRRouteSearch& RouteSearch() { return _routeSearch; }

    static ZRDirection GetCellEntryFromWaypoint(TrafficWaypoint* wp, ZRCell* c);
    static std::optional<ZRRoadData> FindCellExit(TrafficWaypoint* wp, ZRCell* cell);

    // Live cells in the order in which they became live.
    const std::vector<platform::Ref<ZRCell>>& VisibleCells() const { return _visibleCells; }

    // While set, cells made live are only drawn (the minimap's pass): they do not stream and
    // place no pedestrians, and their assets can tell from their cell not to start gameplay.
    void SetRenderOnly(bool renderOnly) { _renderOnly = renderOnly; }
    bool RenderOnly() const { return _renderOnly; }

    // Copies made from a template so far (pool misses), for tests and measurements.
    int CellsCreated() const { return _cellsCreated; }
    int AssetsCreated() const { return _assetsCreated; }
    size_t PooledCellCount() const { return _cellCache.TotalCount(); }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // The first destination point of c that target accepts: an access side among its entry
    // sides and the target's kind.
    static ZRDestination* TargetPoint(const ZRCell& c, const ZRRouteData& target);
    ZRCell* TakeCellCopy(int32_t templateId);
    ZRAsset* TakeAsset(int32_t id);
    platform::SceneObject* TemplateHolder();
    std::string ResolveSpawnKey(const std::string& key) const;

    static inline platform::Ref<ZRManager> _instance;

    std::unordered_map<int32_t, ZRCell*> _prefabs;
    std::unordered_map<int32_t, const platform::Prefab*> _cellPrefabById;
    ZRMap _map;  // the cell table; records are added, never removed
    ZRKeyedPool<ZRCell> _cellCache;
    std::map<ZRAssetType, std::vector<int32_t>> _assetPrefabs;
    ZRKeyedPool<ZRAsset> _assetCache;
    std::unordered_map<int32_t, ZRAsset*> _asset2Prefab;
    std::unordered_map<int32_t, const platform::Prefab*> _assetPrefabById;
    // lanes -> side (North, South, West, East) -> template ids in CellPrefabs order
    std::map<int32_t, std::array<std::vector<int32_t>, 4>> _line2entry;
    std::vector<platform::Ref<ZRNPCTarget>> _npcTargetCache;
    std::vector<platform::Ref<platform::SceneObject>> _npcCache;
    std::vector<platform::Ref<ZRCell>> _visibleCells;
    int32_t _worldX = 0;
    int32_t _worldY = 0;
    uint32_t _random = 0;
    platform::Ref<platform::SceneObject> _spawnPoint;
    platform::Ref<TrafficWaypoint> _spawnWaypoint;
    int32_t _levelVersion = 0;
    std::unordered_map<int32_t, ZRNPCTarget*> _npctmap;
    ZRWorldEvent _onTargetReached;
    ZRWorldEvent _onCellChanged;
    ZRWorldEvent _onPathUpdated;
    ZRWorldEvent _onNextTarget;
    std::vector<ZRRoadData> _roadData;
    std::vector<ZRRoadData> _roadDataCache;

    // The scene's spawn cell as set before InitializeSpawn replaces it.
    std::string _mapSpawnCell;
    platform::Ref<platform::SceneObject> _templateHolder;
    bool _renderOnly = false;
    ZRRouteSearch _routeSearch;
    std::vector<RouteEntry> _route;
    int32_t _routeIdx = 0;
    RouteEntry _routeTarget;
    int _cellsCreated = 0;
    int _assetsCreated = 0;
};
