/*
 * Drops, pushes, teleports and joins boxes in a physics world and checks their motion and the
 * contacts they report. Steps are 0.02 s long, which the expected distances and speeds rely on.
 * ContactLog sits on an object under test and records its contact callbacks, so both sides of one
 * collision can be compared. In a contact, the relative velocity is the receiver's minus the
 * other's, and the normal points towards the receiver.
 */
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "support/EmptyScene.h"

namespace physics_test {
namespace {

class ContactLog : public Component {
public:
    // Holds copies, so the contacts can still be read after the callbacks have returned.
    std::vector<Contact> begins;
    int stays = 0, ends = 0;
    void OnContactBegin(const Contact& c) override { begins.push_back(c); }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact&) override { ++ends; }
};

TEST_F(PhysicsTest, ADroppedBoxLandsRestsAndItsObjectFollows) {
    Ground();
    SceneObject* box = Box("box", Vec3(0, 5, 0), Vec3(1), 10);
    // The 4.5 m down to a centre height of 0.5 take about 0.96 s, some 48 steps; the rest of the 3
    // s lets the box settle.
    Steps(150);
    Vec3 p = box->GetTransform().Position();
    EXPECT_NEAR(p.y, 0.5f, 0.05f);
    EXPECT_NEAR(p.x, 0.0f, 0.01f);
    EXPECT_LT(glm::length(box->GetComponent<RigidBody>()->Velocity()), 0.05f);
    // Sleep is checked later than rest, as a body has to lie still for a while before it is put to
    // sleep.
    Steps(150);
    EXPECT_TRUE(box->GetComponent<RigidBody>()->IsSleeping());
}

TEST_F(PhysicsTest, SettingTheTransformTeleportsAndKeepsVelocity) {
    SceneObject* box = Box("box", Vec3(0, 0, 0), Vec3(1), 10);
    auto* body = box->GetComponent<RigidBody>();
    body->SetUseGravity(false);
    body->SetVelocity(Vec3(1, 0, 0));
    Steps(10);
    box->GetTransform().SetPosition(Vec3(100, 0, 0));
    Steps(10);
    // Ten steps at 1 m/s add 0.2 m to the new position. The jump of almost 100 m must not turn
    // into speed.
    EXPECT_NEAR(box->GetTransform().Position().x, 100.2f, 0.01f);
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsObjectAndPushesDynamicOnes) {
    Ground();
    SceneObject* pusher = Box("pusher", Vec3(-3, 1, 0), Vec3(2), 1000);
    pusher->GetComponent<RigidBody>()->SetKinematic(true);
    SceneObject* crate = Box("crate", Vec3(0, 0.5f, 0), Vec3(1), 5);
    auto* log = crate->AddComponent<ContactLog>();
    // Lets the crate settle on the ground before the pusher starts to move.
    Steps(20);
    for (int i = 0; i < 100; ++i) {
        pusher->GetTransform().Translate(Vec3(0.04f, 0, 0), true);  // 2 m/s
        Steps(1);
    }
    // 100 moves of 0.04 m take the pusher from -3 to exactly 1: a kinematic body is not held back
    // by the crate.
    EXPECT_NEAR(pusher->GetTransform().Position().x, 1.0f, 1e-4f);
    // The pusher's front ends at x 2, so the crate's centre should be near 2.5.
    EXPECT_GT(crate->GetTransform().Position().x, 1.5f);
    // The crate met the pusher: the contact reports the pusher's mass and closing speed.
    const Contact* hit = nullptr;
    // The crate also logs its contact with the ground, so the pusher's has to be picked out. The
    // pointer into the vector stays valid because no step runs after this and nothing more is
    // added.
    for (const Contact& c : log->begins)
        if (c.otherCollider && c.otherCollider->Object() == pusher) hit = &c;
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->otherMass, 1000.0f);
    EXPECT_EQ(hit->otherBody, pusher->GetComponent<RigidBody>());
    // The crate stands still and the pusher comes at 2 m/s, so 0 - 2 gives -2.
    EXPECT_NEAR(hit->relativeVelocity.x, -2.0f, 0.3f);
    EXPECT_GT(hit->normal.x, 0.9f);  // from the pusher towards the crate
}

TEST_F(PhysicsTest, ImpactContactCarriesTheSpeedOfTheFallAndEnds) {
    SceneObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    SceneObject* ball = Box("ball", Vec3(0, 5.5f, 0), Vec3(1), 2);
    auto* log = ball->AddComponent<ContactLog>();
    // The fall takes about 1.01 s, or 51 steps, which leaves a few steps for stay callbacks before
    // the 60 are over.
    Steps(60);
    ASSERT_EQ(log->begins.size(), 1u);
    // Falling 5 m: about 9.9 m/s downwards relative to the ground.
    EXPECT_NEAR(log->begins[0].relativeVelocity.y, -9.9f, 0.6f);
    // The ground has a collider but no RigidBody, which is reported as mass 0 and a null body.
    EXPECT_FLOAT_EQ(log->begins[0].otherMass, 0.0f);
    EXPECT_EQ(log->begins[0].otherBody, nullptr);
    EXPECT_GT(log->begins[0].normal.y, 0.9f);
    ASSERT_EQ(groundLog->begins.size(), 1u);
    EXPECT_FLOAT_EQ(groundLog->begins[0].otherMass, 2.0f);
    EXPECT_GT(log->stays, 0);
    // Lifting the ball away must end the contact once on each side, even though the two never slid
    // apart.
    ball->GetTransform().SetPosition(Vec3(0, 20, 0));
    Steps(2);
    EXPECT_EQ(log->ends, 1);
    EXPECT_EQ(groundLog->ends, 1);
}

