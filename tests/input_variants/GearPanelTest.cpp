/*
 * Checks the gear panels, direction arrows and horn of the button variant against a stub
 * drivetrain. Bind makes a new variant, gives it a gearbox and puts it in first gear; tests then
 * change gear and compare the panel, read back as short strings, with tables. Requests going the
 * other way are caught by callbacks fed with scripted taps and touches.
 */
#include <any>
#include <string>
#include <vector>

#include "VariantFixture.h"
#include "platform/ui/UiButton.h"
#include "vehicle/ButtonPlayerInput.h"
#include "vehicle/hud/DrivingControlsPrefabs.h"

namespace variants {
namespace {

// These two are the tests' own way of writing gears, not drivetrain indices. Index must translate
// them before they reach SetGear.
constexpr int R = -1;  // first reverse gear
constexpr int N = 0;   // neutral

class GearPanelTest : public VariantFixture {
protected:
    void SetUp() override {
        VariantFixture::SetUp();
        // For tests that never call Bind, such as the arrows test; Bind itself starts with another
        // new variant.
        Fresh();
    }
    // A new variant, so no state carries over from the last case.
    void Fresh() {
        // Null on the first call, from SetUp. The frame stepped below lets the new objects run
        // once before a test touches them.
        if (input) input->Object()->Destroy();
        input = DrivingControlsPrefabs::BuildButtons(*root->Object(), SharedAtlas());
        Frames(1);
    }
    // Binds a gearbox as the truck does on a new variant: the panel, then first forward gear.
    void Bind(int box, int forward) {
        // The old variant must go first: it was given a raw pointer to the old drivetrain, which
        // the next assignment deletes.
        Fresh();
        drivetrain = Gearbox(forward);
        input->SetGearbox(box, drivetrain.get());
        input->SetGear(drivetrain->FirstForwardGear());
    }
    // Gear numbers as the player counts them (1 = first forward) to indices.
    int Index(int gear) const {
        // With first forward gear at index 2, gear 3 becomes 2 + 3 - 1 = 4.
        return gear == R ? drivetrain->FirstReverseGear() : gear == N ? drivetrain->NeutralGear()
                                                                       : drivetrain->FirstForwardGear() + gear - 1;
    }
    // The five forward labels ("_" for empty), which can be pressed, and which entries are
    // green (R for the reverse button).
    std::string Labels() const {
        std::string s;
        for (int i = 0; i < 5; ++i) {
            // A button without a label would give "?", so it can't be mistaken for an empty one.
            std::string t = LabelText(input->Gears[i].Get());
            s += t.empty() ? "_" : t;
        }
        return s;
    }
    std::string Enabled() const {
        std::string s;
        for (int i = 0; i < 5; ++i) s += input->Gears[i]->GetComponent<UiButton>()->IsInteractable() ? '1' : '0';
        return s;
    }
    // Digits are positions in the window, not gears: third gear in a 3-7 window is "0". Every lit
    // entry is added, so comparing the whole string also proves that no other entry is lit.
    std::string Highlighted() const {
        std::string s;
        for (int i = 0; i < 6; ++i)
            if (LabelColor(input->Gears[i].Get()) == Color(0, 1, 0, 1)) s += i == 5 ? "R" : std::to_string(i);
        return s;
    }

