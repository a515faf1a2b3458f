#pragma once
#include <string>

namespace platform {

// How the executable was asked to run.
struct HostOptions {
    bool headless = false;          // no window, no sound device; offscreen or null rendering
    int frames = -1;                // stop after this many frames (-1: no limit)
    double seconds = -1;            // stop after this many seconds of real (headless: simulated) time
    std::string screenshotPath;     // write what the main camera sees when the run stops
    std::string scriptPath;         // scripted input, frame by frame
    std::string dataDir;            // overrides the data folder
    std::string startScene;         // start here instead of the intro
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

}  // namespace platform
