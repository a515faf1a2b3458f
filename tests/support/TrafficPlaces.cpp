/*
 * Finds a busy street in the map data and sets the truck down beside a road. The search needs only
 * the map's records and templates, while parking needs the running world, with the cell live. A
 * caller can pass the key found by the first to the second once that cell is live.
 */
#include "support/TrafficPlaces.h"

#include <climits>
#include <cstdlib>

#include "ZR/ZRCellKey.h"
#include "ZR/ZRMap.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "scene/WorldScene.h"
#include "traffic/TrafficWaypoint.h"
#include "vehicle/VehicleInputManager.h"

namespace {
// Null both for a place with no cell and for a cell whose prefab has no template.
const ZRCellTemplate* TemplateAt(ZRMap& map, int32_t x, int32_t y) {
    const ZRCellData* r = map.cells.Find(ZRCellKey(x, y));
    return r ? ZRCellTemplates::Find(r->prefabid) : nullptr;
}
}  // namespace

bool StreetBetweenRoundaboutAndLights(ZRMap& map, TrafficPlace& place) {
    int32_t sx = 0, sy = 0;
    ZRParseCellKey(WorldSceneValues::kMapSpawnCell, sx, sy);
    int bestDistance = INT_MAX;
    for (const auto& e : map.cells.Entries()) {
        const ZRCellTemplate* t = ZRCellTemplates::Find(e.data->prefabid);
        int32_t x = 0, y = 0;
        if (!t || t->kind != ZRCellKind::Roundabout || !ZRParseCellKey(e.key, x, y)) continue;
        for (int32_t side : kZRSideOrder) {
            int32_t mx = x, my = y;
            // Two steps across the same side: the first reaches the street, the second the
            // junction. That is why `side` also tells where the lights lie as seen from the
            // street.
            ZRStepAcross(side, mx, my);
            int32_t fx = mx, fy = my;
            ZRStepAcross(side, fx, fy);
            const ZRCellTemplate* middle = TemplateAt(map, mx, my);
            const ZRCellTemplate* far = TemplateAt(map, fx, fy);
            if (!middle || middle->kind != ZRCellKind::Straight || !far || far->signalGroups.empty()) continue;
            // Counted in cells along both axes, from the spawn to the street: (1, 1) to (3, -1) is
            // 2 + 2 = 4. On a tie the first one found stays.
            int d = std::abs(mx - sx) + std::abs(my - sy);
            if (d < bestDistance) bestDistance = d, place = {ZRCellKey(mx, my), side};
        }
    }
    return bestDistance != INT_MAX;
}

bool ParkBesideTheRoad(VehicleInputManager& truck, const std::string& key) {
    ZRManager* world = ZRManager::Instance();
    ZRCellData* record = world ? world->Cells().Find(key) : nullptr;
    ZRCell* cell = record ? record->cell.Get() : nullptr;
    TrafficWaypoint* lane = truck.Waypoint();
    if (!cell || !lane) return false;
    // Level and square to the lane: a lane facing +z gives +x. Only the lane's direction is used;
    // the offset starts from the cell's own position.
    const platform::Vec3 side = glm::cross(platform::Vec3(0, 1, 0), lane->Transf().Forward());
    if (auto* body = truck.Object()->GetComponent<platform::RigidBody>()) body->SetKinematic(true);
    truck.GetTransform().SetPosition(cell->Transf().Position() + side * 25.0f + platform::Vec3(0, 1, 0));
    return true;
}
