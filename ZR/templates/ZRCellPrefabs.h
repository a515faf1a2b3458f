#pragma once
#include <functional>
#include <vector>

#include "ZR/templates/ZRCellKind.h"
#include "ZR/templates/ZRCellTemplate.h"
#include "platform/core/Prefab.h"

class TrafficWaypoint;
class ZRCell;
class ZRDestination;

namespace platform {
class SceneObject;
}

// Cell templates as prefabs for the world manager: a root carrying the cell component, with
// children for the waypoints (triggers on the lanes), the destination points, the route arrow
// anchors and the geometry.
class ZRCellPrefabs {
public:
    // What a built template tree holds, in the template's index order.
    struct Parts {
        std::vector<TrafficWaypoint*> waypoints;
        std::vector<ZRDestination*> destinations;
        std::vector<platform::SceneObject*> arrows;
    };
    // Makes the cell component of a kind (the plain cell unless a kind registers its own).
    using CellFactory = std::function<ZRCell*(platform::SceneObject& root, const ZRCellTemplate& t, const Parts& parts)>;

    static constexpr float kTriggerWidth = 3.2f, kTriggerHeight = 3, kTriggerDepth = 1.5f;

    // Every template, in the order of ZRCellTemplates::All().
    static std::vector<platform::Prefab> All();
    static platform::Prefab Make(const ZRCellTemplate& t);

    // The tree without the cell component.
    static Parts BuildTree(platform::SceneObject& root, const ZRCellTemplate& t);
    // Fills a cell's template fields: id, exits, lane slots, destination points.
    static void FillCell(ZRCell& cell, const ZRCellTemplate& t, const Parts& parts);

    static void SetFactory(ZRCellKind kind, CellFactory factory);
    static void ClearFactories();
};
