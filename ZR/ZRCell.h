#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZR/ZRDirection.h"
#include "ZR/ZRNPCTargetPos.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TrafficWaypoint;
class ZRAsset;
class ZRCellData;
class ZRDestination;
class ZRManager;
class ZRNPCTarget;
struct ZRRoadData;

namespace platform {
class SceneObject;
}

// One 108 m square of the streamed road world: a live copy of a cell template, placed at its
// grid position around the world origin cell. While the player is near, a live cell fetches its
// nearest missing neighbour (one every 0.5 s within 80 m) and links their lanes both ways; when
// the player is farther than 188 m it unlinks itself and goes back to the manager's pool.
//
// Grid: cell (x, y) lies at world X = (y - oy) * 108, Z = (x - ox) * 108 for the origin cell
// (ox, oy); North is (x, y + 1), South (x, y - 1), West (x + 1, y), East (x - 1, y).
class ZRCell : public platform::Component {
public:
    using WaypointSlots = std::vector<platform::Ref<TrafficWaypoint>>;

    static constexpr float kCellSize = 108.0f;
    static constexpr float kFetchDistanceSq = 6400.0f;     // 80 m
    static constexpr float kReleaseDistanceSq = 35344.0f;  // 188 m
    static constexpr float kFetchInterval = 0.5f;          // seconds of game time
    static constexpr int kDefaultLaneSlots = 4;

    ZRCell();

    // Template fields, set by the cell template's builder.
    int32_t PrefabId = 0;
    std::vector<platform::Ref<ZRDestination>> Destinations;

    ZRDirectionSet Exits() const { return _exits; }
    void SetExits(ZRDirectionSet exits) { _exits = exits; }
    bool IsExit(int32_t side) const { return (side & _exits) != 0; }

    // Lane slots per side: slot i holds lane i, used slots first. An exit waypoint is the last
    // of a lane before the border, an entry waypoint the first after it. Lane i leaving a side
    // meets lane i entering the facing side of the neighbour.
    WaypointSlots& ExitSlots(ZRDirection side);
    WaypointSlots& EntrySlots(ZRDirection side);
    const WaypointSlots& ExitSlots(ZRDirection side) const;
    const WaypointSlots& EntrySlots(ZRDirection side) const;
    const WaypointSlots& TrafficNorthExits() const { return _exitSlots[0]; }
    const WaypointSlots& TrafficSouthExits() const { return _exitSlots[1]; }
    const WaypointSlots& TrafficWestExits() const { return _exitSlots[2]; }
    const WaypointSlots& TrafficEastExits() const { return _exitSlots[3]; }
    const WaypointSlots& TrafficNorthEntries() const { return _entrySlots[0]; }
    const WaypointSlots& TrafficSouthEntries() const { return _entrySlots[1]; }
    const WaypointSlots& TrafficWestEntries() const { return _entrySlots[2]; }
    const WaypointSlots& TrafficEastEntries() const { return _entrySlots[3]; }

    // Whether w is the very waypoint held in a slot of that side.
    bool IsEntry(ZRDirection side, const TrafficWaypoint* w) const;
    bool IsExitWaypoint(ZRDirection side, const TrafficWaypoint* w) const;
    bool IsNorthEntry(const TrafficWaypoint* w) const { return IsEntry(ZRNorth, w); }
    bool IsSouthEntry(const TrafficWaypoint* w) const { return IsEntry(ZRSouth, w); }
    bool IsWestEntry(const TrafficWaypoint* w) const { return IsEntry(ZRWest, w); }
    bool IsEastEntry(const TrafficWaypoint* w) const { return IsEntry(ZREast, w); }
    bool IsNorthExit(const TrafficWaypoint* w) const { return IsExitWaypoint(ZRNorth, w); }
    bool IsSouthExit(const TrafficWaypoint* w) const { return IsExitWaypoint(ZRSouth, w); }
    bool IsWestExit(const TrafficWaypoint* w) const { return IsExitWaypoint(ZRWest, w); }
    bool IsEastExit(const TrafficWaypoint* w) const { return IsExitWaypoint(ZREast, w); }

    // Neighbours. Writing a side links this cell's exit lanes of that side to the neighbour's
    // facing entry lanes (or, with nullptr, cuts them); the neighbour's own side is not touched.
    ZRCell* Neighbour(ZRDirection side) const;
    void SetNeighbour(ZRDirection side, ZRCell* cell);
    ZRCell* North() const { return Neighbour(ZRNorth); }
    ZRCell* South() const { return Neighbour(ZRSouth); }
    ZRCell* West() const { return Neighbour(ZRWest); }
    ZRCell* East() const { return Neighbour(ZREast); }
    void SetNorth(ZRCell* c) { SetNeighbour(ZRNorth, c); }
    void SetSouth(ZRCell* c) { SetNeighbour(ZRSouth, c); }
    void SetWest(ZRCell* c) { SetNeighbour(ZRWest, c); }
    void SetEast(ZRCell* c) { SetNeighbour(ZREast, c); }
    // Empties every neighbour slot that holds cell; the lanes are not touched.
    void Remove(ZRCell* cell);

