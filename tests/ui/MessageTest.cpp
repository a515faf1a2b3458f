#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FrameTime.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "ui/MessageManager.h"
#include "ui/MessageUI.h"
#include "UiFixture.h"

namespace uitest {
namespace {

class MessageTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        manager = DialogPrefabs::BuildMessageBox(*root->Object());
        box = manager->Message.Get();
        Frames(1);
    }
    bool BoxUp() const { return box->Object()->ActiveInHierarchy(); }
    std::string Shown() const { return box->Message->Text(); }
    // Presses OK and waits for the box to fade out (in real time).
    void Close() {
        box->OnOk();
        Seconds(DialogPrefabs::kMessageFadeSeconds + 0.2f);
    }
    // The OK button's centre in screen pixels.
    Vec2 OkPixel() const {
        auto* button = box->Object()->FindDescendant("OkButton");
        auto c = button->GetComponent<UiWidget>()->RootCorners();
        return root->RootToScreen((c[0] + c[2]) * 0.5f);
    }

    MessageManager* manager = nullptr;
    MessageUI* box = nullptr;
};

TEST_F(MessageTest, QueueShowsInOrderAndDropsOnlyACopyOfTheFirstWaiting) {
    manager->AddMessage("No fuel", "Help");
    manager->AddMessage("No fuel", "Help");  // the box shows the first; nothing waits: kept
    manager->AddMessage("No fuel", "Other"); // equals the first waiting text: dropped
    manager->AddMessage("Server error", "Error");
    manager->AddMessage("Server error", "Error");  // only the first waiting text is compared: kept
    manager->AddMessage("No fuel", "Help");        // equals the first waiting text: dropped
    ASSERT_EQ(manager->Waiting().size(), 3u);

    std::vector<std::string> shown;
    for (int i = 0; i < 5 && BoxUp(); ++i) {
        shown.push_back(box->Title->Text() + ":" + Shown());
        Close();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Help:No fuel", "Help:No fuel", "Error:Server error", "Error:Server error"}));
    EXPECT_FALSE(BoxUp());
}

TEST_F(MessageTest, TimeStopsWhileABoxIsUpAndComesBackAsItWas) {
    struct Case {
        float before;
        float after;
    };
    // 1 and a slow motion come back; a pause made by another screen is not ended by the box.
    for (Case c : {Case{1, 1}, Case{0.5f, 0.5f}, Case{0, 0}}) {
        SCOPED_TRACE(c.before);
        FrameTime::SetScale(c.before);
        manager->AddMessage("A");
        manager->AddMessage("B");
        EXPECT_EQ(FrameTime::Scale(), 0);
        Close();
        EXPECT_TRUE(BoxUp());
        EXPECT_EQ(FrameTime::Scale(), 0);  // still a box up
        Close();
        EXPECT_FALSE(BoxUp());
        EXPECT_EQ(FrameTime::Scale(), c.after);
    }
    FrameTime::SetScale(1);
}

TEST_F(MessageTest, ScaleChangedByAnotherScreenMeanwhileIsLeftAlone) {
    manager->AddMessage("A");
    FrameTime::SetScale(1);  // some other screen closed and set time running
    Close();
    EXPECT_EQ(FrameTime::Scale(), 1);
}

TEST_F(MessageTest, OkCallbackRunsOncePerMessageWhilstTimeIsStopped) {
    int oks = 0;
    float scaleInCallback = -1;
    manager->AddMessage("Saved", "Profile", [&] {
        ++oks;
        scaleInCallback = FrameTime::Scale();
        box->OnOk();  // a press arriving from inside the callback
    });
    box->OnOk();
    box->OnOk();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(scaleInCallback, 0);
    Seconds(0.5f);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(BoxUp());
}

TEST_F(MessageTest, TwoTapsOnOkRunTheCallbackOnce) {
    int oks = 0;
    manager->AddMessage("Tap me", "", [&] { ++oks; });
    Frames(2);
    Tap(OkPixel());
    Tap(OkPixel());  // during the fade-out
    Seconds(0.5f);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(BoxUp());
}

TEST_F(MessageTest, EmptyOkTextShowsTheAuthoredLabel) {
    manager->AddMessage("One", "", nullptr, "Continue");
    EXPECT_EQ(box->OkLabel->Text(), "Continue");
    Close();
    manager->AddMessage("Two");
    EXPECT_EQ(box->OkLabel->Text(), "OK");
}

TEST_F(MessageTest, BoxWithAnInstantFadeStillTakesTheNextOk) {
    box->Object()->GetComponent<AlphaTween>()->SetDuration(0);
    int first = 0, second = 0;
    manager->AddMessage("First", "", [&] { ++first; });
    manager->AddMessage("Second", "", [&] { ++second; });
    box->OnOk();  // hides at once and shows the second
    EXPECT_TRUE(BoxUp());
    EXPECT_EQ(Shown(), "Second");
    box->OnOk();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(BoxUp());
}

TEST_F(MessageTest, DestroyingTheManagerDropsWaitingMessagesAndTheInstance) {
    manager->AddMessage("A");
    manager->AddMessage("B");
    EXPECT_EQ(MessageManager::Instance(), manager);
    manager->Object()->Destroy();
    Frames(1);
    EXPECT_EQ(MessageManager::Instance(), nullptr);
    FrameTime::SetScale(1);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A long message wraps inside its box instead of running out of it.
TEST_F(MessageTest, ALongMessageWrapsInsideTheBox) {
    manager->AddMessage("Your session has run out. Please sign in again to carry on with your company.", "Error");
    Frames(1);
    ASSERT_TRUE(BoxUp());
    const UiLabel& text = *box->Message.Get();
    EXPECT_GE(text.Layout().lines.size(), 2u);
    auto* frame = box->Object()->FindDescendant("Text")->Parent()->GetComponent<UiWidget>();
    ASSERT_TRUE(frame);
    EXPECT_LT(text.PrintedSize().x, frame->Width());
}

}  // namespace
}  // namespace uitest
