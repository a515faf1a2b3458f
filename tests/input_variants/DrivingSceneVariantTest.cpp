// Each input variant bound to the truck of the real driving scene, headless: its scripted input
// drives the truck forward and turns it left.
#include <cmath>
#include <functional>
#include <string>

#include "driving/DrivingFixture.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiWidget.h"
#include "ui/DialogPrefabs.h"
#include "vehicle/AxisPlayerInput.h"
#include "vehicle/ButtonPlayerInput.h"
#include "vehicle/PlayerInputSet.h"
#include "vehicle/TiltPlayerInput.h"
#include "vehicle/WheelPlayerInput.h"

namespace variants {
namespace {
using namespace platform;

// Declared ahead because DriveCase's callbacks take a VariantDrive, while VariantDrive in turn
// names DriveCase as its test parameter.
class VariantDrive;

// One input variant and how to drive it. The callbacks run once and only schedule script commands,
// so the input takes effect in the frames stepped afterwards. The name becomes part of the test's
// name and has to be unique and free of spaces.
struct DriveCase {
    const char* name;
    InputMode mode;
    bool gamepad;
    std::function<void(VariantDrive&, PlayerInput&)> throttle;  // held from then on
    std::function<void(VariantDrive&, PlayerInput&)> steerLeft;
};

class VariantDrive : public driving_test::DrivingScene, public ::testing::WithParamInterface<DriveCase> {
public:
    // The variants built on the scene's own HUD screen, in the manager's places, before the
    // truck spawns; returns the one the truck binds.
    PlayerInput* Prepare(const DriveCase& c) {
        Start(false, 1280, 720);
        // The pad must be connected, and a frame run, before the variants are activated, because a
        // named pad makes Activate return the gamepad variant instead of the mode's own.
        if (c.gamepad) {
            script->Add(script->Frame(), "pad connect Test Pad");
            script->Add(script->Frame(), "pad axis RightTrigger 0");
            Frames(1);
        }
        BVKGameManager* manager = Manager();
        EXPECT_TRUE(manager);
        EXPECT_EQ(Truck(), nullptr) << "the variants must be in place before the spawn";
        if (!manager) return nullptr;
        // The scene's own inputs are switched off so that they don't show beside the new ones.
        for (auto& old : manager->PlayerInputs)
            if (PlayerInput* p = old.Get()) p->Object()->SetActive(false);
        root = DialogPrefabs::BuildUiRoot(*runtime->Scenes().Active(), "Controls", 5);
        inputs = PlayerInputSet::Build(*root->Object());
        PlayerInput* bound = inputs.Activate(c.mode);
        manager->PlayerInputs.clear();
        for (int m = 0; m < PlayerInputSet::kOnScreenCount; ++m)
            manager->PlayerInputs.emplace_back(inputs.ForMode(static_cast<InputMode>(m)));
        // With a pad, the bound variant is not the one ForMode returns. The Gamepad case uses
        // eButtons, so that slot is overwritten with the gamepad variant; in the other cases this
        // stores the same pointer again.
        manager->PlayerInputs[static_cast<size_t>(c.mode)] = bound;
        LocalPlayer::Instance().InputMode = c.mode;
        return bound;
    }

    // Takes a fraction of the widget's rectangle, (0.5, 0.5) being its centre, and goes from local
    // to root to screen coordinates.
    Vec2 Screen(SceneObject* o, Vec2 fraction = Vec2(0.5f)) const {
        auto* w = o->GetComponent<UiWidget>();
        Vec2 local = w->LocalMin() + (w->LocalMax() - w->LocalMin()) * fraction;
        return root->RootToScreen(Vec2(UiLocalToRoot(*o) * Vec4(local, 0, 1)));
    }
    // No release is scheduled, so the finger stays down for the rest of the test.
    void Press(int finger, Vec2 at) { script->TouchDown(script->Frame(), finger, at); }
    ScriptedInput& Script() { return *script; }

