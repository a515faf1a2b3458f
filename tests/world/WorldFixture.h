#pragma once
// A small hand-made world for the streaming tests: cell templates with plain lanes (no meshes),
// a manager over them, and the streaming focus standing in for the player.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRStreamingFocus.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "traffic/TrafficWaypoint.h"
#include "support/EmptyScene.h"

namespace world_test {

// Lanes per side (North, South, West, East); a side with 0 lanes is not an exit.
struct CellSpec {
    int32_t id;
    std::array<int, 4> lanes;
};

inline platform::Vec3 SideNormal(int sideIndex) {
    static const platform::Vec3 n[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    return n[sideIndex];
}

// A template whose lanes run from each entry straight across to the opposite side when that side
// is an exit, else to the first other exit. Entry waypoints lie 4 m inside the border, exits 2 m.
inline platform::Prefab MakeCellTemplate(CellSpec layout) {
    return platform::Prefab{
        "cell" + std::to_string(layout.id), [layout](platform::SceneObject& root) {
            ZRCell* cell = root.AddComponent<ZRCell>();
            cell->PrefabId = layout.id;
            ZRDirectionSet exits = 0;
            for (int i = 0; i < 4; ++i)
                if (layout.lanes[i] > 0) exits |= kZRSideOrder[i];
            cell->SetExits(exits);
            std::array<std::vector<TrafficWaypoint*>, 4> entries, leaves;
            for (int i = 0; i < 4; ++i) {
                platform::Vec3 n = SideNormal(i);
                platform::Vec3 across(n.z, 0, n.x);
                for (int lane = 0; lane < layout.lanes[i]; ++lane) {
                    float offset = 2.0f + 3.5f * lane;
                    auto* in = root.CreateChild("in" + std::to_string(i) + "_" + std::to_string(lane));
                    in->GetTransform().SetLocalPosition(n * 50.0f + across * offset);
                    in->GetTransform().SetLocalRotation(platform::QuatLookRotation(-n));
                    auto* out = root.CreateChild("out" + std::to_string(i) + "_" + std::to_string(lane));
                    out->GetTransform().SetLocalPosition(n * 52.0f - across * offset);
                    out->GetTransform().SetLocalRotation(platform::QuatLookRotation(n));
                    entries[i].push_back(in->AddComponent<TrafficWaypoint>());
                    leaves[i].push_back(out->AddComponent<TrafficWaypoint>());
                    cell->EntrySlots(kZRSideOrder[i])[lane] = entries[i].back();
                    cell->ExitSlots(kZRSideOrder[i])[lane] = leaves[i].back();
                }
            }
            for (int i = 0; i < 4; ++i) {
                int target = ZRSideIndex(GetOppositeDirection(kZRSideOrder[i]));
                if (layout.lanes[target] == 0)
                    for (int j = 0; j < 4; ++j)
                        if (j != i && layout.lanes[j] > 0) {
                            target = j;
                            break;
                        }
                if (layout.lanes[target] == 0 || target == i) continue;
                for (int lane = 0; lane < layout.lanes[i]; ++lane) {
                    TrafficWaypoint* to = leaves[target][std::min(lane, layout.lanes[target] - 1)];
                    entries[i][lane]->Destinations = std::vector<TrafficWaypoint::Link>{to};
                }
            }
        }};
}

// Templates: 1 straight north-south, 2 straight west-east, 3 cross-roads, 4 dead end open to the
// south, all one lane each way.
inline std::vector<CellSpec> BasicKit() {
    return {{1, {1, 1, 0, 0}}, {2, {0, 0, 1, 1}}, {3, {1, 1, 1, 1}}, {4, {0, 1, 0, 0}}};
}

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &StartEmptyScene(runtime, "World");
        focus = scene->CreateObject("player");
        ZRDestinationTable::Instance().Reset();
    }
    void TearDown() override {
        ZRStreamingFocus::Clear(focus);
        ZRDestinationTable::Instance().Reset();
    }

    // A manager over the templates; records (key, template id) form its map.
    ZRManager& MakeManager(const std::vector<CellSpec>& kit, const std::vector<std::pair<std::string, int32_t>>& map = {},
                           int32_t seed = 0, const std::string& spawnCell = "") {
        platform::SceneObject* o = scene->CreateObject("_ZRManager_");
        o->SetActive(false);
        manager = o->AddComponent<ZRManager>();
        manager->RandomSeed = seed;
        manager->SpawnCell = spawnCell;
        for (const CellSpec& layout : kit) manager->CellPrefabs.push_back(MakeCellTemplate(layout));
        o->SetActive(true);
        for (auto& [key, id] : map) manager->Cells().Add(key, id);
        return *manager;
    }

    void FocusAt(float x, float z) {
        focus->GetTransform().SetPosition(platform::Vec3(x, 0, z));
        ZRStreamingFocus::Set(focus);
    }
    void Frame() { runtime.Step(1.0f / 30.0f); }
    void Seconds(float s) { runtime.StepSeconds(s); }

    ZRCell* Live(int32_t x, int32_t y) {
        ZRCellData* r = manager->Cells().Find(std::to_string(x) + "_" + std::to_string(y));
        return r ? r->cell.Get() : nullptr;
    }

    platform::Runtime runtime;
    platform::Scene* scene = nullptr;
    platform::SceneObject* focus = nullptr;
    ZRManager* manager = nullptr;
};

}  // namespace world_test
