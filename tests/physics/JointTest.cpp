/*
 * Loads six-axis joints and checks which movements they hold, pass on or give way to. A new joint
 * starts with its axes locked, so each test frees just what it needs. Without a connected body the
 * joint ties its box to the world, which makes gravity alone a known load. Cases in a loop destroy
 * their box and run one step before the next is hung in the same place.
 */
#include "PhysicsFixture.h"
#include "platform/physics/SixAxisJoint.h"

namespace physics_test {
namespace {

class JointTest : public PhysicsTest {
protected:
    // A 100 kg box hanging from the world at its own centre.
    SixAxisJoint* Hang(SceneObject*& box) {
        box = Box("box", Vec3(0, 5, 0), Vec3(1, 1, 2), 100);
        return box->AddComponent<SixAxisJoint>();
    }
};

TEST_F(JointTest, LockedAxesHoldAndFreeAxesMove) {
    struct Case {
        const char* what;
        Vec3 impulse, angularImpulse;
        bool moves, turns;
    };
    const Case cases[] = {
        {"push held", Vec3(200, 0, 0), Vec3(0), false, false},
        {"twist about free Y", Vec3(0), Vec3(0, 40, 0), false, true},
        {"twist about locked X", Vec3(0), Vec3(40, 0, 0), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* box = nullptr;
        SixAxisJoint* joint = Hang(box);
        joint->SetAngularMotion(JointAxis::Y, AxisMotion::Free);
        Steps(2);
        auto* body = box->GetComponent<RigidBody>();
        body->AddForce(c.impulse, ForceMode::Impulse);
        body->AddTorque(c.angularImpulse, ForceMode::Impulse);
        // Half a second. Held by nothing, the push of 200 on 100 kg would carry the box 1 m, and
        // the twist of 40 against an inertia of about 41.7 would turn it some 27 degrees about X
        // or Y.
        Steps(25);
        Vec3 p = box->GetTransform().Position();
        EXPECT_EQ(glm::length(p - Vec3(0, 5, 0)) > 0.05f, c.moves);
        float turned = QuatAngle(box->GetTransform().Rotation(), Quat(1, 0, 0, 0));
        EXPECT_EQ(turned > 5.0f, c.turns) << turned;
        box->Destroy();
        Steps(1);
    }
}

TEST_F(JointTest, ConnectedBodiesKeepTheirAnchorsTogetherUntilFreed) {
    // Sliding on ice: only the joint passes the pull on.
    Ground()->GetComponent<BoxCollider>()->SetFriction(0);
    SceneObject* a = Box("tractor", Vec3(0, 1, 0), Vec3(2, 1, 4), 7000);
    SceneObject* b = Box("trailer", Vec3(0, 1, -7), Vec3(2, 1, 10), 18000);
    a->GetComponent<BoxCollider>()->SetFriction(0);
    b->GetComponent<BoxCollider>()->SetFriction(0);
    auto* joint = b->AddComponent<SixAxisJoint>();
    joint->SetAnchor(Vec3(0, 0, 5));  // trailer's front end, near the tractor's rear
    joint->SetAngularMotion(JointAxis::Y, AxisMotion::Free);
    joint->SetAngularMotion(JointAxis::X, AxisMotion::Limited);
    joint->SetAngularLimit(JointAxis::X, 10);
    // Connected last, while the trailer's front end at -7 + 5 = -2 still coincides with the
    // tractor's rear.
    joint->SetConnectedBody(a->GetComponent<RigidBody>());
    Steps(5);
    auto* tractor = a->GetComponent<RigidBody>();
    for (int i = 0; i < 100; ++i) {
        // Applied anew in each step. 60000 N on 25 t gives 2.4 m/s², so the pair reaches about 4.8
        // m/s in 2 s.
        tractor->AddForce(Vec3(0, 0, 60000));
        Steps(1);
    }
    Vec3 hitch = b->GetTransform().TransformPoint(Vec3(0, 0, 5));
    Vec3 rest = a->GetTransform().TransformPoint(Vec3(0, 0, -2));
    EXPECT_LT(glm::length(hitch - rest), 0.05f);
    EXPECT_GT(b->GetComponent<RigidBody>()->Velocity().z, 1.0f);  // the trailer was pulled along
    // Both calls are needed: with its linear axes still locked, a joint without a connected body
    // would hold the trailer to the world.
    joint->SetLinearMotions(AxisMotion::Free);
    joint->SetConnectedBody(nullptr);
    for (int i = 0; i < 50; ++i) {
        tractor->AddForce(Vec3(0, 0, 60000));
        Steps(1);
    }
    hitch = b->GetTransform().TransformPoint(Vec3(0, 0, 5));
    rest = a->GetTransform().TransformPoint(Vec3(0, 0, -2));
    // The trailer coasts on without friction while the tractor alone gains about 8.6 m/s², which
    // opens a gap of some 4 m in 1 s.
    EXPECT_GT(glm::length(hitch - rest), 0.5f);
}

TEST_F(JointTest, BreaksWhenTheLoadExceedsItsBreakForce) {
    for (float breakForce : {200.0f, 5000.0f}) {
        SceneObject* box = nullptr;
        SixAxisJoint* joint = Hang(box);
        joint->SetBreakForce(breakForce);
        Steps(30);
        // The weight is 100 * 9.81 = 981 N, so 200 breaks and 5000 holds. Once broken, 0.6 s of
        // free fall takes the box from 5 to about 3.2, below the limit of 4.
        bool shouldBreak = breakForce < 100 * 9.81f;
        EXPECT_EQ(joint->IsBroken(), shouldBreak) << breakForce;
        EXPECT_EQ(box->GetTransform().Position().y < 4.0f, shouldBreak) << breakForce;
        if (!shouldBreak) {
            // An unbroken joint carries exactly the weight of the box at rest.
            EXPECT_NEAR(glm::length(joint->AppliedForce()), 981.0f, 50.0f);
        }
        box->Destroy();
        Steps(1);
    }
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(JointTest, ADestroyedConnectedBodyLeavesTheJointHoldingNothing) {
    SceneObject* a = Box("anchor", Vec3(0, 5, 0), Vec3(1), 10);
    // Kinematic, so the anchor stays at y 5 and carries the hanger 2 m below it.
    a->GetComponent<RigidBody>()->SetKinematic(true);
    SceneObject* b = Box("hanger", Vec3(0, 3, 0), Vec3(1), 10);
    auto* joint = b->AddComponent<SixAxisJoint>();
    joint->SetConnectedBody(a->GetComponent<RigidBody>());
    Steps(10);
    EXPECT_NEAR(b->GetTransform().Position().y, 3.0f, 0.05f);
    // A joint that never had a connected body holds to the world; one whose connected body is
    // destroyed must let go instead.
    a->Destroy();
    Steps(30);
    // It falls freely instead of being pinned to the world at the old body's frame.
    EXPECT_NEAR(b->GetTransform().Position().y, 3.0f - 0.5f * 9.81f * 0.58f * 0.58f, 0.3f);  // 0.6 s of free fall
    EXPECT_LT(b->GetComponent<RigidBody>()->Velocity().y, -5.0f);
    EXPECT_NEAR(b->GetTransform().Position().x, 0.0f, 0.01f);
}

}  // namespace
}  // namespace physics_test
