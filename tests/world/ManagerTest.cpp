/*
 * Exercises the world manager on small maps: picking templates, making cells live, pooling them,
 * shifting the origin, placing the spawn, and filling destinations and pedestrian targets. Tests
 * other than the seed one call MakeManager with templates and optional map records. GetCell then
 * follows a cell's record if there is one, and otherwise picks a template by lane count and entry
 * side and records it. ReleaseCell and ResetMap put cells in a pool, so a cell pointer stays
 * usable after a release.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRNPCTarget.h"
#include "platform/log/Log.h"

using namespace world_test;
using platform::Vec3;

namespace {

class ManagerTest : public WorldFixture {};

// Digests worked out apart from the game: python3 hashlib.md5 of the key, the four
// little-endian words summed modulo 2^32, XOR the world seed.
TEST_F(ManagerTest, CellSeedIsTheKeyDigestSumXorTheWorldSeed) {
    struct Case {
        int32_t worldSeed, x, y;
        uint32_t expected;
    };
    for (const Case& c : {Case{0, 0, 0, 0xbb02ad94u}, Case{12345, 3, -7, 0xa529e0b4u}, Case{-1, -12, 40, 0x4663a255u}}) {
        platform::SceneObject* o = scene->CreateObject("m");
        // The object stays inactive until the seed is set, so the manager does not wake with the
        // default one.
        o->SetActive(false);
        auto* m = o->AddComponent<ZRManager>();
        m->RandomSeed = c.worldSeed;
        o->SetActive(true);
        EXPECT_EQ(m->CalcRandomSeed(c.x, c.y), c.expected) << c.x << "_" << c.y;
        // The destroyed manager gets a frame to go before the next case makes its own.
        o->Destroy();
        Frame();
    }
}

TEST_F(ManagerTest, MadeUpTemplateIsPickedBySeedAmongTemplatesWithThatEntry) {
    // Ids 12, 15, 40 have two lanes on their south side, in this order; 20 has one, 30 none.
    MakeManager({{12, {2, 2, 0, 0}}, {20, {1, 1, 0, 0}}, {15, {2, 2, 1, 1}}, {30, {1, 0, 1, 0}}, {40, {0, 2, 2, 0}}});
    struct Case {
        int32_t lines;
        int32_t entry;
        uint32_t i;
        int32_t expected;
    };
    // The last argument picks by remainder among the matching templates: 7 % 3 = 1 gives the
    // second, 15. 0xffffffff is a multiple of 3 and gives 12, which holds only if the value stays
    // unsigned. One west lane matches 15 and 30, so 3 % 2 = 1 gives 30.
    for (const Case& c : {Case{2, ZRSouth, 7, 15}, Case{2, ZRSouth, 0, 12}, Case{2, ZRSouth, 2, 40},
                          Case{2, ZRSouth, 0xffffffffu, 12}, Case{1, ZRSouth, 9, 20}, Case{1, ZRWest, 3, 30},
                          Case{2, ZRWest, 1, 40}})
        EXPECT_EQ(manager->GetEntryCell(c.lines, c.entry, c.i), c.expected)
            << c.lines << " lanes from " << c.entry << " i " << c.i;
}

TEST_F(ManagerTest, NoTemplateForTheEntryGivesNoCellAndIsLogged) {
    MakeManager(BasicKit());
    platform::LogCapture log;
    platform::Log::SetEchoToStderr(false);
    EXPECT_EQ(manager->GetEntryCell(3, ZRSouth, 5), -1);
    EXPECT_EQ(manager->GetEntryCell(1, 0, 5), -1);
    // Finds no template for the same reason as the first call, which is why the log count below is
    // at least 2.
    EXPECT_EQ(manager->GetCell(4, 4, 0, 3, ZRSouth, nullptr), nullptr);
    EXPECT_EQ(manager->Cells().Find("4_4"), nullptr) << "nothing is made up when no template fits";
    // A damaged map record naming a template that does not exist.
    manager->Cells().Add("9_9", 77);
    // The kit has a template with one south lane, yet the record's unknown id is not replaced by a
    // new pick.
    EXPECT_EQ(manager->GetCell(9, 9, 0, 1, ZRSouth, nullptr), nullptr);
    platform::Log::SetEchoToStderr(true);
    EXPECT_GE(log.Count("no cell template with 3 entry lanes"), 2);
    EXPECT_TRUE(log.Contains("cell 9_9 names no cell template (77)"));
    EXPECT_TRUE(manager->VisibleCells().empty());
}

TEST_F(ManagerTest, MadeUpCellKeepsItsTemplateAndSeedWhenItComesBack) {
    MakeManager(BasicKit(), {}, 99);
    ZRCell* cell = manager->GetCell(5, -2, 0, 1, ZRSouth, nullptr);
    ASSERT_NE(cell, nullptr);
    // The pick was written into a new map record. The seed can be worked out again from the
    // coordinates and the world seed.
    int32_t id = manager->Cells().Find("5_-2")->prefabid;
    uint32_t seed = cell->RandomSeed();
    EXPECT_EQ(seed, manager->CalcRandomSeed(5, -2));
    manager->ReleaseCell(cell);
    // Asked for again with other lanes: the record decides, not the request.
    ZRCell* again = manager->GetCell(5, -2, 0, 1, ZRWest, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->PrefabId, id);
    EXPECT_EQ(again->RandomSeed(), seed);
}

TEST_F(ManagerTest, OriginShiftMovesLiveCellsAndWhatTheyHoldByWholeCells) {
    MakeManager(BasicKit(), {{"2_5", 3}, {"3_5", 1}, {"2_6", 1}});
    ZRCell* a = manager->GetCell(2, 5, 0, -1, ZREast, nullptr);
    ZRCell* b = manager->GetCell(3, 5, 0, -1, ZREast, nullptr);
    ZRCell* c = manager->GetCell(2, 6, 0, -1, ZREast, nullptr);
    // The second key number runs along X and the first along Z: 2_5 stands at 5 × 108 = 540 and 2
    // × 108 = 216.
    EXPECT_EQ(a->Transf().Position(), Vec3(540, 0, 216));
    TrafficWaypoint* lane = a->EntrySlots(ZRNorth)[0].Get();
    Vec3 laneBefore = lane->Transf().Position();

    EXPECT_EQ(manager->SetWorldOrigin(2, 5), Vec3(-540, 0, -216));
    EXPECT_EQ(a->Transf().Position(), Vec3(0, 0, 0));
    EXPECT_EQ(b->Transf().Position(), Vec3(0, 0, 108));   // west is +Z
    EXPECT_EQ(c->Transf().Position(), Vec3(108, 0, 0));   // north is +X
    // The waypoint must move by the cell's shift exactly once; adding the offset to it separately
    // would double the move.
    EXPECT_EQ(lane->Transf().Position(), laneBefore + Vec3(-540, 0, -216));
    EXPECT_EQ(manager->SetWorldOrigin(2, 5), Vec3(0));

    // A cell made live afterwards is placed for the new origin.
    manager->Cells().Add("1_5", 1);
    EXPECT_EQ(manager->GetCell(1, 5, 0, -1, ZREast, nullptr)->Transf().Position(), Vec3(0, 0, -108));
    // The shift is the old origin minus the new one: (5 - 0) × 108 = 540 on X and (2 + 1) × 108 =
    // 324 on Z.
    EXPECT_EQ(manager->SetWorldOrigin(-1, 0), Vec3(5 * 108, 0, 3 * 108));
    EXPECT_EQ(a->Transf().Position(), Vec3(540, 0, 324));
}

TEST_F(ManagerTest, ReleasedCellIsPooledAndReusedNotRebuilt) {
    MakeManager(BasicKit(), {{"0_0", 1}, {"0_1", 1}, {"7_7", 1}});
    ZRCell* first = manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
    ZRCell* second = manager->GetCell(0, 1, 0, -1, ZREast, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(manager->GetCell(0, 0, 0, -1, ZREast, nullptr), first) << "a live cell is returned as it is";
    EXPECT_EQ(manager->CellsCreated(), 2);

    manager->ReleaseCell(first);
    // A released cell is switched off and renamed, and its map record lets go of it, so a later
    // request for 0_0 does not take a pooled cell for a live one.
    EXPECT_FALSE(first->Object()->ActiveSelf());
    EXPECT_EQ(first->Object()->Name(), "_cached_");
    EXPECT_FALSE(manager->Cells().Find("0_0")->cell);
    EXPECT_EQ(manager->VisibleCells().size(), 1u);
    EXPECT_EQ(manager->PooledCellCount(), 1u);

    // 7_7 uses template 1 like the released cell, so the pooled one is taken and given a new name
    // and place; the created count stays at 2.
    ZRCell* reused = manager->GetCell(7, 7, 0, -1, ZREast, nullptr);
    EXPECT_EQ(reused, first);
    EXPECT_EQ(manager->CellsCreated(), 2);
    EXPECT_EQ(reused->Object()->Name(), "7_7");
    EXPECT_TRUE(reused->Object()->ActiveSelf());
    EXPECT_EQ(reused->Transf().Position(), Vec3(7 * 108, 0, 7 * 108));
    EXPECT_EQ(manager->PooledCellCount(), 0u);

    manager->ReleaseCell(reused);
    // Pooling the cell twice would let two map cells share one object.
    manager->ReleaseCell(reused);  // a second release of a pooled cell changes nothing
    EXPECT_EQ(manager->PooledCellCount(), 1u);
}

TEST_F(ManagerTest, ResetMapReleasesEveryLiveCell) {
    MakeManager(BasicKit(), {{"0_0", 3}});
    manager->InitializeSpawn("0_0", 0);
    for (int y = 1; y <= 4; ++y) manager->GetCell(0, y, 0, 1, ZRSouth, nullptr);
    ASSERT_EQ(manager->VisibleCells().size(), 5u);
    manager->ResetMap();
    EXPECT_TRUE(manager->VisibleCells().empty());
    EXPECT_EQ(manager->PooledCellCount(), 5u);
    EXPECT_EQ(manager->SpawnPoint(), nullptr);
}

TEST_F(ManagerTest, SpawnStandsOneWaypointIntoTheCellOnTheAskedSide) {
    MakeManager(BasicKit(), {{"8_7", 3}});
    manager->InitializeSpawn("8_7", ZRWest);
    ZRCell* cell = Live(8, 7);
    ASSERT_NE(cell, nullptr);
    // Placing the spawn also moves the world origin to its cell.
    EXPECT_EQ(manager->WorldX(), 8);
    EXPECT_EQ(manager->WorldY(), 7);
    // The west entry leads straight to the east exit, which leaves the cell: it stays on the entry.
    TrafficWaypoint* westEntry = cell->EntrySlots(ZRWest)[0].Get();
    EXPECT_EQ(manager->SpawnWaypoint(), westEntry);
    EXPECT_EQ(manager->SpawnPoint()->Position(), westEntry->Transf().Position());
    EXPECT_EQ(manager->SpawnPoint()->Object().Name(), "zrspawnpoint");

    manager->InitializeSpawn("8_7", ZRNorth);  // the first call wins
    EXPECT_EQ(manager->SpawnWaypoint(), westEntry);
}

TEST_F(ManagerTest, SpawnMovesOnWhenTheEntryLeadsFurtherIntoTheCell) {
    MakeManager(BasicKit(), {{"0_0", 1}});
    manager->Cells().Find("0_0")->prefabid = 1;
    // This first spawn serves to make the cell, so that its waypoints can be rewired.
    manager->InitializeSpawn("0_0", ZRSouth);
    ZRCell* cell = Live(0, 0);
    TrafficWaypoint* entry = cell->EntrySlots(ZRSouth)[0].Get();
    // Give the south entry a waypoint in the middle of the cell before the exit.
    manager->ResetMap();
    platform::SceneObject* mid = cell->Object()->CreateChild("mid");
    auto* midWp = mid->AddComponent<TrafficWaypoint>();
    midWp->Destinations = std::vector<TrafficWaypoint::Link>{cell->ExitSlots(ZRNorth)[0]};
    entry->Destinations = std::vector<TrafficWaypoint::Link>{midWp};
    // ResetMap above cleared the first spawn, without which this call would change nothing. The
    // pooled cell is taken again with its new links, entry to mid and mid to the north exit. As
    // mid does not leave the cell, the spawn moves on to it.
    manager->InitializeSpawn("0_0", ZRSouth);
    EXPECT_EQ(manager->SpawnWaypoint(), midWp);
}

TEST_F(ManagerTest, SpawnFallsBackForACellWithoutRecordAndForASideWithoutEntry) {
    // The scene's spawn cell is the map's; a saved made-up cell of an earlier drive has no record.
    MakeManager(BasicKit(), {{"3_3", 1}, {"8_7", 2}}, 0, "8_7");
    platform::Log::SetEchoToStderr(false);
    platform::LogCapture log;
    // One call runs into both fallbacks: the key has no record, so the manager's own SpawnCell 8_7
    // is used, and the template there has no entry on the asked side.
    manager->InitializeSpawn("40_-3", ZRNorth);
    platform::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains("spawn cell '40_-3' has no map record"));
    ZRCell* cell = Live(8, 7);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(manager->SpawnCell, "8_7");
    // Template 2 runs west-east: no north entry, so any entry is taken.
    TrafficWaypoint* wp = manager->SpawnWaypoint();
    ASSERT_NE(wp, nullptr);
    EXPECT_TRUE(cell->IsWestEntry(wp) || cell->IsEastEntry(wp));
    EXPECT_TRUE(log.Contains("no entry on side ZRNorth"));
}

TEST_F(ManagerTest, DestinationTableFillsFourRangesInTableOrderAndStopsAtARangesEnd) {
    MakeManager(BasicKit());
    // Builds the custom data of a map asset, a dictionary whose CargoCenter entry is the list [2,
    // name]. The name is a JSON value rather than a string so that a number can be put there too.
    auto centre = [](const platform::JsonValue& name) {
        platform::JsonValue list = platform::JsonValue::MakeList();
        for (platform::JsonValue v : {platform::JsonValue(int64_t{2}), name}) list.Add(v);
        platform::JsonValue custom = platform::JsonValue::MakeDict();
        custom.Set("CargoCenter", list);
        return custom;
    };
    auto addCentre = [&](const std::string& key, int32_t templateId, const platform::JsonValue& name) {
        ZRAssetData a;
        a.prefabid = templateId;
        a.custom = centre(name);
        manager->Cells().GetOrAdd(key).assets.push_back(a);
    };
    // No text name: no slot (the job cycle would offer a nameless company), and the next centre
    // takes the slot.
    addCentre("3_3", 214, platform::JsonValue(int64_t{32}));
    addCentre("3_4", 214, "");
    addCentre("1_1", 214, "A: first");
    addCentre("-4_2", 210, "Not a destination");
    addCentre("2_0", 214, "A: second");
    addCentre("0_0", 204, "B: at the origin");
    addCentre("5_5", 214, "A: third");
    // Eight centres compete for slots 47 to 53, so seven are stored and the eighth, C: 7, is
    // logged.
    for (int i = 0; i < 8; ++i) addCentre("9_" + std::to_string(i), 215, "C: " + std::to_string(i));
    ZRAssetData tooShort;
    tooShort.prefabid = 206;
    // An empty dictionary has no CargoCenter entry, so this asset must not take a slot.
    tooShort.custom = platform::JsonValue::MakeDict();
    manager->Cells().GetOrAdd("6_6").assets.push_back(tooShort);

    platform::Log::SetEchoToStderr(false);
    platform::LogCapture log;
    manager->DebugCellData();
    platform::Log::SetEchoToStderr(true);
    const ZRDestinationTable& table = ZRDestinationTable::Instance();
    EXPECT_EQ(table.Name(21), "A: first");
    EXPECT_EQ(table.Name(22), "A: second");
    EXPECT_EQ(table.Name(23), "A: third");
    EXPECT_EQ(table.CellX(23), 5);
    EXPECT_EQ(table.Name(0), "B: at the origin");
    EXPECT_TRUE(table.HasCell(0)) << "a centre at 0_0 is a real cell";
    EXPECT_FALSE(table.HasCell(38));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(table.Name(47 + i), "C: " + std::to_string(i));
    EXPECT_TRUE(log.Contains("no slot left for cargo centre 'C: 7'"));
    EXPECT_TRUE(log.Contains("the cargo centre of template 214 at 3_3 has no name"));
    EXPECT_TRUE(log.Contains("the cargo centre of template 214 at 3_4 has no name"));
    EXPECT_EQ(table.Name(24), "");

    // Filling again from the same map gives the same slots.
    manager->DebugCellData();
    // The second fill starts each range again, so the names keep their slots instead of being
    // added behind the first set.
    EXPECT_EQ(table.Name(23), "A: third");
    EXPECT_EQ(table.Name(53), "C: 6");
}

TEST_F(ManagerTest, PedestrianSlotsStopWhenOnlyUsedTargetsAreLeftAndTargetsComeBackUnmarked) {
    MakeManager(BasicKit(), {{"0_0", 1}, {"0_1", 1}});
    // Each entry is an id, an x position and the id of the next target; -1 leaves the target
    // without a link.
    auto targets = [](std::vector<std::array<int, 3>> list) {
        std::vector<ZRNPCData> out;
        for (auto [id, x, next] : list) {
            ZRNPCData d(id);
            d.posx = x;
            if (next >= 0) d.targets.push_back(next);
            out.push_back(d);
        }
        return out;
    };
    ZRCellData* one = manager->Cells().Find("0_0");
    // Equal limits fix the slot count at 2 whatever the cell's seed.
    one->minnpcs = one->maxnpcs = 2;
    one->npctargets = targets({{7, 4, -1}});
    ZRCell* cell = manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
    ASSERT_EQ(cell->NPCTargets().size(), 1u);
    ASSERT_EQ(cell->NPCTPs().size(), 1u) << "the second slot finds only the used target";
    EXPECT_EQ(cell->NPCTPs()[0].Pos(), Vec3(4, 0.25f, 0));
    ZRNPCTarget* target = cell->NPCTargets()[0].Get();
    // A target taken by a slot is marked used and its object hidden. The release below must clear
    // the mark, or the pooled target would be passed over in its next cell.
    EXPECT_TRUE(target->Used());
    EXPECT_FALSE(target->Object()->ActiveSelf());

    manager->ReleaseCell(cell);
    EXPECT_FALSE(target->Used());
    ZRCellData* two = manager->Cells().Find("0_1");
    two->minnpcs = two->maxnpcs = 1;
    // The targets name each other, so the link from 1 to 2 points at a later entry: both targets
    // must exist before the links can be resolved.
    two->npctargets = targets({{1, 10, 2}, {2, 20, 1}});
    ZRCell* other = manager->GetCell(0, 1, 0, -1, ZREast, nullptr);
    ASSERT_EQ(other->NPCTargets().size(), 2u);
    EXPECT_EQ(other->NPCTargets()[0].Get(), target) << "the pooled target is reused";
    EXPECT_EQ(other->NPCTargets()[0]->NextTargets[0].Get(), other->NPCTargets()[1].Get());
    EXPECT_EQ(other->NPCTargets()[1]->NextTargets[0].Get(), other->NPCTargets()[0].Get());
    // Two targets but one slot: the number follows minnpcs and maxnpcs, not the targets at hand.
    EXPECT_EQ(other->NPCTPs().size(), 1u);
}

TEST_F(ManagerTest, JunctionsShowTheSharedArrowOfAMoveOnceMadePerMove) {
    MakeManager(BasicKit(), {{"0_0", 3}, {"0_1", 1}});
    // Indexed by move: left, right, straight on. The last is an empty prefab, so a straight move
    // has nothing to show.
    manager->DirectionPrefabs = {platform::Prefab{"left", [](platform::SceneObject&) {}},
                                 platform::Prefab{"right", [](platform::SceneObject&) {}}, platform::Prefab{}};
    ZRCell* cross = manager->GetCell(0, 0, 0, -1, ZREast, nullptr);
    auto arrows = [&](const std::string& name) {
        int n = 0;
        // Counts the children of that name rather than finding one, so a second copy would show as
        // 2.
        for (auto& child : cross->Object()->Children()) n += child->Name() == name;
        return n;
    };
    cross->ShowDirectionArrow(ZRNorth, ZREast);  // a left turn, entered from the north
    ASSERT_EQ(arrows("left"), 1);
    platform::SceneObject* left = cross->Object()->FindChild("left");
    EXPECT_TRUE(left->ActiveSelf());
    EXPECT_EQ(left->GetTransform().LocalPosition(), Vec3(0, 2.9f, 0));
    EXPECT_NEAR(left->GetTransform().LocalEulerAngles().y, 270.0f, 1e-3f);
    cross->HideDirectionArrow();
    EXPECT_FALSE(left->ActiveSelf());
    cross->ShowDirectionArrow(ZRNorth, ZREast);
    EXPECT_EQ(arrows("left"), 1) << "shown again, not copied again";
    EXPECT_TRUE(left->ActiveSelf());

    cross->ShowDirectionArrow(ZRSouth, ZRNorth);  // straight on: its template slot is empty
    cross->ShowDirectionArrow(ZRNorth, ZRNorth);  // not a move of the table
    cross->HideDirectionArrow();
    // The two calls before the hide had no arrow to show and left the active one alone, so hiding
    // still reaches it.
    EXPECT_FALSE(left->ActiveSelf()) << "the left arrow stayed the active one";
    cross->ShowDirectionArrow(ZREast, ZRNorth);   // a right turn from the east
    EXPECT_NEAR(cross->Object()->FindChild("right")->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);

    ZRCell* straight = manager->GetCell(0, 1, 0, -1, ZREast, nullptr);
    straight->ShowDirectionArrow(ZRNorth, ZREast);  // two exits: no junction, no arrow
    EXPECT_EQ(straight->Object()->FindChild("left"), nullptr);
    EXPECT_EQ(straight->Object()->FindChild("right"), nullptr);
}

TEST_F(ManagerTest, DuplicateTemplateIdIsLoggedAndLeftOut) {
    platform::Log::SetEchoToStderr(false);
    platform::LogCapture log;
    // The capture has to exist before MakeManager, because the duplicate is reported while the
    // manager is being made.
    MakeManager({{1, {1, 1, 0, 0}}, {1, {0, 0, 1, 1}}});
    platform::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains("Duplicate PrefabId: cell1 vs. cell1"));
    ASSERT_EQ(manager->Prefabs().size(), 1u);
    // The first template with an id wins: the north-south one stays and the west-east one is
    // dropped, so a west entry finds no template and gives -1.
    EXPECT_EQ(manager->Prefabs().at(1)->Exits(), ZRNorth | ZRSouth);
    EXPECT_EQ(manager->GetEntryCell(1, ZRWest, 0), -1);
}

}  // namespace
