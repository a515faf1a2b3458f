/*
 * Builds a fixed piece of road network by hand, without the streaming manager. Cells are created
 * from their templates, then linked to each other, and only then is the emitter placed on a
 * waypoint of the west street. The map from grid position to cell carries the result of the first
 * step to the other two.
 */
#include "scene/TrafficTrackScene.h"

#include <map>
#include <string>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellKey.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "traffic/TrafficSpawn.h"
#include "traffic/TrafficWaypoint.h"
#include "traffic/templates/TrafficPhysicsCarTemplates.h"

using platform::SceneObject;
using platform::Vec3;

namespace {

// The cells by key: the cross-roads, a street on each side and a turning loop beyond it.
const std::pair<const char*, int32_t> kCells[] = {
    {TrafficTrackValues::kCrossKey, TrafficTrackValues::kCross},
    {"3_2", 2}, {"4_2", 12},  // west: town street, dead end open east
    {"1_2", 2}, {"0_2", 11},  // east
    {"2_3", 1}, {"2_4", 10},  // north
    {"2_1", 1}, {"2_0", 9},   // south
};

void BuildTrack(platform::Scene& scene) {
    // The cross-roads' grid position, given to every cell as the common origin. The same two
    // variables later hold the emitter street's position.
    int32_t ox = 0, oy = 0;
    ZRParseCellKey(TrafficTrackValues::kCrossKey, ox, oy);
    std::map<std::pair<int32_t, int32_t>, ZRCell*> cells;
    for (const auto& [key, id] : kCells) {
        const ZRCellTemplate* t = ZRCellTemplates::Find(id);
        int32_t x = 0, y = 0;
        // An unknown template or unreadable key leaves a gap in the track; the linking and the
        // emitter below both cope with a missing cell.
        if (!t || !ZRParseCellKey(key, x, y)) continue;
        SceneObject* root = platform::Instantiate(ZRCellPrefabs::Make(*t), scene);
        root->SetName(key);
        ZRCell* cell = root->GetComponent<ZRCell>();
        cell->Initialize(x, y, ox, oy, 0, 0, nullptr);
        cells[{x, y}] = cell;
    }
    // Linking needs a second pass, because a neighbour may come later in the list than the cell
    // that looks for it. Each cell sets only its own side, and the link back is made when the loop
    // reaches the neighbour.
    for (auto& [at, cell] : cells)
        for (ZRDirection side : kZRSideOrder) {
            int32_t x = at.first, y = at.second;
            // Changes x and y in place, hence the copies. Keys grow to the west and north:
            // stepping west from 2_2 gives 3_2.
            ZRStepAcross(side, x, y);
            auto it = cells.find({x, y});
            // A side is linked only where this cell has an exit and a cell lies there, so streets
            // that merely have empty ground beside them get no neighbour.
            if (cell->IsExit(side) && it != cells.end()) cell->SetNeighbour(side, it->second);
        }

    // Grass round the cells.
    SceneObject* land = scene.CreateObject("Land");
    // Slightly below zero, so the grass does not share a height with surfaces at ground level and
    // flicker through them.
    land->GetTransform().SetPosition(Vec3(0, -0.06f, 0));
    land->AddComponent<platform::MeshRenderer>(platform::Mesh::Plane(900, 900),
                                               platform::Material::Create(platform::Color::FromBytes(98, 134, 70)));

    // The emitter, one waypoint into the west street, heading for the cross-roads.
    ZRParseCellKey(TrafficTrackValues::kEmitterStreet, ox, oy);
    // Gives null when the street was not built, and the emitter point then stays at its default
    // place.
    ZRCell* street = cells[{ox, oy}];
    TrafficWaypoint* entry = street ? street->EntrySlots(ZRWest)[0].Get() : nullptr;
    SceneObject* point = scene.CreateObject("EmitterPoint");
    // Raised 0.6 above the waypoint, and turned with it so that cars start out facing along the
    // lane.
    if (entry) point->GetTransform().SetPositionAndRotation(entry->Transf().Position() + Vec3(0, 0.6f, 0), entry->Transf().Rotation());
    auto* emitter = scene.CreateObject("TrafficSpawn")->AddComponent<TrafficSpawn>();
    emitter->Vehicles = TrafficPhysicsCarTemplates::All();
    emitter->SpawnPoint = point;
    emitter->MinSpawnInterval = TrafficTrackValues::kMinInterval;
    emitter->MaxSpawnInterval = TrafficTrackValues::kMaxInterval;

    SceneObject* eye = scene.CreateObject("Camera");
    eye->GetTransform().SetPosition(Vec3(-62, 46, -62));
    // Looks down at the world's origin from about 99 m away, to the south-west in x and z terms of
    // equal offset.
    eye->GetTransform().LookAt(Vec3(0, 0, 0));
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->SetMain(true);
    camera->SetFarClip(600);
    eye->AddComponent<platform::AudioListener>();

    SceneObject* sun = scene.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles(Vec3(50, -35, 0));
    sun->AddComponent<platform::Light>(platform::Light::Kind::Directional)->SetIntensity(1.05f);
}

}  // namespace

void RegisterTrafficTrackScene(platform::SceneManager& scenes) { scenes.Register(kTrafficTrackSceneName, BuildTrack); }
