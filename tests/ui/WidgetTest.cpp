/*
 * Exercises the widgets through scripted touches and direct calls, and compares their state,
 * callbacks and layout with worked-out values. Positions are given in UI units around the middle
 * of the root and turned into pixels just before they go into the input script. Most widgets need
 * one frame after they are built before they are touched, so tests run it first. The list tests
 * build on the same helpers and add a clipped, scrolling row of buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCenterOnChild.h"
#include "platform/ui/UiEventListener.h"
#include "platform/ui/UiGrid.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSound.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiToggle.h"
#include "platform/ui/UiWrapContent.h"
#include "UiFixture.h"

namespace uitest {
namespace {

class WidgetTest : public UiFixture {
protected:
    // A sprite of a size at a UI position, under parent (the root by default).
    UiSprite* Block(const std::string& name, Vec2 at, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject* o = Child(name, parent);
        // The position is relative to the parent, while Pixel expects root coordinates, so the two
        // differ below a moved parent.
        o->GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto* s = o->AddComponent<UiSprite>();
        s->SetSize(size);
        return s;
    }
    Vec2 Pixel(Vec2 ui) const { return root->RootToScreen(ui); }
    void Drag(Vec2 from, Vec2 to, int steps = 6) {
        int f = script->Frame();
        script->TouchDown(f, 0, Pixel(from));
        // The finger moves in equal parts and the last move lands exactly on the target. The cast
        // comes before the division, which would otherwise be one of integers and give 0 until the
        // last step.
        for (int i = 1; i <= steps; ++i) script->TouchMove(f + i, 0, Pixel(glm::mix(from, to, float(i) / steps)));
        script->TouchUp(f + steps + 1, 0);
        // With 6 steps the touch goes down in frame f, moves in f + 1 to f + 6 and lifts in f + 7,
        // which makes 8 frames.
        Frames(steps + 2);
    }
};

TEST_F(WidgetTest, TheTopWidgetTakesTheTapAndClippedOutWidgetsTakeNone) {
    std::vector<std::string> clicks;
    auto clickable = [&](UiSprite* s) {
        // The sprite pointer is captured by value, because the parameter is gone by the time a
        // click comes.
        s->Object()->AddComponent<UiButton>()->Clicked().Add([&clicks, s] { clicks.push_back(s->Object()->Name()); });
    };
    clickable(Block("Under", {0, 0}, {200, 200}));
    UiSprite* over = Block("Over", {50, 0}, {100, 100});
    clickable(over);
    // Drawn later in tree order but lower in depth: it stays under.
    UiSprite* low = Block("Low", {-50, 0}, {100, 100});
    low->SetDepth(-1);
    clickable(low);

    SceneObject* clipped = Child("Clipped");
    auto* panel = clipped->AddComponent<UiPanel>();
    panel->SetClipping(UiPanel::Clipping::Rect);
    panel->SetClipRegion({400, 0}, {100, 100});
    clickable(Block("Inside", {400, 0}, {300, 60}, clipped));
    Frames(1);

    // Under spans x from -100 to 100 and Over from 0 to 100, so both lie below this tap and the
    // later one wins.
    Tap(Pixel({80, 0}));
    // Here Under and Low overlap, and Low loses because of its depth of -1.
    Tap(Pixel({-80, 0}));
    Tap(Pixel({420, 0}));  // inside the clip
    Tap(Pixel({530, 0}));  // the widget goes on, the clip doesn't
    // Four taps give three clicks: the clip ends at 450 and the one at 530 hits nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under", "Inside"}));
}

TEST_F(WidgetTest, DisabledButtonIgnoresTapsAndStaysSilent) {
    auto& audio = runtime.Provide<Audio>(std::make_unique<Audio>(std::make_unique<NullAudioDevice>()));
    UiSprite* face = Block("Buy", {0, 0}, {200, 80});
    face->SetColor(Color(0, 1, 0, 1));
    auto* button = face->Object()->AddComponent<UiButton>();
    face->Object()->AddComponent<UiSound>(ClipSynth::Tone(880, 0.5f));
    int clicks = 0;
    button->Clicked().Add([&] { ++clicks; });
    Frames(1);

    button->SetInteractable(false);
    // Disabling halves the colour at once, without a frame, and leaves alpha alone: green goes
    // from 1 to 0.5.
    EXPECT_EQ(face->GetColor(), Color(0, 0.5f, 0, 1));
    Tap(Pixel({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(audio.PlayingCount(), 0);

    button->SetInteractable(true);
    EXPECT_EQ(face->GetColor(), Color(0, 1, 0, 1));
    UiButton* during = nullptr;
    // Current is only set while the click callbacks run, so it has to be read inside one. After
    // the tap it is null again.
    button->Clicked().Add([&] { during = UiButton::Current(); });
    Tap(Pixel({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(during, button);
    EXPECT_EQ(UiButton::Current(), nullptr);
    EXPECT_EQ(audio.PlayingCount(), 1);  // the press sound
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    std::vector<UiToggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        UiSprite* s = Block("T" + std::to_string(i), {i * 150.0f, 0}, {100, 100});
        auto* t = s->Object()->AddComponent<UiToggle>();
        t->SetGroup(7);
        t->Changed().Add([&changes] {
            // The callback doesn't get the toggle as an argument, so it asks for the one being
            // reported.
            changes.push_back(UiToggle::Current()->Object()->Name() + (UiToggle::Current()->Value() ? "+" : "-"));
        });
        toggles.push_back(t);
    }
    toggles[0]->SetValue(true);
    Frames(1);
    // Forgets what switching on the first toggle reported, so that only the tap's changes remain.
    changes.clear();
    Tap(Pixel({300, 0}));
    // The old one reports going off before the new one reports going on.
    EXPECT_EQ(changes, (std::vector<std::string>{"T0-", "T2+"}));
    Tap(Pixel({300, 0}));  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->Value());
    EXPECT_EQ(UiToggle::ActiveInGroup(7), toggles[2]);
    EXPECT_FALSE(toggles[0]->Value() || toggles[1]->Value());
}

TEST_F(WidgetTest, SliderTakesTheValueUnderTheFingerInSteps) {
    UiSprite* track = Block("Volume", {0, 0}, {400, 40});
    auto* slider = track->Object()->AddComponent<UiSlider>();
    auto* fill = Child("Fill", track->Object())->AddComponent<UiSprite>();
    fill->SetKind(UiSprite::Kind::Filled);
    slider->SetForeground(fill);
    int changes = 0;
    slider->Changed().Add([&] { ++changes; });
    Frames(1);
    // The track runs from -200 to 200, so x = 100 gives (100 + 200) / 400 = 0.75.
    Tap(Pixel({100, 0}));  // three quarters along
    EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
    EXPECT_NEAR(fill->FillAmount(), 0.75f, 0.01f);
    EXPECT_EQ(changes, 1);
    // Five steps are the stops 0, 0.25, 0.5, 0.75 and 1, so the 0.3 set next goes to 0.25.
    slider->SetSteps(5);
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    Drag({-200, 0}, {120, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);  // 0.8 snapped
}

// A horizontal list of 10 entries, 100 apart, in a 300-wide clipped view.
class ListTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        SceneObject* view = Child("View");
        panel = view->AddComponent<UiPanel>();
        panel->SetClipping(UiPanel::Clipping::Rect);
        panel->SetClipRegion({0, 0}, {300, 120});
        scroll = view->AddComponent<UiScrollView>();
        scroll->SetMovement(UiScrollView::Movement::Horizontal);
        SceneObject* gridObject = Child("Grid", view);
        // Puts entry 0 at -100 and entry i at -100 + 100 * i, so entries 0 to 2 fill the view from
        // -150 to 150.
        gridObject->GetTransform().SetLocalPosition({-100, 0, 0});
        grid = gridObject->AddComponent<UiGrid>();
        grid->SetCellSize(100, 100);
        center = gridObject->AddComponent<UiCenterOnChild>();
        for (int i = 0; i < 10; ++i) {
            // Entries are all created at the same place and the grid spreads them out.
            UiSprite* s = Block("Item" + std::to_string(i), {0, 0}, {90, 90}, gridObject);
            s->Object()->AddComponent<UiButton>()->Clicked().Add([this, i] { clicked.push_back(i); });
        }
        center->Finished().Add([this] { ++centred; });
        Frames(1);
    }
    // An entry's centre in the panel's view space.
    float ViewX(int i) const {
        SceneObject* o = grid->Object()->Child(i);
        // Goes from the entry up to the root and back down into the panel. Subtracting the view's
        // centre makes 0 the middle of the view, however far the list has scrolled.
        Vec2 p = Vec2(glm::inverse(UiLocalToRoot(*panel->Object())) * UiLocalToRoot(*o) * Vec4(0, 0, 0, 1));
        return p.x - panel->ViewCenter().x;
    }
    UiPanel* panel = nullptr;
    UiScrollView* scroll = nullptr;
    UiGrid* grid = nullptr;
    UiCenterOnChild* center = nullptr;
    std::vector<int> clicked;
    int centred = 0;
};

TEST_F(ListTest, GridLaysOutItsChildren) {
    EXPECT_FLOAT_EQ(ViewX(0), -100);
    EXPECT_FLOAT_EQ(ViewX(3), 200);
    grid->Object()->Child(1)->SetActive(false);
    // Entry 2 now takes the second place, -100 + 100 = 0.
    grid->Reposition();
    EXPECT_FLOAT_EQ(ViewX(2), 0);  // the inactive one makes room
}

TEST_F(ListTest, DraggingScrollsInsteadOfClickingAndCentresTheNearestEntry) {
    const Vec2 before = panel->ClipOffset();
    Drag({0, 0}, {-230, 0});  // starts on entry 1
    EXPECT_TRUE(clicked.empty());
    EXPECT_NE(panel->ClipOffset(), before);
    // Long enough for the list to come to rest and settle on an entry, which must be reported just
    // once.
    Seconds(2);
    EXPECT_EQ(centred, 1);
    ASSERT_NE(center->CenteredObject(), nullptr);
    const std::string name = center->CenteredObject()->Name();
    // Drops the four letters of "Item" to get the entry's number.
    const int index = std::stoi(name.substr(4));
    // Entry 1 began in the middle and the list moved left, so a later entry must be there now.
    // Which one depends on how far the list ran on, so it isn't fixed here.
    EXPECT_GE(index, 2);
    EXPECT_NEAR(ViewX(index), 0, 1);
    // The content moved, the view didn't: the panel and its clip offset moved opposite ways.
    EXPECT_NEAR(panel->GetTransform().LocalPosition().x, -panel->ClipOffset().x, 0.001f);

    Tap(Pixel({0, 0}));  // the centred entry is under the middle of the view
    EXPECT_EQ(clicked, std::vector<int>{index});
}

TEST_F(ListTest, CenterOnAChildAndResetBackToTheStart) {
    // Entry 6 starts at -100 + 600 = 500, well outside the view.
    center->CenterOn(grid->Object()->Child(6));
    Seconds(2);
    EXPECT_EQ(centred, 1);
    EXPECT_NEAR(ViewX(6), 0, 1);
    scroll->ResetPosition();
    // The content's left edge on the view's left edge.
    EXPECT_NEAR(ViewX(0) - 45, -150, 0.01f);
}

// Five rows for a long vertical list: rows leaving the view move to the other end and are filled
// for the index that belongs there.
TEST_F(WidgetTest, WrapContentRefillsRowsThatScrollOut) {
    SceneObject* view = Child("View");
    auto* panel = view->AddComponent<UiPanel>();
    panel->SetClipping(UiPanel::Clipping::Rect);
    panel->SetClipRegion({0, 0}, {300, 300});
    auto* scroll = view->AddComponent<UiScrollView>();
    scroll->SetRestrictWithinPanel(false);
    SceneObject* list = Child("Rows", view);
    list->GetTransform().SetLocalPosition({0, 200, 0});  // rows 200 above to 200 below the centre
    auto* wrap = list->AddComponent<UiWrapContent>();
    wrap->SetCullContent(false);
    std::vector<int> filled;
    wrap->onInitializeItem = [&](SceneObject&, int, int real) { filled.push_back(real); };
    for (int i = 0; i < 5; ++i) Block("Row" + std::to_string(i), {0, 0}, {280, 90}, list);
    Frames(1);
    // Laying the rows out for the first time doesn't ask for them to be filled.
    ASSERT_TRUE(filled.empty());

    scroll->MoveRelative({0, 150});  // content up by one and a half rows
    // Row 0 has gone from 200 to 350. It moves down by the five rows' span of 500 to -150, where
    // index 5 belongs.
    EXPECT_EQ(filled, std::vector<int>{5});
    scroll->MoveRelative({0, 100});
    EXPECT_EQ(filled, (std::vector<int>{5, 6}));
    // Indices beyond the range are refused: the rows stay.
    wrap->SetIndexRange(0, 6);
    filled.clear();
    // Row 2 is now at 350 and would have to take index 7, which is past the range.
    scroll->MoveRelative({0, 100});
    EXPECT_TRUE(filled.empty());
    scroll->MoveRelative({0, -450});  // back toward the top; nothing above index 0
    // The content is now 100 below its start. The rows holding 5 and 6 return to the top as 0 and
    // 1, while the one holding 4 stays, because above them it would need index -1.
    EXPECT_EQ(filled, (std::vector<int>{0, 1}));
}

TEST_F(WidgetTest, AnchorsFollowTheScreenEdgesAtAnyResolution) {
    UiSprite* corner = Block("Corner", {0, 0}, {80, 80});
    auto* anchor = corner->Object()->AddComponent<UiAnchor>();
    anchor->AnchorTo(UiAnchor::Side::TopRight, {-50, -50});
    for (Vec2 screen : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(1024, 768)}) {
        // Only the renderer is told of the new size. The frame that follows lets the anchor move
        // its widget.
        renderer->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Frames(1);
        // Height alone sets the scale, so the 50 units of margin are half again as many pixels at
        // 1080 as at 720, and the 4:3 screen is treated the same way.
        const float scale = screen.y / UiRoot::kDefaultReferenceHeight;
        Vec2 at = root->RootToScreen(Vec2(corner->GetTransform().LocalPosition()));
        EXPECT_NEAR(at.x, screen.x - 50 * scale, 0.01f);
        EXPECT_NEAR(at.y, screen.y - 50 * scale, 0.01f);
    }
}

TEST_F(WidgetTest, AlphaMultipliesDownToWhatIsDrawn) {
    SceneObject* outer = Child("Outer");
    outer->AddComponent<UiPanel>()->SetAlpha(0.5f);
    UiSprite* s = Block("Inner", {0, 0}, {10, 10}, outer);
    s->SetAlpha(0.5f);
    s->SetColor(Color(1, 0, 0, 0.8f));
    // Panel and sprite alpha multiply to 0.5 * 0.5 = 0.25. The colour's own 0.8 is not part of
    // this, but comes in when the quad is drawn: 0.25 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(s->FinalAlpha(), 0.25f);
    // Drops quads left from earlier frames, so that the count below covers this one pass.
    renderer->Canvas().Clear();
    ui->Render();
    ASSERT_EQ(renderer->Canvas().Quads().size(), 1u);
    EXPECT_FLOAT_EQ(renderer->Canvas().Quads()[0].color.a, 0.2f);
    renderer->Canvas().Clear();
}

TEST_F(WidgetTest, ListenerGetsPressReleaseClickAndDrag) {
    UiSprite* pad = Block("Pad", {0, 0}, {300, 300});
    auto& listener = UiEventListener::Get(*pad->Object());
    // Asking again for the same object returns the listener it already has, so handlers set
    // earlier stay in place.
    EXPECT_EQ(&UiEventListener::Get(*pad->Object()), &listener);
    std::vector<std::string> events;
    Vec2 dragged(0);
    listener.onPress = [&](SceneObject&) { events.push_back("press"); };
    listener.onRelease = [&](SceneObject&) { events.push_back("release"); };
    listener.onClick = [&](SceneObject&) { events.push_back("click"); };
    listener.onDrag = [&](SceneObject&, Vec2 d) { dragged += d; };
    Frames(1);
    Tap(Pixel({0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));
    events.clear();
    Drag({-100, 0}, {50, 0});
    // The finger lifts while still over the pad, yet a drag doesn't count as a click.
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));
    // The finger travels 150 units in all, and the part before the threshold isn't reported.
    EXPECT_GT(dragged.x, 100);  // what came after the drag threshold
}

TEST_F(WidgetTest, TouchesOnWidgetsAreKeptFromTheWorld) {
    Block("Button", {0, 0}, {100, 100})->SetBlocksPointer(true);
    Frames(1);
    int f = script->Frame();
    script->TouchDown(f, 0, Pixel({0, 0}));
    script->TouchDown(f, 1, Pixel({400, 300}));
    // Neither finger is lifted, so both are still down when the checks run.
    Frames(1);
    EXPECT_TRUE(ui->IsFingerOnUi(0));
    EXPECT_FALSE(ui->IsFingerOnUi(1));
    EXPECT_TRUE(ui->PointerOverUi());
}

TEST_F(WidgetTest, LabelsWrapAndSizeToTheirText) {
    auto* label = Child("Text")->AddComponent<UiLabel>("You have no fuel, call for help!", 24);
    const Vec2 free = label->Size();
    EXPECT_GT(free.x, 200);
    EXPECT_NEAR(free.y, label->Layout().lineHeight, 0.01f);
    label->SetOverflow(UiLabel::Overflow::ResizeHeight);
    // At 60 percent the text no longer fits on one line, but two lines leave enough room to break
    // between words.
    label->SetWidth(free.x * 0.6f);
    EXPECT_EQ(label->Layout().lines.size(), 2u);
    EXPECT_LE(label->Layout().width, free.x * 0.6f);
    EXPECT_NEAR(label->Height(), 2 * label->Layout().lineHeight, 0.01f);
    label->SetText("Line one\nLine two\nthree");
    EXPECT_EQ(label->Layout().lines.size(), 3u);
}

}  // namespace
}  // namespace uitest
