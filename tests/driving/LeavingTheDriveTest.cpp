// Pausing and leaving the drive, headless in the real driving scene: the pause panel stops time
// and sound, every way out keeps what the drive did (fuel, camera, distance, mileage, statistics)
// and a new drive reads it back; the game-server answers; the drive waits in the background.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "DrivingFixture.h"
#include "data/APIResponse.h"
#include "data/KVTools.h"
#include "data/Stats.h"
#include "platform/host/Host.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/window/Screen.h"
#include "scene/EscapeOwner.h"
#include "scene/GameMenuHelper.h"
#include "scene/LevelLoaderScene.h"
#include "scene/MenuScene.h"
#include "support/ChildProcess.h"
#include "ui/KVNotification.h"
#include "ui/MessageManager.h"
#include "ui/MessageUI.h"
#include "ui/QuitConfirmUI.h"

namespace driving_test {
namespace {

QuitConfirmUI* Panel() {
    GameMenuHelper* hud = GameMenuHelper::Instance();
    return hud && hud->QuitConfirm ? hud->QuitConfirm->GetComponent<QuitConfirmUI>() : nullptr;
}

bool PanelOpen() { return Panel() && Panel()->IsOpen(); }

MessageUI* Box() {
    MessageManager* m = MessageManager::Instance();
    MessageUI* box = m ? m->Message.Get() : nullptr;
    return box && box->IsOpen() ? box : nullptr;
}

// What a drive left in the store.
struct Kept {
    int fuel = 0;
    int driveCam = -1;
    int distanceUse = 0;
    float fuelUse = 0;
    int mileage = 0;
    int playTime = -1;
    bool saved = false;
};

Kept Read(KeyValueStore& store) {
    Kept k;
    k.fuel = store.GetInt("Fuel", -1);
    k.distanceUse = store.GetInt("Distance_use");
    k.fuelUse = store.GetFloat("Fuel_use");
    k.mileage = store.GetInt("Mileage");
    k.saved = store.HasKey("save");
    auto save = JsonParse(store.GetString("save"));
    if (save.ok) {
        k.driveCam = KVTools::GetDictInt("DriveCam", save.value);
        JsonValue stats = save.value.Get("Profile").Get("stats");
        if (stats.Size() > 0) k.playTime = Stats(stats.At(stats.Size() - 1)).PlayTime();
    }
    return k;
}

class LeavingTheDrive : public DrivingScene {
public:
    Runtime& Rt() { return *runtime; }
    void StartDrive() {
        Start();
        audio = &runtime->Provide<Audio>(std::make_unique<Audio>(std::make_unique<NullAudioDevice>()));
        ASSERT_TRUE(WaitForTruck());
    }
    // Drives on for a while and takes the top camera, so the drive has something of its own.
    void DriveABit() {
        script->KeyDown(script->Frame(), Key::Up);
        Seconds(3);
        script->KeyUp(script->Frame(), Key::Up);
        Manager()->ChangeCamera();
        Frames(1);
        ASSERT_EQ(Truck()->ActiveCamera(), 3);
        ASSERT_LT(Truck()->GetFuelLevel(), 100);
        ASSERT_GT(Truck()->TravelDistance(), 10);
    }
    void Escape() {
        script->Tap(script->Frame(), Key::Escape);
        Frames(1);
    }
    bool RunUntil(const std::function<bool()>& done, float seconds = 6) {
        for (int f = 0; f < seconds * 30 && !done(); ++f) Frames(1);
        return done();
    }
    bool InScene(const char* name) const {
        Scene* active = runtime->Scenes().Active();
        return active && EqualsIgnoreCase(active->Name(), name);
    }
    static bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
    // A new drive as after a restart: the player state read from the store as the menu reads it.
    VehicleInputManager* DriveAgain() {
        // Nothing of the last drive may hold the old player state when it goes.
        StartEmptyScene(*runtime, "Between");
        LocalPlayer::ResetInstance();
        LocalPlayer& player = LocalPlayer::Instance();
        player.Load();
        EXPECT_TRUE(player.Load1(CatalogueLoader::FindOrCreate()));
        player.RealGameplay = true;
        runtime->Scenes().Load(kWorldSceneName);
        Frames(1);
        return WaitForTruck();
    }

