/*
 * Casts rays and one sphere through scenes of simple colliders and checks which are hit, in what
 * order and how far away. The fixture lines its objects up along +Z so that each expected distance
 * can be worked out from a position and a half size. The queries run straight after the objects
 * are made, with no physics step in between. The mesh test uses the plain physics fixture, so that
 * none of those boxes can get in its way.
 */
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/StaticMeshCollider.h"

namespace physics_test {
namespace {

// Keeps the order of the hits, so comparing the result with a list checks the sorting as well as
// the set of objects.
std::vector<std::string> Names(const std::vector<RayHit>& hits) {
    std::vector<std::string> out;
    for (const RayHit& h : hits) out.push_back(h.object->Name());
    return out;
}

// Along +Z from the origin: boxes made far to near, a trigger, one on another layer, and a body
// with two colliders in between.
class RaycastTest : public PhysicsTest {
protected:
    // Near faces along the ray are at 4 (near), 9 (zone), 11 (hidden), 17.5 (cartRear), 21.5
    // (cartFront) and 29 (far). The cart must stay the last root made here, because the tests
    // fetch its body through Roots().back().
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("far", Vec3(0, 0, 30), Vec3(2));
        Box("near", Vec3(0, 0, 5), Vec3(2));
        Box("zone", Vec3(0, 0, 10), Vec3(2), 0, true);
        Box("hidden", Vec3(0, 0, 12), Vec3(2))->SetLayer(7);
        SceneObject* cart = scene->CreateObject("cart");
        cart->GetTransform().SetPosition(Vec3(0, 0, 20));
        SceneObject* a = cart->CreateChild("cartFront");
        a->GetTransform().SetLocalPosition(Vec3(0, 0, 2));
        a->AddComponent<BoxCollider>(Vec3(1));
        SceneObject* b = cart->CreateChild("cartRear");
        b->GetTransform().SetLocalPosition(Vec3(0, 0, -2));
        b->AddComponent<SphereCollider>(0.5f);
        cart->AddComponent<RigidBody>(10.0f)->SetKinematic(true);
    }
};

TEST_F(RaycastTest, RayAllIsSortedNearestFirstWithOneHitPerCollider) {
    auto hits = world->RaycastAll(Vec3(0), Vec3(0, 0, 1), 100);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "hidden", "cartRear", "cartFront", "far"}));
    // Stops the test on a wrong count, since the lines below index into the hits.
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_NEAR(hits[0].distance, 4.0f, 0.05f);
    EXPECT_NEAR(hits[2].distance, 17.5f, 0.05f);
    EXPECT_NEAR(hits[2].normal.z, -1.0f, 0.01f);
    // The collider sits on a child, yet the hit reports the rigid body of the parent.
    EXPECT_EQ(hits[2].body, scene->Roots().back()->GetComponent<RigidBody>());
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
}

TEST_F(RaycastTest, MasksTriggersAndIgnoredBodiesFilterHits) {
    struct Case {
        const char* what;
        QueryFilter filter;
        std::vector<std::string> expected;
    };
    RigidBody* cartBody = scene->Roots().back()->GetComponent<RigidBody>();
    // Every layer bit but that of layer 7, which drops "hidden" alone.
    LayerMask noSeven = kAllLayers & ~LayerBit(7);
    std::vector<Case> cases = {
        {"triggers", {kAllLayers, true, nullptr}, {"near", "zone", "hidden", "cartRear", "cartFront", "far"}},
        {"layer mask", {noSeven, false, nullptr}, {"near", "cartRear", "cartFront", "far"}},
        {"ignored body", {kAllLayers, false, cartBody}, {"near", "hidden", "far"}},
        {"only layer 7", {LayerBit(7), true, nullptr}, {"hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(world->RaycastAll(Vec3(0), Vec3(0, 0, 1), 100, c.filter)), c.expected);
        RayHit hit;
        // The single-hit query must agree with the first entry of the full list under the same
        // filter. It has to succeed before hit.object can be read.
        ASSERT_TRUE(world->Raycast(Vec3(0), Vec3(0, 0, 1), 100, hit, c.filter));
        EXPECT_EQ(hit.object->Name(), c.expected.front());
    }
}

TEST_F(RaycastTest, NearestHitStopsAtMaxDistanceAndSphereCastTouchesFirst) {
    RayHit hit;
    // The near box is centred at 5 with a half size of 1, so its face at 4 lies just beyond 3.9
    // and just within 4.1. The third ray, at x = 3, passes the boxes, which end at x = 1.
    EXPECT_FALSE(world->Raycast(Vec3(0), Vec3(0, 0, 1), 3.9f, hit));
    EXPECT_TRUE(world->Raycast(Vec3(0), Vec3(0, 0, 1), 4.1f, hit));
    EXPECT_FALSE(world->Raycast(Vec3(3, 0, 0), Vec3(0, 0, 1), 100, hit));
    // A sphere of radius 1 slightly beside the boxes still meets the near box's edge.
    ASSERT_TRUE(world->SphereCast(Vec3(1.5f, 0, 0), 1.0f, Vec3(0, 0, 1), 100, hit));
    EXPECT_EQ(hit.object->Name(), "near");
    // The sphere's centre passes 0.5 beside the box's edge, so they touch when the centre is still
    // sqrt(1 - 0.25), about 0.87, short of the face at 4.
    EXPECT_LT(hit.distance, 4.0f);
}

TEST_F(PhysicsTest, RaysHitStaticMeshesAndSkipBadTriangles) {
    SceneObject* road = scene->CreateObject("road");
    // Two good triangles of a 10 m square at y = 1, and one pointing past the vertices.
    road->AddComponent<StaticMeshCollider>(
        std::vector<Vec3>{{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {-5, 1, 5}},
        std::vector<uint32_t>{0, 2, 1, 0, 3, 2, 0, 1, 9});
    RayHit hit;
    // Falls from y = 10 to the square at y = 1, hence 9. The bad index 9 must not cost the mesh
    // its two good triangles.
    ASSERT_TRUE(world->Raycast(Vec3(1, 10, 1), Vec3(0, -1, 0), 20, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // The sign is dropped, so the test holds whichever way the triangles face.
    EXPECT_NEAR(std::abs(hit.normal.y), 1.0f, 1e-3f);
    EXPECT_FALSE(world->Raycast(Vec3(6, 10, 1), Vec3(0, -1, 0), 20, hit));
}

}  // namespace
}  // namespace physics_test
