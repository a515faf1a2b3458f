#pragma once
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/host/HostOptions.h"
#include "platform/host/QuitSignals.h"

namespace platform {

class SdlWindow;
class SdlInputBackend;
class Renderer;

// Owns the runtime and its backends for one run of the executable, and runs the frame loop.
//
// Windowed (the default): an SDL window with OpenGL, SDL input (or the script of --script) and
// SDL audio (the null device when there is none); frames follow the real clock, paced to the
// target frame rate (60 when the game sets none); F11 toggles fullscreen; losing focus shows as
// Screen::Paused().
// Headless: the same renderer offscreen on EGL (HAULAGE_RENDERER=null in the environment picks
// the null renderer), scripted input (empty without --script) and the null audio device; frames
// step a fixed 1/30 s as fast as they can.
//
// Services: Runtime::Current().Get<Renderer>(), Get<Input>(), Get<Audio>(), Get<Screen>().
// The built-in scene "RenderTest" is registered; --scene starts the named scene before the
// first frame. --screenshot writes the screen as PNG when the run ends.
class Host {
public:
    explicit Host(HostOptions options);
    ~Host();

    Runtime& GetRuntime() { return *_runtime; }
    const HostOptions& Options() const { return _options; }
    // Why the backends could not start (empty when they did); Run() then fails.
    const std::string& StartupError() const { return _startupError; }

    // Runs until the game quits, the window closes, a quit signal comes (SIGTERM, SIGINT, SIGHUP)
    // or the frame or time limit is reached; each way, components hear OnQuitting before
    // anything goes. Returns the exit code (0 fine, 1 a backend or the screenshot failed, 2 a bad
    // --scene or --script).
    int Run();

private:
    bool LimitReached() const;
    // Not asked to stop: no quit, no signal, no frame or time limit reached.
    bool Running() const;
    void StartHeadless();
    void StartWindowed();
    bool StartInput(bool windowed);
    int Finish(int code);

    HostOptions _options;
    // Before the window: SDL then leaves our handlers in place.
    QuitSignals _signals;
    std::unique_ptr<SdlWindow> _window;  // outlives the runtime's renderer and its GL context
    std::unique_ptr<Runtime> _runtime;
    SdlInputBackend* _sdlInput = nullptr;
    Renderer* _renderer = nullptr;
    std::string _startupError;
    int _startupCode = 0;
};

}  // namespace platform