    Audio* audio = nullptr;
};

TEST_F(LeavingTheDrive, EscapeShowsThePanelWithTimeStoppedAndEscapeAgainSavesAndDrivesOn) {
    StartDrive();
    script->KeyDown(script->Frame(), Key::Up);
    Seconds(2);
    ASSERT_FALSE(store->HasKey("save"));
    Escape();
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(FrameTime::Scale(), 0);
    EXPECT_TRUE(audio->Paused());
    const Vec3 at = Truck()->GetTransform().Position();
    const double gameTime = FrameTime::Now();
    Seconds(1);
    EXPECT_EQ(Truck()->GetTransform().Position(), at) << "the truck stands while the panel shows";
    EXPECT_EQ(FrameTime::Now(), gameTime);
    EXPECT_TRUE(PanelOpen()) << "one press opens it, and the same press does not close it";

    Escape();
    EXPECT_EQ(FrameTime::Scale(), 1);
    EXPECT_FALSE(audio->Paused());
    Seconds(0.5f);
    EXPECT_FALSE(Panel()->Object()->ActiveSelf());
    const Kept kept = Read(*store);
    EXPECT_TRUE(kept.saved);
    EXPECT_EQ(kept.driveCam, Truck()->ActiveCamera());
    EXPECT_GT(glm::length(Truck()->GetTransform().Position() - at), 0.5f) << "it drives on";
    // The panel answers the keyboard: the arrows move the focus from No, Enter presses it.
    Escape();
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(Panel()->FocusedButton(), 0);
    script->Tap(script->Frame(), Key::Right);
    Frames(2);
    EXPECT_EQ(Panel()->FocusedButton(), 1);
    script->Tap(script->Frame(), Key::Left);
    Frames(2);
    script->Tap(script->Frame(), Key::Return);
    Frames(2);
    EXPECT_EQ(FrameTime::Scale(), 1) << "Enter on No drives on";
}

TEST_F(LeavingTheDrive, ThePauseButtonOpensThePanelAndAPressWhileItClosesDoesNothing) {
    StartDrive();
    GameMenuHelper* hud = GameMenuHelper::Instance();
    hud->ExitButton->Click();
    Frames(1);
    ASSERT_TRUE(PanelOpen());
    hud->QuitNo->Click();
    hud->QuitYes->Click();  // during the fade-out
    Seconds(2);
    EXPECT_TRUE(InScene(kWorldSceneName));
    EXPECT_EQ(FrameTime::Scale(), 1);
}

// Each way out of the drive, in the same process: the panel's Yes (to the menu), its quit button,
// and the application stopping otherwise (the window closed).
struct WayOut {
    const char* name;
    bool throughThePanel;  // Escape first: time stands from then on
    std::function<void(LeavingTheDrive&)> leave;
    std::function<bool(LeavingTheDrive&)> gone;
};

class EachWayOut : public LeavingTheDrive, public ::testing::WithParamInterface<WayOut> {};

TEST_P(EachWayOut, KeepsTheDrivesFuelCameraDistanceAndMileageAndANewDriveReadsThemBack) {
    StartDrive();
    store->SetInt("Mileage", 500);
    DriveABit();
    // A job finished on the way: the record's distance goes to the vehicle's mileage.
    Manager()->DriveStats().SetDistance(1500);
    if (GetParam().throughThePanel) Escape();
    const int travelled = Truck()->TravelDistance();
    const float burnt = Truck()->GetFuelConsumed();
    const int level = static_cast<int>(std::trunc(Truck()->GetFuelLevel()));

    GetParam().leave(*this);
    ASSERT_TRUE(RunUntil([&] { return GetParam().gone(*this); }));
    // Whatever else happens on the way out counts nothing twice.
    runtime->NotifyQuitting();
    const Kept kept = Read(*store);
    EXPECT_EQ(kept.fuel, level);
    EXPECT_EQ(kept.driveCam, 3);
    EXPECT_EQ(kept.distanceUse, travelled);
    EXPECT_NEAR(kept.fuelUse, burnt, 0.01f);
    EXPECT_EQ(kept.mileage, 2000);
    EXPECT_GE(kept.playTime, 3);

    VehicleInputManager* truck = DriveAgain();
    ASSERT_TRUE(truck);
    EXPECT_EQ(static_cast<int>(truck->GetFuelLevel()), level);
    EXPECT_EQ(truck->ActiveCamera(), 3);
    EXPECT_EQ(GameMenuHelper::Instance()->CameraName->Text(), "4");
}

const WayOut kWaysOut[] = {
    {"YesToTheMenu", true, [](LeavingTheDrive&) { GameMenuHelper::Instance()->QuitYes->Click(); },
     [](LeavingTheDrive& t) { return t.InScene(kMenuSceneName); }},
    {"QuitButton", true, [](LeavingTheDrive&) { GameMenuHelper::Instance()->QuitApp->Click(); },
     [](LeavingTheDrive& t) { return t.Rt().QuitRequested(); }},
    {"TheApplicationStops", false, [](LeavingTheDrive& t) { t.Rt().NotifyQuitting(); }, [](LeavingTheDrive&) { return true; }},
};

INSTANTIATE_TEST_SUITE_P(Ways, EachWayOut, ::testing::ValuesIn(kWaysOut),
                         [](const ::testing::TestParamInfo<WayOut>& i) { return std::string(i.param.name); });

TEST_F(LeavingTheDrive, LeavingForTheMenuGoesThroughTheLoaderWithTimeRunning) {
    StartDrive();
    Escape();
    GameMenuHelper::Instance()->QuitYes->Click();
    EXPECT_TRUE(LocalPlayer::Instance().LoadAdOnLevelLoad);
    EXPECT_EQ(FrameTime::Scale(), 1);
    EXPECT_FALSE(audio->Paused());
    ASSERT_TRUE(RunUntil([&] { return InScene(kLevelLoaderSceneName); }));
    EXPECT_TRUE(RunUntil([&] { return InScene(kMenuSceneName); }));
    // Escape on the way does not bring the panel back.
}

TEST_F(LeavingTheDrive, WithoutATruckTheButtonsDoNothingAndLeavingStillSavesAndLoadsTheMenu) {
    Start();
    Manager()->LocalTestVehicle = -1;  // nothing spawns
    Seconds(1.5f);
    ASSERT_FALSE(Truck());
    GameMenuHelper* hud = GameMenuHelper::Instance();
    const std::string label = hud->CameraName->Text();
    hud->DriverCamera->Click();
    hud->CruiseControl->Click();
    Manager()->ChangeHeadlights();
    EXPECT_EQ(hud->CameraName->Text(), label);
    Escape();
    ASSERT_TRUE(PanelOpen());
    hud->QuitYes->Click();
    ASSERT_TRUE(RunUntil([&] { return InScene(kMenuSceneName); }));
    EXPECT_TRUE(store->HasKey("save"));
}

TEST_F(LeavingTheDrive, PlayTimeIsTheDrivesWholeSecondsRounded) {
    StartDrive();
    Seconds(4.6f);
    const double played = FrameTime::RealNow() - Manager()->GameStartTime();
    Manager()->PersistDrive();
    EXPECT_EQ(Manager()->DriveStats().PlayTime(), std::lround(played));
    EXPECT_EQ(Manager()->DriveStats().VehicleId(), LocalPlayer::Instance().VehicleID);
    EXPECT_EQ(BVKGameManager::PersistCurrentDrive(), true);
}

// Answers of the game server, injected (the request layer sends nothing): what the player sees
// and what follows.
struct Answer {
    const char* name;
    const char* error;
    void (BVKGameManager::*handler)(const APIResponse&);
    const char* box;       // the message box's text, or none
    const char* okText;    // its OK label
    const char* toast;     // the toast queued, or none
    bool leavesTheDrive;   // after OK
};

class ServerAnswers : public LeavingTheDrive, public ::testing::WithParamInterface<Answer> {};

TEST_P(ServerAnswers, ShowTheirMessageAndDoWhatFollows) {
    const Answer& a = GetParam();
    StartDrive();
    ASSERT_NE(Manager()->Api(), nullptr);  // the drive's requests have their layer
    LocalPlayer::Instance().Token = "secret-token-1234";
    JsonValue dict = JsonValue::MakeDict();
    dict.Set("status", "error");
    dict.Set("error", a.error);
    (Manager()->*a.handler)(APIResponse(dict));
    Frames(2);
    if (a.box) {
        ASSERT_TRUE(Box());
        EXPECT_EQ(Box()->Message->Text(), a.box);
        EXPECT_EQ(Box()->Title->Text(), "Error");
        EXPECT_EQ(Box()->OkLabel->Text(), a.okText);
        Box()->OnOk();
    } else {
        EXPECT_FALSE(Box());
    }
    if (a.toast) {
        EXPECT_TRUE(Manager()->Notification->ContainsMessage(a.toast));
    }
    Frames(3);
    if (a.leavesTheDrive) {
        EXPECT_EQ(LocalPlayer::Instance().Token, std::string());
        EXPECT_TRUE(RunUntil([&] { return InScene(kMenuSceneName); }));
    } else {
        EXPECT_EQ(LocalPlayer::Instance().Token, std::string("secret-token-1234"));
        Seconds(1);
        EXPECT_TRUE(InScene(kWorldSceneName));
    }
}

const Answer kAnswers[] = {
    {"NoProfile", "errNoProfile", &BVKGameManager::OnAdCompleted, BVKGameManager::kSessionExpiredText, "OK", nullptr, true},
    {"Token", "errToken", &BVKGameManager::OnRewardAdCompleted, BVKGameManager::kSessionExpiredText, "OK", nullptr, true},
    {"HttpError", "HTTP Error", &BVKGameManager::OnAdCompleted, BVKGameManager::kNoInternetText, "Retry", nullptr, false},
    {"NoFunds", "errNoFunds", &BVKGameManager::OnPayCompleted, nullptr, nullptr, BVKGameManager::kNotEnoughMoneyText, false},
    {"Other", "errSystem", &BVKGameManager::OnPayCompleted, nullptr, nullptr, "errSystem", false},
};

INSTANTIATE_TEST_SUITE_P(Errors, ServerAnswers, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<Answer>& i) { return std::string(i.param.name); });

TEST_F(LeavingTheDrive, ATokenFromTheServerIsKeptButNeverSavedOrLogged) {
    StartDrive();
    LogCapture log;
    JsonValue dict = JsonValue::MakeDict();
    dict.Set("status", "ok");
    dict.Set("token", "fresh-token-5678");
    Manager()->OnRewardAdCompleted(APIResponse(dict));
    EXPECT_EQ(LocalPlayer::Instance().Token, std::string("fresh-token-5678"));
    Escape();
    GameMenuHelper::Instance()->QuitApp->Click();
    ASSERT_TRUE(RunUntil([&] { return runtime->QuitRequested(); }));
    EXPECT_EQ(store->GetString("save").find("fresh-token-5678"), std::string::npos);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("fresh-token-5678"), std::string::npos) << line;
}

