#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Collider.h"

namespace physics_test {
namespace {

// Writes the trigger hooks it hears as "Begin front", "End zone" and so on (stays counted apart).
class TriggerLog : public Component {
public:
    std::vector<std::string> events;
    int stays = 0;
    void OnTriggerBegin(Collider& other) override { events.push_back("Begin " + other.Object()->Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerEnd(Collider& other) override { events.push_back("End " + other.Object()->Name()); }
};

class TriggerTest : public PhysicsTest {
protected:
    // A floating body with two box colliders on children, 4 m apart along X, moving +X.
    void SetUp() override {
        PhysicsTest::SetUp();
        zone = Box("zone", Vec3(0, 0, 0), Vec3(6, 2, 2), 0, true);
        zoneLog = zone->AddComponent<TriggerLog>();
        cart = scene->CreateObject("cart");
        cart->GetTransform().SetPosition(Vec3(-10, 0, 0));
        SceneObject* front = cart->CreateChild("front");
        front->GetTransform().SetLocalPosition(Vec3(2, 0, 0));
        front->AddComponent<BoxCollider>(Vec3(1));
        SceneObject* rear = cart->CreateChild("rear");
        rear->GetTransform().SetLocalPosition(Vec3(-2, 0, 0));
        rear->AddComponent<BoxCollider>(Vec3(1));
        body = cart->AddComponent<RigidBody>(100.0f);
        body->SetUseGravity(false);
        cartLog = cart->AddComponent<TriggerLog>();
        frontLog = front->AddComponent<TriggerLog>();
        body->SetVelocity(Vec3(5, 0, 0));
    }
    SceneObject* zone = nullptr;
    SceneObject* cart = nullptr;
    RigidBody* body = nullptr;
    TriggerLog* zoneLog = nullptr;
    TriggerLog* cartLog = nullptr;
    TriggerLog* frontLog = nullptr;
};

TEST_F(TriggerTest, EachColliderOfABodyEntersAndLeavesOnItsOwn) {
    Steps(300);  // 6 s at 5 m/s: from -10 to +20, through the zone
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"Begin front", "Begin rear", "End front", "End rear"}));
    // The body's object hears every collider's pair; a collider's own object only its own.
    EXPECT_EQ(cartLog->events, (std::vector<std::string>{"Begin zone", "Begin zone", "End zone", "End zone"}));
    EXPECT_EQ(frontLog->events, (std::vector<std::string>{"Begin zone", "End zone"}));
    EXPECT_GT(zoneLog->stays, 0);
}

TEST_F(TriggerTest, BothCollidersInsideAtOnceAreCountedTwice) {
    zone->GetComponent<BoxCollider>()->SetSize(Vec3(8, 2, 2));
    body->SetVelocity(Vec3(0));
    cart->GetTransform().SetPosition(Vec3(0, 0, 0));  // a teleport into the zone
    Steps(3);
    EXPECT_EQ(zoneLog->events.size(), 2u);
    EXPECT_EQ(cartLog->events, (std::vector<std::string>{"Begin zone", "Begin zone"}));
}

TEST_F(TriggerTest, ADisabledColliderLeavesTheZoneItWasIn) {
    body->SetVelocity(Vec3(0));
    cart->GetTransform().SetPosition(Vec3(-2, 0, 0));  // front collider inside
    Steps(3);
    ASSERT_EQ(zoneLog->events, (std::vector<std::string>{"Begin front"}));
    cart->FindChild("front")->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"Begin front", "End front"}));
    // The disabled side hears nothing more.
    EXPECT_EQ(frontLog->events, (std::vector<std::string>{"Begin zone"}));
}

// A collider destroyed inside a zone (its object, or just the collider) ends its pair: the
// survivor hears the end once, naming the collider while it is still whole, and nothing after.
TEST_F(TriggerTest, ADestroyedColliderLeavesTheZoneItWasIn) {
    for (bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "the front's object" : "the front collider");
        zoneLog->events.clear();
        cartLog->events.clear();
        body->SetVelocity(Vec3(0));
        cart->GetTransform().SetPosition(Vec3(-2, 0, 0));  // front collider inside
        Steps(3);
        ASSERT_EQ(zoneLog->events, (std::vector<std::string>{"Begin front"}));
        SceneObject* front = cart->FindChild("front");
        if (wholeObject) front->Destroy();
        else front->GetComponent<BoxCollider>()->Destroy();
        Steps(3);
        EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"Begin front", "End front"}));
        // As with a disabled collider, the side that goes hears nothing more.
        EXPECT_EQ(cartLog->events, (std::vector<std::string>{"Begin zone"}));
        // A new front for the next round, outside the zone.
        cart->GetTransform().SetPosition(Vec3(-10, 0, 0));
        if (wholeObject) front = cart->CreateChild("front");
        front->GetTransform().SetLocalPosition(Vec3(2, 0, 0));
        front->AddComponent<BoxCollider>(Vec3(1));
        Steps(2);
    }
}

TEST_F(TriggerTest, ADestroyedZoneLetsGoOfWhatWasInside) {
    body->SetVelocity(Vec3(0));
    cart->GetTransform().SetPosition(Vec3(-2, 0, 0));
    Steps(3);
    ASSERT_EQ(cartLog->events, (std::vector<std::string>{"Begin zone"}));
    zone->Destroy();
    Steps(3);
    EXPECT_EQ(cartLog->events, (std::vector<std::string>{"Begin zone", "End zone"}));
}

TEST_F(TriggerTest, LayersThatDoNotCollideDoNotTrigger) {
    zone->SetLayer(5);
    cart->SetLayerRecursively(6);
    world->SetLayersCollide(5, 6, false);
    Steps(300);
    EXPECT_TRUE(zoneLog->events.empty());
    world->SetLayersCollide(5, 6, true);
    body->SetVelocity(Vec3(-5, 0, 0));
    Steps(300);
    EXPECT_EQ(zoneLog->events.size(), 4u);
}

TEST_F(TriggerTest, IgnoredPairsDoNotTrigger) {
    world->IgnoreCollision(*zone->GetComponent<BoxCollider>(), *cart->FindChild("rear")->GetComponent<BoxCollider>());
    Steps(300);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"Begin front", "End front"}));
}

TEST_F(PhysicsTest, StaticCollidersNeverTriggerEachOther) {
    SceneObject* a = Box("a", Vec3(0), Vec3(2), 0, true);
    Box("b", Vec3(0.5f, 0, 0), Vec3(2));
    auto* log = a->AddComponent<TriggerLog>();
    Steps(5);
    EXPECT_TRUE(log->events.empty());
}

}  // namespace
}  // namespace physics_test
