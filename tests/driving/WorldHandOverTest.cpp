// The hand-over between the driving-scene manager and the streamed world: the saved spawn text,
// and the player tracker's cell reports. A small hand-made world (lanes without meshes).
#include <any>
#include <string>
#include <vector>

#include "DrivingFixture.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRPlayer.h"
#include "ZR/ZRStreamingFocus.h"
#include "platform/render/Material.h"
#include "traffic/TrafficWaypoint.h"
#include "world/WorldFixture.h"
#include "support/EmptyScene.h"

namespace driving_test {
namespace {

// A runtime with a world of crossroads (1_1 is the map's spawn cell) and lines of straight
// north-south cells, and a driving-scene manager over it.
class SmallWorld : public ::testing::Test {
protected:
    // The store is provided before the scene and its managers exist, so whatever they read or
    // write goes to a fresh in-memory database and no test sees another's save.
    void SetUp() override {
        ResetGameState();
        runtime = std::make_unique<Runtime>();
        runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        scene = &StartEmptyScene(*runtime, "Small");
        SceneObject* o = scene->CreateObject("_ZRManager_");
        // Kept inactive while SpawnCell and the cell templates are filled in, so that both are in
        // place when the manager is switched on.
        o->SetActive(false);
        world = o->AddComponent<ZRManager>();
        world->SpawnCell = "1_1";
        for (const world_test::CellSpec& layout : world_test::BasicKit())
            world->CellPrefabs.push_back(world_test::MakeCellTemplate(layout));
        o->SetActive(true);
        for (const char* key : {"12_7", "1_1", "0_0"}) world->Cells().Add(key, 3);
        // Gives the column 30_20 to 30_23, where a higher second number lies further north; the
        // tracker tests step from 30_20 to 30_21.
        for (int y = 20; y < 24; ++y) world->Cells().Add("30_" + std::to_string(y), 1);
    }
    // The runtime goes first, while the game state its components may still use exists. It owns
    // the scene, so scene and world dangle from here on.
    void TearDown() override {
        runtime.reset();
        ResetGameState();
    }
    void Frames(int n) { runtime->StepFrames(n, kFrame); }