TEST_F(LeavingTheDrive, LosingTheWindowsFocusPausesTheDriveUntilItComesBack) {
    StartDrive();
    auto& screen = dynamic_cast<FixedScreen&>(runtime->Provide<Screen>(std::make_unique<FixedScreen>(320, 180)));
    script->KeyDown(script->Frame(), Key::Up);
    Seconds(1);
    screen.SetFocus(false);
    Frames(1);
    EXPECT_EQ(FrameTime::Scale(), 0);
    EXPECT_TRUE(audio->Paused());
    const Vec3 at = Truck()->GetTransform().Position();
    Seconds(1);
    EXPECT_EQ(Truck()->GetTransform().Position(), at);
    screen.SetFocus(true);
    Frames(1);
    EXPECT_EQ(FrameTime::Scale(), 1);
    EXPECT_FALSE(audio->Paused());

    // Paused on the panel, the drive stays paused when the focus comes back.
    Escape();
    screen.SetFocus(false);
    Frames(2);
    screen.SetFocus(true);
    Frames(2);
    EXPECT_EQ(FrameTime::Scale(), 0);
    EXPECT_TRUE(audio->Paused());
    EXPECT_TRUE(PanelOpen());
}

TEST_F(LeavingTheDrive, TheDriveOwnsEscape) {
    StartDrive();
    EXPECT_EQ(EscapeOwner::Owner(), Manager());
    runtime->Scenes().Load(kMenuSceneName);
    Frames(2);
    EXPECT_FALSE(EscapeOwner::Claimed()) << "the claim ends with the drive";
}

