/*
 * Tests how walking agents pick, claim, reach and give up slots. The fixture adds a paved square
 * with a wall to the flat ground and has a navigation mesh made for it. Agents then draw slots
 * from their destination objects after a short delay, register with the slot they choose and walk
 * there over the mesh. A slot's list of registered agents is the state the walkers share, and it
 * is what keeps a second one away.
 */
#include "PedestrianFixture.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "traffic/NPCAgent.h"
#include "traffic/NPCAgentTarget.h"

namespace pedestrians_test {
namespace {

// A square with a wall between the walkers' start and their slots.
class AgentTest : public PedestrianTest {
protected:
    void SetUp() override {
        PedestrianTest::SetUp();
        // The walkable square: a paved patch on the ground, the wall on it.
        SceneObject* square = scene->CreateObject("Square");
        // The box is 0.1 high and centred at -0.05, so its top is at y = 0, level with the ground.
        SceneObject* paving = square->CreateChild("Paving");
        paving->GetTransform().SetPosition(Vec3(0, -0.05f, 0));
        paving->AddComponent<BoxCollider>(Vec3(24, 0.1f, 24));
        SceneObject* wall = square->CreateChild("Wall");
        wall->GetTransform().SetPosition(Vec3(0, 1, 0));
        // Covers x from -4 to 4 around z = 0, leaving 8 of paving free at either end.
        wall->AddComponent<BoxCollider>(Vec3(8, 2, 0.5f));
        // Added once paving and wall are in place beneath the square; the frame after it gives the
        // mesh time to appear. The fatal check keeps the test body from running without one.
        square->AddComponent<NavMeshSurface>();
        runtime.Step(kFrame);
        ASSERT_NE(square->GetComponent<NavMeshSurface>()->Mesh(), nullptr);
    }
    NPCAgentTarget* Slot(SceneObject& parent, const char* name, const Vec3& at, float yaw) {
        SceneObject* o = parent.CreateChild(name);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetRotation(QuatAngleAxis(yaw, kVecUp));
        return o->AddComponent<NPCAgentTarget>();
    }
    // The short delays let a first choice fall well within the 2 s that the tests wait for it.
    NPCAgent* Agent(const Vec3& at, SceneObject& slots) {
        auto* a = Spawn<NPCAgent>(NPCPrefabs::Kind::Agent, at);
        a->Destinations = {&slots};
        a->DestinationDelayMin = 0.2f;
        a->DestinationDelayMax = 0.4f;
        return a;
    }
};

TEST_F(AgentTest, WalksRoundTheWallToAFreeSlotNeverAFullOne) {
    SceneObject* slots = scene->CreateObject("Slots");
    NPCAgentTarget* full = Slot(*slots, "Full", Vec3(3, 0, 4), 0);
    NPCAgentTarget* free = Slot(*slots, "Free", Vec3(-1, 0, 5), 180);
    NPCAgent* holder = Agent(Vec3(8, 0, 8), *slots);
    // One registered agent fills the slot. The holder itself is not started, so it stays
    // registered there.
    full->AddAgent(holder);
    NPCAgent* walker = Agent(Vec3(0, 0, -4), *slots);
    walker->StartNavigation();
    ASSERT_TRUE(Within(2, [&] { return walker->Target() != nullptr; }));
    EXPECT_EQ(walker->Target(), free);
    EXPECT_TRUE(free->IsAgentTarget(walker));
    EXPECT_FALSE(full->IsAgentTarget(walker));
    float furthestOut = 0;
    ASSERT_TRUE(Within(25, [&] {
        // Sampled on every call of the condition. The straight line to the slot would cross the
        // wall near x = -0.4, so passing 4 shows the detour.
        furthestOut = std::max(furthestOut, std::abs(walker->GetTransform().Position().x));
        return !walker->IsMoving() && walker->CurrentDestination() == nullptr;
    })) << "arrives and turns to the slot";
    const Vec3 p = walker->GetTransform().Position();
    // The slot is at (-1, 0, 5); height is left out of the distance.
    EXPECT_LT(glm::length(Vec3(p.x + 1, 0, p.z - 5)), 0.9f);
    EXPECT_GT(furthestOut, 4.0f) << "went round the end of the wall";
    // DeltaAngle compares round the circle, so a yaw read as -179 counts as 1 degree from 180.
    EXPECT_LT(std::abs(DeltaAngle(Yaw(walker->GetTransform()), 180)), 2.1f);
    // The next slot it picks is again never the full one.
    Seconds(1);
    EXPECT_FALSE(full->IsAgentTarget(walker));
}

TEST_F(AgentTest, SecondWalkerWaitsUntilTheOnlySlotIsLeft) {
    SceneObject* slots = scene->CreateObject("Slots");
    NPCAgentTarget* only = Slot(*slots, "Only", Vec3(0, 0, 5), 0);
    NPCAgent* first = Agent(Vec3(-2, 0, 4), *slots);
    // The slot's own object is the destination here, not the parent that holds the slots.
    first->Destinations = {only->Object()};
    first->StartNavigation();
    // The first walker must hold the slot before the second exists, or either could get it.
    ASSERT_TRUE(Within(2, [&] { return first->Target() == only; }));
    NPCAgent* second = Agent(Vec3(2, 0, 4), *slots);
    second->Destinations = {only->Object()};
    second->StartNavigation();
    // Long enough for many choices at 0.2 to 0.4 s each, so an empty target means refusal and not
    // mere delay.
    Seconds(3);
    EXPECT_EQ(second->Target(), nullptr);
    EXPECT_EQ(only->GetAgentCount(), 1);
    // The first is destroyed: its registration goes with it and the slot is free again.
    first->Object()->Destroy();
    ASSERT_TRUE(Within(3, [&] { return second->Target() == only; }));
    EXPECT_EQ(only->GetAgentCount(), 1);
}

TEST_F(AgentTest, SlotPickingFollowsTheDestinationsShape) {
    SceneObject* parent = scene->CreateObject("Parent");
    parent->AddComponent<NPCAgentTarget>();
    SceneObject* lone = scene->CreateObject("Lone");
    NPCAgentTarget* own = lone->AddComponent<NPCAgentTarget>();
    Slot(*lone, "OnlyChild", Vec3(0), 0);
    NPCAgentTarget* kids[2] = {Slot(*parent, "A", Vec3(0), 0), Slot(*parent, "B", Vec3(0), 0)};
    NPCAgent* a = Agent(Vec3(0, 0, -4), *parent);
    // The draw is random, so it is repeated to give the parent's own slot a chance to turn up
    // wrongly.
    for (int i = 0; i < 20; ++i) {
        NPCAgentTarget* t = a->GetRandomDestination();
        EXPECT_TRUE(t == kids[0] || t == kids[1]);
    }
    a->Destinations = {lone};
    EXPECT_EQ(a->GetRandomDestination(), own) << "one child: the parent's own slot";
    // A limit of 0 makes the slot full with nobody in it. With no other slot to draw, the search
    // has to end with null instead of going on for ever.
    own->AgentLimit = 0;
    EXPECT_EQ(a->GetNextDestination(), nullptr) << "gives up after its redraws";
    a->Destinations.clear();
    EXPECT_EQ(a->GetNextDestination(), nullptr);
}

TEST_F(AgentTest, ResumeOnARagdollOnlyShowsTheSkeleton) {
    SceneObject* slots = scene->CreateObject("Slots");
    Slot(*slots, "S", Vec3(0, 0, 5), 0);
    NPCAgent* a = Agent(Vec3(0, 0, -4), *slots);
    a->Suspend();
    EXPECT_TRUE(a->IsSuspended());
    a->Object()->GetComponent<NPCMovement>()->SetDead(true);
    a->Resume();
    // A dead walker stays suspended: Resume brings back its skeleton but does not set it walking.
    EXPECT_TRUE(a->IsSuspended());
    EXPECT_TRUE(a->Object()->FindChild("Skeleton")->ActiveSelf());
}

}  // namespace
}  // namespace pedestrians_test
