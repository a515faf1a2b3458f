// The game's save on a disk that refuses writes: a full disk (a file size limit) or a data folder
// the game may not write. Saving logs a clear error once, the game runs on with its state in
// memory, and the last good save on disk stays as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/VehicleProperties.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataFolder.h"
#include "platform/host/DataServices.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "support/ChildProcess.h"

namespace fs = std::filesystem;
using platform::KeyValueStore;

namespace {

// The game's data services on a folder, the catalogue, and the player as the menu loads it.
struct Game {
    explicit Game(const fs::path& folder) {
        LocalPlayer::ResetInstance();
        platform::HostOptions options;
        options.dataDir = folder.string();
        platform::InstallDataServices(runtime, options);
        gdp = CatalogueLoader::FindOrCreate();
        LocalPlayer::Instance().Load();
        LocalPlayer::Instance().Load1(gdp);
    }
    ~Game() {
        platform::Log::CloseFile();
        LocalPlayer::ResetInstance();
    }
    LocalPlayer& Player() { return LocalPlayer::Instance(); }
    KeyValueStore& Store() { return *KeyValueStore::Current(); }

    platform::Runtime runtime;
    GameDataProperties* gdp = nullptr;
};

struct Refusal {
    const char* name;
    std::function<void(const fs::path& folder)> before;  // in the test, after the good save
    std::function<bool()> beforeStart;                   // in the child, before the game starts
    std::function<void()> afterStart;                    // in the child, once the save is loaded
};

class SaveRefused : public testing::TestWithParam<Refusal> {
protected:
    void SetUp() override {
        _root = MakeSharedTempFolder("save-refused");
        ASSERT_FALSE(_root.empty());
        platform::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        platform::Log::SetEchoToStderr(true);
        platform::DataFolder::ClearRoot();
        std::error_code ec;
        fs::permissions(_root, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto& entry : fs::recursive_directory_iterator(_root, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(_root, ec);
    }
    fs::path _root;
};

TEST_P(SaveRefused, ErrorIsLoggedGameRunsOnAndTheLastGoodSaveStays) {
    std::string goodSave;
    {
        Game game(_root);
        game.Player().SetFunds(5000);
        game.Player().Jobs = 7;
        game.gdp->GetVehicle(3)->SetOwned(true);
        game.Player().Save(game.gdp);
        ASSERT_TRUE(game.Store().Healthy()) << game.Store().LastError();
        goodSave = game.Store().GetString("save");
    }
    GetParam().before(_root);

    int code = InChild([&] {
        if (!GetParam().beforeStart()) return 90;
        platform::LogCapture log;
        Game game(_root);
        if (game.Player().Jobs != 7 || !game.Player().IsItem(3)) return 1;
        GetParam().afterStart();
        // Progress made while the disk refuses, saved the way the game saves.
        game.Player().SetFunds(9000);
        game.Player().Jobs = 8;
        game.gdp->GetVehicle(5)->SetOwned(true);
        game.Player().ActiveProfile().SetName(std::string(64 * 1024, 'n'));
        game.Player().Save(game.gdp);
        if (game.Store().Healthy() || game.Store().LastError().find("kept in memory") == std::string::npos) return 2;
        // It runs on: fuel every step, another save, frames.
        for (int fuel = 99; fuel > 50; --fuel) game.Store().SetInt("Fuel", fuel);
        game.Player().Save(game.gdp);
        game.runtime.StepFrames(10);
        if (game.Player().Funds() != 9000 || game.Player().Jobs != 8 || !game.Player().IsItem(5)) return 3;
        if (game.Store().GetInt("Jobs") != 8 || game.Store().GetString("save") == goodSave) return 4;
        // One clear error for the whole streak of refused writes (at the first write, or at
        // opening when the file can't be opened for writing at all).
        if (log.Count("store file") != 1 || log.Count("kept in memory") != 1) return 5;
        return 0;
    });
    EXPECT_EQ(code, 0);

    fs::permissions(_root, fs::perms::owner_all, fs::perm_options::add);
    for (auto& entry : fs::recursive_directory_iterator(_root))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    Game game(_root);
    EXPECT_TRUE(game.Store().Healthy()) << game.Store().LastError();
    EXPECT_EQ(game.Store().GetString("save"), goodSave);
    EXPECT_EQ(game.Player().Funds(), 5000);
    EXPECT_EQ(game.Player().Jobs, 7);
    EXPECT_EQ(game.Player().Items(), (std::set<int32_t>{3}));
}

INSTANTIATE_TEST_SUITE_P(
    Save, SaveRefused,
    testing::Values(
        // Every write past the first kilobyte fails, as on a full disk.
        Refusal{"FullDisk", [](const fs::path&) {}, [] { return true; },
                [] {
                    std::signal(SIGXFSZ, SIG_IGN);
                    rlimit limit{1024, 1024};
                    setrlimit(RLIMIT_FSIZE, &limit);
                }},
        // A read-only folder and files; root ignores modes, so the child drops to an unprivileged user.
        Refusal{"ReadOnlyFolder",
                [](const fs::path& folder) {
                    for (auto& entry : fs::directory_iterator(folder))
                        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read |
                                                          fs::perms::others_read);
                    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                fs::perms::group_exec | fs::perms::others_read |
                                                fs::perms::others_exec);
                },
                [] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }, [] {}}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