    std::unique_ptr<Runtime> runtime;
    Scene* scene = nullptr;
    ZRManager* world = nullptr;
};

// One row of the table: text is the saved spawn, cell and side are what must come out of it. A
// side of 0 means the text names none, and the test then accepts an entry on any side.
struct SpawnCase {
    const char* name;
    const char* text;
    const char* cell;
    int32_t side;
};

class SpawnText : public SmallWorld, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnText, PlacesTheSpawnInTheSavedCellAndSide) {
    const SpawnCase& c = GetParam();
    // Set before the manager is created, because the manager takes its spawn from the saved text
    // as it starts.
    LocalPlayer::Instance().Spawn = c.text;
    Log::SetEchoToStderr(false);
    auto* manager = scene->CreateObject("_GameManager_")->AddComponent<BVKGameManager>();
    Frames(2);
    // Switched back on before the first ASSERT, which returns from the test on failure and would
    // leave the echo off for later tests.
    Log::SetEchoToStderr(true);
    ASSERT_TRUE(manager->ManagerReady());
    // SetUp left "1_1" here, so in the 12_7 cases this shows that the saved cell was written into
    // the world.
    EXPECT_EQ(world->SpawnCell, c.cell);
    EXPECT_EQ(manager->ActiveCellEntry(), c.side);
    ZRCellData* record = world->Cells().Find(c.cell);
    ASSERT_TRUE(record && record->cell);
    TrafficWaypoint* wp = world->SpawnWaypoint();
    ASSERT_TRUE(wp);
    ZRCell* cell = record->cell.Get();
    if (c.side != 0) {
        EXPECT_TRUE(cell->IsEntry(static_cast<ZRDirection>(c.side), wp));
    } else {
        bool anyEntry = false;
        for (ZRDirection d : kZRSideOrder) anyEntry |= cell->IsEntry(d, wp);
        EXPECT_TRUE(anyEntry);
    }
    // Asked again, the world keeps the spawn it placed.
    EXPECT_EQ(manager->GetSpawnPoint(), world->SpawnPoint());
}

// Sides go by rank, not by their place in the text: "ZRSouthWest" gives West though South comes
// first, and "ZRWestEast" gives East. An unknown cell loses only the cell: "99_99 ZRWest" lands in
// 1_1 but still on the West side.
INSTANTIATE_TEST_SUITE_P(
    Table, SpawnText,
    ::testing::Values(SpawnCase{"West", "12_7 ZRWest", "12_7", ZRWest}, SpawnCase{"East", "12_7 ZREast", "12_7", ZREast},
                      SpawnCase{"North", "12_7 ZRNorth", "12_7", ZRNorth},
                      SpawnCase{"South", "12_7 ZRSouth", "12_7", ZRSouth},
                      SpawnCase{"WestBeforeSouth", "12_7 ZRSouthWest", "12_7", ZRWest},
                      SpawnCase{"EastBeforeWest", "12_7 ZRWestEast", "12_7", ZREast},
                      SpawnCase{"NoSideName", "12_7 Elsewhere", "12_7", 0},
                      SpawnCase{"NoSideAtAll", "12_7", "12_7", 0},
                      SpawnCase{"EmptyIsTheMapsSpawnCell", "", "1_1", 0},
                      SpawnCase{"UnknownCellFallsBackToTheMapsSpawnCell", "99_99 ZRWest", "1_1", ZRWest}),
    [](const ::testing::TestParamInfo<SpawnCase>& info) { return info.param.name; });

// While the driving scene lives a mapped material looks like its source; afterwards like its
// default again.
TEST_F(SmallWorld, MappedMaterialsLookLikeTheirSourceWhileTheSceneLives) {
    auto target = Material::Create(Color(1, 1, 1, 1));
    auto source = Material::Create(Color(0.2f, 0.4f, 0.6f, 1));
    source->SetEmissiveIntensity(0.7f);
    auto original = Material::Create(Color(0.9f, 0.1f, 0.1f, 1));
    SceneObject* o = scene->CreateObject("_GameManager_");
    // Inactive until MatMaps is filled, since the mapping is applied when the manager starts.
    o->SetActive(false);
    auto* manager = o->AddComponent<BVKGameManager>();
    manager->MatMaps.push_back({target, source, original});
    o->SetActive(true);
    // The target's own blue is 1 and the default's is 0.1, so 0.6 can only have come from the
    // source.
    EXPECT_FLOAT_EQ(target->GetColor().b, 0.6f);
    EXPECT_FLOAT_EQ(target->EmissiveIntensity(), 0.7f);
    o->Destroy();
    Frames(1);
    EXPECT_FLOAT_EQ(target->GetColor().r, 0.9f);
    // The default never had an emission set; a restore that copied the colour alone would leave
    // the source's 0.7 here.
    EXPECT_FLOAT_EQ(target->EmissiveIntensity(), 0);
    EXPECT_FALSE(GameManager::Instance());
}

// ---- player tracker ----

// A manager whose truck's waypoint the test sets.
class WaypointManager : public CarGameManager {
public:
    Ref<TrafficWaypoint> waypoint;
    TrafficWaypoint* GetPlayerVehicleWaypoint() override { return waypoint.Get(); }
};

// Puts a truck with a tracker in cell 30_20 and records each cell report the world sends out, in
// order, in reports.
class Tracker : public SmallWorld {
protected:
    void SetUp() override {
        SmallWorld::SetUp();
        manager = scene->CreateObject("_GameManager_")->AddComponent<WaypointManager>();
        // Must come before the truck is placed: Cell() gives null for a cell that is not live, and
        // its result is used unchecked two lines down.
        world->InitializeSpawn("30_20", ZRSouth);
        player = scene->CreateObject("truck");
        player->GetTransform().SetPosition(Cell("30_20")->Transf().Position());
        tracker = player->AddComponent<ZRPlayer>();
        world->OnCellChanged().Subscribe([this](const std::any& arg) {
            // The event carries a vector of two values, the cell and the waypoint. any_cast needs
            // the exact pointer types and throws on any other.
            auto values = std::any_cast<std::vector<std::any>>(arg);
            reports.push_back({std::any_cast<ZRCell*>(values[0]), std::any_cast<TrafficWaypoint*>(values[1])});
        });
    }
    ZRCell* Cell(const std::string& key) {
        ZRCellData* r = world->Cells().Find(key);
        return r ? r->cell.Get() : nullptr;
    }
    // Takes the first slot on that side; the cell must be non-null and have a slot there.
    TrafficWaypoint* Entry(ZRCell* cell, ZRDirection side) { return cell->EntrySlots(side)[0].Get(); }
    TrafficWaypoint* Exit(ZRCell* cell, ZRDirection side) { return cell->ExitSlots(side)[0].Get(); }

