#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CarGameManager;
class TrafficWaypoint;
class ZRCell;
namespace platform {
class Transform;
}

// Ties the player's vehicle to the cell world: the point the cells stream around, and the
// tracker of the truck's road waypoint and its cell. Each change of cell is reported to
// ZRManager::UpdatePlayerCell once that cell has finished loading; the tracker raises no event.
class ZRPlayer : public platform::Component {
public:
    // The enabled tracker, or none.
    static ZRPlayer* Instance() { return _instance.Get(); }

    ZRCell* Cell() const { return _cell.Get(); }
    TrafficWaypoint* Waypoint() const { return _waypoint.Get(); }
    platform::Transform& Transf() { return GetTransform(); }
    // A cell change waits for the new cell to finish loading.
    bool ReportPending() const { return !_updated; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Report();

    platform::Ref<ZRCell> _cell;
    platform::Ref<CarGameManager> _cgm;
    bool _updated = true;
    platform::Ref<TrafficWaypoint> _waypoint;
    static inline platform::Ref<ZRPlayer> _instance;
};
