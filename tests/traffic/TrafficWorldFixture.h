#pragma once
// A few cells of the game's own templates around a streaming focus, and traffic cars the test
// places on their lanes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StreetTrafficFixture.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRStreamingFocus.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "support/EmptyScene.h"
#include "traffic/SimpleTraffic.h"
#include "traffic/templates/TrafficCarTemplates.h"
#include "traffic/TrafficWaypoint.h"

namespace traffic_test {

class TrafficWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;
    // The saloon, the middle of the shapes.
    static constexpr int kCarShape = 1;

    void SetUp() override {
        LocalPlayer::ResetInstance();
        Random::Shared().Seed(3);
        scene = &StartEmptyScene(runtime, "World");
        PhysicsWorld::Require(runtime);
        focus = scene->CreateObject("player");
    }
    void TearDown() override {
        ZRStreamingFocus::Clear(focus);
        ZRDestinationTable::Instance().Reset();
        LocalPlayer::ResetInstance();
    }

    // The cells (key, template id) made live around the first one, with the focus at its centre.
    void MakeWorld(const std::vector<std::pair<std::string, int32_t>>& cells) {
        SceneObject* o = scene->CreateObject("_ZRManager_");
        o->SetActive(false);
        manager = o->AddComponent<ZRManager>();
        manager->CellPrefabs = ZRCellPrefabs::All();
        manager->Assets = ZRAssetPrefabs::All();
        o->SetActive(true);
        runtime.Step(kFrame);
        for (auto& [key, id] : cells) manager->Cells().Add(key, id);
        manager->InitializeSpawn(cells.front().first, 0);
        FocusOn(cells.front().first);
        Seconds(3);  // the neighbours come in one every half second
    }
    void FocusOn(const std::string& key) {
        ZRCell* c = Cell(key);
        ASSERT_TRUE(c) << key << " is not live";
        focus->GetTransform().SetPosition(c->Transf().Position());
        ZRStreamingFocus::Set(focus);
    }
    ZRCell* Cell(const std::string& key) {
        ZRCellData* r = manager->Cells().Find(key);
        return r ? r->cell.Get() : nullptr;
    }
    // The first waypoint of lane 0 entering a cell from a side.
    TrafficWaypoint* Entry(const std::string& key, ZRDirection side) {
        ZRCell* c = Cell(key);
        return c && !c->EntrySlots(side).empty() ? c->EntrySlots(side)[0].Get() : nullptr;
    }
    // Where the lane from a side's entry first forks: a junction's stop line.
    static TrafficWaypoint* ForkAfter(TrafficWaypoint* w) {
        for (int i = 0; w && i < 20; ++i, w = w->DestinationAt(0))
            if (w->DestinationCount() > 1) return w;
        return nullptr;
    }
    // The waypoint `steps` along lane 0 from w (first destinations).
    static TrafficWaypoint* Along(TrafficWaypoint* w, int steps) {
        for (int i = 0; w && i < steps; ++i) w = w->DestinationAt(0);
        return w;
    }

    // A traffic car standing on a waypoint, facing along it, rolling at `speed` m/s.
    SimpleTraffic* PlaceCar(TrafficWaypoint* at, float speed, int shape = kCarShape) {
        const Vec3 lift(0, TrafficCarTemplates::kOriginHeight, 0);
        SceneObject* car = Instantiate(TrafficCarTemplates::All()[shape], *scene, nullptr, at->Transf().Position() + lift,
                                       at->Transf().Rotation());
        car->GetComponent<RigidBody>()->SetVelocity(car->GetTransform().Forward() * speed);
        return car->GetComponent<SimpleTraffic>();
    }
    // A car standing still on a waypoint: parked, driving nowhere.
    SimpleTraffic* ParkCar(TrafficWaypoint* at) {
        SimpleTraffic* car = PlaceCar(at, 0);
        car->Suspend();
        return car;
    }
    // Gap between the front of `behind` and the back of `ahead`, along behind's heading.
    static float Gap(SimpleTraffic* behind, SimpleTraffic* ahead) {
        Footprint a = FootprintOf(*behind->Object()), b = FootprintOf(*ahead->Object());
        return glm::dot(b.centre - a.centre, a.forward) - a.halfLength - b.halfLength;
    }
    static float DistanceTo(SimpleTraffic* car, TrafficWaypoint* w) {
        return glm::length(w->Transf().Position() - car->GetTransform().Position());
    }

    void Frames(int n) { runtime.StepFrames(n, kFrame); }
    void Seconds(float s) { runtime.StepSeconds(s, kFrame); }

    Runtime runtime;
    Scene* scene = nullptr;
    SceneObject* focus = nullptr;
    ZRManager* manager = nullptr;
};

}  // namespace traffic_test
