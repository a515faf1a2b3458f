/*
 * Moves a character capsule, 0.3 m in radius and 1.8 m tall, over flat ground, against a wall and
 * over a kerb. The character starts 1 m up, so each test first walks with zero velocity until it
 * has landed. Its position is at the feet, which is why it reads 0 on the ground.
 */
#include "PhysicsFixture.h"
#include "platform/physics/CharacterMover.h"

namespace physics_test {
namespace {

class CharacterMoverTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Ground();
        walker = scene->CreateObject("walker");
        walker->GetTransform().SetPosition(Vec3(0, 1, 0));
        mover = walker->AddComponent<CharacterMover>(0.3f, 1.8f);
    }
    // Walks for a number of 30 fps frames, moving in each frame.
    void Walk(const Vec3& velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(1.0f / 30.0f);
            mover->MoveWithGravity(velocity);
        }
    }
    SceneObject* walker = nullptr;
    CharacterMover* mover = nullptr;
};

TEST_F(CharacterMoverTest, FallsToTheGroundAndWalks) {
    Walk(Vec3(0), 30);
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_NEAR(walker->GetTransform().Position().y, 0.0f, 0.05f);
    Walk(Vec3(0, 0, 1.5f), 60);  // 2 s
    EXPECT_NEAR(walker->GetTransform().Position().z, 3.0f, 0.15f);
    EXPECT_NEAR(mover->Velocity().z, 1.5f, 0.1f);
    EXPECT_TRUE(mover->IsGrounded());
}

TEST_F(CharacterMoverTest, WallsStopItStepsAreClimbed) {
    Box("wall", Vec3(0, 1, 2), Vec3(4, 2, 0.2f));
    Box("kerb", Vec3(3, 0.1f, 0), Vec3(1, 0.2f, 4));
    Walk(Vec3(0), 30);
    Walk(Vec3(0, 0, 2), 60);
    // The wall's near face is at 1.9 and the radius keeps the centre 0.3 short of it, with 0.05
    // allowed. Unhindered, 2 s at 2 m/s would reach z 4.
    EXPECT_LT(walker->GetTransform().Position().z, 1.9f - 0.3f + 0.05f);
    walker->GetTransform().SetPosition(Vec3(0, 0, 0));
    Walk(Vec3(2, 0, 0), 60);
    Vec3 p = walker->GetTransform().Position();
    // The kerb begins at x 2.5, so a walker stopped by it would stay near 2.2.
    EXPECT_GT(p.x, 3.0f);  // over the 20 cm kerb
    EXPECT_TRUE(mover->IsGrounded());
}

}  // namespace
}  // namespace physics_test