    WaypointManager* manager = nullptr;
    SceneObject* player = nullptr;
    ZRPlayer* tracker = nullptr;
    std::vector<std::pair<ZRCell*, TrafficWaypoint*>> reports;
};

TEST_F(Tracker, ReportsEachCellOnceItHasLoaded) {
    ZRCell* first = Cell("30_20");
    ASSERT_TRUE(first && first->IsLoading());
    EXPECT_EQ(ZRStreamingFocus::Current(), &player->GetTransform());
    TrafficWaypoint* entry = Entry(first, ZRSouth);
    manager->waypoint = entry;
    Frames(1);
    EXPECT_TRUE(reports.empty()) << "the cell still fetches its neighbours";
    EXPECT_TRUE(tracker->ReportPending());
    // A later waypoint while the report waits does not change what is reported.
    manager->waypoint = Exit(first, ZRNorth);
    int frames = 0;
    while (reports.empty() && frames < 90) {
        // Sampled before the frame runs, so a report counts only if loading ended within that same
        // frame.
        bool wasLoading = first->IsLoading();
        Frames(1);
        ++frames;
        if (!reports.empty()) {
            EXPECT_TRUE(wasLoading && !first->IsLoading()) << "reported at the frame it loaded";
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, first);
    // The waypoint was switched to the north exit while the report waited; getting the south entry
    // shows it was captured on entering the cell.
    EXPECT_EQ(reports[0].second, entry);
    EXPECT_EQ(tracker->Cell(), first);

    // Within the cell: nothing more.
    manager->waypoint = Entry(first, ZRSouth);
    Frames(3);
    manager->waypoint = Exit(first, ZRNorth);
    Frames(3);
    EXPECT_EQ(reports.size(), 1u);

    // The next cell north is live but has not loaded (the truck is not near it yet).
    ZRCell* next = Cell("30_21");
    ASSERT_TRUE(next && next->IsLoading());
    manager->waypoint = Entry(next, ZRSouth);
    Frames(5);
    EXPECT_EQ(reports.size(), 1u);
    // Streaming follows the truck's position, not its waypoint, so moving the truck is what lets
    // the next cell finish loading.
    player->GetTransform().SetPosition(next->Transf().Position());
    for (int i = 0; i < 60 && reports.size() < 2; ++i) Frames(1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].first, next);
    EXPECT_EQ(reports[1].second, Entry(next, ZRSouth));

    // Back into a cell whose neighbours are all in place: reported in the same frame.
    ASSERT_FALSE(first->IsLoading());
    manager->waypoint = Entry(first, ZRNorth);
    Frames(1);
    ASSERT_EQ(reports.size(), 3u);
    // A cell reported before is reported again on return: only staying in the current cell is
    // silent.
    EXPECT_EQ(reports[2].first, first);

    // No waypoint: the last report stands.
    manager->waypoint = nullptr;
    Frames(2);
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(tracker->Cell(), first);
}

TEST_F(Tracker, TheLaterTrackerIsTheInstance) {
    Frames(1);
    EXPECT_EQ(ZRPlayer::Instance(), tracker);
    ZRPlayer* second = scene->CreateObject("second")->AddComponent<ZRPlayer>();
    EXPECT_EQ(ZRPlayer::Instance(), second);
    tracker->SetEnabled(false);
    // Switching off the older tracker must not clear an instance that now belongs to the second
    // one.
    EXPECT_EQ(ZRPlayer::Instance(), second);
    second->SetEnabled(false);
    EXPECT_EQ(ZRPlayer::Instance(), nullptr);
}

TEST_F(Tracker, WithoutACarManagerItStaysIdle) {
    manager->Object()->Destroy();
    // Lets the destruction go through before the new tracker is added, so that it finds no
    // manager.
    Frames(1);
    ZRPlayer* idle = scene->CreateObject("idle")->AddComponent<ZRPlayer>();
    Frames(40);
    // Both trackers report through the same event, so this covers the fixture's own tracker as
    // well as the new one.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(idle->Cell(), nullptr);
}

}  // namespace
}  // namespace driving_test
