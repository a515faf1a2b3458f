// The drop-down list of the immediate-mode GUI, driven by the scripted mouse.
#include <gtest/gtest.h>

#include "platform/gui/ImmediateGui.h"
#include "ui/Popup.h"
#include "UiFixture.h"

namespace uitest {
namespace {

class ListPanel : public Component {
public:
    void OnGui() override {
        if (Popup::List(kAt, open, entry, entries)) ++chosen;
    }
    static constexpr Popup::Rect kAt{100, 100, 160, 20};
    std::vector<std::string> entries{"Low", "High", "100%##x"};
    bool open = false;
    int entry = 0;
    int chosen = 0;
};

class PopupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        runtime.Provide<ImmediateGui>(std::make_unique<ImmediateGui>());
        panel = Child("Tools")->AddComponent<ListPanel>();
        Frames(2);
    }
    // GUI units (y down) to a screen pixel (y up).
    static Vec2 Pixel(float x, float y) { return {x, 720 - y}; }
    void Press(Vec2 pixel) {
        script->MouseMove(script->Frame(), pixel);
        script->MouseButtonDown(script->Frame() + 1, MouseButton::Left);
        Frames(3);
    }
    void Release(Vec2 pixel) {
        script->MouseMove(script->Frame(), pixel);
        script->MouseButtonUp(script->Frame() + 1, MouseButton::Left);
        Frames(3);
    }
    ListPanel* panel = nullptr;
};

TEST_F(PopupTest, PressOpensReleaseOverAnEntryChoosesIt) {
    // Three entries of height 20: a box of 3 x (20 + 20) = 120 below the label's top.
    Popup::Rect box = Popup::ListBox(ListPanel::kAt, 3);
    EXPECT_FLOAT_EQ(box.height, 120);
    EXPECT_FLOAT_EQ(box.y, 100);

    // A release with the list closed chooses nothing and leaves it closed.
    Press(Pixel(600, 600));
    Release(Pixel(600, 600));
    EXPECT_EQ(panel->chosen, 0);
    EXPECT_FALSE(panel->open);

    Press(Pixel(180, 110));
    EXPECT_TRUE(panel->open);
    EXPECT_EQ(panel->chosen, 0);
    Release(Pixel(180, 200));  // the middle of the third row (180 to 220)
    EXPECT_EQ(panel->chosen, 1);
    EXPECT_EQ(panel->entry, 2);
    EXPECT_FALSE(panel->open);

    // Released outside the open list: it closes and keeps its entry.
    Press(Pixel(180, 110));
    Release(Pixel(600, 600));
    EXPECT_EQ(panel->chosen, 2);
    EXPECT_EQ(panel->entry, 2);
    EXPECT_FALSE(panel->open);
}

TEST_F(PopupTest, AnEntryOutsideTheListIsBroughtBack) {
    panel->entry = 9;
    Frames(1);
    EXPECT_EQ(panel->entry, 2);
    panel->entry = -3;
    Frames(1);
    EXPECT_EQ(panel->entry, 0);
    panel->entries.clear();  // nothing to show: closed, no crash
    panel->open = true;
    Frames(1);
    EXPECT_FALSE(panel->open);
}

}  // namespace
}  // namespace uitest
