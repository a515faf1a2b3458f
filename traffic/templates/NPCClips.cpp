/*
 * Builds a walker's animation clips from hand-written keys and wires them into one state machine.
 * Controller looks up the bones, passes their indices to the clip builders and places the clips in
 * states, whose transitions read the parameters set from outside. In the looping clips each bone
 * ends on the angle it starts with, so the loop closes without a jump; only yaw and travel run on.
 */
#include "traffic/templates/NPCClips.h"

#include <initializer_list>
#include <utility>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/Skeleton.h"

using platform::AnimationClip;
using platform::AnimatorController;
using platform::TransitionCondition;
using platform::Vec3;

namespace {

const Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// Keys of one bone about one axis: (time, degrees) pairs.
void Keys(AnimationClip& c, int bone, const Vec3& axis, std::initializer_list<std::pair<float, float>> keys) {
    for (auto [t, deg] : keys) c.AddRotationKey(bone, t, deg, axis);
}

// The indices belong to the skeleton they were looked up in and mean nothing for one with another
// bone order.
struct Bones {
    int hips, spine, chest, head, upperArmL, lowerArmL, upperArmR, lowerArmR, upperLegL, lowerLegL, upperLegR, lowerLegR;
    explicit Bones(const platform::Skeleton& s)
        : hips(s.Find("Hips")), spine(s.Find("Spine")), chest(s.Find("Chest")), head(s.Find("Head")),
          upperArmL(s.Find("UpperArm.L")), lowerArmL(s.Find("LowerArm.L")), upperArmR(s.Find("UpperArm.R")),
          lowerArmR(s.Find("LowerArm.R")), upperLegL(s.Find("UpperLeg.L")), lowerLegL(s.Find("LowerLeg.L")),
          upperLegR(s.Find("UpperLeg.R")), lowerLegR(s.Find("LowerLeg.R")) {}
};

// Arms hang a little forward, elbows soft.
void RestingArms(AnimationClip& c, const Bones& b, float length) {
    // Two equal keys hold an angle for the whole clip, so length must be the clip's own. The
    // sideways angles below have opposite signs because the arms mirror each other.
    for (int arm : {b.upperArmL, b.upperArmR}) Keys(c, arm, kX, {{0, -4}, {length, -4}});
    for (int arm : {b.lowerArmL, b.lowerArmR}) Keys(c, arm, kX, {{0, -12}, {length, -12}});
    Keys(c, b.upperArmL, kZ, {{0, -6}, {length, -6}});
    Keys(c, b.upperArmR, kZ, {{0, 6}, {length, 6}});
}

std::shared_ptr<AnimationClip> Idle(const Bones& b) {
    auto c = std::make_shared<AnimationClip>("Idle", 3.0f, true);
    Keys(*c, b.chest, kX, {{0, 0}, {1.5f, -2}, {3, 0}});
    Keys(*c, b.head, kY, {{0, 0}, {1.0f, 6}, {2.2f, -4}, {3, 0}});
    RestingArms(*c, b, 3);
    return c;
}

// Walking ahead, or curving left (negative) or right by `turn` degrees a loop.
std::shared_ptr<AnimationClip> Walk(const Bones& b, float turn) {
    // Most keys are fractions of L, but the knee keys are plain seconds and have to be changed by
    // hand along with it.
    const float L = 1.1f;
    auto c = std::make_shared<AnimationClip>(turn == 0 ? "Walk" : turn < 0 ? "WalkLeft" : "WalkRight", L, true);
    if (turn != 0) {
        c->AddYawKey(0, 0);
        c->AddYawKey(L, turn);
    }
    // Distance is speed times time at every key, so the pace is even over the loop: half the way
    // is done at 0.55 s.
    for (float t : {0.0f, L / 4, L / 2, 3 * L / 4, L}) c->AddTravelKey(t, Vec3(0, 0, NPCClips::kWalkSpeed * t));
    c->AddHeightKey(0, 0);
    // The body is highest twice a loop, midway between the legs' extremes, and lowest when they
    // are furthest apart.
    c->AddHeightKey(L / 4, 0.03f);
    c->AddHeightKey(L / 2, 0);
    c->AddHeightKey(3 * L / 4, 0.03f);
    c->AddHeightKey(L, 0);
    // Legs swing opposite each other (negative is forward); the knee folds as the leg comes through.
    Keys(*c, b.upperLegL, kX, {{0, -25}, {L / 2, 25}, {L, -25}});
    Keys(*c, b.upperLegR, kX, {{0, 25}, {L / 2, -25}, {L, 25}});
    Keys(*c, b.lowerLegL, kX, {{0, 5}, {0.3f, 5}, {0.55f, 15}, {0.8f, 45}, {L, 5}});
    // The left knee's curve shifted by half a loop: its fold of 45 degrees at 0.8 s comes here at
    // 0.25 s. A change to one knee needs the same change in the other.
    Keys(*c, b.lowerLegR, kX, {{0, 15}, {0.25f, 45}, {0.55f, 5}, {0.85f, 5}, {L, 15}});
    // Arms swing against the legs.
    Keys(*c, b.upperArmL, kX, {{0, 18}, {L / 2, -18}, {L, 18}});
    Keys(*c, b.upperArmR, kX, {{0, -18}, {L / 2, 18}, {L, -18}});
    for (int arm : {b.lowerArmL, b.lowerArmR}) Keys(*c, arm, kX, {{0, -20}, {L, -20}});
    Keys(*c, b.spine, kY, {{0, 4}, {L / 2, -4}, {L, 4}});
    return c;
}

// Small steps on the spot while turning 90 degrees a second, left (negative) or right.
std::shared_ptr<AnimationClip> Turn(const Bones& b, float sign) {
    auto c = std::make_shared<AnimationClip>(sign < 0 ? "TurnLeft" : "TurnRight", 1.0f, true);
    c->AddYawKey(0, 0);
    c->AddYawKey(1, 90 * sign);
    // The left leg steps in the first half of the loop and the right leg in the second, so one
    // foot is always down.
    Keys(*c, b.upperLegL, kX, {{0, 0}, {0.25f, -18}, {0.5f, 0}, {1, 0}});
    Keys(*c, b.lowerLegL, kX, {{0, 0}, {0.25f, 30}, {0.5f, 0}, {1, 0}});
    Keys(*c, b.upperLegR, kX, {{0, 0}, {0.5f, 0}, {0.75f, -18}, {1, 0}});
    Keys(*c, b.lowerLegR, kX, {{0, 0}, {0.5f, 0}, {0.75f, 30}, {1, 0}});
    RestingArms(*c, b, 1);
    return c;
}

std::shared_ptr<AnimationClip> Wave(const Bones& b) {
    auto c = std::make_shared<AnimationClip>("Wave", 2.0f, false);
    // Starts and ends at 6 degrees, the angle RestingArms gives this arm, so the blends from and
    // to Idle have little to bridge. The forearm swings only while the upper arm is held up, from
    // 0.35 to 1.65 s.
    Keys(*c, b.upperArmR, kZ, {{0, 6}, {0.35f, 150}, {1.65f, 150}, {2, 6}});
    Keys(*c, b.lowerArmR, kZ, {{0, 0}, {0.35f, 0}, {0.6f, 35}, {0.85f, -15}, {1.1f, 35}, {1.35f, -15}, {1.65f, 0}, {2, 0}});
    Keys(*c, b.upperArmL, kZ, {{0, -6}, {2, -6}});
    Keys(*c, b.head, kZ, {{0, 0}, {0.5f, -6}, {1.5f, -6}, {2, 0}});
    return c;
}

// From a crouch with the hands on the knees up to standing.
std::shared_ptr<AnimationClip> GetUp(const Bones& b) {
    auto c = std::make_shared<AnimationClip>("GetUp", 1.6f, false);
    // Height and leg angles share their key times, so the body rises as the knees straighten.
    // Changing one set alone would lift the feet or push them into the ground.
    for (auto [t, h] : {std::pair{0.0f, -0.55f}, {0.5f, -0.45f}, {1.0f, -0.2f}, {1.6f, 0.0f}}) c->AddHeightKey(t, h);
    for (int leg : {b.upperLegL, b.upperLegR}) Keys(*c, leg, kX, {{0, -95}, {0.5f, -85}, {1.0f, -45}, {1.6f, 0}});
    for (int leg : {b.lowerLegL, b.lowerLegR}) Keys(*c, leg, kX, {{0, 115}, {0.5f, 105}, {1.0f, 55}, {1.6f, 0}});
    Keys(*c, b.spine, kX, {{0, 45}, {1.0f, 25}, {1.6f, 0}});
    for (int arm : {b.upperArmL, b.upperArmR}) Keys(*c, arm, kX, {{0, -50}, {1.0f, -30}, {1.6f, -4}});
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> NPCClips::Controller(const platform::Skeleton& skeleton) {
    // Built once, on the first call, from that call's skeleton; later calls get the same
    // controller and their argument is not read. All skeletons passed in must therefore have the
    // same bone indices.
    static std::shared_ptr<const AnimatorController> shared = [&] {
        const Bones b(skeleton);
        auto c = std::make_shared<AnimatorController>();
        using T = TransitionCondition::Test;
        c->AddParameter("Speed", AnimatorController::ParameterType::Float);
        c->AddParameter("AngularSpeed", AnimatorController::ParameterType::Float);
        c->AddParameter("Direction", AnimatorController::ParameterType::Float);
        c->AddParameter("Wave", AnimatorController::ParameterType::Bool);
        // Standing is in the middle and the turning clips at the ends: an AngularSpeed of 225 lies
        // halfway between standing and turning right.
        c->AddBlendState("Idle", "AngularSpeed", {{Turn(b, -1), -450}, {Idle(b), 0}, {Turn(b, 1), 450}});
        // Walking steers by "Direction": full curve at 90 degrees off the heading.
        c->AddBlendState("Walk", "Direction", {{Walk(b, -90), -90}, {Walk(b, 0), 0}, {Walk(b, 90), 90}});
        c->AddState("Waving", Wave(b));
        c->AddState("GetUp", GetUp(b));
        // Both tests are strict, so at a Speed of exactly 0.6 neither fires and the current state
        // stays.
        c->AddTransition("FromIdleToWalk", "Idle", "Walk", 0.2f, {{"Speed", T::Greater, 0.6f}});
        c->AddTransition("FromWalkToIdle", "Walk", "Idle", 0.2f, {{"Speed", T::Less, 0.6f}});
        // Waving is entered from Idle alone; a walker whose Wave is set while walking has to slow
        // down into Idle first.
        c->AddTransition("FromIdleToWaving", "Idle", "Waving", 0.25f, {{"Wave", T::IsTrue}});
        c->AddTransition("FromWavingToIdle", "Waving", "Idle", 0.3f, {{"Wave", T::IsFalse}}, 0.9f);
        // Needs no parameter. No transition leads into GetUp, so that state has to be started
        // directly.
        c->AddTransition("FromGetUpToIdle", "GetUp", "Idle", 0.25f, {}, 0.95f);
        return c;
    }();
    return shared;
}
