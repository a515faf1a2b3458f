// Kill-during-save trials: starts the game headless in its save-stress scene, kills it with
// SIGKILL at a random moment, reopens the data folder and checks that the store opens, the save
// reads back whole, and what it holds is the last save the game reported or the one after it
// (in flight when the kill came), never a mix of two saves and never the defaults.
//
//   killtrials [--count N] [--game PATH] [--max-delay-ms MS] [--seed S] [--keep]
//
// Prints one line per failure and "trials T, kills K, failures F"; exit code 0 when F is 0.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/VehicleProperties.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"
#include "scene/SaveStressPlan.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    int count = 200;
    fs::path game;
    int maxDelayMs = 250;
    unsigned seed = std::random_device{}();
    bool keep = false;
};

// What one run of the game told on its stdout.
struct Reports {
    std::optional<int32_t> loaded;
    std::optional<int32_t> lastSaved;
    std::string failed;  // a "failed" line, if any
    std::string pending;

    void Feed(const char* bytes, size_t n) {
        pending.append(bytes, n);
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("loaded ", 0) == 0) loaded = std::atoi(line.c_str() + 7);
            else if (line.rfind("saved ", 0) == 0) lastSaved = std::atoi(line.c_str() + 6);
            else if (line.rfind("failed ", 0) == 0 && failed.empty()) failed = line;
        }
    }
};

std::string Join(const std::set<int32_t>& s) {
    std::string out = "{";
    for (int32_t v : s) out += (out.size() > 1 ? "," : "") + std::to_string(v);
    return out + "}";
}

// Runs the game until the delay has passed (or it ends), then kills it. True when the kill
// ended it; otherwise how it ended is in why.
bool RunAndKill(const Options& o, const fs::path& dataDir, std::chrono::milliseconds delay, Reports& reports,
                std::string& why) {
    int out[2];
    if (pipe(out) != 0) {
        why = "pipe failed";
        return false;
    }
    std::string game = o.game.string(), dir = dataDir.string();
    std::vector<char*> argv{game.data(), const_cast<char*>("--headless"), const_cast<char*>("--scene"),
                            const_cast<char*>("SaveStress"), const_cast<char*>("--data-dir"), dir.data(), nullptr};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("HAULAGE_RENDERER", "null", 1);
        execv(game.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    auto deadline = Clock::now() + delay;
    char buffer[4096];
    bool open = true;
    while (open && Clock::now() < deadline) {
        int wait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, wait < 0 ? 0 : wait) > 0) {
            ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) open = false;
            else reports.Feed(buffer, static_cast<size_t>(n));
        }
    }
    kill(pid, SIGKILL);
    // Whatever the game wrote before it died is still in the pipe.
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) reports.Feed(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    why = WIFEXITED(status) ? "the game exited by itself with code " + std::to_string(WEXITSTATUS(status))
                            : "the game died of signal " + std::to_string(WTERMSIG(status));
    return false;
}

