#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/EmptyScene.h"

namespace {

using namespace platform;

// A 20 m square with a 10 m wall across its middle (x from -7 to 3, at z 0), a parked box that
// is a physics body (not an obstacle of the mesh) and a trigger (not one either).
class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &StartEmptyScene(runtime);
        PhysicsWorld::Require(runtime);
        square = scene->CreateObject("Square");
        Box(*square, Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
        Box(*square, Vec3(-2, 1, 0), Vec3(10, 2, 0.5f));
        Box(*square, Vec3(6, 1, 6), Vec3(2, 2, 2))->Object()->AddComponent<RigidBody>(100);
        Box(*square, Vec3(-6, 1, 6), Vec3(2, 2, 2))->SetTrigger(true);
        surface = square->AddComponent<NavMeshSurface>();
        runtime.Step(1.0f / 30);
    }
    BoxCollider* Box(SceneObject& parent, const Vec3& pos, const Vec3& size) {
        SceneObject* o = parent.CreateChild("Box");
        o->GetTransform().SetPosition(pos);
        return o->AddComponent<BoxCollider>(size);
    }
    static bool InWall(const Vec3& p) { return p.x > -7.0f && p.x < 3.0f && std::abs(p.z) < 0.25f; }

    Runtime runtime;
    Scene* scene = nullptr;
    SceneObject* square = nullptr;
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavMeshTest, WayLeadsRoundTheWallAndAgentArrives) {
    ASSERT_NE(surface->Mesh(), nullptr);
    std::vector<Vec3> corners;
    ASSERT_TRUE(surface->Mesh()->FindPath(Vec3(-3, 0, -5), Vec3(-3, 0, 5), corners));
    ASSERT_GE(corners.size(), 3u) << "a straight line would cross the wall";
    for (size_t i = 1; i < corners.size(); ++i) {
        for (float f = 0; f <= 1; f += 0.05f) EXPECT_FALSE(InWall(glm::mix(corners[i - 1], corners[i], f)));
    }
    EXPECT_LT(corners[1].x, -7.0f) << "round the nearer end";

    SceneObject* walker = scene->CreateObject("Walker");
    walker->GetTransform().SetPosition(Vec3(-3, 0, -5));
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->Speed = 2;
    runtime.Step(1.0f / 30);
    ASSERT_TRUE(agent->SetDestination(Vec3(-3, 0, 5)));
    for (int i = 0; i < 30 * 20 && agent->RemainingDistance() > agent->StoppingDistance; ++i) {
        runtime.Step(1.0f / 30);
        EXPECT_FALSE(InWall(walker->GetTransform().Position()));
        EXPECT_LE(glm::length(agent->Velocity()), 2.0f + 1e-3f);
    }
    EXPECT_LT(glm::length(walker->GetTransform().Position() - Vec3(-3, 0, 5)), 0.5f);
    EXPECT_EQ(agent->DesiredVelocity(), Vec3(0));
}

TEST_F(NavMeshTest, OutsideVelocityMovesTheAgentOnlyOverTheMesh) {
    SceneObject* walker = scene->CreateObject("Walker");
    walker->GetTransform().SetPosition(Vec3(0, 0, -3));
    auto* agent = walker->AddComponent<NavMeshAgent>();
    runtime.Step(1.0f / 30);
    // Pushed straight at the wall for two seconds: it stops at the wall, never passes it.
    for (int i = 0; i < 60; ++i) {
        agent->SetVelocity(Vec3(0, 0, 3));
        runtime.Step(1.0f / 30);
    }
    float z = walker->GetTransform().Position().z;
    EXPECT_LT(z, -0.3f);
    EXPECT_GT(z, -1.2f);
}

// The world origin moves under a walking agent (its surface and the agent with it): the mesh,
// baked once, and the destination go along, and the agent still walks round the wall.
TEST_F(NavMeshTest, MeshAndDestinationMoveWithTheSurface) {
    SceneObject* walker = square->CreateChild("Walker");
    walker->GetTransform().SetPosition(Vec3(-3, 0, -5));
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->Speed = 2;
    runtime.Step(1.0f / 30);
    ASSERT_TRUE(agent->SetDestination(Vec3(-3, 0, 5)));
    runtime.StepSeconds(1.0f, 1.0f / 30);
    const NavMesh* baked = surface->Mesh();
    const Vec3 shift(-324, 0, 216);
    square->GetTransform().SetPosition(square->GetTransform().Position() + shift);
    EXPECT_LT(glm::length(agent->Destination() - (Vec3(-3, 0, 5) + shift)), 0.25f);
    for (int i = 0; i < 30 * 20 && agent->RemainingDistance() > agent->StoppingDistance; ++i) {
        runtime.Step(1.0f / 30);
        EXPECT_FALSE(InWall(walker->GetTransform().Position() - shift));
    }
    EXPECT_LT(glm::length(walker->GetTransform().Position() - (Vec3(-3, 0, 5) + shift)), 0.5f);
    EXPECT_EQ(surface->Mesh(), baked) << "not baked again";
    EXPECT_EQ(NavMeshSurface::At(Vec3(-3, 0, 5)), nullptr) << "nothing left where the square was";
}

TEST_F(NavMeshTest, OnlyStaticSolidsShapeTheMesh) {
    Vec3 p;
    // Where the parked body and the trigger stand is walkable; inside the wall is not.
    EXPECT_TRUE(surface->Mesh()->NearestPoint(Vec3(6, 0, 6), p, 0.2f));
    EXPECT_TRUE(surface->Mesh()->NearestPoint(Vec3(-6, 0, 6), p, 0.2f));
    ASSERT_TRUE(surface->Mesh()->NearestPoint(Vec3(-2, 0, 0), p));
    EXPECT_GT(std::abs(p.z), 0.25f);
    EXPECT_EQ(NavMesh::Bake(NavMeshGeometry{}), nullptr);
}

}  // namespace