// ---------------------------------------------------------------------------------------------
// The executable's ways out: the end of a limited run, a quit asked for (what closing the window
// does), and SIGTERM. Each keeps the drive in the data folder.

class HostWaysOut : public LeavingTheDrive {
protected:
    void SetUp() override {
        LeavingTheDrive::SetUp();
        folder = MakeSharedTempFolder("leaving");
        ASSERT_FALSE(folder.empty());
        setenv("HAULAGE_RENDERER", "null", 1);
        // Full throttle from the second second on, then the top camera (the CAM button).
        std::ofstream(folder / "drive.txt") << "30 key down Up\n120 key up Up\n121 mouse move 1190 620\n"
                                               "121 mouse down left\n122 mouse up left\n";
    }
    void TearDown() override {
        unsetenv("HAULAGE_RENDERER");
        LeavingTheDrive::TearDown();
    }
    platform::HostOptions Options() const {
        platform::HostOptions o;
        o.headless = true;
        o.dataDir = (folder / "data").string();
        o.scriptPath = (folder / "drive.txt").string();
        o.startScene = kWorldSceneName;
        return o;
    }
    static int RunGame(const platform::HostOptions& o) {
        platform::Host host(o);
        StartGame(host.GetRuntime(), o.startScene);
        return host.Run();
    }
    // What the run left, read by a new drive on the same data folder.
    void ExpectTheDriveKept() {
        LocalPlayer::ResetInstance();
        storePath = (folder / "data" / "save.db").string();
        Start();
        const Kept kept = Read(*store);
        EXPECT_TRUE(kept.saved);
        EXPECT_EQ(kept.driveCam, 3);
        EXPECT_LT(kept.fuel, 100);
        EXPECT_GT(kept.distanceUse, 10);
        EXPECT_GT(kept.fuelUse, 0);
        EXPECT_GE(kept.playTime, 4);
        VehicleInputManager* truck = DriveAgain();
        ASSERT_TRUE(truck);
        EXPECT_EQ(static_cast<int>(truck->GetFuelLevel()), kept.fuel);
        EXPECT_EQ(truck->ActiveCamera(), 3);
    }

