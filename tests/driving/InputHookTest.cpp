// The truck's input hook: gear requests under the grinding rule, cruise control, and what the
// bound input variant sees.
#include <any>
#include <vector>

#include "DrivingFixture.h"
#include "platform/ui/UiSlider.h"
#include "scene/GameMenuHelper.h"

namespace driving_test {
namespace {

// Checks how the truck turns player requests and drivetrain state into the input its vehicle model
// receives. Tests set gear and speed directly on a stub drivetrain, make a request on the truck,
// then call Hook or run frames and look at the result. A gear request waits in the truck until the
// next Hook uses it up, while cruise control keeps a target speed and a callback from one frame to
// the next. The later tests cover travelled distance, the tank level written to the store and the
// HUD's fuel gauge.
constexpr int R = 0, N = 1, G1 = 2, G2 = 3, G3 = 4, G4 = 5;

// The payload is a vector holding a bool and then an int, in that order. With direct true the int
// is one of the gear indices above, so third gear is 4; otherwise it is 1 for drive or -1 for
// reverse.
std::any Request(bool direct, int gear) { return std::vector<std::any>{direct, gear}; }

struct GearCase {
    const char* name;
    int gear;          // current gear
    bool direct;
    int request;       // gear index (direct) or 1 drive / -1 reverse
    float speed;       // m/s, signed along the truck
    // Target gear of the first Hook; it equals the current gear when the request is dropped or
    // changes nothing.
    int expectTarget;
    bool expectGrind;
};

class GearRequests : public BareTruck, public ::testing::WithParamInterface<GearCase> {};

TEST_P(GearRequests, TargetGearAndGrinding) {
    const GearCase& c = GetParam();
    drivetrain->SetGearImmediate(c.gear);
    drivetrain->SetForwardSpeed(c.speed);
    truck->PerformGearboxAction(Request(c.direct, c.request));
    VehicleInput in = Hook();
    EXPECT_EQ(in.targetGear, c.expectTarget);
    EXPECT_EQ(drivetrain->IsGearGrinding(), c.expectGrind);
    // The request is used once, whether it passed or was dropped.
    EXPECT_EQ(truck->PendingGear(), -1);
    // With nothing pending, the target falls back to the drivetrain's current gear, which the stub
    // has not changed even when the request passed.
    EXPECT_EQ(Hook().targetGear, c.gear);
}

// The cases pin down one rule: going between reverse and a forward gear grinds when the truck
// moves too fast in either direction. A speed of 1.0 still passes and 1.5 does not. Changes into
// or out of neutral, and between forward gears, pass at the speeds tried here.
INSTANTIATE_TEST_SUITE_P(
    Table, GearRequests,
    ::testing::Values(
        GearCase{"ReverseFromThirdAtSpeedGrinds", G3, false, -1, 1.5f, G3, true},
        GearCase{"ReverseFromThirdRollingSlowly", G3, false, -1, 0.8f, R, false},
        GearCase{"ReverseWhileRollingBackwardsFast", G2, false, -1, -1.5f, G2, true},
        GearCase{"DriveInSecondDoesNothing", G2, false, 1, 0, G2, false},
        GearCase{"DriveFromNeutral", N, false, 1, 3, G1, false},
        GearCase{"DriveFromReverseStanding", R, false, 1, 0.5f, G1, false},
        GearCase{"DriveFromReverseAtSpeedGrinds", R, false, 1, -2, R, true},
        GearCase{"ReverseInReverseDoesNothing", R, false, -1, 0, R, false},
        GearCase{"ReverseFromNeutralAtSpeed", N, false, -1, 4, R, false},
        GearCase{"DirectForwardGearsAtAnySpeed", G1, true, G4, 20, G4, false},
        GearCase{"DirectNeutralFromReverseAtSpeed", R, true, N, -3, N, false},
        GearCase{"DirectReverseFromFourthAtSpeedGrinds", G4, true, R, 6, G4, true},
        GearCase{"DirectFirstFromReverseJustAtTheLimit", R, true, G1, 1.0f, G1, false}),
    [](const ::testing::TestParamInfo<GearCase>& info) { return info.param.name; });

// Covers a value that is no vector, a vector that is too short, and one whose first element is an
// int instead of a bool. None may leave a pending gear, for which -1 means none.
TEST_F(BareTruck, MalformedGearRequestsAreIgnored) {
    drivetrain->SetGearImmediate(G2);
    truck->PerformGearboxAction(std::any(3));
    truck->PerformGearboxAction(std::vector<std::any>{true});
    truck->PerformGearboxAction(std::vector<std::any>{1, 2});
    EXPECT_EQ(truck->PendingGear(), -1);
    EXPECT_EQ(Hook().targetGear, G2);
}

// The bound variant hears the gear the model settled on, and its gear callback reaches the truck.
TEST_F(BareTruck, VariantShowsTheSettledGearAndSendsRequests) {
    truck->Initialize(nullptr, input, 0, static_cast<int>(GearboxType::eSemiAuto));
    EXPECT_EQ(input->Gear(), G1);
    EXPECT_FALSE(drivetrain->AutoReverse());
    drivetrain->SetGearImmediate(G3);
    // Hook is what passes the drivetrain's gear on to the variant, so the new gear shows only
    // after it runs.
    Hook();
    EXPECT_EQ(input->Gear(), G3);
    drivetrain->SetGearImmediate(N);
    Hook();
    EXPECT_EQ(input->Gear(), G3) << "neutral is never shown";
    ASSERT_TRUE(input->GearboxAction());
    input->GearboxAction()(Request(false, -1));
    // The drivetrain is still in neutral, so the reverse request cannot grind and becomes the
    // target.
    EXPECT_EQ(Hook().targetGear, R);
}

TEST_F(BareTruck, ManualGearboxTurnsTheAutomaticOff) {
    truck->Initialize(nullptr, input, 0, static_cast<int>(GearboxType::eManual));
    EXPECT_FALSE(drivetrain->Automatic());
    EXPECT_TRUE(drivetrain->SequentialShifter());
    EXPECT_FALSE(drivetrain->AutoReverse());
}

// ---- cruise control ----

struct CruiseCase {
    const char* name;
    float pressedAt;     // m/s when the button is pressed
    bool engages;
};

class CruisePress : public BareTruck, public ::testing::WithParamInterface<CruiseCase> {};

// The limit is exclusive: 5.0 is refused and 5.01 engages. The target is the speed at the press,
// unrounded, and a refused press leaves the callback silent rather than calling it with false.
TEST_P(CruisePress, EngagesAboveFiveMetresASecond) {
    const CruiseCase& c = GetParam();
    std::vector<bool> told;
    drivetrain->SetForwardSpeed(c.pressedAt);
    truck->SetCruiseControl([&](const std::any& on) { told.push_back(std::any_cast<bool>(on)); });
    EXPECT_EQ(truck->CruiseVelocity(), c.engages ? c.pressedAt : 0.0f);
    EXPECT_EQ(told, c.engages ? std::vector<bool>{true} : std::vector<bool>{});
}

INSTANTIATE_TEST_SUITE_P(Table, CruisePress,
                         ::testing::Values(CruiseCase{"AtFive", 5.0f, false}, CruiseCase{"Standing", 0, false},
                                           CruiseCase{"JustAbove", 5.01f, true}, CruiseCase{"AtTen", 10, true}),
                         [](const ::testing::TestParamInfo<CruiseCase>& info) { return info.param.name; });

// The second press switches cruise off, so false goes to the callback stored by the first press,
// and the callback passed with the second is dropped without a call.
TEST_F(BareTruck, PressingCruiseAgainTellsTheFirstCallbackOff) {
    std::vector<int> first, second;
    drivetrain->SetForwardSpeed(10);
    truck->SetCruiseControl([&](const std::any& on) { first.push_back(std::any_cast<bool>(on)); });
    truck->SetCruiseControl([&](const std::any& on) { second.push_back(std::any_cast<bool>(on)); });
    EXPECT_EQ(first, (std::vector<int>{1, 0}));
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(truck->CruiseVelocity(), 0);
    EXPECT_EQ(truck->CruiseThrottle(), 0);
}

struct ThrottleCase {
    float below;      // m/s under the target speed
    float throttle;
};

// Throttle grows in a straight line from 0.1 at the target speed to 1.0 at 4 m/s below it, and is
// held at those ends. For 2 m/s below, 0.1 + 0.9 * 2 / 4 = 0.55.
TEST_F(BareTruck, CruiseThrottleFollowsTheShortfall) {
    truck->Initialize(nullptr, input, 0, 0);
    drivetrain->SetForwardSpeed(20);
    truck->SetCruiseControl(nullptr);
    for (ThrottleCase c : {ThrottleCase{0, 0.1f}, {-3, 0.1f}, {2, 0.55f}, {4, 1.0f}, {9, 1.0f}}) {
        drivetrain->SetForwardSpeed(20 - c.below);
        // The cruise throttle is worked out in the physics step, so this must run after the speed
        // changes and before Hook reads the result.
        truck->OnPhysicsStep();
        // The player's pedal is replaced by the cruise throttle.
        input->throttle = 0.5f;
        EXPECT_NEAR(Hook().throttle, c.throttle, 1e-5f) << c.below << " m/s below";
    }
}

TEST_F(BareTruck, CruiseTargetRisesWithFullThrottleAndFallsWhileBraking) {
    truck->Initialize(nullptr, input, 0, 0);
    std::vector<int> told;
    drivetrain->SetForwardSpeed(10);
    truck->SetCruiseControl([&](const std::any& on) { told.push_back(std::any_cast<bool>(on)); });
    input->throttle = 0.95f;
    Frames(30);  // one second of frames
    EXPECT_NEAR(truck->CruiseVelocity(), 11, 0.05f);
    input->throttle = 0.9f;  // not above 0.9: the target holds
    Frames(15);
    EXPECT_NEAR(truck->CruiseVelocity(), 11, 0.05f);
    input->throttle = 0;
    input->brake = 0.3f;
    Frames(30);
    // The target drops 4 m/s in one second of this braking, against a rise of 1 m/s per second
    // under full throttle.
    EXPECT_NEAR(truck->CruiseVelocity(), 7, 0.05f);
    EXPECT_TRUE(told == std::vector<int>{1});
    // From 7 at 4 m/s per second the target reaches 5 after half a second, or 15 frames, so 20
    // frames leave some margin.
    Frames(20);  // below 5: off, told once
    EXPECT_EQ(truck->CruiseVelocity(), 0);
    EXPECT_EQ(told, (std::vector<int>{1, 0}));
    // Braking on after cruise has ended must not tell the callback a second time.
    input->brake = 0.1f;
    Frames(3);
    EXPECT_EQ(told, (std::vector<int>{1, 0}));
}

TEST_F(BareTruck, CruiseLetsGoWhenTheTruckSlowsBelowThree) {
    truck->Initialize(nullptr, input, 0, 0);
    std::vector<int> told;
    drivetrain->SetForwardSpeed(12);
    truck->SetCruiseControl([&](const std::any& on) { told.push_back(std::any_cast<bool>(on)); });
    // Only the actual speed falls here; the target was taken at 12, well above its own limit of 5.
    drivetrain->SetForwardSpeed(2.9f);
    Frames(1);
    EXPECT_EQ(truck->CruiseVelocity(), 0);
    EXPECT_EQ(told, (std::vector<int>{1, 0}));
}

// ---- distance and fuel ----

TEST_F(BareTruck, OneCellSideOfTravelReadsAsSixKilometres) {
    // Gives the truck a first position to measure from before it is moved.
    Frames(1);
    truck->GetTransform().SetPosition(Vec3(0, 0, 108));
    Frames(1);
    EXPECT_EQ(truck->TravelDistance(), 6000);
    truck->GetTransform().SetPosition(Vec3(54, 0, 108));
    Frames(1);
    // The distance adds up: 108 units read as 6000, so the 54 units sideways add 3000.
    EXPECT_EQ(truck->TravelDistance(), 9000);
    truck->SetTravelDistance(0);
    EXPECT_EQ(truck->TravelDistance(), 0);
    // A jump that is not driven (the world origin moving) is not counted.
    truck->GetTransform().SetPosition(Vec3(5000, 0, 0));
    // Makes the new position the starting point; otherwise the next frame would count the jump as
    // travel.
    truck->ResetDistancePosition();
    Frames(1);
    EXPECT_EQ(truck->TravelDistance(), 0);
}

TEST_F(BareTruck, TankLevelIsSavedAsWholeLitres) {
    truck->AddFuel(-12.2f);  // 50 - 12.2
    EXPECT_NEAR(truck->GetFuelLevel(), 37.8f, 1e-4f);
    // The fraction is cut off, not rounded: 37.8 is stored as 37.
    EXPECT_EQ(store->GetInt("Fuel", -1), 37);
    // Burning fuel, as the model does each physics step, goes through the same setter.
    drivetrain->SetMomentaryConsumption(2.0f);
    drivetrain->BurnFuel(1.0f);
    EXPECT_NEAR(truck->GetFuelLevel(), 35.8f, 1e-4f);
    EXPECT_EQ(store->GetInt("Fuel", -1), 35);
    EXPECT_GT(truck->GetFuelConsumed(), 0);
    truck->ResetFuelConsumed();
    EXPECT_EQ(truck->GetFuelConsumed(), 0);
}

TEST_F(BareTruck, FillingPastTheCapacitySavesTheFullTank) {
    // A stale value in the store shows that the saved 100 comes from the filled tank, where 50 +
    // 500 is capped at the capacity.
    store->SetInt("Fuel", 3);
    truck->AddFuel(500);
    EXPECT_EQ(truck->GetFuelLevel(), 100);
    EXPECT_EQ(store->GetInt("Fuel", -1), 100);
}

TEST_F(BareTruck, NoTankReadsZeroAndIgnoresFuel) {
    truck->SetDrivetrain(std::make_unique<StubDrivetrain>());
    truck->AddFuel(10);
    EXPECT_EQ(truck->GetFuelLevel(), 0);
    EXPECT_EQ(truck->GetFuelConsumed(), 0);
    // Without a tank nothing may be written, or a later read would find a level that no tank had.
    EXPECT_FALSE(store->HasKey("Fuel"));
}

// The HUD gauge shows the tank's share; a tank of no capacity shows empty, not a division by 0,
// and a truck without a tank hides the gauge.
TEST_F(BareTruck, FuelGaugeShowsTheTanksShare) {
    SceneObject* gaugeHolder = scene->CreateObject("gauge");
    // The slider sits under a holder because the gauge is hidden through the slider's parent.
    auto* slider = gaugeHolder->CreateChild("slider")->AddComponent<UiSlider>();
    auto* hud = scene->CreateObject("hud")->AddComponent<GameMenuHelper>();
    hud->Fuel = slider;
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_TRUE(gaugeHolder->ActiveSelf());
    drivetrain->FirstFuelTank()->SetCapacity(0);
    Frames(1);
    EXPECT_EQ(slider->Value(), 0);

    // The first truck still exists; the HUD is expected to turn to the newly added one, which has
    // no tank.
    SceneObject* o = scene->CreateObject("tankless");
    auto* tankless = o->AddComponent<VehicleInputManager>();
    tankless->SetDrivetrain(std::make_unique<StubDrivetrain>());
    Frames(1);
    EXPECT_FALSE(gaugeHolder->ActiveSelf());
}

}  // namespace
}  // namespace driving_test
