/*
 * Checks that paths are read by fraction of their length and that an animator carries an object
 * along one at an even speed. The path tests compare a straight line and a quarter circle with
 * plain geometry. The animator tests put a PathAnimator on a camera object, step the runtime's
 * clock and read where the camera is. The time scale is shared state, so the test that stops time
 * sets it back.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/paths/MotionPath.h"
#include "platform/paths/PathAnimator.h"

namespace {
using namespace platform;

// The tolerance holds for each axis by itself, so the distance between the points may be somewhat
// larger.
void ExpectNear(const Vec3& a, const Vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A quarter circle of radius 10 around (10, 0, 0), from the origin to (10, 0, 10).
std::shared_ptr<BezierPath> QuarterCircle() {
    // One cubic curve comes close to a quarter circle when its handles are 4/3 * (sqrt(2) - 1),
    // about 0.5523, of the radius: 5.523 here. Handles are offsets from their anchor, so the
    // incoming one at the end lies at (4.477, 0, 10).
    const float k = 10 * 0.5523f;
    return std::make_shared<BezierPath>(std::vector<BezierPath::Anchor>{
        {{0, 0, 0}, {0, 0, 0}, {0, 0, k}},
        {{10, 0, 10}, {-k, 0, 0}, {0, 0, 0}},
    });
}

// Uneven spacing: a flight must still move at an even speed along the path.
std::shared_ptr<SplinePath> Line() {
    return std::make_shared<SplinePath>(std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {20, 0, 0}});
}

TEST(PathTest, PositionsAreByFractionOfLength) {
    auto line = Line();
    EXPECT_NEAR(line->Length(), 20, 1e-3);
    ExpectNear(line->PositionAt(0), {0, 0, 0}, 1e-4f);
    // Half the length is x = 10, although the middle point of the three is at x = 2.
    ExpectNear(line->PositionAt(0.5f), {10, 0, 0}, 0.01f);
    ExpectNear(line->PositionAt(1), {20, 0, 0}, 1e-4f);
    ExpectNear(line->PositionAt(7), {20, 0, 0}, 1e-4f);  // clamped

    auto arc = QuarterCircle();
    EXPECT_NEAR(arc->Length(), 10 * kPi / 2, 0.02f);
    // Halfway is 45 degrees round the circle: x = 10 - 10 * cos 45 = 2.929 and z = 7.071.
    ExpectNear(arc->PositionAt(0.5f), {10 - 7.0711f, 0, 7.0711f}, 0.02f);
    // Without rotations the path looks along its way: +Z at the start, +X at the end.
    ExpectNear(arc->RotationAt(0) * kVecForward, {0, 0, 1}, 1e-3f);
    ExpectNear(arc->RotationAt(1) * kVecForward, {1, 0, 0}, 1e-3f);
}

TEST(PathTest, RotationsGivenPerPointAreBlendedAlongThePath) {
    Quat a = QuatFromEuler({0, 0, 0}), b = QuatFromEuler({0, 90, 0});
    SplinePath p({{0, 0, 0}, {10, 0, 0}}, {a, b});
    EXPECT_NEAR(EulerFromQuat(p.RotationAt(0.5f)).y, 45, 0.1f);
}

class PathAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.Scenes().Register("Test", [](Scene&) {});
        runtime.Scenes().Load("Test");
        runtime.StepFrames(1);
        camera = runtime.Scenes().Active()->CreateObject("Camera");
        animator = camera->AddComponent<PathAnimator>(QuarterCircle());
        animator->SetPathTime(2);
        animator->SetFinished([this] { ++finished; });
    }
    Vec3 At() const { return camera->GetTransform().Position(); }
    Runtime runtime;
    SceneObject* camera = nullptr;
    PathAnimator* animator = nullptr;
    int finished = 0;
};

TEST_F(PathAnimatorTest, FlightsForwardAndInReversePassTheSamePoints) {
    const Vec3 start{0, 0, 0}, middle{10 - 7.0711f, 0, 7.0711f}, end{10, 0, 10};
    struct Case {
        PathAnimator::Mode mode;
        Vec3 at0, atHalf, at1;
    };
    for (const Case& c : {Case{PathAnimator::Mode::Forward, start, middle, end},
                          Case{PathAnimator::Mode::Reverse, end, middle, start}}) {
        SCOPED_TRACE(c.mode == PathAnimator::Mode::Forward ? "forward" : "reverse");
        // Both flights use the same animator and counter, so the count starts again for each.
        finished = 0;
        animator->SetMode(c.mode);
        animator->Play();
        // Play puts the camera at the start of the flight at once, before any frame has run.
        ExpectNear(At(), c.at0, 0.02f);
        runtime.StepSeconds(1);
        ExpectNear(At(), c.atHalf, 0.05f);
        EXPECT_TRUE(animator->IsPlaying());
        EXPECT_EQ(finished, 0);
        // 2.1 s in all, a little over the path time of 2 s, so the flight has ended whatever the
        // frame length.
        runtime.StepSeconds(1.1f);
        ExpectNear(At(), c.at1, 0.02f);
        EXPECT_FALSE(animator->IsPlaying());
        EXPECT_EQ(finished, 1);
        runtime.StepSeconds(0.5f);
        EXPECT_EQ(finished, 1);  // once per flight
    }
}

TEST_F(PathAnimatorTest, SeekClampsSpeedSetsTheDurationAndFlipTurnsTheDirection) {
    // Seeking moves the camera without playing; 2 is taken as 1 and -1 as 0.
    animator->Seek(2);
    ExpectNear(At(), {10, 0, 10}, 0.02f);
    animator->Seek(-1);
    ExpectNear(At(), {0, 0, 0}, 0.02f);
    EXPECT_FALSE(animator->IsPlaying());

    // A quarter of the length per second takes 4 s, which replaces the path time of 2 s from
    // SetUp.
    animator->SetSpeed(animator->Path()->Length() / 4);
    EXPECT_NEAR(animator->Duration(), 4, 1e-4);
    animator->FlipDirection();
    EXPECT_EQ(animator->GetMode(), PathAnimator::Mode::Reverse);
    animator->FlipDirection();
    EXPECT_EQ(animator->GetMode(), PathAnimator::Mode::Forward);

    // Time stopped: the flight waits.
    animator->Play();
    FrameTime::SetScale(0);
    runtime.StepSeconds(1);
    EXPECT_EQ(animator->Fraction(), 0);
    // The scale is not part of the animator; left at 0 it would stop time for tests that run later
    // in the same process.
    FrameTime::SetScale(1);
}

}  // namespace