    UiRoot* root = nullptr;
    PlayerInputSet inputs;
};

TEST_P(VariantDrive, ScriptedInputDrivesForwardAndTurnsLeft) {
    const DriveCase& c = GetParam();
    PlayerInput* input = Prepare(c);
    ASSERT_TRUE(input);
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck);
    ASSERT_EQ(truck->Input(), input);
    // Gives the truck time to settle before its position and heading are taken as the reference.
    Seconds(2);
    Transform& t = truck->GetTransform();
    const Vec3 start = t.Position();
    const Vec3 heading = t.Forward();
    c.throttle(*this, *input);
    Seconds(4);
    // Projecting the movement on the starting heading means that sliding sideways or rolling
    // backwards can't pass as driving forward.
    EXPECT_GT(glm::dot(t.Position() - start, heading), 8.0f) << "forward";
    // Taken after the straight run, so drift during it isn't counted as steering.
    const float yaw = t.EulerAngles().y;
    c.steerLeft(*this, *input);
    Seconds(1.5f);
    // DeltaAngle gives the signed shortest turn, so passing 0 does no harm: from 2 to 357 degrees
    // is -5, a left turn. The throttle is still held here.
    EXPECT_LT(DeltaAngle(yaw, t.EulerAngles().y), -3.0f) << "left";
}

template <class T>
T& As(PlayerInput& p) {
    // A reference cast throws std::bad_cast on the wrong variant instead of giving a null pointer.
    return dynamic_cast<T&>(p);
}

// Finger 0 holds the throttle and finger 1 steers, so one doesn't lift the other. Sliders are
// pressed near an end, 0.95 for nearly full throttle and 0.05 for nearly full left.
const DriveCase kCases[] = {
    {"Axis", InputMode::eAxis, false,
     [](VariantDrive& d, PlayerInput& p) { d.Press(0, d.Screen(As<AxisPlayerInput>(p).AccelObject.Get(), {0.5f, 0.95f})); },
     [](VariantDrive& d, PlayerInput& p) { d.Press(1, d.Screen(As<AxisPlayerInput>(p).SteerObject.Get(), {0.05f, 0.5f})); }},
    {"Buttons", InputMode::eButtons, false,
     [](VariantDrive& d, PlayerInput& p) { d.Press(0, d.Screen(As<ButtonPlayerInput>(p).AccelObject.Get())); },
     [](VariantDrive& d, PlayerInput& p) { d.Press(1, d.Screen(As<ButtonPlayerInput>(p).SteerLeftObject.Get())); }},
    {"Tilt", InputMode::eTilt, false,
     [](VariantDrive& d, PlayerInput& p) { d.Press(0, d.Screen(As<TiltPlayerInput>(p).AccelObject.Get())); },
     [](VariantDrive& d, PlayerInput&) { d.Script().KeyDown(d.Script().Frame(), Key::Left); }},
    {"Wheel", InputMode::eWheel, false,
     [](VariantDrive& d, PlayerInput& p) { d.Press(0, d.Screen(As<WheelPlayerInput>(p).AccelObject.Get())); },
     [](VariantDrive& d, PlayerInput& p) {
         // Counter-clockwise from the top nearly to the bottom, one point a frame.
         SceneObject* wheel = As<WheelPlayerInput>(p).WheelObject.Get();
         const Vec2 centre = d.Screen(wheel);
         // Stops short of -180 because a step across the bottom of the wheel adds no rotation.
         const float path[] = {0, -45, -90, -135, -179};
         for (int i = 0; i < 5; ++i) {
             float r = path[i] * kDegToRad;
             // Screen y points up: 0 degrees is 100 pixels above the centre and -90 is 100 pixels
             // to its left.
             Vec2 at = centre + 100.0f * Vec2(std::sin(r), std::cos(r));
             // The first point puts the finger down and the others follow one frame apart, all
             // scheduled in advance. The finger then rests at the last point and keeps the wheel
             // turned.
             if (i == 0) d.Press(1, at);
             else d.Script().TouchMove(d.Script().Frame() + i, 1, at);
         }
     }},
    {"Gamepad", InputMode::eButtons, true,
     [](VariantDrive& d, PlayerInput&) { d.Script().Add(d.Script().Frame(), "pad axis RightTrigger 1"); },
     [](VariantDrive& d, PlayerInput&) { d.Script().Add(d.Script().Frame(), "pad axis LeftX -1"); }},
};

// Names the runs after their case, such as Wheel, instead of by index.
INSTANTIATE_TEST_SUITE_P(Variants, VariantDrive, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace variants
