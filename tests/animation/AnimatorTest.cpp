/*
 * Drives an animator by hand through fixed time steps and checks its states, root motion, hand
 * goals and blending. The fixture builds a character whose child objects bear the names of the
 * skeleton's bones, a controller with three states and the clips they play. Tests set parameters,
 * step the runtime and then read the animator or the bones' transforms, since changes take effect
 * during a step. The clips are simple enough that the expected angles and distances can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "support/EmptyScene.h"

namespace {

using namespace platform;

// A hip with an arm: upper arm, forearm and hand, each 0.3 m along +X.
std::shared_ptr<Skeleton> ArmSkeleton() {
    // Each bone names its parent by index, so parents are added first: Hips is 0, Upper 1, Lower 2
    // and Hand 3. Positions are relative to the parent, which puts the shoulder at (0.2, 1.4, 0).
    auto s = std::make_shared<Skeleton>();
    s->Add("Hips", -1, Vec3(0, 1, 0));
    s->Add("Upper", 0, Vec3(0.2f, 0.4f, 0));
    s->Add("Lower", 1, Vec3(0.3f, 0, 0));
    s->Add("Hand", 2, Vec3(0.3f, 0, 0));
    return s;
}

// Walks 1.2 m forward in one 0.8 s loop, unevenly (fast then slow), with the arm swinging.
std::shared_ptr<AnimationClip> Walk() {
    auto c = std::make_shared<AnimationClip>("Walk", 0.8f, true);
    // Travel keys hold the distance since the start of the loop: 0.7 m in the first 0.3 s, then
    // 0.5 m in the remaining 0.5 s. The last key is therefore the length of one loop, 1.2 m.
    c->AddTravelKey(0, Vec3(0));
    c->AddTravelKey(0.3f, Vec3(0, 0, 0.7f));
    c->AddTravelKey(0.8f, Vec3(0, 0, 1.2f));
    // Bone 1 is the upper arm. The first and last keys are equal, so the arm doesn't jump when the
    // clip starts again.
    c->AddRotationKey(1, 0, 0, kVecForward);
    c->AddRotationKey(1, 0.4f, 40, kVecForward);
    c->AddRotationKey(1, 0.8f, 0, kVecForward);
    return c;
}

std::shared_ptr<AnimationClip> Still(const char* name, float armDegrees) {
    auto c = std::make_shared<AnimationClip>(name, 1.0f, true);
    // A single key holds the arm at one angle for the whole clip, so a blend of such clips has an
    // angle that doesn't depend on time.
    c->AddRotationKey(1, 0, armDegrees, kVecForward);
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &StartEmptyScene(runtime);
        character = scene->CreateObject("Character");
        SceneObject* hips = character->CreateChild("Hips");
        SceneObject* upper = hips->CreateChild("Upper");
        SceneObject* lower = upper->CreateChild("Lower");
        lower->CreateChild("Hand");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("Speed", AnimatorController::ParameterType::Float);
        controller->AddParameter("Wave", AnimatorController::ParameterType::Bool);
        controller->AddState("Idle", Still("Idle", 0));
        controller->AddState("Walk", Walk());
        controller->AddState("Waving", Still("Wave", 90));
        controller->AddTransition("FromIdleToWalk", "Idle", "Walk", 0.3f,
                                  {{"Speed", TransitionCondition::Test::Greater, 0.1f}});
        controller->AddTransition("FromWalkToIdle", "Walk", "Idle", 0.3f, {{"Speed", TransitionCondition::Test::Less, 0.1f}});
        controller->AddTransition("FromIdleToWaving", "Idle", "Waving", 0.2f, {{"Wave", TransitionCondition::Test::IsTrue}});
        // The final 1.0 holds this transition back until the clip has played through once, here 1
        // s, even if its condition is met earlier.
        controller->AddTransition("FromWavingToIdle", "Waving", "Idle", 0.2f, {{"Wave", TransitionCondition::Test::IsFalse}}, 1.0f);
        animator = character->AddComponent<Animator>();
        animator->SetController(controller);
        // The object names under the character must match the skeleton's, or the bones can't be
        // found; the check below asks for the deepest one.
        animator->Bind(ArmSkeleton(), *character);
        ASSERT_NE(animator->Bone("Hand"), nullptr);
    }
    void Frames(int n) {
        // Thirty steps make one second, so a fade of 0.3 s takes about 9 frames and one of 0.2 s
        // about 6.
        for (int i = 0; i < n; ++i) runtime.Step(1.0f / 30.0f);
    }
    float Sum(const std::vector<Animator::StateWeight>& w) {
        float s = 0;
        for (auto& x : w) s += x.weight;
        return s;
    }

    Runtime runtime;
    Scene* scene = nullptr;
    SceneObject* character = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersTakeTransitionsAndCrossFadesWeighToOne) {
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetFloat("Speed", 2);
    Frames(1);
    EXPECT_EQ(animator->TransitionName(), "FromIdleToWalk");
    EXPECT_EQ(animator->NextStateName(), "Walk");
    float lastNext = 0;
    while (animator->IsInTransition()) {
        auto w = animator->Weights();
        ASSERT_EQ(w.size(), 2u);
        EXPECT_NEAR(Sum(w), 1.0f, 1e-6f);
        // The second weight belongs to the state being entered and must never fall during the
        // fade.
        EXPECT_GE(w[1].weight, lastNext);
        lastNext = w[1].weight;
        Frames(1);
    }
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_NEAR(Sum(animator->Weights()), 1.0f, 1e-6f);

    // The wave leaves only once it has played, even though its flag is already down.
    animator->SetFloat("Speed", 0);
    // 0.4 s, enough for the 0.3 s fade back to Idle, from which the wave can start.
    Frames(12);
    animator->SetBool("Wave", true);
    Frames(8);
    EXPECT_EQ(animator->CurrentStateName(), "Waving");
    animator->SetBool("Wave", false);
    // With the 8 frames before, the wave has had 18 frames or 0.6 s, less than its 1 s clip, so it
    // must still be playing.
    Frames(10);
    EXPECT_EQ(animator->CurrentStateName(), "Waving");
    // Now 48 frames or 1.6 s have passed since the flag was raised, more than the clip and the 0.2
    // s fade together.
    Frames(30);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, RootMotionOverLoopsAddsUpExactly) {
    Vec3 moved(0);
    int calls = 0;
    animator->SetRootMotionHandler([&] {
        moved += animator->DeltaPosition();
        ++calls;
    });
    // Play alone would not last: with Speed still at 0, the transition from Walk to Idle would be
    // taken at once.
    animator->SetFloat("Speed", 2);
    animator->Play("Walk");
    // Ten loops of 0.8 s in uneven frames that never land on a loop's end.
    const float frames[] = {0.013f, 0.037f, 0.021f, 0.05f, 0.029f};
    double t = 0;
    int i = 0;
    // Stops short of 8 s, and the step after the loop covers what is left, so the total is exactly
    // ten loops of 1.2 m, or 12 m. A frame that crosses a loop's end must count the rest of the
    // old loop and the start of the new one.
    while (t + frames[i % 5] < 8.0) {
        runtime.Step(frames[i % 5]);
        t += frames[i % 5];
        ++i;
    }
    runtime.Step(static_cast<float>(8.0 - t));
    // One call for each step: i in the loop and one for the last.
    EXPECT_EQ(calls, i + 1);
    EXPECT_NEAR(moved.z, 12.0f, 1e-3f);
    EXPECT_NEAR(moved.x, 0.0f, 1e-5f);
    // The handler moves the character; nothing else did.
    EXPECT_EQ(character->GetTransform().Position(), Vec3(0));
}

TEST_F(AnimatorTest, WithoutAHandlerRootMotionMovesTheCharacterInItsFacing) {
    // A quarter turn about the up axis points the character's forward along +X, so 2.4 s of
    // walking, three loops, should give 3.6 m in x and nothing in z.
    character->GetTransform().SetEulerAngles(Vec3(0, 90, 0));
    animator->SetFloat("Speed", 2);
    animator->Play("Walk");
    for (int i = 0; i < 24; ++i) runtime.Step(0.1f);  // three loops
    Vec3 p = character->GetTransform().Position();
    EXPECT_NEAR(p.x, 3.6f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, HandGoalIsReached) {
    animator->SetHandChain(Animator::Hand::Right, "Upper", "Lower", "Hand");
    // The goal lies about 0.35 m from the shoulder, within the arm's 0.6 m, so the hand can reach
    // it without stretching a bone.
    const Vec3 goal(0.35f, 1.6f, 0.25f);
    const Quat turn = QuatAngleAxis(30, kVecUp);
    // The goal is given from inside the handler, which the animator calls during its update, so it
    // is set anew each time.
    animator->SetIKHandler([&] { animator->SetHandGoal(Animator::Hand::Right, goal, turn, 1); });
    Frames(2);
    const Transform& hand = animator->Bone("Hand")->GetTransform();
    EXPECT_LT(glm::length(hand.Position() - goal), 1e-3f);
    EXPECT_LT(QuatAngle(hand.Rotation(), turn), 0.1f);
    // The bones keep their lengths.
    EXPECT_NEAR(glm::length(animator->Bone("Lower")->GetTransform().Position() - hand.Position()), 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, BlendStatesShareWeightByTheirParameter) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Turn", AnimatorController::ParameterType::Float);
    controller->AddBlendState("Turning", "Turn", {{Still("Left", -60), -1}, {Still("Ahead", 0), 0}, {Still("Right", 60), 1}});
    // Takes the place of the fixture's controller; the skeleton bound in SetUp stays in use.
    animator->SetController(controller);
    // Between two thresholds the angle is shared in proportion: -0.5 lies halfway between -60 and
    // 0 degrees and gives -30, and 0.25 gives a quarter of 60, or 15. Values outside -1 to 1 stay
    // at the end clips.
    const struct {
        float turn;
        float degrees;
    } cases[] = {{-2, -60}, {-0.5f, -30}, {0, 0}, {0.25f, 15}, {1, 60}, {5, 60}};
    for (const auto& c : cases) {
        animator->SetFloat("Turn", c.turn);
        Frames(1);
        Quat arm = animator->Bone("Upper")->GetTransform().LocalRotation();
        // Measures how far the arm has turned from +X about the forward axis, the same axis the
        // clips' keys use, so the signs agree.
        EXPECT_NEAR(SignedAngle(kVecRight, arm * kVecRight, kVecForward), c.degrees, 0.5f) << c.turn;
    }
}

}  // namespace
