// The frame-rate read-out, the transform recorder and the UI refresher, on a fixed clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/FrameTime.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/host/CommandLine.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "scene/BVKGlobals.h"
#include "scene/PerformanceStats.h"
#include "scene/SceneRecorder.h"
#include "scene/UpdateRoot.h"
#include "support/EmptyScene.h"

namespace {
using namespace platform;

// Thirty frames a second, so a steady meter should read 30.
constexpr float kFrame = 1.0f / 30.0f;

class Diagnostics : public ::testing::Test {
protected:
    // The globals outlive a single test, so they are cleared on both sides of it. Otherwise the
    // Beta flag that one case sets would change the version text another case expects.
    void SetUp() override {
        BVKGlobals::Reset();
        scene = &StartEmptyScene(runtime);
    }
    void TearDown() override { BVKGlobals::Reset(); }
    Runtime runtime;
    Scene* scene = nullptr;
};

// The lowest figure starts at 10000, so the first real reading is bound to be below it. At 5.5 s
// it still stands and the label is empty; by 6.5 s a reading has come in and it is 30.
TEST_F(Diagnostics, TheMeterReadsFromAboutSixSecondsOnAndItsFirstReadingReplacesTheLowest) {
    auto* label = scene->CreateObject("label")->AddComponent<UiLabel>("", 18);
    auto* meter = scene->CreateObject("meter")->AddComponent<PerformanceStats>();
    meter->StatsLabel = label;
    meter->ShowStats = true;
    runtime.StepSeconds(5.5f, kFrame);
    EXPECT_EQ(label->Text(), "") << "no figures before about six seconds";
    EXPECT_EQ(meter->Lowfps(), 10000);
    runtime.StepSeconds(1.0f, kFrame);
    EXPECT_EQ(label->Text(), "BVK v1.0\nFPS 30 | 30 | 30");
    EXPECT_EQ(meter->Lowfps(), 30);
    EXPECT_NEAR(meter->Averagefps(), 30, 0.5f);

    // Stopped time does not make the frames of a second look like thousands.
    FrameTime::SetScale(0);
    // About 90 frames go by while scaled time stands still. A meter that counted frames per scaled
    // second would add them all to the next second, and the highest figure would jump well past
    // 30.
    runtime.StepSeconds(3.0f, kFrame);
    FrameTime::SetScale(1);
    runtime.StepSeconds(1.1f, kFrame);
    EXPECT_EQ(meter->Highfps(), 30);

    meter->ShowStats = false;
    // The label is read after another 1.1 s of frames, so the test does not ask the flag to act at
    // once.
    runtime.StepSeconds(1.1f, kFrame);
    EXPECT_EQ(label->Text(), "BVK v1.0");
    // The label goes with the meter.
    meter->SetEnabled(false);
    // Label and meter sit on separate objects, so disabling the meter component has to reach
    // across and deactivate the label's object.
    EXPECT_FALSE(label->Object()->ActiveSelf());
}

// A whole number loses its decimals (60, not 60.0) while 29.5 keeps them. With the figures off,
// the second line goes too, and Beta follows the version directly.
TEST_F(Diagnostics, TheMetersNumbersAreInTheirShortestForm) {
    EXPECT_EQ(PerformanceStats::Text(true, 29.5f, 12.3f, 60), "BVK v1.0\nFPS 29.5 | 12.3 | 60");
    BVKGlobals::Beta = true;
    EXPECT_EQ(PerformanceStats::Text(false, 0, 0, 0), "BVK v1.0Beta");
}

TEST_F(Diagnostics, TheExecutableAsksForTheReadOut) {
    std::string error;
    auto cl = ParseCommandLine({"--headless", "--show-fps"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->showFps);
    EXPECT_FALSE(ParseCommandLine({"--headless"}, error)->showFps);
}

// The recorder sits on the mover it records and starts disabled, so no samples are taken until a
// test calls Record. The base SetUp has to run first, because it creates the scene these objects
// go into.
class Recorder : public Diagnostics {
protected:
    void SetUp() override {
        Diagnostics::SetUp();
        mover = scene->CreateObject("mover");
        child = mover->CreateChild("child");
        child->GetTransform().SetLocalPosition(Vec3(0, 1, 0));
        recorder = mover->AddComponent<SceneRecorder>();
        recorder->Objects = {mover};
        recorder->SetEnabled(false);
    }
    // Moves the mover 1 m along x each physics step while recording.
    void RecordSteps(int steps) {
        for (int i = 0; i < steps; ++i) {
            // The move comes before the step, so the sample taken in step k sees x = k when the
            // mover started at 0.
            mover->GetTransform().SetPosition(mover->GetTransform().Position() + Vec3(1, 0, 0));
            runtime.Step(0.02f);
        }
    }
    SceneObject* mover = nullptr;
    SceneObject* child = nullptr;
    SceneRecorder* recorder = nullptr;
};

// Record takes one sample at once, at x = 0, and ten steps add x = 1 to 10, which makes 11. The
// mover's samples come first in the list, ahead of its child's.
TEST_F(Recorder, PlaysARecordingBackBetweenItsSamples) {
    recorder->Record(0);
    ASSERT_EQ(recorder->Samples().size(), 2u) << "the mover and, recursively, its child";
    for (auto& [object, samples] : recorder->Samples()) EXPECT_EQ(samples.size(), 1u);
    RecordSteps(10);
    recorder->Stop();
    EXPECT_FALSE(recorder->Enabled());
    EXPECT_EQ(recorder->Samples()[0].second.size(), 11u);

    // ShowTime takes a fraction of the whole recording: 0 is the first sample and 1 the last, x =
    // 10. Interpolate works on sample indices instead, so halfway between samples 2 and 3 lies x =
    // 2.5.
    recorder->ShowTime(0);
    EXPECT_NEAR(mover->GetTransform().Position().x, 0, 1e-4f);
    EXPECT_NEAR(child->GetTransform().Position().y, 1, 1e-4f);
    recorder->ShowTime(1);
    EXPECT_NEAR(mover->GetTransform().Position().x, 10, 1e-4f);
    recorder->Interpolate(2, 3, 0.5f);
    EXPECT_NEAR(mover->GetTransform().Position().x, 2.5f, 1e-4f);
}

TEST_F(Recorder, AnOffsetStartsWithThatMuchOfThePresentPose) {
    mover->GetTransform().SetPosition(Vec3(5, 0, 0));
    // 0.1 s at 0.02 s a step makes the five extra samples.
    recorder->Record(0.1f);
    // Five steps' worth of the present pose, then the present sample.
    auto& samples = recorder->Samples()[0].second;
    ASSERT_EQ(samples.size(), 6u);
    for (auto& s : samples) EXPECT_EQ(s.pos, Vec3(5, 0, 0));
}

// Only the child is recorded here, though the recorder sits on the mover. The mover is then put at
// x = 42, which it never reached while recording, so any playback that touched it would show.
TEST_F(Recorder, ShowTimeWithoutItsOwnSamplesDoesNothing) {
    recorder->Objects = {child};
    recorder->Record(0);
    RecordSteps(3);
    recorder->Stop();
    mover->GetTransform().SetPosition(Vec3(42, 0, 0));
    recorder->ShowTime(0.5f);
    EXPECT_EQ(mover->GetTransform().Position(), Vec3(42, 0, 0));

    SceneRecorder* empty = scene->CreateObject("empty")->AddComponent<SceneRecorder>();
    empty->ShowTime(0.5f);  // nothing recorded at all
    EXPECT_TRUE(empty->Samples().empty());
}

TEST_F(Diagnostics, TheRefresherNudgesItsPanelEveryHundredFrames) {
    SceneObject* o = scene->CreateObject("panel");
    auto* panel = o->AddComponent<UiPanel>();
    o->AddComponent<UpdateRoot>();
    std::vector<float> seen;
    for (int f = 0; f < 300; ++f) {
        runtime.Step(kFrame);
        // Only changes of alpha are kept, so three nudges in 300 frames leave four values. The
        // comparison is exact: the panel must come back to the same two values without drifting.
        if (seen.empty() || seen.back() != panel->Alpha()) seen.push_back(panel->Alpha());
    }
    EXPECT_EQ(seen, (std::vector<float>{1, 0.99f, 1, 0.99f}));
}

}  // namespace
