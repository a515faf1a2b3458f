/*
 * Drives a small ragdoll figure through a full fall and recovery, and checks that a skinned mesh
 * follows its bone. SetUp builds the ground, skeleton, looping clip, ragdoll and blend in that
 * order, because the ragdoll is laid over bones that one animation step has already posed. The
 * fall test then hands the bones from the animator to the physics bodies and back again. Time
 * moves only through the runtime's steps, so what a test checks between steps is the direct effect
 * of its calls.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/RagdollBlend.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Mesh.h"
#include "support/EmptyScene.h"

namespace {

using namespace platform;

// A standing figure of hips, body and two legs, animated by a still pose, with a ragdoll.
class RagdollTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &StartEmptyScene(runtime);
        PhysicsWorld::Require(runtime);
        SceneObject* ground = scene->CreateObject("Ground");
        // The box is 1 high and centred at -0.5, so its top face lies at y 0.
        ground->GetTransform().SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>(Vec3(100, 1, 100));

        auto skeleton = std::make_shared<Skeleton>();
        skeleton->Add("Hips", -1, Vec3(0, 1, 0));
        skeleton->Add("Body", 0, Vec3(0, 0.1f, 0));
        // The 180 degree turn points each leg's own y axis down. The +0.45 offset in the ragdoll
        // table therefore puts the leg body at 0.95 - 0.45 = 0.5 in the world.
        skeleton->Add("LegL", 0, Vec3(-0.12f, -0.05f, 0), QuatAngleAxis(180, kVecForward));
        skeleton->Add("LegR", 0, Vec3(0.12f, -0.05f, 0), QuatAngleAxis(180, kVecForward));
        character = scene->CreateObject("Character");
        SceneObject* root = character->CreateChild("Skeleton");
        SceneObject* hips = root->CreateChild("Hips");
        for (const char* name : {"Body", "LegL", "LegR"}) hips->CreateChild(name);
        auto clip = std::make_shared<AnimationClip>("Stand", 1, true);
        // Keys bone 1, Body, at 10 degrees; the fall test looks for this angle once the blend is
        // over.
        clip->AddRotationKey(1, 0, 10, kVecRight);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Stand", clip);
        // Both states share the clip, so getting up ends in the same pose as standing.
        controller->AddState("GetUp", clip);
        animator = character->AddComponent<Animator>();
        animator->SetController(controller);
        animator->Bind(skeleton, *root);
        ragdoll = character->AddComponent<Ragdoll>();
        runtime.Step(1.0f / 30);  // posed once before the bodies are laid over the bones
        ragdoll->Build(*root, {
                                  {"Hips", -1, Vec3(0), 0.15f, 0.1f, 0, 10, Vec3(20)},
                                  {"Body", 0, Vec3(0, 0.3f, 0), 0.15f, 0.4f, 1, 20, Vec3(30)},
                                  {"LegL", 0, Vec3(0, 0.45f, 0), 0.08f, 0.75f, 1, 8, Vec3(60, 20, 20)},
                                  {"LegR", 0, Vec3(0, 0.45f, 0), 0.08f, 0.75f, 1, 8, Vec3(60, 20, 20)},
                              });
        blend = character->AddComponent<RagdollBlend>();
    }
    void Seconds(float s) { runtime.StepSeconds(s, 1.0f / 30); }

    Runtime runtime;
    Scene* scene = nullptr;
    SceneObject* character = nullptr;
    Animator* animator = nullptr;
    Ragdoll* ragdoll = nullptr;
    RagdollBlend* blend = nullptr;
};

TEST_F(RagdollTest, FallsComesToRestAndBlendsBackIntoTheAnimation) {
    Seconds(0.2f);
    // The ground has a collider but no rigid body, so it does not count here.
    EXPECT_EQ(PhysicsWorld::Require(runtime).BodyCount(), 0u) << "no bodies while animated";
    animator->SetEnabled(false);
    blend->SetImpactVelocity(Vec3(4, 0, 0));
    blend->SetRagdolled(true);
    EXPECT_TRUE(blend->IsRagdolled());
    Seconds(0.1f);
    EXPECT_GT(ragdoll->Body(0)->Velocity().x, 1.0f) << "the hit carries the body";
    float waited = 0;
    // Sums of 0.5 are exact in a float, so sixteen rounds give exactly 8. Rest that is first seen
    // after the sixteenth round fails the check too.
    while (!ragdoll->IsAtRest() && waited < 8) {
        Seconds(0.5f);
        waited += 0.5f;
    }
    ASSERT_LT(waited, 8.0f) << "the bodies come to rest";
    const Vec3 hips = animator->Bone("Hips")->GetTransform().Position();
    EXPECT_LT(hips.y, 0.5f) << "lying on the ground";
    EXPECT_GT(hips.x, 0.5f) << "thrown along the hit";
    // The Hips row has a zero offset, so the bone and its body must share one point.
    EXPECT_LT(glm::length(hips - ragdoll->Body(0)->Object()->GetTransform().Position()), 1e-4f);

    blend->SetRagdolled(false);
    animator->SetEnabled(true);
    // No step has run since the ragdoll was switched off, so the move and the state change must
    // come from the calls themselves.
    EXPECT_NEAR(character->GetTransform().Position().x, hips.x, 1e-4f) << "gets up where it lay";
    EXPECT_EQ(animator->CurrentStateName(), "GetUp");
    Seconds(0.1f);
    EXPECT_TRUE(blend->IsBlending());
    EXPECT_LT(animator->Bone("Hips")->GetTransform().Position().y, 0.9f) << "still on its way up";
    Seconds(1);
    EXPECT_FALSE(blend->IsBlending());
    EXPECT_NEAR(animator->Bone("Hips")->GetTransform().Position().y, 1.0f, 1e-3f);
    EXPECT_LT(QuatAngle(animator->Bone("Body")->GetTransform().LocalRotation(), QuatAngleAxis(10, kVecRight)), 0.5f);
    EXPECT_EQ(PhysicsWorld::Require(runtime).BodyCount(), 0u);
}

TEST_F(RagdollTest, SkinFollowsItsBones) {
    SceneObject* skinObject = character->CreateChild("Mesh");
    auto mesh = Mesh::Box(Vec3(0.1f));
    for (Vec3& p : mesh->positions) p += Vec3(0, 1.5f, 0);  // at the body bone, above the hips
    // The zeros index the bone list given to Bind, where Body is the sole entry, not the skeleton,
    // where 0 is Hips.
    std::vector<int> bones(mesh->positions.size(), 0);
    // SetUp left Body at 10 degrees. Binding at no rotation makes the later turn a full 90 degrees
    // and not 80.
    animator->Bone("Body")->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    auto* skin = skinObject->AddComponent<SkinnedMeshRenderer>();
    skin->Bind(mesh, bones, {animator->Bone("Body")});
    animator->Bone("Body")->GetTransform().SetLocalRotation(QuatAngleAxis(90, kVecRight));
    // Called by hand, since a runtime step would let the animator pose Body again.
    skin->UpdateSkin();
    // Turned 90 degrees about the bone at y 1.1: the box moves from above it to in front of it.
    Bounds b = skin->GetMesh()->LocalBounds();
    EXPECT_NEAR(b.Center().y, 1.1f, 1e-3f);
    EXPECT_NEAR(std::abs(b.Center().z), 0.4f, 1e-3f);
}

}  // namespace