TEST(Physics, IgnoredPairsAndSeparatedLayersPassThrough) {
    struct Case {
        const char* what;
        bool ignore;
        bool separateLayers;
        bool fallsThrough;
    };
    for (Case c : {Case{"plain", false, false, false}, Case{"ignored", true, false, true},
                   Case{"layers apart", false, true, true}}) {
        SCOPED_TRACE(c.what);
        // Each case gets a runtime of its own, so an ignored pair or a layer setting cannot carry
        // over to the next.
        Runtime r;
        Scene* s = &StartEmptyScene(r);
        PhysicsWorld& w = PhysicsWorld::Require(r);
        SceneObject* ground = s->CreateObject("ground");
        ground->GetTransform().SetPosition(Vec3(0, -0.5f, 0));
        auto* gc = ground->AddComponent<BoxCollider>(Vec3(50, 1, 50));
        SceneObject* box = s->CreateObject("box");
        box->GetTransform().SetPosition(Vec3(0, 2, 0));
        auto* bc = box->AddComponent<BoxCollider>(Vec3(1));
        box->AddComponent<RigidBody>(1.0f);
        if (c.ignore) w.IgnoreCollision(*gc, *bc);
        if (c.separateLayers) {
            box->SetLayer(9);
            w.SetLayersCollide(0, 9, false);
        }
        // In 1.2 s a free fall covers about 7 m, from y 2 to about -5; a box that is stopped rests
        // at 0.5. The limit of -1 lies well between the two.
        r.StepFrames(60, 0.02f);
        EXPECT_EQ(box->GetTransform().Position().y < -1.0f, c.fallsThrough);
        // Keeping layers apart lets the box through as well, but must not mark the pair itself as
        // ignored.
        EXPECT_EQ(w.IsCollisionIgnored(*gc, *bc), c.ignore);
    }
}

TEST_F(PhysicsTest, CentreOfMassDefaultsToTheCollidersAndForcesAtAPointSpin) {
    SceneObject* o = scene->CreateObject("dumbbell");
    SceneObject* heavy = o->CreateChild("heavy");
    heavy->GetTransform().SetLocalPosition(Vec3(2, 0, 0));
    heavy->AddComponent<BoxCollider>(Vec3(2));  // volume 8
    SceneObject* light = o->CreateChild("light");
    light->GetTransform().SetLocalPosition(Vec3(-2, 0, 0));
    light->AddComponent<BoxCollider>(Vec3(1));  // volume 1
    auto* body = o->AddComponent<RigidBody>(9.0f);
    body->SetUseGravity(false);
    Steps(1);
    // Weighted by volume: (2 * 8 - 2 * 1) / 9 is about 1.56, pulled towards the heavy box.
    EXPECT_NEAR(body->CenterOfMass().x, (2 * 8 - 2 * 1) / 9.0f, 1e-4f);
    // Moved to the origin so that the push at x 1 has a lever arm of exactly 1 m.
    body->SetCenterOfMass(Vec3(0, 0, 0));
    body->AddForceAtPosition(Vec3(0, 0, 90), Vec3(1, 0, 0), ForceMode::Impulse);
    Steps(1);
    // An impulse of 90 on 9 kg gives 10 m/s wherever it acts; the offset only adds the spin.
    EXPECT_NEAR(body->Velocity().z, 10.0f, 1e-3f);
    EXPECT_LT(body->AngularVelocity().y, -0.1f);  // a push forward on the right turns it left
    // Locked turning: the same push only moves it.
    body->SetLocks(kLockTurn | kLockMoveY);
    body->SetAngularVelocity(Vec3(0));
    // Replaces the 10 m/s from the first push, so the z speed checked below comes from the second
    // alone. The 3 m/s upwards must be removed by the lock on Y.
    body->SetVelocity(Vec3(0, 3, 0));
    body->AddForceAtPosition(Vec3(0, 0, 90), Vec3(1, 0, 0), ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(glm::length(body->AngularVelocity()), 0.0f, 1e-4f);
    EXPECT_NEAR(body->Velocity().z, 10.0f, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// Ignoring one collider of a two-collider body against the ground lets that end sink: the pair
// is ignored per collider, not per body.
TEST_F(PhysicsTest, IgnoringOneColliderOfABodyTiltsIt) {
    SceneObject* ground = Ground();
    SceneObject* plank = scene->CreateObject("plank");
    plank->GetTransform().SetPosition(Vec3(0, 1, 0));
    SceneObject* left = plank->CreateChild("left");
    left->GetTransform().SetLocalPosition(Vec3(-1.5f, 0, 0));
    auto* leftBox = left->AddComponent<BoxCollider>(Vec3(1));
    SceneObject* right = plank->CreateChild("right");
    right->GetTransform().SetLocalPosition(Vec3(1.5f, 0, 0));
    right->AddComponent<BoxCollider>(Vec3(1));
    plank->AddComponent<RigidBody>(10.0f);
    // Set before the first step, so the left box never touches the ground. The right one lands
    // after 0.5 m and holds up its end while the left sinks.
    world->IgnoreCollision(*ground->GetComponent<BoxCollider>(), *leftBox);
    Steps(100);
    EXPECT_LT(left->GetTransform().Position().y, right->GetTransform().Position().y - 0.4f);
    EXPECT_GT(right->GetTransform().Position().y, 0.0f);
}

}  // namespace
}  // namespace physics_test
