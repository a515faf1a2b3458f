/*
 * Exercises the full-screen fade overlay: which requests it accepts in which state, when its
 * callbacks run and what is drawn on each frame. Requests start a tween and return whether they
 * were accepted; a refused one leaves the running fade and its callbacks untouched. The tests read
 * the tween's value as the overlay's alpha, 0 for clear and 1 for black, and step time with
 * RunOut. Fades ignore a stopped clock, whereas the label pulse that accompanies them waits for
 * it.
 */
#include <gtest/gtest.h>

#include "platform/core/FrameTime.h"
#include "platform/core/RuntimeSystem.h"
#include "platform/log/Log.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiLabel.h"
#include "ui/OverlayManager.h"
#include "UiFixture.h"

namespace uitest {
namespace {

class OverlayTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        overlay = DialogPrefabs::BuildOverlay(*root->Object());
        // The tween is the overlay's own, so Alpha() reads the value being faded rather than a
        // copy.
        tween = overlay->Overlay.Get();
        Frames(1);
    }
    float Alpha() const { return tween->Value(); }
    // Long enough for any fade of the overlay to finish.
    void RunOut() { Seconds(DialogPrefabs::kOverlayFadeSeconds * 2 + 0.2f); }

    OverlayManager* overlay = nullptr;
    AlphaTween* tween = nullptr;
};

// Idle is clear with nothing going on, Running is a cycle just begun, and Black is held black
// through SetBlack().
enum class Start { Idle, Running, Black };
enum class Request { FadeOut, FadeIn, Cycle };

struct Case {
    Start start;
    Request request;
    bool accepted;
    int callbacks;     // of the request's first callback (fade to black done)
    int completions;   // of its completion callback (fade to clear done)
    // Playing is wider than fading: after a fade to black finishes, the overlay still counts as
    // playing until it is faded clear.
    bool playingAfter;
};

// Every request against every state of the overlay.
TEST_F(OverlayTest, RequestTable) {
    const Case cases[] = {
        {Start::Idle, Request::FadeOut, true, 1, 0, true},     {Start::Idle, Request::FadeIn, true, 0, 1, false},
        {Start::Idle, Request::Cycle, true, 1, 1, false},      {Start::Running, Request::FadeOut, false, 0, 0, false},
        {Start::Running, Request::FadeIn, false, 0, 0, false}, {Start::Running, Request::Cycle, false, 0, 0, false},
        {Start::Black, Request::FadeOut, true, 1, 0, true},    {Start::Black, Request::FadeIn, true, 0, 1, false},
        {Start::Black, Request::Cycle, true, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << static_cast<int>(c.start) << " request "
                                        << static_cast<int>(c.request));
        ASSERT_FALSE(overlay->IsFading());
        int firstCycleCallbacks = 0;
        if (c.start == Start::Running) {
            // No frame is stepped after this, so the request under test arrives while the first
            // fade is still at its start.
            ASSERT_TRUE(overlay->DoCycle([&] { ++firstCycleCallbacks; }, nullptr));
        }
        if (c.start == Start::Black) overlay->SetBlack();
        if (c.start != Start::Running) Frames(1);

        int callbacks = 0, completions = 0;
        // Created after the setup calls, so a "refused" entry can come only from the request under
        // test.
        LogCapture log;
        bool accepted = false;
        switch (c.request) {
            case Request::FadeOut: accepted = overlay->DoFadeOut([&] { ++callbacks; }); break;
            case Request::FadeIn: accepted = overlay->DoFadeIn([&] { ++completions; }); break;
            case Request::Cycle: accepted = overlay->DoCycle([&] { ++callbacks; }, [&] { ++completions; }); break;
        }
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(log.Contains("refused"), !c.accepted);
        // Holds for refused requests too, because the cycle that blocked them is still playing.
        EXPECT_TRUE(overlay->IsPlaying());
        if (c.start == Start::Black && c.request == Request::Cycle) {
            EXPECT_FLOAT_EQ(Alpha(), 0);  // jumps clear first
        }
        if (c.request == Request::FadeIn && accepted) {
            EXPECT_FLOAT_EQ(Alpha(), 1);  // jumps black first
        }

        // A cycle needs two fades, to black and back, which is why RunOut waits for twice the fade
        // time plus a margin.
        RunOut();
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(overlay->IsPlaying(), c.playingAfter);
        if (c.start == Start::Running) {
            EXPECT_EQ(firstCycleCallbacks, 1);  // the running fade went on
        }
        EXPECT_FLOAT_EQ(Alpha(), c.playingAfter ? 1.0f : 0.0f);

        // Back to idle and clear for the next case.
        if (overlay->IsPlaying()) {
            // An accepted FadeOut ends black and playing. The overlay is shared by all the cases,
            // so it is faded clear before the next one.
            ASSERT_TRUE(overlay->DoFadeIn(nullptr));
            RunOut();
        }
        ASSERT_FALSE(overlay->IsPlaying());
    }
}