    std::filesystem::path folder;
};

TEST_F(HostWaysOut, TheEndOfAFramesRun) {
    platform::HostOptions o = Options();
    o.frames = 160;
    ASSERT_EQ(RunGame(o), 0);
    ExpectTheDriveKept();
}

TEST_F(HostWaysOut, AQuitAskedForAsTheWindowsCloseButtonDoes) {
    std::ofstream(folder / "drive.txt", std::ios::app) << "160 quit\n";
    ASSERT_EQ(RunGame(Options()), 0);
    ExpectTheDriveKept();
}

// A component of the child's run that says when the drive is far enough along.
class ReadyMark : public platform::Component {
public:
    std::filesystem::path mark;
    void OnFrame() override {
        if (FrameTime::FrameCount() == 160) std::ofstream(mark) << "ready\n";
    }
};

TEST_F(HostWaysOut, ATermSignal) {
    const std::filesystem::path mark = folder / "ready";
    pid_t pid = fork();
    if (pid == 0) {
        // The drive has no end of its own: it must not outlive a test that gave up on it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        int code = 0;
        {
            platform::Host host(Options());
            StartGame(host.GetRuntime(), kWorldSceneName);
            host.GetRuntime().Scenes().Persistent().CreateObject("mark")->AddComponent<ReadyMark>()->mark = mark;
            code = host.Run();
        }
        _exit(code);
    }
    ASSERT_GT(pid, 0);
    // A sanitizer build on a busy machine takes minutes to get 160 frames in.
    for (int i = 0; i < 6000 && !std::filesystem::exists(mark); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!std::filesystem::exists(mark)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        FAIL() << "the child's drive never got going";
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ExpectTheDriveKept();
}

}  // namespace
}  // namespace driving_test
