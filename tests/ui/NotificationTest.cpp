/*
 * Follows toast bars through queueing, display, hiding and cancelling by stepping time and
 * comparing the label text and the bar's position. The sliding bar moves between a hidden and a
 * display position, and a text that is already shown or waiting is dropped. Slides run in real
 * time while the display time follows the scaled clock, which the stopped-time test separates. The
 * last test covers a coloured bar that fades instead of sliding and keeps its last text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/FrameTime.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiSprite.h"
#include "ui/KVNotification.h"
#include "ui/LRNotification.h"
#include "UiFixture.h"

namespace uitest {
namespace {

// The waits below are built from these two constants plus small margins, so the tests still hold
// if the durations change moderately.
constexpr float kSlide = DialogPrefabs::kToastSlideSeconds;
constexpr float kShow = KVNotification::kDisplaySeconds;

class NotificationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        bar = DialogPrefabs::BuildNotificationBar(*root->Object(), ENotificationPlacement::eTop);
        label = bar->Object()->GetComponent<UiLabel>();
        Frames(1);
    }
    std::string Text() const { return label->Text(); }
    float Y() const { return bar->GetTransform().LocalPosition().y; }
    // The position comes out of a tween, so it is compared with a small tolerance instead of
    // exactly.
    bool AtDisplay() const { return std::abs(Y() - bar->DisplayPosition().y) < 0.01f; }
    bool AtHidden() const { return std::abs(Y() - bar->HiddenPosition().y) < 0.01f; }

    KVNotification* bar = nullptr;
    UiLabel* label = nullptr;
};

TEST_F(NotificationTest, HiddenBeyondItsEdgeByHalfTheLabel) {
    // The root's origin is the screen centre, so the top edge is at plus half the height and the
    // bottom edge at minus half. A label 40 high hides with its centre 20 beyond the edge.
    const float edge = UiRoot::kDefaultReferenceHeight / 2;
    EXPECT_NEAR(bar->HiddenPosition().y, edge + label->Height() / 2, 0.01f);
    EXPECT_TRUE(AtHidden());
    auto* bottom = DialogPrefabs::BuildNotificationBar(*root->Object(), ENotificationPlacement::eBottom);
    Frames(1);
    // Uses the top bar's label height, which relies on both bars being built with labels of equal
    // height.
    EXPECT_NEAR(bottom->HiddenPosition().y, -edge - label->Height() / 2, 0.01f);
    EXPECT_EQ(bottom->HiddenPosition().x, bottom->DisplayPosition().x);
    EXPECT_LT(bottom->DisplayPosition().y, 0);
}

TEST_F(NotificationTest, TextsQueueAndEachStaysFiveSeconds) {
    bar->Add("Fuel added!");
    bar->Add("Not enough money!");
    EXPECT_EQ(Text(), "Fuel added!");
    Seconds(kSlide + 0.1f);
    EXPECT_TRUE(AtDisplay());
    // Brings the total since Add to kShow - 0.2, just before the first text's time is up. The next
    // wait takes it to kShow + kSlide + 0.2, past the slide-out.
    Seconds(kShow - kSlide - 0.3f);
    EXPECT_EQ(Text(), "Fuel added!");
    // Slides out, then the next slides in and stays its own five seconds.
    Seconds(0.3f + kSlide + 0.1f);
    EXPECT_EQ(Text(), "Not enough money!");
    Seconds(kShow + kSlide + 0.2f);
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(bar->Object()->ActiveSelf());
    EXPECT_TRUE(AtHidden());
}

TEST_F(NotificationTest, ShownOrWaitingTextIsDroppedWhateverTheQueueFlag) {
    bar->Add("A");
    bar->Add("B");
    // Adding with false normally replaces the queue, so B still waiting afterwards shows that the
    // duplicate check comes first.
    for (bool queue : {true, false}) {
        bar->Add("A", queue);
        bar->Add("B", queue);
    }
    EXPECT_EQ(Text(), "A");
    EXPECT_EQ(bar->Waiting(), std::vector<std::string>{"B"});
}

TEST_F(NotificationTest, ReplacingDropsTheQueueAndFollowsTheSlideOut) {
    bar->Add("A");
    bar->Add("B");
    bar->Add("C");
    Seconds(1);
    bar->Add("D", false);
    EXPECT_EQ(bar->Waiting(), std::vector<std::string>{"D"});
    EXPECT_EQ(Text(), "A");  // sliding out
    Seconds(kSlide + 0.1f);
    EXPECT_EQ(Text(), "D");
    Seconds(kSlide + 0.1f);
    EXPECT_TRUE(AtDisplay());
    Seconds(kShow + kSlide);
    EXPECT_EQ(Text(), "");
}

TEST_F(NotificationTest, ReplacingWhileNothingIsShownShowsAtOnce) {
    bar->Add("Traffic 'Off'", false);
    EXPECT_EQ(Text(), "Traffic 'Off'");
    EXPECT_TRUE(bar->OnDisplay());
}

TEST_F(NotificationTest, CancelHidesAtOnceAndTheLabelKeepsTheText) {
    bar->Add("A");
    bar->Add("B");
    Seconds(1);
    // With false the waiting texts are kept, yet B is not started: the bar just goes off.
    bar->CancelActiveMessage(false);
    EXPECT_FALSE(bar->Object()->ActiveSelf());
    EXPECT_TRUE(AtHidden());
    EXPECT_EQ(Text(), "A");
    EXPECT_EQ(bar->Waiting(), std::vector<std::string>{"B"});
    bar->Add("A");  // still in the label: dropped
    EXPECT_EQ(bar->Waiting(), std::vector<std::string>{"B"});

    bar->CancelActiveMessage(true);
    EXPECT_TRUE(bar->Waiting().empty());
    // Neither the label nor the emptied queue holds C, so it is accepted, and with nothing on
    // display it shows immediately.
    bar->Add("C");
    EXPECT_EQ(Text(), "C");
    EXPECT_TRUE(bar->Object()->ActiveSelf());
}

TEST_F(NotificationTest, AfterANormalSlideOutAnyTextCanComeAgain) {
    bar->Add("A");
    // Lets the slide-out finish, which clears the label; a text left there would make the second A
    // a duplicate.
    Seconds(kShow + kSlide + 0.2f);
    bar->Add("A");
    EXPECT_EQ(Text(), "A");
    EXPECT_TRUE(bar->OnDisplay());
}

TEST_F(NotificationTest, TextArrivingDuringTheSlideOutShowsAtOnce) {
    bar->Add("A");
    // Display time counts from Add and includes the slide-in, so this moment is halfway through
    // the slide-out.
    Seconds(kShow + kSlide * 0.5f);
    ASSERT_FALSE(bar->OnDisplay());
    bar->Add("B");
    EXPECT_EQ(Text(), "B");
    Seconds(kSlide);
    EXPECT_TRUE(AtDisplay());
}

TEST_F(NotificationTest, DisplayTimeWaitsWhileTimeIsStoppedButTheSlideRuns) {
    FrameTime::SetScale(0);
    bar->Add("Paused");
    Seconds(kSlide + 0.1f);
    EXPECT_TRUE(AtDisplay());
    // Three display times pass in real time, but at scale 0 none of it counts towards hiding the
    // bar.
    Seconds(kShow * 3);
    EXPECT_TRUE(bar->OnDisplay());
    FrameTime::SetScale(1);
    Seconds(kShow + kSlide);
    EXPECT_FALSE(bar->OnDisplay());
}

TEST_F(UiFixture, ColouredBarShowsKindsInTurnAndKeepsTheQueueOnCancel) {
    SceneObject* o = Child("Bar");
    auto* back = o->AddComponent<UiSprite>();
    auto* fade = o->AddComponent<AlphaTween>();
    fade->SetFrom(0);
    fade->SetTo(1);
    fade->SetDuration(0.2f);
    auto* bar = o->AddComponent<LRNotification>();
    bar->Label = Child("Text", o)->AddComponent<UiLabel>("", 24);
    bar->ShowWarning("Low fuel");
    bar->ShowError("No signal");
    // Called without a text, this must queue nothing; otherwise a third entry would follow "No
    // signal" and the bar would still be on at the end.
    bar->ShowMessage();
    EXPECT_EQ(bar->Label->Text(), "Low fuel");
    EXPECT_EQ(back->GetColor(), bar->WarningBack);
    EXPECT_EQ(bar->Label->GetColor(), bar->WarningLabel);
    bar->CancelActiveMessage(false);
    Seconds(0.3f);  // the fade-out ends and the waiting one shows
    EXPECT_EQ(bar->Label->Text(), "No signal");
    EXPECT_EQ(back->GetColor(), bar->ErrorBack);
    Seconds(kShow + 0.3f);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(bar->Label->Text(), "No signal");  // not cleared
}

}  // namespace
}  // namespace uitest
