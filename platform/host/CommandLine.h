#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HostOptions.h"

namespace platform {

struct CommandLine {
    HostOptions options;
    bool showHelp = false;
    bool showVersion = false;
    // The frame-rate read-out in the drive.
    bool showFps = false;
};

// Parses the executable's arguments; on a bad one, returns nothing and sets error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string CommandLineUsage(const std::string& program);

}  // namespace platform
