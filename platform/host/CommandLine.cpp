/*
 * Turns the argument list into a CommandLine in a single left-to-right pass, and holds the help
 * text. Flags set a field on the spot; options with a value take the following argument, and the
 * numeric ones run it through ParseNumber. The first bad argument ends the pass with an empty
 * result and a message in error, so the caller gets either a complete set of options or none. When
 * an option is repeated, the later value replaces the earlier one.
 */
#include "platform/host/CommandLine.h"

#include <charconv>

namespace platform {
namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text has to be a number: from_chars stops at the first character it can't use, so
    // 12a leaves ptr short of end and fails. An empty text, a leading plus sign and a leading
    // space fail as well.
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    HostOptions& o = cl.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following argument whatever it looks like, and moves i onto it so that the
        // loop doesn't parse it again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            cl.showHelp = true;
        } else if (a == "--version") {
            cl.showVersion = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--show-fps") {
            cl.showFps = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.seconds) || o.seconds < 0) {
                error = "--seconds needs a number of seconds, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.startScene)) return std::nullopt;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            auto x = v.find('x');
            // For 800x600, x is 3, so 800 and 600 are parsed apart; 800x600x2 fails because the
            // rest, 600x2, isn't a whole number.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64) {
                error = "--size needs WIDTHxHEIGHT, not '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return cl;
}

std::string CommandLineUsage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "  --headless          run without a window or sound device\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds\n"
           "  --scene NAME        start in the named scene instead of the intro\n"
           "  --script FILE       feed scripted input from FILE\n"
           "  --screenshot FILE   write what the camera sees to FILE (PNG) when the run stops\n"
           "  --data-dir DIR      keep the save, caches and log in DIR\n"
           "  --size WxH          window size (default 1280x720)\n"
           "  --fullscreen        start fullscreen\n"
           "  --show-fps          show the frame rate in the drive\n"
           "  --version           print the version and exit\n"
           "  --help              print this help and exit\n";
}

}  // namespace platform
