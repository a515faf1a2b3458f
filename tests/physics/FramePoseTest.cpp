#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// 30 fps frames hold one or two 0.02 s steps; what is drawn must still move evenly: a body
// gliding at 10 m/s stands at 10 m/s × game time at the end of every frame, not a step behind
// or ahead. Game code then finds it on its stepped pose again before the next steps.
TEST_F(PhysicsTest, BodiesAreDrawnAtTheFramesTimeNotTheLastStepsTime) {
    SceneObject* box = Box("glider", Vec3(0, 10, 0), Vec3(1), 1);
    RigidBody* body = box->GetComponent<RigidBody>();
    body->SetUseGravity(false);
    body->SetVelocity(Vec3(10, 0, 0));
    runtime.Step(0.0f);
    double start = runtime.Time().time;
    float startX = box->GetTransform().Position().x;
    for (int frame = 1; frame <= 12; ++frame) {
        runtime.Step(1.0f / 30.0f);
        float expected = startX + 10.0f * static_cast<float>(runtime.Time().time - start);
        EXPECT_NEAR(box->GetTransform().Position().x, expected, 0.02f) << "frame " << frame;
    }
    // Teleported by game code between frames: it goes where it was put, and moves on from there.
    box->GetTransform().SetPosition(Vec3(-50, 10, 0));
    runtime.Step(0.02f);
    EXPECT_NEAR(box->GetTransform().Position().x, -49.8f, 0.02f);
}

}  // namespace
}  // namespace physics_test