    // Hides the fixture's Input of the same name; in this class input is the variant under test.
    PlayerInput* input = nullptr;
    std::unique_ptr<StubDrivetrain> drivetrain;
};

struct ManualCase {
    int forward;
    std::vector<int> gears;  // after first forward gear
    const char* labels;
    const char* enabled;
    const char* highlighted;
};

TEST_F(GearPanelTest, ManualWindowFollowsTheGear) {
    // With eight gears the window starts at 1, 3 or 5. Stepping up to 5 moves it to 3-7 with 5 in
    // the middle, and 7 moves it to 5-8, leaving the last button empty. Stepping down to 6 brings
    // 3-7 back, and from there 4 brings back 1-5. Reverse returns to 1-5, while neutral leaves the
    // last gear lit.
    const ManualCase cases[] = {
        {4, {}, "1234_", "11110", "0"},
        {4, {2, 3, 4}, "1234_", "11110", "3"},
        {4, {3, R}, "1234_", "11110", "R"},
        {5, {2, 3, 4, 5}, "12345", "11111", "4"},
        {5, {3, N}, "12345", "11111", "2"},
        {8, {2, 3, 4}, "12345", "11111", "3"},
        {8, {2, 3, 4, 5}, "34567", "11111", "2"},
        {8, {2, 3, 4, 5, 6, 7}, "5678_", "11110", "2"},
        {8, {2, 3, 4, 5, 6, 7, 8}, "5678_", "11110", "3"},
        {8, {2, 3, 4, 5, 6, 7, 8, 7, 6}, "34567", "11111", "3"},
        {8, {2, 3, 4, 5, 4}, "12345", "11111", "3"},
        {8, {5, 3}, "12345", "11111", "2"},
        {8, {2, 3, 4, 5, 6, 7, R}, "12345", "11111", "R"},
        {8, {R, 1}, "12345", "11111", "0"},
        // A gear outside the window (a jump the buttons can't make) lights nothing.
        {8, {8}, "12345", "11111", ""},
    };
    for (const ManualCase& c : cases) {
        Bind(PlayerInput::kManualBox, c.forward);
        std::string trace = std::to_string(c.forward) + " gears:";
        // Gears are set one at a time because the window depends on the path: eighth reached step
        // by step shows "5678_" with position 3 lit, but a direct jump from first leaves "12345"
        // with nothing lit.
        for (int g : c.gears) {
            input->SetGear(Index(g));
            trace += " " + std::to_string(g);
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(Enabled(), c.enabled);
        EXPECT_EQ(Highlighted(), c.highlighted);
    }
}

TEST_F(GearPanelTest, OnlyTheChosenPanelShows) {
    // The box number is also the panel's index, so 100 matches none and all three stay hidden.
    const int boxes[] = {0, 1, 2, 100};
    for (int box : boxes) {
        Bind(box, 5);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(input->Gearboxes[i]->ActiveSelf(), i == box) << box;
    }
}

TEST_F(GearPanelTest, SemiAutomaticShowsDriveWithItsGearOrReverse) {
    struct Row {
        std::vector<int> gears;
        const char* drive;
        bool driveLit, reverseLit;
    };
    // First gear is a plain "D" and higher ones add their number. Neutral and reverse both keep
    // the last number, but reverse moves the highlight: third then reverse reads "D3" unlit.
    const Row rows[] = {{{}, "D", true, false}, {{2}, "D2", true, false}, {{4}, "D4", true, false},
                        {{4, N}, "D4", true, false}, {{3, R}, "D3", false, true}, {{R, 1}, "D", true, false}};
    for (const Row& r : rows) {
        Bind(PlayerInput::kSemiAutoBox, 6);
        for (int g : r.gears) input->SetGear(Index(g));
        EXPECT_EQ(LabelText(input->SemiautoDrive.Get()), r.drive);
        EXPECT_EQ(LabelColor(input->SemiautoDrive.Get()) == Color(0, 1, 0, 1), r.driveLit);
        EXPECT_EQ(LabelColor(input->SemiautoReverse.Get()) == Color(0, 1, 0, 1), r.reverseLit);
    }
}

TEST_F(GearPanelTest, TappedButtonsSendTheirGearRequests) {
    std::vector<std::pair<bool, int>> sent;
    Bind(PlayerInput::kManualBox, 8);
    for (int g : {2, 3, 4, 5}) input->SetGear(Index(g));  // window 3-7
    // Press and release fall on separate frames, so the button sees a full click.
    auto tap = [&](SceneObject* o) {
        script->MouseMove(script->Frame(), Screen(o));
        script->MouseButtonDown(script->Frame(), MouseButton::Left);
        Frames(1);
        script->MouseButtonUp(script->Frame(), MouseButton::Left);
        Frames(1);
    };
    // A callback belongs to one variant, so this has to be repeated after every Bind. The argument
    // is a list holding a bool and an int, and any_cast throws if either has another type.
    auto record = [&] {
        input->SetGearboxAction([&](const std::any& arg) {
            auto list = std::any_cast<std::vector<std::any>>(arg);
            sent.emplace_back(std::any_cast<bool>(list[0]), std::any_cast<int>(list[1]));
        });
    };
    tap(input->Gears[0].Get());  // nothing bound yet
    EXPECT_TRUE(sent.empty());
    record();
    tap(input->Gears[0].Get());
    tap(input->Gears[3].Get());
    tap(input->Gears[5].Get());
    // In the 3-7 window, buttons 0 and 3 are third and sixth gear, and entry 5 is reverse. Manual
    // requests carry true and a gear index.
    const std::vector<std::pair<bool, int>> manual{{true, Index(3)}, {true, Index(6)}, {true, Index(R)}};
    EXPECT_EQ(sent, manual);

    // An empty button of a short gearbox can't be pressed.
    sent.clear();
    Bind(PlayerInput::kManualBox, 4);
    record();
    tap(input->Gears[4].Get());
    EXPECT_TRUE(sent.empty());

    Bind(PlayerInput::kSemiAutoBox, 4);
    record();
    tap(input->SemiautoDrive.Get());
    tap(input->SemiautoReverse.Get());
    // Semi-automatic requests carry false and a direction, 1 or -1, in place of an index.
    const std::vector<std::pair<bool, int>> semi{{false, 1}, {false, -1}};
    EXPECT_EQ(sent, semi);
}

TEST_F(GearPanelTest, ArrowsFollowTheLampsAndButtonsCallTheTruck) {
    int left = 0, right = 0;
    std::vector<bool> horn;
    input->BindCallbacks([&] { ++left; }, [&] { ++right; }, [&](const std::any& a) { horn.push_back(std::any_cast<bool>(a)); });
    auto press = [&](SceneObject* o, int frames) {
        Down(0, Screen(o));
        Frames(frames);
        Up(0);
        Frames(1);
    };
    press(input->DirLeft.Get(), 1);
    press(input->DirRight.Get(), 1);
    press(input->DirRight.Get(), 1);
    press(input->Horn.Get(), 5);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 2);
    // Held for five frames, the horn still makes two calls, one on press and one on release.
    EXPECT_EQ(horn, (std::vector<bool>{true, false}));

    auto colour = [](const Ref<SceneObject>& o) { return o->GetComponent<UiWidget>()->GetColor(); };
    const Color green(0, 1, 0, 1);
    // The first two arguments choose the arrows and the third says whether the lamp is lit at this
    // moment.
    input->SetDirLights(true, false, true);
    EXPECT_EQ(colour(input->DirLeft), green);
    EXPECT_EQ(colour(input->DirRight), Color::White());
    input->SetDirLights(true, false, false);  // the blink's dark half
    EXPECT_EQ(colour(input->DirLeft), Color::White());
    input->ShowDirections(false);
    input->SetDirLights(false, true, true);  // hidden arrows keep their colour
    EXPECT_EQ(colour(input->DirRight), Color::White());
}

}  // namespace
}  // namespace variants
