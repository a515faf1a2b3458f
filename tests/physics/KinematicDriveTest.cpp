#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/RigidBody.h"

namespace physics_test {
namespace {

// Puts its object back on a line each step, as street traffic snaps onto the road.
struct Snapper : Component {
    float height = 1;
    void OnPhysicsStep() override {
        Vec3 p = GetTransform().Position();
        GetTransform().SetPosition(Vec3(p.x, height, p.z));
    }
};

SceneObject* Driven(Scene& scene, const Vec3& at) {
    SceneObject* car = scene.CreateObject("car");
    car->GetTransform().SetPosition(at);
    car->AddComponent<BoxCollider>(Vec3(2, 1.4f, 4));
    car->AddComponent<RigidBody>(1200.0f)->SetKinematic(true);
    return car;
}

// Moving along its velocity, turning with its angular velocity, from wherever game code put
// it in the step; drawn at the frame's time between the steps.
TEST_F(PhysicsTest, AKinematicBodyDrivenByVelocityMovesTurnsAndIsDrawnAtTheFramesTime) {
    SceneObject* car = Driven(*scene, Vec3(0, 3, 0));
    car->AddComponent<Snapper>();
    RigidBody* body = car->GetComponent<RigidBody>();
    body->SetVelocity(Vec3(0, 0, 10));
    EXPECT_EQ(body->Velocity(), Vec3(0, 0, 10));
    Steps(50);
    EXPECT_NEAR(car->GetTransform().Position().z, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(car->GetTransform().Position().y, 1.0f);

    runtime.Step(0.0f);
    double start = runtime.Time().time;
    float startZ = car->GetTransform().Position().z;
    for (int frame = 1; frame <= 9; ++frame) {
        runtime.Step(1.0f / 30.0f);
        EXPECT_NEAR(car->GetTransform().Position().z, startZ + 10.0f * static_cast<float>(runtime.Time().time - start),
                    0.02f)
            << "frame " << frame;
    }

    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0, kPi / 2, 0));  // a quarter turn a second
    Steps(50);
    EXPECT_NEAR(glm::dot(car->GetTransform().Forward(), Vec3(1, 0, 0)), 1.0f, 1e-3f);
    // Made kinematic afresh, it stands still.
    body->SetKinematic(false);
    body->SetKinematic(true);
    Vec3 at = car->GetTransform().Position();
    Steps(10);
    EXPECT_EQ(car->GetTransform().Position(), at);
}

TEST_F(PhysicsTest, AKinematicBodyDrivenByVelocityPushesADynamicOneItMeets) {
    Ground();
    SceneObject* car = Driven(*scene, Vec3(-4, 0.7f, 0));
    car->GetComponent<RigidBody>()->SetVelocity(Vec3(3, 0, 0));
    SceneObject* crate = Box("crate", Vec3(0, 0.5f, 0), Vec3(1), 20);
    Steps(100);
    EXPECT_NEAR(car->GetTransform().Position().x, 2.0f, 1e-3f);
    EXPECT_GT(crate->GetTransform().Position().x, 3.0f);
}

}  // namespace
}  // namespace physics_test
