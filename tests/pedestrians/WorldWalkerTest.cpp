/*
 * Covers what the world walker adds to the path walker: turning back at dead ends, standing still
 * while unseen or suspended, and writing its nodes as map records. A walker moves only while it is
 * both visible and not suspended, and death overrides both switches. Tests give it a node with
 * DoSetTarget, so it sets off without a start delay.
 */
#include "PedestrianFixture.h"
#include "ZR/ZRNPCMovement.h"
#include "ZR/ZRNPCTarget.h"

namespace pedestrians_test {
namespace {

class WorldWalkerTest : public PedestrianTest {
protected:
    ZRNPCMovement* Walker() {
        auto* w = Spawn<ZRNPCMovement>(NPCPrefabs::Kind::World, Vec3(0));
        // Waving off and visible on, so that nothing but the behaviour under test can hold the
        // walker back.
        w->Wave = false;
        w->SetVisible(true);
        return w;
    }
};

TEST_F(WorldWalkerTest, ADeadEndSendsItBackTheWayItCame) {
    ZRNPCMovement* walker = Walker();
    auto* a = Node<ZRNPCTarget>("A", Vec3(0, 0, 3));
    auto* b = Node<ZRNPCTarget>("B", Vec3(0, 0, 7));
    a->NextTargets = {b};
    walker->DoSetTarget(a);
    ASSERT_TRUE(Within(10, [&] { return walker->CurrentTarget() == b; }));
    EXPECT_EQ(walker->PrevTarget(), a);
    // At B, a dead end, it turns round for A; at A it goes on to B again.
    ASSERT_TRUE(Within(10, [&] { return walker->CurrentTarget() == a; }));
    ASSERT_TRUE(Within(10, [&] { return walker->CurrentTarget() == b; }));
}

TEST_F(WorldWalkerTest, WithoutAPreviousTargetItStopsAtTheDeadEnd) {
    ZRNPCMovement* walker = Walker();
    auto* end = Node<ZRNPCTarget>("End", Vec3(0, 0, 3));
    walker->DoSetTarget(end);
    ASSERT_TRUE(Within(10, [&] { return walker->CurrentTarget() == nullptr; }));
    // With no previous node to return to, the walk ends, and the node it stopped at is kept as the
    // last target.
    EXPECT_EQ(walker->LastTarget(), end);
}

TEST_F(WorldWalkerTest, UnseenOrSuspendedItStandsStill) {
    ZRNPCMovement* walker = Walker();
    auto* far = Node<ZRNPCTarget>("Far", Vec3(0, 0, 50));
    walker->DoSetTarget(far);
    Seconds(1);
    walker->SetVisible(false);
    EXPECT_FALSE(walker->Animator()->Enabled());
    Vec3 p = walker->Transf().Position();
    Seconds(1);
    // Compared exactly, since an unseen walker must not drift at all.
    EXPECT_EQ(walker->Transf().Position(), p);

    walker->Suspend();
    walker->SetVisible(true);
    EXPECT_FALSE(walker->Animator()->Enabled()) << "suspended: stays off though seen";
    EXPECT_FALSE(walker->IsEnabled());
    walker->Resume();
    EXPECT_TRUE(walker->Animator()->Enabled());
    Seconds(1);
    EXPECT_GT(walker->Transf().Position().z, p.z + 0.5f);
}

TEST_F(WorldWalkerTest, ADeadWalkerIgnoresSuspensionAndComesBackResumed) {
    ZRNPCMovement* walker = Walker();
    walker->SetDead(true);
    walker->Suspend();
    EXPECT_FALSE(walker->IsSuspended());
    walker->SetVisible(false);
    // The dead walker ignored SetVisible(false) just as it ignored Suspend, so it has neither
    // state to undo when it revives.
    EXPECT_TRUE(walker->IsVisible());
    walker->Resume();
    // Resume must not switch the animator on while the ragdoll is in charge.
    EXPECT_FALSE(walker->Animator()->Enabled());
    walker->SetDead(false);
    EXPECT_TRUE(walker->IsEnabled());
    EXPECT_TRUE(walker->Animator()->Enabled());
}

TEST_F(WorldWalkerTest, TargetWritesItsMapRecord) {
    auto* a = Node<ZRNPCTarget>("A", Vec3(4.4f, 0, -11.6f));
    auto* b = Node<ZRNPCTarget>("B", Vec3(0));
    a->SetId(7);
    b->SetId(9);
    a->NextTargets = {b};
    ZRNPCData d = a->GetNPCData();
    EXPECT_EQ(d.id, 7);
    EXPECT_EQ(d.posx, 4);
    // -11.6 becomes -12; cutting off the fraction would give -11.
    EXPECT_EQ(d.posz, -12);
    EXPECT_EQ(d.targets, std::vector<int32_t>{9});
}

}  // namespace
}  // namespace pedestrians_test
