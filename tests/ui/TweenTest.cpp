/*
 * Checks when tweens start, advance and end, and what they write to the object they sit on. The
 * fixture prepares a stopped alpha tween from 0 to 1 over one second, so with the default curve
 * the sprite's alpha can be compared directly with the elapsed time, and a counter records each
 * end. Tests either step simulated time or use a duration of 0, which finishes inside the play
 * call and needs no frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/FrameTime.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/TransformTween.h"
#include "platform/ui/VolumeTween.h"
#include "platform/ui/UiSprite.h"
#include "UiFixture.h"

namespace uitest {
namespace {

class TweenTest : public UiFixture {
protected:
    void SetUp() override {
        // The base must run first, because Child hangs the new object below the root that it
        // builds.
        UiFixture::SetUp();
        SceneObject* o = Child("Faded");
        sprite = o->AddComponent<UiSprite>();
        tween = o->AddComponent<AlphaTween>();
        tween->SetFrom(0);
        tween->SetTo(1);
        tween->SetDuration(1);
        tween->Finished().Add([this] { ++finished; });
    }
    UiSprite* sprite = nullptr;
    AlphaTween* tween = nullptr;
    int finished = 0;
};

TEST_F(TweenTest, NewTweensWaitUntilPlayed) {
    sprite->SetAlpha(0.3f);
    Frames(10);
    EXPECT_FALSE(tween->Enabled());
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.3f);
}

TEST_F(TweenTest, ZeroDurationReachesTheEndInsideThePlayCall) {
    // No frame runs in this test, so whatever is checked has to happen inside the play calls
    // themselves.
    tween->SetDuration(0);
    tween->PlayForward();
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1);
    EXPECT_FALSE(tween->Enabled());
    tween->PlayReverse();
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0);
}

TEST_F(TweenTest, CallbacksRunEachTimeAnEndIsReachedAndStayUntilRemoved) {
    tween->PlayForward();
    Seconds(0.5f);
    EXPECT_EQ(finished, 0);
    // The tolerance is wider than one frame's progress, 1/30 or about 0.033.
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 0.05f);
    // Brings the total to 1.1 s, a little past the duration, so that rounding of the steps can't
    // leave the tween short of its end.
    Seconds(0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1);
    tween->PlayReverse();
    Seconds(1.1f);
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0);
    // Playing toward the end it is already at ends again on the next frame.
    tween->PlayReverse();
    Frames(2);
    EXPECT_EQ(finished, 3);
}

TEST_F(TweenTest, CallbackListSetAddRemoveClear) {
    std::vector<std::string> calls;
    // Kept as named objects, because Remove has to be given the same callback that was added.
    UiCallback a([&] { calls.push_back("a"); });
    UiCallback b([&] { calls.push_back("b"); });
    UiCallback c([&] { calls.push_back("c"); });
    // With no duration the callbacks run before PlayForward returns, so calls can be compared
    // right after it.
    tween->SetDuration(0);

    tween->Finished().Set(a);  // replaces the fixture's counter
    tween->Finished().Add(b);
    tween->PlayForward();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(finished, 0);

    // A callback that removes a later one and adds another during the same pass: the removed one
    // is skipped, the added one waits for the next end.
    calls.clear();
    tween->Finished().Set(UiCallback([&] {
        calls.push_back("first");
        tween->Finished().Remove(b);
        tween->Finished().Add(c);
    }));
    tween->Finished().Add(b);
    tween->PlayForward();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The callback that ran and the newly added c.
    EXPECT_EQ(tween->Finished().Count(), 2u);

    calls.clear();
    // It was already removed during the pass above, which Remove reports as false.
    EXPECT_FALSE(tween->Finished().Remove(b));
    tween->Finished().Clear();
    tween->PlayForward();
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, FactorSetWithoutSamplingAndResetToStart) {
    // A value apart from both ends and from the factor, so that any write by the tween would show.
    sprite->SetAlpha(0.7f);
    tween->SetFactor(0.25f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.7f);  // nothing applied
    tween->PlayForward();
    Seconds(0.5f);  // from 0.25 on, not from 0
    EXPECT_NEAR(sprite->Alpha(), 0.75f, 0.05f);
    tween->ResetToStart();
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0);
    EXPECT_FLOAT_EQ(tween->Factor(), 0);
}

TEST_F(TweenTest, GameTimeStopsWithTheTimeScaleRealTimeRunsOn) {
    // The scale is static and outlives this test, so it is set back to 1 at the end. The checks
    // between are EXPECTs, so a failing one doesn't skip that.
    FrameTime::SetScale(0);
    tween->PlayForward();
    Seconds(2);
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(tween->Factor(), 0);
    // Switched while playing: the factor is still 0, so the full second has to pass in real time.
    tween->SetRealTime(true);
    Seconds(1.1f);
    EXPECT_EQ(finished, 1);
    FrameTime::SetScale(1);
}

TEST_F(TweenTest, CurveShapesTheValueNotTheTime) {
    tween->SetCurve(TweenCurve::Kind::EaseIn);
    tween->PlayForward();
    Seconds(0.5f);
    EXPECT_NEAR(tween->Factor(), 0.5f, 0.04f);
    // Half the time gives a quarter of the way, 0.5 * 0.5, while Factor still reports the plain
    // time.
    EXPECT_NEAR(sprite->Alpha(), 0.25f, 0.04f);
}

TEST_F(TweenTest, PositionTweenMovesTheLocalPosition) {
    SceneObject* o = Child("Moved");
    auto* move = o->AddComponent<PositionTween>();
    move->SetFrom({0, -100, 0});
    move->SetTo({0, 100, 0});
    move->SetDuration(0.5f);
    move->PlayForward();
    Seconds(0.25f);
    // 0.25 s is seven and a half frames, and a frame moves 200 / 15 or about 13.3 units, so the
    // position may be half a frame, about 6.7, off the middle.
    EXPECT_NEAR(o->GetTransform().LocalPosition().y, 0, 8);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().y, 100);
}

TEST_F(TweenTest, VolumeAndTransformTweensDriveTheirTargets) {
    SceneObject* music = Child("Music");
    auto* source = music->AddComponent<AudioSource>();
    auto* fade = music->AddComponent<VolumeTween>();
    fade->SetFrom(0.8f);
    fade->SetTo(0);
    fade->SetDuration(0);
    fade->PlayForward();
    EXPECT_FLOAT_EQ(source->Volume(), 0);
    // Playing in reverse ends at the From value, here the louder one.
    fade->PlayReverse();
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);

    SceneObject* a = Child("A");
    SceneObject* b = Child("B");
    a->GetTransform().SetLocalPosition({0, 0, 0});
    b->GetTransform().SetLocalPosition({100, 50, 0});
    b->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* mover = Child("Mover");
    auto* move = mover->AddComponent<TransformTween>();
    move->SetFrom(a);
    move->SetTo(b);
    // Sampling applies a point directly without playing: halfway between scales 1 and 2 is 1.5.
    move->SampleAt(0.5f);
    EXPECT_NEAR(mover->GetTransform().LocalPosition().x, 50, 0.001f);
    EXPECT_NEAR(mover->GetTransform().LocalScale().y, 1.5f, 0.001f);
}

}  // namespace
}  // namespace uitest
