/*
 * Spawns walkers in the fixture's scene and steps them through following nodes, turning, waving,
 * being blocked, dying and getting up after a hit. SetTarget only asks for a start, which comes
 * later and waits for a wave to end, while DoSetTarget takes the node at once. A walker is listed
 * on the node it heads for and must be off that list once it has moved on, arrived or been
 * destroyed.
 */
#include "PedestrianFixture.h"
#include "platform/animation/RagdollBlend.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "traffic/templates/NPCClips.h"

namespace pedestrians_test {
namespace {

class WalkerTest : public PedestrianTest {};

TEST_F(WalkerTest, WalksTheChainByRootMotionAndEndsOnTheFinalNodeOnce) {
    NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
    walker->Wave = false;
    auto* a = Node("A", Vec3(0, 0, 8));
    auto* b = Node("B", Vec3(8, 0, 8), 90);
    b->SnapFinalTarget = true;
    a->NextTargets = {b};
    int calls = 0;
    std::any got;
    walker->SetTarget(a, [&](const std::any& arg) {
        ++calls;
        got = arg;
    }, std::string("done"));
    Seconds(2.5f);
    ASSERT_EQ(walker->CurrentTarget(), a);
    // Mid-way along the first leg the pace is the walk clip's, though the walker asks for 2.
    const Vec3 p0 = walker->Transf().Position();
    Seconds(1);
    const Vec3 p1 = walker->Transf().Position();
    EXPECT_NEAR(glm::length(p1 - p0), NPCClips::kWalkSpeed, 0.15f);
    EXPECT_FLOAT_EQ(walker->Speed, 2);
    EXPECT_EQ(walker->Animator()->CurrentStateName(), "Walk");

    ASSERT_TRUE(Within(20, [&] { return calls > 0; }));
    // any_cast needs the exact stored type, which is why the argument was passed as a std::string
    // and not as a bare literal.
    EXPECT_EQ(std::any_cast<std::string>(got), "done");
    EXPECT_EQ(walker->CurrentTarget(), nullptr);
    // Arrival clears the current target, but the last one stays known.
    EXPECT_EQ(walker->LastTarget(), b);
    const Vec3 end = walker->Transf().Position();
    EXPECT_LT(glm::length(Vec3(end.x - 8, 0, end.z - 8)), 0.32f);
    EXPECT_LT(std::abs(DeltaAngle(Yaw(walker->Transf()), 90)), 2.1f);
    EXPECT_TRUE(a->Walkers().empty());
    EXPECT_TRUE(b->Walkers().empty());
    // Three more seconds at the final node would show a callback that fires again while the walker
    // stands there.
    Seconds(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(WalkerTest, NodeChoosesAmongItsSuccessorsAndAFinalNodeHasNone) {
    NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
    auto* a = Node("A", Vec3(0));
    auto* left = Node("L", Vec3(-5, 0, 0));
    auto* right = Node("R", Vec3(5, 0, 0));
    a->NextTargets = {left, right};
    int seen[2] = {0, 0};
    for (int i = 0; i < 200; ++i) {
        NPCMovementTarget* n = a->GetNextTarget(*walker);
        ASSERT_TRUE(n == left || n == right);
        // The comparison serves as the index: 0 counts left, 1 counts right.
        ++seen[n == right];
    }
    // An even choice gives about 100 each with a standard deviation of about 7, so a count of 50
    // or less means a biased choice and not bad luck.
    EXPECT_GT(seen[0], 50);
    EXPECT_GT(seen[1], 50);
    EXPECT_EQ(left->GetNextTarget(*walker), nullptr);
}

TEST_F(WalkerTest, TurnsOnlyWhenMoreThanFiveDegreesOff) {
    const struct {
        float offDegrees;
        bool turns;
    } cases[] = {{3, false}, {90, true}, {-90, true}};
    for (const auto& c : cases) {
        NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
        // The node lies 50 m away, turned by offDegrees from the walker's forward direction, +z.
        auto* far = Node("Far", QuatAngleAxis(c.offDegrees, kVecUp) * Vec3(0, 0, 50));
        walker->DoSetTarget(far);
        // A single frame, so that the yaw reached can be compared with one frame's share of
        // TurnSpeed.
        runtime.Step(kFrame);
        const float yaw = DeltaAngle(0, Yaw(walker->Transf()));
        if (c.turns) {
            EXPECT_NEAR(std::abs(yaw), walker->TurnSpeed * kFrame, 1.0f) << c.offDegrees;
            // The product is positive only when yaw and offset have the same sign: for -90 the yaw
            // must be negative too.
            EXPECT_GT(yaw * c.offDegrees, 0) << "toward the node";
        } else {
            EXPECT_NEAR(yaw, 0, 0.2f) << c.offDegrees;
        }
        walker->Object()->Destroy();
        far->Object()->Destroy();
        runtime.Step(kFrame);
    }
}

TEST_F(WalkerTest, ABlockedWalkerIsPutOnItsTarget) {
    NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
    SceneObject* wall = scene->CreateObject("Wall");
    // The wall spans x -3 to 3 with its near face at z 0.85, square across the straight line to
    // the node at z 4. Walking straight on cannot bring the walker to z 3.9.
    wall->GetTransform().SetPosition(Vec3(0, 1, 1));
    wall->AddComponent<BoxCollider>(Vec3(6, 2, 0.3f));
    auto* behind = Node("Behind", Vec3(0, 0, 4));
    walker->DoSetTarget(behind);
    ASSERT_TRUE(Within(6, [&] { return walker->Transf().Position().z > 3.9f; }));
    // Put on the target, it is there: the chain goes on (here it ends).
    EXPECT_TRUE(Within(3, [&] { return walker->CurrentTarget() == nullptr; }));
}

TEST_F(WalkerTest, WavesAtANearCameraWithOneTimerAndStartsOnlyAfterTheWave) {
    SceneObject* eye = scene->CreateObject("Eye");
    eye->GetTransform().SetPosition(Vec3(0, 2, 10));
    eye->AddComponent<Camera>()->SetMain(true);
    NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
    // Counted before the first frame runs, so the wave timer shows up as the one addition.
    size_t before = runtime.GetTimers().PendingCount();
    Seconds(0.2f);
    // Idle with the camera in range: exactly one wave timer waits, however many frames pass.
    EXPECT_EQ(runtime.GetTimers().PendingCount(), before + 1);
    ASSERT_TRUE(Within(3, [&] { return walker->Animator()->CurrentStateName() == "Waving"; }));

    auto* node = Node("N", Vec3(0, 0, -5));
    walker->SetTarget(node);
    ASSERT_TRUE(Within(6, [&] { return walker->CurrentTarget() != nullptr; }));
    // It began only once the wave was over.
    EXPECT_NE(walker->Animator()->CurrentStateName(), "Waving");

    // Stopping has to clear both the walker's own flag and the animator's parameter; with only one
    // cleared, the other could still call for a wave.
    walker->StopWave();
    EXPECT_FALSE(walker->Wave);
    EXPECT_FALSE(walker->Animator()->GetBool("Wave"));
}

// With the camera near, waves follow one another; a walker given a node must still get going
// after the wave it is in, whatever the random delays draw.
TEST_F(WalkerTest, ANodeGivenWhileWavingIsReachedWhateverTheDelaysDraw) {
    SceneObject* eye = scene->CreateObject("Eye");
    eye->GetTransform().SetPosition(Vec3(0, 2, 10));
    eye->AddComponent<Camera>()->SetMain(true);
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        // Seeded before the spawn, so the draws that follow depend on the seed alone and a failing
        // case can be repeated from the number in the message.
        Random::Shared().Seed(seed);
        NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
        ASSERT_TRUE(Within(3, [&] { return walker->Animator()->CurrentStateName() == "Waving"; })) << seed;
        walker->SetTarget(Node("N", Vec3(0, 0, -5)));
        ASSERT_TRUE(Within(4, [&] { return walker->CurrentTarget() != nullptr; })) << "seed " << seed;
        walker->Object()->Destroy();
        runtime.Step(kFrame);
    }
}

TEST_F(WalkerTest, WithWaveOffItNeverWaves) {
    SceneObject* eye = scene->CreateObject("Eye");
    eye->GetTransform().SetPosition(Vec3(0, 2, 5));
    eye->AddComponent<Camera>()->SetMain(true);
    NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
    // Switched off before the first frame, so the camera 5 m away never finds the walker willing
    // to wave.
    walker->Wave = false;
    EXPECT_FALSE(Within(5, [&] { return walker->IsWaving() || walker->Animator()->CurrentStateName() == "Waving"; }));
}

TEST_F(WalkerTest, DeathCancelsAPendingStartAndLifeRestoresTheWalker) {
    NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
    Seconds(0.1f);
    auto* node = Node("N", Vec3(0, 0, 5));
    walker->SetTarget(node);
    // The request is waiting here and no node has been taken yet, which is the state that death
    // must cancel.
    ASSERT_TRUE(walker->IsStarting());
    walker->SetDead(true);
    EXPECT_FALSE(walker->IsStarting());
    SceneObject* skeleton = walker->RH()->SkeletonRoot();
    EXPECT_EQ(skeleton->Layer(), NPCMovement::kDeadLayer);
    EXPECT_TRUE(walker->RH()->IsRagdolled());
    EXPECT_FALSE(walker->HitTrigger->Enabled());
    // Mover and animator go off as the ragdoll comes on, which leaves the pose to the physics
    // bodies.
    EXPECT_FALSE(walker->Object()->GetComponent<CharacterMover>()->Enabled());
    EXPECT_FALSE(walker->Animator()->Enabled());
    Seconds(2);
    EXPECT_EQ(walker->CurrentTarget(), nullptr) << "the cancelled start never came";

    walker->SetDead(false);
    EXPECT_EQ(skeleton->Layer(), NPCMovement::kLivingLayer);
    EXPECT_FALSE(walker->RH()->IsRagdolled());
    EXPECT_TRUE(walker->HitTrigger->Enabled());
    EXPECT_TRUE(walker->Object()->GetComponent<CharacterMover>()->Enabled());
    EXPECT_TRUE(walker->Animator()->Enabled());
    // Coming back to life does not revive the cancelled start, so the walker stands without a
    // node.
    EXPECT_EQ(walker->CurrentTarget(), nullptr);
}

TEST_F(WalkerTest, DestroyedWalkerLeavesItsNodeAndItsTimersDie) {
    NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
    auto* node = Node("N", Vec3(0, 0, 30));
    walker->DoSetTarget(node);
    auto* next = Node("M", Vec3(0, 0, 40));
    // The walker now has two ties to undo: it is listed on node, and a start towards next is
    // pending.
    walker->SetTarget(next);
    ASSERT_EQ(node->Walkers().size(), 1u);
    walker->Object()->Destroy();
    Seconds(2);  // the pending start would fire in here
    EXPECT_TRUE(node->Walkers().empty());
    EXPECT_TRUE(next->Walkers().empty());
}

TEST_F(WalkerTest, HitAt30KmhFallsRestsGetsUpAndWalksOn) {
    NPCMovement* walker = Spawn(NPCPrefabs::Kind::Path, Vec3(0));
    walker->Wave = false;
    auto* far = Node("Far", Vec3(0, 0, 40));
    walker->DoSetTarget(far);
    Seconds(1);
    // A heavy box as the truck, coming from the side at 30 km/h.
    SceneObject* truck = scene->CreateObject("Truck");
    truck->SetLayer(8);
    const Vec3 at = walker->Transf().Position();
    truck->GetTransform().SetPosition(Vec3(at.x - 6, 1.2f, at.z));
    truck->AddComponent<BoxCollider>(Vec3(2.4f, 2.4f, 2.4f));
    auto* body = truck->AddComponent<RigidBody>(8000);
    body->SetUseGravity(false);
    // 30 / 3.6 is 8.33 m/s. The truck's front starts 6 - 1.2 = 4.8 m from the walker's centre, so
    // with 0.35 m taken off for the body the blow comes after about 0.53 s.
    body->SetVelocity(Vec3(30 / 3.6f, 0, 0));
    bool hit = false;
    for (int i = 0; i < 60 && !hit; ++i) {
        // Judged before the step, from the truck's front face and 0.35 m of body. If they already
        // touch, the very next step must leave the walker dead.
        const bool touching = truck->GetTransform().Position().x + 1.2f > walker->Transf().Position().x - 0.35f;
        runtime.Step(kFrame);
        if (touching) {
            hit = walker->IsDead();
            ASSERT_TRUE(hit) << "ragdoll within the frame of the hit";
        }
    }
    ASSERT_TRUE(hit);
    // Taken away so that it cannot strike or push the fallen body again.
    truck->Destroy();
    auto* ragdoll = walker->Object()->GetComponent<Ragdoll>();
    ASSERT_TRUE(Within(10, [&] { return ragdoll->IsAtRest(); })) << "the bodies come to rest";
    // Read from the hips bone, because the ragdoll moves the bones and the walker's own transform
    // need not show where the body lies.
    const Vec3 lying = walker->Animator()->Bone("Hips")->GetTransform().Position();
    EXPECT_LT(lying.y, 0.6f);
    EXPECT_GT(lying.x - at.x, 0.5f) << "thrown along the blow";
    // The test never calls SetDead(false): the walker has to recover by itself.
    ASSERT_TRUE(Within(15, [&] { return !walker->IsDead(); }));
    EXPECT_EQ(walker->Animator()->CurrentStateName(), "GetUp");
    ASSERT_TRUE(Within(5, [&] { return !walker->RH()->IsBlending() && walker->Animator()->CurrentStateName() == "Walk"; }));
    // A node already taken survives the fall, unlike a start that was still pending at death.
    EXPECT_EQ(walker->CurrentTarget(), far) << "walks on";
    const Vec3 q0 = walker->Transf().Position();
    Seconds(2);
    EXPECT_GT(walker->Transf().Position().z - q0.z, 1.5f);
}

}  // namespace
}  // namespace pedestrians_test