TEST_F(OverlayTest, FadesRunWhileTimeIsStopped) {
    FrameTime::SetScale(0);
    int callbacks = 0, completions = 0;
    ASSERT_TRUE(overlay->DoCycle([&] { ++callbacks; }, [&] { ++completions; }));
    RunOut();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(overlay->IsPlaying());
    FrameTime::SetScale(1);
}

TEST_F(OverlayTest, SecondCycleOfTheSameFrameIsDroppedWithItsCallbacks) {
    int first = 0, second = 0;
    EXPECT_TRUE(overlay->DoCycle([&] { ++first; }, [&] { ++first; }));
    EXPECT_FALSE(overlay->DoCycle([&] { ++second; }, [&] { ++second; }));
    RunOut();
    // Both callbacks of the accepted cycle raise the same counter, one at black and one when clear
    // again, giving 2.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

// Records, per frame, what the renderer would draw and when frames end.
class FrameProbe : public RuntimeSystem {
public:
    explicit FrameProbe(AlphaTween& t) : _tween(t) {}
    int Priority() const override { return 1000; }
    // Adds one entry to both vectors at the start of a frame. Render adds its own later, so one
    // index refers to the same frame in all three.
    void BeginFrame() override { startFactor.push_back(_tween.Factor()), startPlaying.push_back(_tween.Enabled()); }
    void Render() override { drawnAlpha.push_back(_tween.Value()); }
    std::vector<float> startFactor, drawnAlpha;
    std::vector<bool> startPlaying;

private:
    // A plain reference, so the tween has to stay alive while the probe is still being run.
    AlphaTween& _tween;
};

TEST_F(OverlayTest, OneFrameEndBetweenTheCycleCallbackAndTheFadeBack) {
    auto& probe = runtime.Provide<FrameProbe>(std::make_unique<FrameProbe>(*tween));
    size_t callbackFrame = 0;
    // Starts as true so that the check below fails if the callback never runs.
    bool forwardDuringCallback = true;
    ASSERT_TRUE(overlay->DoCycle(
        [&] {
            // BeginFrame has already added this frame's entry, so with 4 entries the current index
            // is 3.
            callbackFrame = probe.startFactor.size() - 1;  // index of the frame running now
            forwardDuringCallback = tween->Enabled();
        },
        nullptr));
    RunOut();
    ASSERT_GT(callbackFrame, 0u);
    EXPECT_FALSE(forwardDuringCallback);
    // The callback's frame is drawn black...
    EXPECT_FLOAT_EQ(probe.drawnAlpha[callbackFrame], 1);
    // ...its end starts the fade back, so the next frame begins playing from black.
    EXPECT_TRUE(probe.startPlaying[callbackFrame + 1]);
    // Factor is the progress of the current fade, not its alpha: the fade back starts at factor 0
    // while the screen is still black.
    EXPECT_FLOAT_EQ(probe.startFactor[callbackFrame + 1], 0);
    // The tween advances between BeginFrame and Render, so this frame is already drawn slightly
    // lighter.
    EXPECT_LT(probe.drawnAlpha[callbackFrame + 1], 1);
}

TEST_F(OverlayTest, LabelPulseRestoresExactlyTheLabelsItGrew) {
    SceneObject* shownObject = overlay->Object()->CreateChild("Shown");
    auto* shown = shownObject->AddComponent<UiLabel>("Loading", 30);
    SceneObject* laterObject = overlay->Object()->CreateChild("Later");
    auto* later = laterObject->AddComponent<UiLabel>("Later", 30);
    // Inactive when the fade starts, so the pulse skips it. A restore that shrank every active
    // label would take it from 30 to 29.
    laterObject->SetActive(false);

    ASSERT_TRUE(overlay->DoFadeOut(nullptr));
    EXPECT_EQ(shown->FontSize(), 31);
    EXPECT_EQ(later->FontSize(), 30);
    laterObject->SetActive(true);  // active when the restore comes, but never grown
    Seconds(0.3f);
    EXPECT_EQ(shown->FontSize(), 30);
    EXPECT_EQ(later->FontSize(), 30);
}

TEST_F(OverlayTest, LabelPulseRestoreWaitsWhileTimeIsStopped) {
    auto* label = overlay->Object()->CreateChild("Text")->AddComponent<UiLabel>("Saving", 30);
    FrameTime::SetScale(0);
    ASSERT_TRUE(overlay->DoFadeOut(nullptr));
    // A full second passes, far beyond the 0.3 that is enough at normal speed, and the label stays
    // at 31 because the restore runs on scaled time.
    Seconds(1);
    EXPECT_EQ(label->FontSize(), 31);
    FrameTime::SetScale(1);
    Seconds(0.3f);
    EXPECT_EQ(label->FontSize(), 30);
}

TEST_F(OverlayTest, InstanceFollowsTheComponent) {
    EXPECT_EQ(OverlayManager::Instance(), overlay);
    overlay->Object()->Destroy();
    Frames(1);
    EXPECT_EQ(OverlayManager::Instance(), nullptr);
}

}  // namespace
}  // namespace uitest
