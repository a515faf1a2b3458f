#include <map>
#include <string>

#include "PhysicsFixture.h"
#include "platform/physics/Collider.h"

namespace physics_test {
namespace {

// Begins and ends heard per collider name; stays counted apart.
class ZoneTally : public Component {
public:
    std::map<std::string, int> begins, ends;
    int stays = 0;
    void OnTriggerBegin(Collider& other) override { ++begins[other.Object()->Name()]; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerEnd(Collider& other) override { ++ends[other.Object()->Name()]; }
};

// A trailer settling on the ground inside a static trigger zone: four solid boxes and a trigger
// of its own riding on it (which never sleeps), five colliders in all.
class TriggerRestTest : public PhysicsTest {
protected:
    static constexpr int kParts = 5;

    void SetUp() override {
        PhysicsTest::SetUp();
        Ground();
        zone = Box("zone", Vec3(0, 2, 0), Vec3(20, 4, 20), 0, true);
        tally = zone->AddComponent<ZoneTally>();
        trailer = scene->CreateObject("trailer");
        trailer->GetTransform().SetPosition(Vec3(0, 0.6f, 0));
        for (int i = 0; i < kParts; ++i) {
            SceneObject* part = trailer->CreateChild("part" + std::to_string(i));
            part->GetTransform().SetLocalPosition(Vec3(0, 0, -4.0f + 2.0f * i));
            part->AddComponent<BoxCollider>(Vec3(2, 1, 1.8f))->SetTrigger(i == kParts - 1);
        }
        body = trailer->AddComponent<RigidBody>(2000.0f);
    }

    // Steps until the trailer has gone to sleep (it settles within a few seconds).
    void SettleToSleep() {
        for (int i = 0; i < 1000 && !body->IsSleeping(); ++i) Steps(1);
        ASSERT_TRUE(body->IsSleeping());
    }

    // Every part heard `n` times over.
    static std::map<std::string, int> EachPart(int n) {
        std::map<std::string, int> m;
        for (int i = 0; i < kParts; ++i) m["part" + std::to_string(i)] = n;
        return m;
    }

    SceneObject* zone = nullptr;
    SceneObject* trailer = nullptr;
    RigidBody* body = nullptr;
    ZoneTally* tally = nullptr;
};

TEST_F(TriggerRestTest, EveryColliderOfASleepingBodyStaysInTheZone) {
    SettleToSleep();
    int staysBefore = tally->stays;
    Steps(100);
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_EQ(tally->begins, EachPart(1));
    EXPECT_TRUE(tally->ends.empty());
    // Each collider is still told it stays, every step, while the body sleeps.
    EXPECT_EQ(tally->stays - staysBefore, 100 * kParts);
}

TEST_F(TriggerRestTest, WakingAndSleepingAgainChangeNothing) {
    SettleToSleep();
    body->WakeUp();
    Steps(5);
    runtime.ShiftWorld(Vec3(-300, 0, 120));
    Steps(5);
    body->Sleep();
    Steps(20);
    SettleToSleep();
    EXPECT_EQ(tally->begins, EachPart(1));
    EXPECT_TRUE(tally->ends.empty());
}

TEST_F(TriggerRestTest, ASleepingBodyMovedOutLeavesOncePerCollider) {
    SettleToSleep();
    ASSERT_TRUE(tally->ends.empty());
    trailer->GetTransform().SetPosition(Vec3(40, 0.6f, 0));
    Steps(50);
    EXPECT_EQ(tally->begins, EachPart(1));
    EXPECT_EQ(tally->ends, EachPart(1));
}

TEST_F(TriggerRestTest, AZoneSwitchedOnAroundASleepingBodyCountsEveryCollider) {
    auto* zoneCollider = zone->GetComponent<BoxCollider>();
    zoneCollider->SetEnabled(false);
    SettleToSleep();
    zoneCollider->SetEnabled(true);
    Steps(3);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(tally->begins, EachPart(1));
    EXPECT_TRUE(tally->ends.empty());
}

}  // namespace
}  // namespace physics_test
