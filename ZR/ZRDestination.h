#pragma once
#include "ZR/ZRDestinationType.h"
#include "ZR/ZRDirection.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TrafficWaypoint;
class ZRAsset;

// A destination point of a cell template. It counts for a route only when the route enters the
// cell through one of its access sides and the cell's record names an asset that serves it.
class ZRDestination : public platform::Component {
public:
    ZRDestinationType Type = ZRDestinationType::ZRDestination1;
    platform::Ref<TrafficWaypoint> Waypoint;  // the point's waypoint; route searches don't use it
    platform::Ref<ZRAsset> Asset;              // in a live cell: the asset serving the point

    ZRDirectionSet AccessFrom() const { return _accessFrom; }
    void SetAccessFrom(ZRDirectionSet sides) { _accessFrom = sides; }

private:
    ZRDirectionSet _accessFrom = 0;
};
