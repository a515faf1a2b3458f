/*
 * Turns the command line into options, then starts the game on a host and returns the host's
 * result as the exit code; a bad command line prints the usage to stderr and exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/CommandLine.h"
#include "platform/host/Host.h"
#include "scene/BVKGlobals.h"
#include "scene/GameScenes.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = platform::ParseCommandLine(args, error);
    if (!cl) {
        std::fprintf(stderr, "haulage: %s\n%s", error.c_str(), platform::CommandLineUsage("haulage").c_str());
        return 2;
    }
    if (cl->showHelp) {
        std::printf("%s", platform::CommandLineUsage("haulage").c_str());
        return 0;
    }
    if (cl->showVersion) {
        std::printf("haulage v1.0\n");
        return 0;
    }
    BVKGlobals::ShowFPS = cl->showFps;
    platform::Host host(cl->options);
    // The host must exist first, since it supplies the runtime.
    StartGame(host.GetRuntime(), cl->options.startScene);
    return host.Run();
}
