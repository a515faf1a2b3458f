// Soak run: the game headless in a driving scene with scripted driving for a bounded wall-clock
// time, meant for the AddressSanitizer/UndefinedBehaviorSanitizer build (tools/soak.sh). Reports
// the resident size every minute and the most cells live at once; fails when the resident size
// grew after the first minute by more than the allowance or the live cells went past the bound.
// Sanitizer reports end the run themselves (abort_on_error / halt_on_error).
//
//   soak --scene NAME [--seconds S] [--drive FILE] [--grow-mb MB] [--max-cells N]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ZR/ZRManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "scene/GameScenes.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float kFrameDelta = 1.0f / 30.0f;  // as the headless host steps

struct Options {
    std::string scene;
    double seconds = 120;
    fs::path drive;
    double growMb = 24;
    size_t maxCells = 64;
};

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// The lap of the drive file, repeated to cover frames frames, as a script for --script.
bool WriteScript(const fs::path& drive, const fs::path& out, long frames, std::string& error) {
    std::ifstream in(drive);
    if (!in) {
        error = "can't read " + drive.string();
        return false;
    }
    std::vector<std::pair<long, std::string>> lap;
    std::string line;
    long length = 0;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        long frame;
        if (!(words >> frame)) continue;
        std::string rest;
        std::getline(words, rest);
        lap.emplace_back(frame, rest);
        length = std::max(length, frame + 2);  // a tap releases on the next frame
    }
    if (lap.empty()) {
        error = drive.string() + " has no commands";
        return false;
    }
    std::ofstream script(out);
    for (long start = 0; start < frames; start += length)
        for (auto& [frame, command] : lap) script << start + frame << command << "\n";
    return static_cast<bool>(script);
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--scene") o.scene = v;
        else if (a == "--seconds") o.seconds = std::atof(v.c_str());
        else if (a == "--drive") o.drive = v;
        else if (a == "--grow-mb") o.growMb = std::atof(v.c_str());
        else if (a == "--max-cells") o.maxCells = static_cast<size_t>(std::atol(v.c_str()));
        else return false;
    }
    if (argc % 2 == 0) return false;
    if (o.drive.empty()) o.drive = fs::path(HAULAGE_ASSET_DIR).parent_path() / "tools" / "soak" / "drive.script";
    return !o.scene.empty() && o.seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: soak --scene NAME [--seconds S] [--drive FILE] [--grow-mb MB] [--max-cells N]\n");
        return 2;
    }
    std::string pattern = (fs::temp_directory_path() / "soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    const fs::path folder = pattern;
    std::string error;
    // Far more frames than the run can reach; the drive stops there, the run does not.
    if (!WriteScript(o.drive, folder / "drive.script", static_cast<long>(o.seconds * 30 * 50), error)) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        return 2;
    }
    platform::Log::SetEchoToStderr(false);

    int code = 0;
    {
        platform::HostOptions options;
        options.headless = true;
        options.scriptPath = (folder / "drive.script").string();
        options.dataDir = (folder / "data").string();
        platform::Host host(options);
        platform::Runtime& runtime = host.GetRuntime();
        StartGame(runtime, o.scene);
        if (!host.StartupError().empty() || !runtime.Scenes().Load(o.scene)) {
            std::fprintf(stderr, "soak: can't start scene %s %s\n", o.scene.c_str(), host.StartupError().c_str());
            return 2;
        }
        runtime.Scenes().ApplyPendingLoads();

        std::printf("soak: scene %s for %.0f s\n", o.scene.c_str(), o.seconds);
        std::fflush(stdout);
        const auto start = Clock::now();
        long firstMinuteKb = -1, lastKb = -1;
        size_t mostCells = 0;
        int minute = 0;
        for (;;) {
            runtime.Step(kFrameDelta);
            if (ZRManager* world = ZRManager::Instance()) mostCells = std::max(mostCells, world->VisibleCells().size());
            double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            bool done = elapsed >= o.seconds || runtime.QuitRequested();
            if (elapsed >= 60.0 * (minute + 1) || done) {
                lastKb = ResidentKb();
                if (elapsed >= 60.0 * (minute + 1)) ++minute;
                if (firstMinuteKb < 0 && minute >= 1) firstMinuteKb = lastKb;
                std::printf("soak: %.0f s, %llu frames, %.0f s of game time, resident %.1f MB, live cells %zu (most %zu)\n",
                            elapsed, static_cast<unsigned long long>(runtime.Time().frameCount),
                            static_cast<double>(runtime.Time().time), lastKb / 1024.0,
                            ZRManager::Instance() ? ZRManager::Instance()->VisibleCells().size() : 0, mostCells);
                std::fflush(stdout);
            }
            if (done) break;
        }
        if (firstMinuteKb >= 0 && (lastKb - firstMinuteKb) / 1024.0 > o.growMb) {
            std::printf("soak: FAILED: resident size grew %.1f MB after the first minute (allowed %.0f MB)\n",
                        (lastKb - firstMinuteKb) / 1024.0, o.growMb);
            code = 1;
        }
        if (mostCells > o.maxCells) {
            std::printf("soak: FAILED: %zu cells live at once (bound %zu)\n", mostCells, o.maxCells);
            code = 1;
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (code == 0) std::printf("soak: passed\n");
    return code;
}
