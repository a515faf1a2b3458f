#pragma once
// A small map of the game's own cell templates for the route guidance: the cells are made live
// by hand (no player streams them), and the tests report the player's cell changes themselves.
//
//   y=3        cargo(0,3)
//   y=2        cross(0,2) cross(1,2)
//   y=1        cross(0,1) cross(1,1)
//   y=0        road(0,0)
//   y=-1       dead end(0,-1)
//              x=0        x=1 (west)
#include <gtest/gtest.h>

#include <string>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRCellKinds.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRManager.h"
#include "ZR/templates/ZRArrowModels.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "traffic/TrafficWaypoint.h"
#include "support/EmptyScene.h"

namespace navigation_test {

constexpr int32_t kCountryNS = 3, kCross = 17, kDeadEndNorth = 9, kCargoNSYardWest = 23;

class SmallWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ZRCellKinds::UseForCellTemplates();
        platform::Scene& scene = StartEmptyScene(runtime, "Guidance");
        platform::SceneObject* o = scene.CreateObject("_ZRManager_");
        o->SetActive(false);
        manager = o->AddComponent<ZRManager>();
        manager->CellPrefabs = ZRCellPrefabs::All();
        manager->DirectionPrefabs = ZRArrowModels::DirectionPrefabs();
        o->SetActive(true);
        auto add = [&](const char* key, int32_t id) { manager->Cells().Add(key, id); };
        add("0_-1", kDeadEndNorth), add("0_0", kCountryNS), add("0_1", kCross), add("1_1", kCross);
        add("0_2", kCross), add("1_2", kCross), add("0_3", kCargoNSYardWest);
        for (auto [x, y] : {std::pair{0, -1}, {0, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}})
            manager->GetCell(x, y, 0, -1, ZREast, nullptr);
    }
    void TearDown() override {
        ZRCellPrefabs::ClearFactories();
        ZRDestinationTable::Instance().Reset();
    }

    ZRCell* Cell(int32_t x, int32_t y) const {
        ZRCellData* r = manager->Cells().Find(std::to_string(x) + "_" + std::to_string(y));
        return r ? r->cell.Get() : nullptr;
    }
    TrafficWaypoint* Entry(int32_t x, int32_t y, ZRDirection side) const { return Cell(x, y)->EntrySlots(side)[0].Get(); }
    // The player drives into (x, y) through side.
    void Enter(int32_t x, int32_t y, ZRDirection side) { manager->UpdatePlayerCell(Cell(x, y), Entry(x, y, side)); }
    std::string Shown(int32_t x, int32_t y) const {
        platform::SceneObject* arrow = Cell(x, y)->ActiveArrow();
        return arrow && arrow->ActiveSelf() ? arrow->Name() : "";
    }

    platform::Runtime runtime;
    ZRManager* manager = nullptr;
};

}  // namespace navigation_test
