#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "ZR/ZRCellKey.h"
#include "platform/log/Log.h"
#include "scene/StandInDriver.h"

using namespace world_test;
using platform::Vec3;

namespace {

class StreamingTest : public WorldFixture {
protected:
    std::vector<std::string> LiveKeys() {
        std::vector<std::string> keys;
        for (auto& c : manager->VisibleCells()) keys.push_back(c->GetKey());
        return keys;
    }
};

TEST_F(StreamingTest, FromTheCentreEveryMissingSideIsFetchedInSideOrderOnePerTick) {
    MakeManager(BasicKit(), {{"0_0", 3}});
    ZRCell* cell = manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
    FocusAt(0, 0);  // 108 m from each neighbour's placement point
    using Keys = std::vector<std::string>;
    Frame();
    EXPECT_EQ(LiveKeys(), (Keys{"0_0", "0_1"}));
    EXPECT_TRUE(cell->IsLoading());
    Seconds(0.4f);
    EXPECT_EQ(LiveKeys().size(), 2u) << "at most one fetch per 0.5 s";
    Seconds(0.2f);
    EXPECT_EQ(LiveKeys(), (Keys{"0_0", "0_1", "0_-1"}));
    Seconds(0.5f);
    EXPECT_EQ(LiveKeys(), (Keys{"0_0", "0_1", "0_-1", "1_0"}));
    EXPECT_TRUE(cell->IsLoading());
    Seconds(0.5f);
    EXPECT_EQ(LiveKeys(), (Keys{"0_0", "0_1", "0_-1", "1_0", "-1_0"}));
    EXPECT_FALSE(cell->IsLoading()) << "the last missing side is being fetched";
    EXPECT_EQ(cell->North(), Live(0, 1));
    EXPECT_EQ(Live(-1, 0)->West(), cell);
}

TEST_F(StreamingTest, NearestMissingSideWinsAndTheOriginMoveKeepsItNearest) {
    MakeManager(BasicKit(), {{"4_4", 3}});
    manager->SetWorldOrigin(4, 4);
    ZRCell* cell = manager->GetCell(4, 4, 0, -1, ZREast, nullptr);
    FocusAt(-30, 10);  // south of the centre, a little to the west
    Frame();
    EXPECT_EQ(cell->South(), Live(4, 3));
    Seconds(0.55f);
    EXPECT_EQ(cell->West(), Live(5, 4));

    // The origin moves to the cell south; the player is moved with the world.
    Vec3 shift = manager->SetWorldOrigin(4, 3);
    focus->GetTransform().SetPosition(focus->GetTransform().Position() + shift);
    Seconds(0.55f);
    EXPECT_EQ(cell->East(), Live(3, 4)) << "east (130 m) before north (148 m)";
}

TEST_F(StreamingTest, ExactlyEightyAndExactly188MetresDoNothing) {
    struct Case {
        float distance;
        bool fetches;
        bool stays;
    };
    for (const Case& c : {Case{79.99f, true, true}, Case{80.0f, false, true}, Case{150.0f, false, true},
                          Case{188.0f, false, true}, Case{188.01f, false, false}}) {
        SCOPED_TRACE(c.distance);
        MakeManager(BasicKit(), {{"0_0", 1}});
        ZRCell* cell = manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
        FocusAt(0, c.distance);  // across the road, away from both exits
        Frame();
        EXPECT_EQ(cell->North() != nullptr, c.fetches);
        EXPECT_EQ(Live(0, 0) != nullptr, c.stays);
        manager->Object()->Destroy();
        Frame();
    }
}

TEST_F(StreamingTest, LanesAreLinkedBothWaysAndCutWhenTheNeighbourGoes) {
    MakeManager(BasicKit(), {{"0_0", 1}, {"0_1", 1}});
    ZRCell* south = manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
    FocusAt(0, 0);
    Frame();
    ZRCell* north = Live(0, 1);
    ASSERT_NE(north, nullptr);
    TrafficWaypoint* up = south->ExitSlots(ZRNorth)[0].Get();
    TrafficWaypoint* down = north->ExitSlots(ZRSouth)[0].Get();
    ASSERT_TRUE(up->Destinations && down->Destinations);
    EXPECT_EQ(*up->Destinations, std::vector<TrafficWaypoint::Link>{north->EntrySlots(ZRSouth)[0]});
    EXPECT_EQ(*down->Destinations, std::vector<TrafficWaypoint::Link>{south->EntrySlots(ZRNorth)[0]});

    // The player goes south: the north cell is beyond 188 m, the south one is not and no longer fetches.
    FocusAt(-100, 0);
    Seconds(0.6f);
    EXPECT_EQ(Live(0, 1), nullptr);
    EXPECT_EQ(south->North(), nullptr);
    EXPECT_FALSE(up->Destinations) << "the lane into the released cell is cut";
    ASSERT_TRUE(down->Destinations);
    EXPECT_EQ(down->Destinations->size(), 1u);
    EXPECT_FALSE((*down->Destinations)[0]) << "the pooled cell's own exit is emptied";
}

TEST_F(StreamingTest, ASideNoTemplateCanContinueStaysUnlinkedAndIsNotAskedForAgain) {
    // Template 5 leaves west with two lanes; no template takes two lanes from the east.
    MakeManager({{1, {1, 1, 0, 0}}, {5, {1, 1, 2, 0}}}, {{"0_0", 5}});
    ZRCell* cell = manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
    platform::Log::SetEchoToStderr(false);
    platform::LogCapture log;
    FocusAt(0, 30);  // nearest to the west neighbour
    Seconds(3.0f);
    platform::Log::SetEchoToStderr(true);
    EXPECT_EQ(cell->West(), nullptr);
    EXPECT_NE(cell->North(), nullptr);
    EXPECT_NE(cell->South(), nullptr);
    EXPECT_FALSE(cell->IsLoading());
    EXPECT_EQ(log.Count("side left unlinked"), 1);
    EXPECT_FALSE(cell->ExitSlots(ZRWest)[0]->Destinations);
}

TEST_F(StreamingTest, NothingStreamsWithoutAPlayerOrWhileTimeStands) {
    MakeManager(BasicKit(), {{"0_0", 3}});
    manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
    Seconds(1.0f);
    EXPECT_EQ(manager->VisibleCells().size(), 1u);
    FocusAt(0, 0);
    Frame();
    EXPECT_EQ(manager->VisibleCells().size(), 2u);
    platform::FrameTime::SetScale(0);
    Seconds(2.0f);
    EXPECT_EQ(manager->VisibleCells().size(), 2u) << "the next fetch waits for 0.5 s of game time";
    platform::FrameTime::SetScale(1);
    Seconds(0.5f);
    EXPECT_EQ(manager->VisibleCells().size(), 3u);
}

TEST_F(StreamingTest, ACellMadeLiveOnlyToBeDrawnNeitherStreamsNorPlacesPedestrians) {
    MakeManager(BasicKit(), {{"0_0", 3}});
    ZRCellData* record = manager->Cells().Find("0_0");
    record->maxnpcs = record->minnpcs = 1;
    record->npctargets = std::vector<ZRNPCData>{ZRNPCData(1)};
    FocusAt(0, 0);
    manager->SetRenderOnly(true);
    ZRCell* drawn = manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
    manager->SetRenderOnly(false);
    EXPECT_TRUE(drawn->RenderOnly());
    Seconds(1.0f);
    EXPECT_EQ(manager->VisibleCells().size(), 1u);
    EXPECT_FALSE(drawn->Pedestrians());
    manager->ReleaseCell(drawn);

    // The same pooled copy, made live for the drive, streams and gets its pedestrian slot.
    ZRCell* live = manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
    EXPECT_EQ(live, drawn);
    EXPECT_FALSE(live->RenderOnly());
    EXPECT_TRUE(live->Pedestrians());
    EXPECT_EQ(live->NPCTPs().size(), 1u);
    Frame();
    EXPECT_EQ(manager->VisibleCells().size(), 2u);
}

// A ring road of 24 cells, 2.6 km around: north from 0_0 to 0_6, west to 6_6, south to 6_0 and
// east home, with cross-roads halfway along each side whose side roads are made up.
std::vector<CellSpec> RingKit() {
    return {
        {1, {1, 1, 0, 0}},  // north-south
        {2, {0, 0, 1, 1}},  // west-east
        {3, {1, 1, 1, 1}},  // cross-roads
        {4, {0, 1, 0, 0}},  // dead ends, one per side, so every made-up side road ends
        {5, {1, 0, 0, 0}},
        {6, {0, 0, 1, 0}},
        {7, {0, 0, 0, 1}},
        {10, {0, 1, 1, 0}},  // curves
        {11, {0, 1, 0, 1}},
        {12, {1, 0, 0, 1}},
        {13, {1, 0, 1, 0}},
    };
}

std::vector<std::pair<std::string, int32_t>> RingMap() {
    std::vector<std::pair<std::string, int32_t>> map;
    for (int y = 1; y < 6; ++y) map.push_back({ZRCellKey(0, y), y == 3 ? 3 : 1});
    map.push_back({"0_6", 10});  // from the south, on to the west
    for (int x = 1; x < 6; ++x) map.push_back({ZRCellKey(x, 6), x == 3 ? 3 : 2});
    map.push_back({"6_6", 11});  // from the east, on to the south
    for (int y = 5; y > 0; --y) map.push_back({ZRCellKey(6, y), y == 3 ? 3 : 1});
    map.push_back({"6_0", 12});  // from the north, on to the east
    for (int x = 5; x > 0; --x) map.push_back({ZRCellKey(x, 0), x == 3 ? 3 : 2});
    map.push_back({"0_0", 13});  // from the west, on to the north
    return map;
}

TEST_F(StreamingTest, ScriptedDriveKeepsThePlayersCellLiveAndNothingBeyond188Metres) {
    MakeManager(RingKit(), RingMap(), 7, "0_1");
    manager->InitializeSpawn("0_1", ZRSouth);
    platform::SceneObject* truck = scene->CreateObject("truck");
    auto* driver = truck->AddComponent<StandInDriver>();
    driver->StartAt(manager->SpawnWaypoint());

    size_t mostLive = 0;
    bool shifted = false;
    int frames = 0;
    while (driver->Travelled() < 2000.0 && frames < 30 * 120) {
        Frame();
        ++frames;
        Vec3 p = truck->GetTransform().Position();
        int gx = static_cast<int>(std::lround(p.z / 108.0f)) + manager->WorldX();
        int gy = static_cast<int>(std::lround(p.x / 108.0f)) + manager->WorldY();
        ASSERT_NE(Live(gx, gy), nullptr) << "frame " << frames << ": the cell under the player " << gx << "_" << gy;
        for (auto& c : manager->VisibleCells()) {
            Vec3 o = c->Transf().Position();
            float d2 = (o.x - p.x) * (o.x - p.x) + (o.z - p.z) * (o.z - p.z);
            ASSERT_LE(d2, ZRCell::kReleaseDistanceSq) << "frame " << frames << ": " << c->GetKey() << " stayed live";
        }
        mostLive = std::max(mostLive, manager->VisibleCells().size());
        // Halfway, a fade cycle moves the origin to the player's cell, and the player with it.
        if (!shifted && driver->Travelled() > 1000.0) {
            shifted = true;
            Vec3 shift = manager->SetWorldOrigin(gx, gy);
            truck->GetTransform().SetPosition(p + shift);
            EXPECT_EQ(std::fmod(std::abs(shift.x) + std::abs(shift.z), 108.0f), 0.0f);
        }
    }
    EXPECT_GE(driver->Travelled(), 2000.0) << "the lanes ahead were always linked in time";
    EXPECT_EQ(driver->WaitingSteps(), 0);
    EXPECT_LE(frames, 30 * 81) << "2 km at 90 km/h";
    EXPECT_LE(mostLive, 16u);
    EXPECT_GE(mostLive, 4u);
    // Cells went round the pools instead of being built anew for each position.
    EXPECT_LT(manager->CellsCreated(), 30);
}

}  // namespace