    bool EnableDestinations() const { return _enableDestinations; }
    void SetEnableDestinations(bool enable) { _enableDestinations = enable; }
    bool Pedestrians() const { return _pedestrians; }
    void SetPedestrians(bool pedestrians) { _pedestrians = pedestrians; }
    int32_t MaxPedestrians() const { return _maxpedestrians; }
    void SetMaxPedestrians(int32_t n) { _maxpedestrians = n; }
    int32_t MinPedestrians() const { return _minpedestrians; }
    void SetMinPedestrians(int32_t n) { _minpedestrians = n; }
    // At least one exit side still waited for its neighbour at the last fetch tick.
    bool IsLoading() const { return _isLoading; }
    // Made live only to be drawn (the minimap's pass): it neither streams nor starts gameplay.
    bool RenderOnly() const { return _renderOnly; }
    void SetRenderOnly(bool renderOnly) { _renderOnly = renderOnly; }

    platform::Transform& Transf() { return GetTransform(); }
    int32_t X() const { return _x; }
    int32_t Y() const { return _y; }
    int32_t Altitude() const { return _altitude; }
    uint32_t RandomSeed() const { return _randomseed; }
    ZRCellData* CellData() const { return _zrcd; }
    ZRManager* Manager();
    std::string GetKey() const;

    std::vector<platform::Ref<ZRAsset>>& Assets() { return _assets; }
    // The first placed asset whose index is idx, or nullptr.
    ZRAsset* GetAsset(int32_t idx) const;
    std::vector<ZRNPCTargetPos>& NPCTPs() { return _npcs; }
    std::vector<platform::Ref<ZRNPCTarget>>& NPCTargets() { return _npcTargets; }

    // Stores the grid position, height, seed and record and places the cell for origin (ox, oy).
    void Initialize(int32_t x, int32_t y, int32_t ox, int32_t oy, int32_t altitude, uint32_t seed, ZRCellData* record);
    // Places the cell again for the origin cell (x, y).
    void ResetOrigin(int32_t x, int32_t y);
    // Back to the pooled state: unlinked on every side, no position, lanes cut.
    void Reset();
    // For each set waypoint: a one-slot Destinations is emptied, anything else becomes absent.
    static void ClearDestinations(WaypointSlots& waypoints);

    // Refills res with one record per entry (or exit) waypoint: sides North, South, West, East
    // that are exits, slots in order. The vector's storage is reused between calls.
    void GetAllTrafficEntries(std::vector<ZRRoadData>& res) const;
    void GetAllTrafficExits(std::vector<ZRRoadData>& res) const;

    void SuspendNPCs();
    void ResumeNPCs();

    // A packed id of a grid position: |x| * 1024 + |y| * 4, plus 2 for negative x, 1 for negative y.
    static int32_t SpawnId(int32_t x, int32_t y);

    // The grid position across a side, and its world placement point for the origin (ox, oy).
    static platform::Vec3 PlacementPoint(int32_t x, int32_t y, int32_t ox, int32_t oy);

    // Route arrows. The base shows one of the manager's three shared arrows at junctions.
    virtual void HideDirectionArrow();
    virtual void ShowDirectionArrow(int32_t cellentry, int32_t cellexit);
    // The arrow the cell shows for the route, or none.
    platform::SceneObject* ActiveArrow() const { return _activeDirectionArrow.Get(); }
    // The point streaming distances are measured from.
    virtual platform::Transform& Origin() { return GetTransform(); }

    // The fetch and release step, with the player at focus (heights ignored). Returns false when
    // the cell released itself.
    bool StreamStep(const platform::Vec3& focus, double now);

    void OnFrame() override;

protected:
    void SetActiveArrow(platform::SceneObject* arrow) { _activeDirectionArrow = arrow; }
    // A kind's own arrow object replaces the active arrow; none leaves everything as it is.
    void ShowOwnArrow(platform::SceneObject* arrow);

private:
    static int SideIndex(ZRDirection side);
    void LinkLanes(int sideIndex, ZRCell* neighbour);
    void FetchNearest(const platform::Vec3& focus);

    ZRDirectionSet _exits = 0;
    bool _enableDestinations = false;
    bool _pedestrians = false;
    int32_t _maxpedestrians = 1;
    int32_t _minpedestrians = 0;
    bool _npcSuspended = false;
    bool _isLoading = true;
    bool _renderOnly = false;
    WaypointSlots _exitSlots[4];   // North, South, West, East
    WaypointSlots _entrySlots[4];
    platform::Ref<ZRCell> _neighbours[4];
    // Sides whose neighbour could not be made (no template fits): not asked for again while live.
    ZRDirectionSet _deadEnds = 0;
    int32_t _x = 0;
    int32_t _y = 0;
    uint32_t _randomseed = 0;
    platform::Ref<ZRManager> _manager;
    std::vector<platform::Ref<ZRAsset>> _assets;
    std::vector<ZRNPCTargetPos> _npcs;
    std::vector<platform::Ref<ZRNPCTarget>> _npcTargets;
    platform::Ref<platform::SceneObject> _activeDirectionArrow;
    int32_t _altitude = 0;
    ZRCellData* _zrcd = nullptr;
    double _nextCellSpawn = 0;
    std::unordered_map<int32_t, platform::Ref<platform::SceneObject>> _directionArrows;
};
