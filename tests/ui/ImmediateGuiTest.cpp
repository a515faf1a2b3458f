/*
 * Drives an ImGui window with a scripted mouse, first alone and then with a toolkit button beneath
 * it. The panel records during its GUI pass where its button landed, ButtonPixel converts that to
 * a screen pixel, and the tests aim the pointer there. Input is scheduled on frame numbers ahead
 * of time and takes effect when Frames steps the runtime. The two click counters then show which
 * side received the press.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include "platform/gui/ImmediateGui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSprite.h"
#include "UiFixture.h"

namespace uitest {
namespace {

// A debug panel drawn in code every GUI pass.
class DebugPanel : public Component {
public:
    void OnGui() override {
        ImGui::SetNextWindowPos(ImVec2(100, 100));
        ImGui::Begin("Debug");
        if (ImGui::Button("Add funds")) ++presses;
        // ImGui reports the rectangle of the last submitted item, so this has to come before
        // another widget is added.
        ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
        buttonCenter = Vec2((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);  // GUI space: y down
        ImGui::End();
    }
    int presses = 0;
    Vec2 buttonCenter{0};
};

class ImmediateGuiTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        gui = &runtime.Provide<ImmediateGui>(std::make_unique<ImmediateGui>());
        panel = Child("Debug")->AddComponent<DebugPanel>();
        // The panel must have been drawn before ButtonPixel is read; until then buttonCenter is
        // still zero.
        Frames(2);
    }
    // Flips y for the 720-high screen: a GUI y of 130 becomes pixel y 590.
    Vec2 ButtonPixel() const { return {panel->buttonCenter.x, 720 - panel->buttonCenter.y}; }
    ImmediateGui* gui = nullptr;
    DebugPanel* panel = nullptr;
};

TEST_F(ImmediateGuiTest, DrawsHeadlessAndAClickPressesItsButtonOnce) {
    EXPECT_GT(gui->LastQuadCount(), 10);
    int f = script->Frame();
    script->MouseMove(f, ButtonPixel());
    script->MouseButtonDown(f + 1, MouseButton::Left);
    script->MouseButtonUp(f + 2, MouseButton::Left);
    Frames(5);
    EXPECT_EQ(panel->presses, 1);
}

TEST_F(ImmediateGuiTest, ToolkitLeavesThePointerToTheGuiWindowOverIt) {
    // A toolkit button right under the GUI's button.
    SceneObject* o = Child("Under");
    o->GetTransform().SetLocalPosition(Vec3(root->ScreenToRoot(ButtonPixel()), 0));
    o->AddComponent<UiSprite>()->SetSize({400, 200});
    int clicks = 0;
    o->AddComponent<UiButton>()->Clicked().Add([&] { ++clicks; });
    int f = script->Frame();
    script->MouseMove(f, ButtonPixel());
    script->MouseButtonDown(f + 2, MouseButton::Left);
    script->MouseButtonUp(f + 3, MouseButton::Left);
    Frames(6);
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace uitest
