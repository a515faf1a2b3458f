/*
 * Tests the props that come with a street cell: a breakable fence, a pavement with walkers and a
 * town square with agents. A test first writes asset records with Place, then makes the cell live,
 * finds the prop by its type and lets time run. Releasing the cell and making it live again
 * returns the same pooled objects, so several tests check that nothing of the earlier visit
 * remains. Others cover drawing for the map only, the turn at the end of the pavement and a shift
 * of the world origin.
 */
#include "PedestrianFixture.h"
#include "ZR/ZRBreakableFence.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRPavementWalk.h"
#include "ZR/ZRTownSquare.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "ZR/templates/ZRCellTemplateBuilder.h"
#include "ZR/templates/ZRPropTemplates.h"
#include "platform/physics/RigidBody.h"
#include "traffic/Fence.h"
#include "traffic/NPCAgent.h"
#include "traffic/NPCAgentTarget.h"
#include "traffic/templates/PropPrefabs.h"
#include "world/WorldFixture.h"

namespace pedestrians_test {
namespace {

using A = ZRAssetTemplates;

// One cell, "0_0", of a plain west-east street template, with the game's asset templates and
// their behaviour, on flat ground that reaches the next cell west too (for an origin shift).
class CellPropsTest : public PedestrianTest {
protected:
    void SetUp() override {
        PedestrianTest::SetUp();
        SceneObject* west = scene->CreateObject("GroundWest");
        west->SetLayer(12);
        // Reaches from z = -210 to -90 and so overlaps the main ground, which ends at -100. Both
        // tops are at y = 0.
        west->GetTransform().SetPosition(Vec3(0, -0.5f, -150));
        west->AddComponent<BoxCollider>(Vec3(200, 1, 120));
        PropPrefabs::UseForPropTemplates();
        SceneObject* o = scene->CreateObject("_ZRManager_");
        // The templates are filled in while the object is inactive, so the manager has them when
        // it is switched on.
        o->SetActive(false);
        manager = o->AddComponent<ZRManager>();
        manager->CellPrefabs = {world_test::MakeCellTemplate({2, {0, 0, 1, 1}})};
        manager->Assets = ZRAssetPrefabs::All();
        o->SetActive(true);
        // Place writes through this pointer; the record's id is the one given to the template
        // above.
        record = &manager->Cells().Add("0_0", 2);
    }
    // The factories are static and outlast the fixture, so they are cleared after each test.
    void TearDown() override { ZRAssetPrefabs::ClearFactories(); }

    // Call this before Live, so that the record is there when the cell is made. The last custom
    // number is the count the tests expect: {5} gives five fence pieces, {96, 3} three walkers.
    void Place(int32_t id, int x, int z, int yaw, std::initializer_list<int32_t> custom) {
        ZRAssetData a;
        // The asset's place in the list, taken before it is added: the first gets 0.
        a.idx = static_cast<int32_t>(record->assets.size());
        a.prefabid = id;
        a.pos0 = x;
        a.pos1 = z;
        a.rot = yaw;
        a.custom = JsonValue::MakeList();
        for (int32_t v : custom) a.custom->Add(JsonValue(v));
        record->assets.push_back(a);
    }
    ZRCell* Live() { return manager->GetCell(0, 0, 0, 0, 0, nullptr); }
    // Returns the first asset of the type, or null if the cell has none.
    template <class T>
    T* Find(ZRCell* cell) {
        for (auto& a : cell->Assets())
            if (auto* t = dynamic_cast<T*>(a.Get())) return t;
        return nullptr;
    }
    // The walker stands on the walk's pavement, within its width and on its top.
    static bool OnPavement(ZRPavementWalk& walk, const Vec3& p) {
        // In the walk's own space x runs along the pavement, with some room to turn at the ends,
        // and z across it. Height must be within 0.08 of the kerb's top, so a walker standing on
        // the street fails.
        const Vec3 local = walk.GetTransform().InverseTransformPoint(p);
        return std::abs(local.x) <= walk.Length / 2 + ZRPavementWalk::kTurnRoom && std::abs(local.z) < ZRCellTemplateBuilder::kPavementWidth / 2 &&
               std::abs(local.y - ZRCellTemplateBuilder::kKerbHeight) < 0.08f;
    }
    static bool OnSquare(ZRTownSquare& square, const Vec3& p) {
        const Vec3 local = square.GetTransform().InverseTransformPoint(p);
        // The lower bound on y rules out a walker who has dropped from the square to the ground at
        // 0.
        return std::abs(local.x) < ZRPropTemplates::kSquareWidth / 2 && std::abs(local.z) < ZRPropTemplates::kSquareDepth / 2 &&
               local.y > 0.1f && local.y < 0.25f;
    }

