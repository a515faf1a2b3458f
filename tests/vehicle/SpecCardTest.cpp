/*
 * Checks the figures and texts that the engine and truck spec cards show. Power and torque are
 * worked out from a torque curve; then a card is given labels, fed a component and read back as
 * text. The fixture gives each test its own scene and clears the shared player around it. A scoped
 * locale with a decimal comma shows that the engine card's numbers do not follow the process
 * locale.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/EngineProperties.h"
#include "data/VehicleProperties.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/UiLabel.h"
#include "platform/vehicle/StubDrivetrain.h"
#include "data/LocalPlayer.h"
#include "support/EmptyScene.h"
#include "vehicle/LCDEngine.h"
#include "vehicle/LCDVehicle.h"

namespace {
using namespace platform;

// LocalPlayer is reset on both sides of a test because its instance outlives the fixture: the job
// count one test sets would otherwise reach the next.
class SpecCards : public ::testing::Test {
protected:
    void SetUp() override {
        LocalPlayer::ResetInstance();
        // An in-memory SQLite database starts empty, so no run sees values an earlier one stored.
        runtime.Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        scene = &StartEmptyScene(runtime, "Cards");
    }
    void TearDown() override { LocalPlayer::ResetInstance(); }
    Ref<UiLabel> Label() { return scene->CreateObject("label")->AddComponent<UiLabel>(); }
    // Curve points are written rpm first and torque second: {1000, 2000} means 2000 Nm at 1000
    // rpm.
    EngineProperties* Engine(std::vector<TorqueCurveData> curve) {
        auto* e = scene->CreateObject("engine")->AddComponent<EngineProperties>();
        e->TorqueCurve = std::move(curve);
        return e;
    }
    Runtime runtime;
    Scene* scene = nullptr;
};

TEST_F(SpecCards, PowerAndTorqueFromTheCurve) {
    // 1000 × 2000 / 9548.8 = 209.4 → 209 kW; 1500 × 1800 / 9548.8 = 282.8 → 283 kW; × 1.359 = 384.6.
    EXPECT_EQ(LCDEngine::GetMaxPower(Engine({{1000, 2000}, {1500, 1800}})), 385);
    EXPECT_EQ(LCDEngine::GetMaxTorque(Engine({{1000, 2000}, {1500, 1800}})), 2000);
    EXPECT_EQ(LCDEngine::GetMaxPower(Engine({})), 0);
    EXPECT_EQ(LCDEngine::GetMaxTorque(Engine({})), 0);
    EXPECT_EQ(LCDEngine::GetMaxPower(nullptr), 0);
    // Whole-number products that pass 32 bits stay right.
    EXPECT_EQ(LCDEngine::GetMaxPower(Engine({{2000000, 2000}})), static_cast<int>(std::nearbyint(418901.0 * 1.359)));
}

// A locale with a decimal comma, compiled for the test into a folder of its own (LOCPATH), so
// the test sees the comma whichever locales the machine has installed.
class CommaLocale {
public:
    CommaLocale() {
        std::filesystem::create_directories(_dir);
        const std::string out = (_dir / "de_DE.UTF-8").string();
        const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0) {
            int status = 0;
            // The locale files must be complete before setlocale reads them below.
            waitpid(pid, &status, 0);  // warnings give a non-zero status with a usable locale
        }
        const char* previous = std::setlocale(LC_ALL, nullptr);
        // Copied into a string at once, because a later setlocale call may overwrite the text it
        // returned.
        _restore = previous ? previous : "C";
        // The C library looks in LOCPATH when setlocale runs, so it has to be set first.
        setenv("LOCPATH", _dir.c_str(), 1);
        _active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, _restore.c_str());
        unsetenv("LOCPATH");
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    bool Active() const { return _active; }

private:
    // The process id keeps tests that run side by side out of each other's folder.
    std::filesystem::path _dir = std::filesystem::temp_directory_path() / ("comma-locale-" + std::to_string(::getpid()));
    std::string _restore;
    bool _active = false;
};

TEST_F(SpecCards, TheEngineCardReadsTheSameOnEveryLocale) {
    CommaLocale comma;
    ASSERT_TRUE(comma.Active()) << "no locale with a decimal comma could be made (localedef and the locale sources)";
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 0.5);
    ASSERT_STREQ(number, "0,5") << "the locale writes a decimal comma";
    LCDEngine* card = scene->CreateObject("card")->AddComponent<LCDEngine>();
    card->Name = Label();
    card->Power = Label();
    card->Torque = Label();
    card->ShiftTime = Label();
    card->FuelConsumption = Label();
    card->TankSize = Label();
    EngineProperties* e = Engine({{1000, 2000}, {1500, 1800}});
    e->Name = "Test 385";
    e->ShiftTime = 0.5f;
    e->FuelConsumption = 32.5f;
    e->Tank = 400;
    card->SetEngine(e);
    EXPECT_EQ(card->Name->Text(), "Test 385");
    EXPECT_EQ(card->Power->Text(), "385HP");
    EXPECT_EQ(card->Torque->Text(), "2000Nm");
    EXPECT_EQ(card->ShiftTime->Text(), "Shift time 0.5s");
    EXPECT_EQ(card->FuelConsumption->Text(), "32.5 L/100km");
    EXPECT_EQ(card->TankSize->Text(), "Tank 400L");
    // Without an engine the labels fall back to a dash, so the figures shown before do not stay.
    card->SetEngine(nullptr);
    EXPECT_EQ(card->Power->Text(), "-kw");
    EXPECT_EQ(card->TankSize->Text(), "Tank -L");
}

TEST_F(SpecCards, TheTruckCardCountsGearsJobsAndKilometres) {
    LCDVehicle* card = scene->CreateObject("card")->AddComponent<LCDVehicle>();
    card->VehicleName = Label();
    card->EnginePower = Label();
    card->Property1 = Label();
    card->Property2 = Label();
    card->Property3 = Label();
    card->Mileage = Label();
    SceneObject* truck = scene->CreateObject("truck");
    auto* vp = truck->AddComponent<VehicleProperties>();
    vp->Name = "Ridgeback";
    auto* engine = truck->CreateChild("Engine")->AddComponent<EngineProperties>();
    engine->ID = 0;
    engine->TorqueCurve = {{1000, 2000}, {1500, 1800}};
    StubDrivetrain drivetrain;
    // Reverse and neutral are not counted: eight ratios less -4 and 0 make 6 gears.
    drivetrain.SetGearRatios({-4, 0, 6, 4, 3, 2, 1.4f, 1});
    const std::pair<int, const char*> jobs[] = {{1, "1 job"}, {0, "0 jobs"}, {7, "7 jobs"}};
    // The same card is filled three times, so SetVehicle has to read the job count anew on each
    // pass.
    for (auto [n, text] : jobs) {
        LocalPlayer::Instance().Jobs = n;
        // Mileage is held in metres and shown in whole kilometres: 12345 becomes 12 km.
        vp->SetMileage(12345);
        card->SetVehicle(vp, &drivetrain);
        EXPECT_EQ(card->Property3->Text(), text);
    }
    EXPECT_EQ(card->VehicleName->Text(), "Ridgeback");
    EXPECT_EQ(card->EnginePower->Text(), "385HP");
    EXPECT_EQ(card->Property1->Text(), "2000Nm");
    EXPECT_EQ(card->Property2->Text(), "6 gears");
    EXPECT_EQ(card->Mileage->Text(), "12 km");
    card->SetVehicle(nullptr, &drivetrain);
    EXPECT_EQ(card->EnginePower->Text(), "-hp");
    EXPECT_EQ(card->Property2->Text(), "");
    EXPECT_EQ(card->Mileage->Text(), "-km");
}

}  // namespace
