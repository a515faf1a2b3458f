/*
 * Checks two pieces of street scenery by stepping the runtime frame by frame. A fence piece must
 * stay fixed under a faint push and become a falling rigid body under a hard one. A bird spot must
 * switch itself off at quality levels 0 to 2 and send out flocks 5 to 19 seconds apart at level 3.
 * Cases share one scene, so each destroys its own objects.
 */
#include "PedestrianFixture.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "traffic/BirdFlock.h"
#include "traffic/BirdsBehaviour.h"
#include "traffic/Fence.h"

namespace pedestrians_test {
namespace {

class PropsTest : public PedestrianTest {};

TEST_F(PropsTest, FenceBreaksLooseOnceOnlyAboveItsThreshold) {
    const struct {
        float speed;
        bool breaks;
    } cases[] = {{0.0005f, false}, {2.0f, true}};
    for (const auto& c : cases) {
        SceneObject* piece = scene->CreateObject("Piece");
        piece->GetTransform().SetPosition(Vec3(0, 0.6f, 0));
        piece->AddComponent<BoxCollider>(Vec3(2, 1.2f, 0.1f));
        Fence* fence = piece->AddComponent<Fence>();
        SceneObject* truck = scene->CreateObject("Truck");
        // The truck's front is at -0.649 + 0.6 = -0.049 and the fence's near face at -0.05, so
        // they overlap by 1 mm from the start.
        truck->GetTransform().SetPosition(Vec3(0, 0.6f, -0.649f));  // touching
        truck->AddComponent<BoxCollider>(Vec3(1, 1, 1.2f));
        auto* body = truck->AddComponent<RigidBody>(1000);
        body->SetUseGravity(false);
        for (int i = 0; i < 20; ++i) {
            // Set again before each frame, because the contact would otherwise slow the truck.
            body->SetVelocity(Vec3(0, 0, c.speed));
            runtime.Step(kFrame);
        }
        auto bodies = piece->GetComponents<RigidBody>();
        EXPECT_EQ(bodies.size(), c.breaks ? 1u : 0u) << c.speed;
        EXPECT_EQ(piece->GetComponent<Fence>() == nullptr, c.breaks) << c.speed;
        if (c.breaks) {
            EXPECT_FLOAT_EQ(bodies[0]->Mass(), 200);
            Seconds(1);
            EXPECT_LT(piece->GetTransform().Position().y, 0.55f) << "falls";
        } else {
            // 1000 kg at 0.0005 m/s gives 0.5, which the fence records without breaking. The
            // pointer is read only in this branch, since a broken piece no longer has its Fence.
            EXPECT_NEAR(fence->force, 0.5f, 0.05f);
        }
        piece->Destroy();
        truck->Destroy();
        runtime.Step(kFrame);
    }
}

TEST_F(PropsTest, BirdsFlyOnlyFromQualityThreeEveryFiveToNineteenSeconds) {
    auto& renderer = runtime.Provide<Renderer>(std::make_unique<Renderer>(std::make_unique<NullRenderBackend>()));
    for (int level : {0, 1, 2, 3}) {
        renderer.SetQualityLevel(level);
        SceneObject* spot = scene->CreateObject("Birds");
        auto* birds = spot->AddComponent<BirdsBehaviour>();
        int flocks = 0;
        birds->FlockTemplate = platform::Prefab{"CountedFlock", [&](SceneObject& root) {
                                                    ++flocks;
                                                    root.AddComponent<BirdFlock>();
                                                }};
        std::vector<double> times;
        double last = -1;
        for (float t = 0; t < 120; t += kFrame) {
            runtime.Step(kFrame);
            // Notes the time at most once per flock, and only after the timer has taken a new
            // value.
            if (birds->birdTimer != last && flocks > 0 && static_cast<int>(times.size()) < flocks) {
                times.push_back(FrameTime::Now());
                last = birds->birdTimer;
            }
        }
        if (level <= 2) {
            EXPECT_EQ(flocks, 0) << level;
            EXPECT_FALSE(birds->Enabled());
        } else {
            // Even with the longest gap each time, 120 / 19 leaves room for six flocks.
            ASSERT_GE(times.size(), 6u);
            for (size_t i = 1; i < times.size(); ++i) {
                EXPECT_GE(times[i] - times[i - 1], 5.0 - kFrame);
                EXPECT_LE(times[i] - times[i - 1], 19.0 + 2 * kFrame);
            }
        }
        spot->Destroy();
    }
}

}  // namespace
}  // namespace pedestrians_test