    ZRManager* manager = nullptr;
    ZRCellData* record = nullptr;
};

TEST_F(CellPropsTest, ABrokenFenceComesBackWholeFromThePool) {
    Place(A::kBreakableFence, 0, 20, 0, {5});
    ZRCell* cell = Live();
    ZRBreakableFence* fence = Find<ZRBreakableFence>(cell);
    ASSERT_NE(fence, nullptr);
    // Looked up anew on each call, so the check after reuse sees the child the fence has then.
    auto pieces = [&] { return fence->Object()->FindChild("Pieces"); };
    ASSERT_EQ(pieces()->ChildCount(), 5);
    // A lorry-sized body runs into the first piece.
    SceneObject* first = pieces()->Child(0);
    const Vec3 at = first->GetTransform().Position();
    SceneObject* lorry = scene->CreateObject("Lorry");
    // The box is 2 long, so its front starts 0.3 short of the piece's centre; its underside is at
    // 0.1, clear of the ground.
    lorry->GetTransform().SetPosition(Vec3(at.x, 0.7f, at.z - 1.3f));
    lorry->AddComponent<BoxCollider>(Vec3(1.6f, 1.2f, 2));
    auto* body = lorry->AddComponent<RigidBody>(8000);
    body->SetUseGravity(false);
    for (int i = 0; i < 20; ++i) {
        // Set again every frame so that the impact cannot stop it: 20 frames at speed 4 cover
        // about 2.7.
        body->SetVelocity(Vec3(0, 0, 4));
        runtime.Step(kFrame);
    }
    ASSERT_NE(first->GetComponent<RigidBody>(), nullptr) << "knocked loose";
    // Gone before the cell returns, or it could knock the mended fence loose again.
    lorry->Destroy();
    Seconds(1);

    const int created = manager->AssetsCreated();
    manager->ReleaseCell(cell);
    runtime.Step(kFrame);
    cell = Live();
    runtime.Step(kFrame);
    EXPECT_EQ(manager->AssetsCreated(), created) << "taken from the pool, not made again";
    // The same object as before, so the whole pieces below come from mending and not from a new
    // fence.
    ASSERT_EQ(Find<ZRBreakableFence>(cell), fence);
    SceneObject* mended = pieces();
    ASSERT_EQ(mended->ChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SceneObject* piece = mended->Child(i);
        EXPECT_EQ(piece->GetComponent<RigidBody>(), nullptr) << i;
        EXPECT_NE(piece->GetComponent<Fence>(), nullptr) << i;
        // Five pieces centred on the fence: piece 0 lies two lengths to one side, piece 2 in the
        // middle, piece 4 two lengths to the other side.
        const Vec3 expected((static_cast<float>(i) - 2) * ZRPropTemplates::kPieceLength, ZRPropTemplates::kFenceHeight - 0.25f, 0);
        EXPECT_LT(glm::length(piece->GetTransform().LocalPosition() - expected), 1e-3f) << i;
    }
}

TEST_F(CellPropsTest, WalkersOfAReusedCellStartAnewOnTheirFeet) {
    Place(A::kPavementWalk, 5, 0, 270, {96, 3});
    Place(A::kTownSquare, -14, 0, 90, {3});
    ZRCell* cell = Live();
    ZRPavementWalk* walk = Find<ZRPavementWalk>(cell);
    ZRTownSquare* square = Find<ZRTownSquare>(cell);
    ASSERT_TRUE(walk && square);
    Seconds(2);
    ASSERT_EQ(walk->WalkerList().size(), 3u);
    ASSERT_EQ(square->WalkerList().size(), 3u);
    // A Ref reads as null once its object is destroyed, where a plain pointer would dangle.
    platform::Ref<NPCMovement> fallen(walk->WalkerList()[0]);
    fallen->SetDead(true);
    Seconds(1);

    manager->ReleaseCell(cell);
    runtime.Step(kFrame);
    cell = Live();
    runtime.Step(kFrame);
    // The walk itself is reused, so the walkers checked below must have been made again for this
    // visit.
    ASSERT_EQ(Find<ZRPavementWalk>(cell), walk);
    EXPECT_EQ(fallen.Get(), nullptr) << "the fallen walker went with the old visit";
    ASSERT_EQ(walk->WalkerList().size(), 3u);
    for (NPCMovement* w : walk->WalkerList()) {
        EXPECT_FALSE(w->IsDead());
        EXPECT_TRUE(OnPavement(*walk, w->Transf().Position()));
    }
    ASSERT_EQ(square->WalkerList().size(), 3u);
    for (NPCAgent* a : square->WalkerList()) EXPECT_TRUE(OnSquare(*square, a->GetTransform().Position()));
}

TEST_F(CellPropsTest, ACellDrawnOnlyForTheMapHasNoWalkers) {
    Place(A::kPavementWalk, 5, 0, 270, {96, 3});
    Place(A::kTownSquare, -14, 0, 90, {3});
    // Set before the cell is made live. To get walkers, the cell is released, the flag is cleared
    // and the cell is made live again.
    manager->SetRenderOnly(true);
    ZRCell* cell = Live();
    runtime.Step(kFrame);
    EXPECT_TRUE(Find<ZRPavementWalk>(cell)->WalkerList().empty());
    EXPECT_TRUE(Find<ZRTownSquare>(cell)->WalkerList().empty());
    manager->ReleaseCell(cell);
    manager->SetRenderOnly(false);
    runtime.Step(kFrame);
    cell = Live();
    runtime.Step(kFrame);
    EXPECT_EQ(Find<ZRPavementWalk>(cell)->WalkerList().size(), 3u);
    EXPECT_EQ(Find<ZRTownSquare>(cell)->WalkerList().size(), 3u);
}

// At the end of its lane a walker stops facing the street, waits a few seconds and walks back
// along the other lane, on the pavement all the way.
TEST_F(CellPropsTest, AtTheEndOfThePavementAWalkerLooksOutThenWalksBack) {
    Place(A::kPavementWalk, 5, 0, 270, {24, 1});
    ZRPavementWalk* walk = Find<ZRPavementWalk>(Live());
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->WalkerList().size(), 1u);
    NPCMovement* walker = walk->WalkerList()[0];
    NPCMovementTarget* end = walk->Lane(0).back().Get();
    bool onPavement = true;
    // Any single frame off the pavement leaves the flag false for the final check.
    auto step = [&] { onPavement &= OnPavement(*walk, walker->Transf().Position()); };
    ASSERT_TRUE(Within(40, [&] {
        // The first second is left out, while the walker is still settling.
        if (FrameTime::Now() > 1) step();
        // All three are needed: the end was the last target, none is set now, and the walker is
        // not just about to start.
        return walker->LastTarget() == end && !walker->CurrentTarget() && !walker->IsStarting();
    })) << "reaches the end of its lane and stops";
    const Vec3 street = walk->GetTransform().TransformDirection(Vec3(0, 0, 1));
    // A dot product above 0.99 means within about 8 degrees of the street.
    EXPECT_GT(glm::dot(walker->Transf().Forward(), street), 0.99f) << "faces the street";
    const double stopped = FrameTime::Now();
    NPCMovementTarget* back = walk->Lane(1).front().Get();
    ASSERT_TRUE(Within(10, [&] { return walker->LastTarget() == back; }));
    const double pause = FrameTime::Now() - stopped;
    EXPECT_GE(pause, ZRPavementWalk::kPauseMin);
    // The clock runs until the first point of the other lane is reached, so the upper limit allows
    // 1.3 s for getting there on top of the pause.
    EXPECT_LE(pause, ZRPavementWalk::kPauseMax + 1.3);
    ASSERT_TRUE(Within(20, [&] {
        step();
        return walker->LastTarget() == walk->Lane(1)[1].Get();
    })) << "walks on along the way back";
    EXPECT_TRUE(onPavement);
}

// The world origin moves to the next cell while people walk: they move with their cell and go
// on, the square's walkers still finding their slots on its mesh.
TEST_F(CellPropsTest, WalkersCarryOnAcrossAnOriginShift) {
    Place(A::kPavementWalk, 5, 0, 270, {96, 3});
    Place(A::kTownSquare, -14, 0, 90, {3});
    ZRCell* cell = Live();
    ZRPavementWalk* walk = Find<ZRPavementWalk>(cell);
    ZRTownSquare* square = Find<ZRTownSquare>(cell);
    Seconds(3);
    auto agents = square->WalkerList();
    ASSERT_EQ(agents.size(), 3u);
    std::vector<Vec3> inCell;
    // Kept relative to the cell, because world positions change with the origin.
    for (NPCAgent* a : agents) inCell.push_back(cell->GetTransform().InverseTransformPoint(a->GetTransform().Position()));

    const Vec3 before = cell->GetTransform().Position();
    manager->SetWorldOrigin(1, 0);
    // One cell is 108 long, and the origin moves by one cell. No frame runs between the shift and
    // the next check, so walking cannot blur the comparison.
    EXPECT_NEAR(glm::length(cell->GetTransform().Position() - before), 108, 1e-3f);
    for (size_t i = 0; i < agents.size(); ++i)
        EXPECT_LT(glm::length(cell->GetTransform().InverseTransformPoint(agents[i]->GetTransform().Position()) - inCell[i]), 1e-3f);

    std::vector<bool> arrived(agents.size(), false);
    bool stayed = true;
    ASSERT_TRUE(Within(40, [&] {
        for (size_t i = 0; i < agents.size(); ++i) {
            const Vec3 p = agents[i]->GetTransform().Position();
            stayed &= OnSquare(*square, p);
            // Null while an agent has no slot, so it is tested before use.
            NPCAgentTarget* slot = agents[i]->Target();
            // Stays true once set: the agents may arrive at different times and need not stand at
            // their slots together.
            if (slot && glm::length(slot->GetTransform().Position() - p) < 0.7f) arrived[i] = true;
        }
        for (NPCMovement* w : walk->WalkerList()) stayed &= OnPavement(*walk, w->Transf().Position());
        return std::all_of(arrived.begin(), arrived.end(), [](bool b) { return b; });
    })) << "every walker of the square reached a slot after the shift";
    EXPECT_TRUE(stayed) << "on the square and the pavement throughout";
}

}  // namespace
}  // namespace pedestrians_test