// Reopens the data folder and checks the save; "" when it is sound, else what is wrong.
// expected: the save numbers that may be on disk (-1: no save yet). found: the number on disk.
std::string Check(const fs::path& dataDir, const std::set<int32_t>& expected, int32_t& found) {
    found = -1;
    if (fs::exists(dataDir / "save.db.broken")) return "the store file was set aside as broken";
    platform::Runtime runtime;
    auto& store =
        runtime.Provide<platform::KeyValueStore>(std::make_unique<platform::SqliteStore>((dataDir / "save.db").string()));
    if (!store.Healthy()) return "the store does not open cleanly: " + store.LastError();
    LocalPlayer::ResetInstance();
    GameDataProperties* gdp = CatalogueLoader::FindOrCreate();
    LocalPlayer& player = LocalPlayer::Instance();
    player.Load();
    bool loaded = player.Load1(gdp);
    found = SaveStressPlan::NumberOf(player);
    std::ostringstream bad;
    if (!loaded && !expected.count(-1)) bad << "the save does not read back (defaults); ";
    if (!expected.count(found)) bad << "save " << found << " on disk, expected one of " << Join(expected) << "; ";
    if (found >= 0) {
        SaveStressPlan plan(*gdp);
        const int32_t m = found;
        if (player.Jobs != plan.Jobs(m)) bad << "jobs " << player.Jobs << " != " << plan.Jobs(m) << "; ";
        if (player.Items() != plan.Owned(m))
            bad << "owned " << Join(player.Items()) << " != " << Join(plan.Owned(m)) << "; ";
        VehicleProperties* truck = plan.Truck();
        if (!truck || truck->FuelLevel() != plan.FuelLevel(m))
            bad << "truck fuel " << (truck ? truck->FuelLevel() : -1.0f) << " != " << plan.FuelLevel(m) << "; ";
        // Fuel and funds are written through ahead of the save: this save's or the next one's.
        int32_t funds = player.Funds(), fuel = store.GetInt("Fuel", -1);
        if (funds != plan.Funds(m) && funds != plan.Funds(m + 1)) bad << "funds " << funds << " from no neighbour save; ";
        if (fuel != plan.Fuel(m) && fuel != plan.Fuel(m + 1)) bad << "fuel key " << fuel << " from no neighbour save; ";
    }
    LocalPlayer::ResetInstance();
    return bad.str();
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--count" && (v = next())) o.count = std::atoi(v);
        else if (a == "--game" && (v = next())) o.game = v;
        else if (a == "--max-delay-ms" && (v = next())) o.maxDelayMs = std::atoi(v);
        else if (a == "--seed" && (v = next())) o.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        else if (a == "--keep") o.keep = true;
        else {
            std::fprintf(stderr, "usage: killtrials [--count N] [--game PATH] [--max-delay-ms MS] [--seed S] [--keep]\n");
            return false;
        }
    }
    if (o.game.empty()) o.game = fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "haulage";
    return o.count > 0 && o.maxDelayMs > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;
    if (!fs::exists(o.game)) {
        std::fprintf(stderr, "killtrials: no game at %s (use --game)\n", o.game.c_str());
        return 2;
    }
    platform::Log::SetEchoToStderr(false);
    std::string pattern = (fs::temp_directory_path() / "killtrials-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    const fs::path dataDir = pattern;
    std::printf("kill trials: %d, game %s, data %s, seed %u\n", o.count, o.game.c_str(), dataDir.c_str(), o.seed);
    std::mt19937 random(o.seed);
    std::uniform_int_distribution<int> delayOf(1, o.maxDelayMs);

    int trials = 0, kills = 0, failures = 0;
    int32_t onDisk = -1;  // the save the last check found
    for (int t = 0; t < o.count; ++t) {
        ++trials;
        Reports reports;
        std::string why;
        bool killed = RunAndKill(o, dataDir, std::chrono::milliseconds(delayOf(random)), reports, why);
        if (killed) ++kills;
        // The last save reported, or the one the game started from; the save in flight may have landed too.
        int32_t base = reports.lastSaved.value_or(onDisk);
        std::set<int32_t> expected{base, base + 1};
        std::string problem;
        if (!killed) problem += why + "; ";
        if (!reports.failed.empty()) problem += "the game reported \"" + reports.failed + "\"; ";
        if (reports.loaded && *reports.loaded != onDisk)
            problem += "the game loaded save " + std::to_string(*reports.loaded) + ", the disk held " +
                       std::to_string(onDisk) + "; ";
        int32_t found = -1;
        problem += Check(dataDir, expected, found);
        if (!problem.empty()) {
            ++failures;
            std::printf("trial %d: FAILED: %s\n", t + 1, problem.c_str());
        }
        if (found >= 0) onDisk = found;
    }
    std::printf("trials %d, kills %d, failures %d (last save on disk %d)\n", trials, kills, failures, onDisk);
    if (failures == 0 && !o.keep) fs::remove_all(dataDir);
    else std::printf("data folder kept: %s\n", dataDir.c_str());
    return failures == 0 ? 0 : 1;
}
