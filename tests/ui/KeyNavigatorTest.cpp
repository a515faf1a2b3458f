/*
 * Checks keyboard navigation by laying out controls at known positions, tapping keys and reading
 * back the selection, the highlight and the click counters. A navigator sits on a page or dialog
 * object and works on the controls beneath it. When two are open, the static Active() tells which
 * one receives keys, so the second test closes the dialog to see the page take over again. Frames
 * must run after controls are added and after a tap before results are read.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiButton.h"
#include "platform/ui/UiKeyNavigator.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiToggle.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

class KeyNavigator : public UiFixture {
protected:
    SceneObject* Control(SceneObject& parent, const std::string& name, Vec2 at) {
        SceneObject* o = Child(name, &parent);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0});
        o->AddComponent<UiSprite>()->SetSize({120, 50});
        return o;
    }
    UiButton* Button(SceneObject& parent, const std::string& name, Vec2 at, int* clicks) {
        auto* b = Control(parent, name, at)->AddComponent<UiButton>();
        b->Clicked().Add([clicks] { ++*clicks; });
        return b;
    }
    // Schedules the tap on the current frame and steps two frames, so the key has been handled on
    // return.
    void Press(Key key) {
        script->Tap(script->Frame(), key);
        Frames(2);
    }
    // Gives an empty string when nothing is selected, so a missing selection fails the comparison
    // instead of dereferencing null.
    std::string Selected(UiKeyNavigator* n) const {
        return n->Selected() ? n->Selected()->Name() : "";
    }
};

TEST_F(KeyNavigator, ArrowsMoveToTheNearestControlAndReturnPressesIt) {
    SceneObject* page = Child("Page");
    auto* keys = page->AddComponent<UiKeyNavigator>();
    int a = 0, b = 0, c = 0, d = 0, back = 0;
    // a b
    // c d     and a toggle and a slider further down
    Button(*page, "A", {-100, 100}, &a);
    // B is 10 units higher than A, so Right has to accept a target slightly off the row, and the
    // first highlight still goes to A.
    Button(*page, "B", {100, 110}, &b);
    Button(*page, "C", {-100, 0}, &c);
    UiButton* off = Button(*page, "D", {100, 0}, &d);
    off->SetInteractable(false);
    auto* toggle = Control(*page, "Toggle", {-100, -100})->AddComponent<UiToggle>();
    auto* slider = Control(*page, "Slider", {-100, -200})->AddComponent<UiSlider>();
    keys->Back().Add([&back] { ++back; });
    Frames(1);

    Press(Key::Down);  // the first key only shows the highlight, on the top-left control
    EXPECT_EQ(Selected(keys), "A");
    EXPECT_TRUE(keys->HighlightShown());
    Press(Key::Right);
    EXPECT_EQ(Selected(keys), "B");
    Press(Key::Down);  // D is disabled: nothing below B to go to... but C is down-left
    EXPECT_EQ(Selected(keys), "C");
    Press(Key::Return);
    EXPECT_EQ(c, 1);
    Press(Key::Down);
    EXPECT_EQ(Selected(keys), "Toggle");
    Press(Key::Space);
    EXPECT_TRUE(toggle->Value());
    Press(Key::Down);
    // On a slider, Right changes the value instead of moving the selection: two presses from 0
    // give two steps.
    Press(Key::Right);
    Press(Key::Right);
    EXPECT_NEAR(slider->Value(), 2 * UiKeyNavigator::kSliderStep, 1e-5f);
    Press(Key::Escape);
    EXPECT_EQ(back, 1);
    // The counters start at 0 and can only grow, so a zero sum proves that A, B and D were not
    // pressed.
    EXPECT_EQ(a + b + d, 0);

    // The mouse hides the highlight; the next key shows it again where it was.
    script->MouseMove(script->Frame(), {10, 10});
    Frames(2);
    EXPECT_FALSE(keys->HighlightShown());
    // With the highlight hidden this key only brings it back; had it also moved, the selection
    // would be Toggle.
    Press(Key::Up);
    EXPECT_EQ(Selected(keys), "Slider");
}

TEST_F(KeyNavigator, TheLastOpenedTakesTheKeysAndGivesThemBack) {
    SceneObject* page = Child("Page");
    auto* pageKeys = page->AddComponent<UiKeyNavigator>();
    int under = 0, over = 0;
    Button(*page, "Under", {0, 0}, &under);
    SceneObject* dialog = Child("Dialog");
    dialog->AddComponent<UiPanel>();
    auto* dialogKeys = dialog->AddComponent<UiKeyNavigator>();
    Button(*dialog, "Over", {0, 0}, &over);
    Frames(1);
    EXPECT_EQ(UiKeyNavigator::Active(), dialogKeys);
    Press(Key::Down);
    Press(Key::Return);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    dialog->SetActive(false);
    Frames(1);
    EXPECT_EQ(UiKeyNavigator::Active(), pageKeys);
    // The page has had no key so far, so Down just shows its highlight on Under and Return then
    // presses it.
    Press(Key::Down);
    Press(Key::Return);
    EXPECT_EQ(under, 1);
    // Escape with no back action is left alone.
    EXPECT_FALSE(pageKeys->HandleKey(Key::Escape));
}

TEST_F(KeyNavigator, ControlsClippedOutOfTheirViewAreSkipped) {
    SceneObject* page = Child("Page");
    auto* keys = page->AddComponent<UiKeyNavigator>();
    SceneObject* view = Child("View", page);
    auto* clip = view->AddComponent<UiPanel>();
    clip->SetClipping(UiPanel::Clipping::Rect);
    // The region is 400 wide, so a 120-wide control at x 600 lies wholly outside it.
    clip->SetClipRegion({0, 0}, {400, 200});
    int n = 0;
    Button(*view, "Seen", {0, 0}, &n);
    Button(*view, "Hidden", {600, 0}, &n);
    Frames(1);
    std::vector<SceneObject*> controls = keys->Controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls.front()->Name(), "Seen");
}

}  // namespace
}  // namespace uitest
