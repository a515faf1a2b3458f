/*
 * Builds the services for one run, then drives the runtime frame by frame until something asks it
 * to stop. The constructor picks windowed or headless backends and keeps a start-up failure as a
 * message and exit code, which Run reports before doing anything else. Both loops share Running as
 * the stop test and Finish as the ending. The runtime owns the services, while Host and the resize
 * callbacks hold plain pointers to some of them, so those pointers are good only while the runtime
 * lives.
 */
#include "platform/host/Host.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/ads/AdvertService.h"
#include "platform/ads/DesktopAdverts.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/host/DataServices.h"
#include "platform/host/QuitSignals.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInputBackend.h"
#include "platform/log/Log.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/render/gl/GlContext.h"
#include "platform/ui/UiSystem.h"
#include "platform/web/UrlOpener.h"
#include "platform/window/Screen.h"
#include "platform/window/SdlWindow.h"

namespace platform {

static constexpr float kHeadlessFrameDelta = 1.0f / 30.0f;
static constexpr int kDefaultWindowedFps = 60;

namespace {

// The window as the runtime's Screen service; the host keeps the window itself, so it goes
// away after the renderer that draws into it.
class WindowScreen : public Screen {
public:
    explicit WindowScreen(SdlWindow& w) : _w(w) {}
    int Width() const override { return _w.Width(); }
    int Height() const override { return _w.Height(); }
    bool Fullscreen() const override { return _w.Fullscreen(); }
    void SetResolution(int width, int height, bool fullscreen) override { _w.SetResolution(width, height, fullscreen); }
    void ToggleFullscreen() override { _w.ToggleFullscreen(); }
    bool HasFocus() const override { return _w.HasFocus(); }
    void SetKeepAwake(bool awake) override { _w.SetKeepAwake(awake); }
    bool KeepAwake() const override { return _w.KeepAwake(); }

private:
    SdlWindow& _w;
};

}  // namespace

Host::Host(HostOptions options) : _options(std::move(options)), _runtime(std::make_unique<Runtime>()) {
    // Comes first so that the log file, where one can be opened, is in place before the backends
    // below report trouble.
    InstallDataServices(*_runtime, _options);
    RegisterRenderTestScene(_runtime->Scenes());
    // A failed start sets _startupError and construction goes on; the caller learns of it from
    // StartupError or Run.
    if (_options.headless) StartHeadless();
    else StartWindowed();
    // Widgets and the immediate-mode GUI draw through the renderer's canvas, so they come after it.
    _runtime->Provide<UiSystem>(std::make_unique<UiSystem>());
    _runtime->Provide<ImmediateGui>(std::make_unique<ImmediateGui>());
    // Simulated adverts; web addresses open in the browser, except in headless runs.
    _runtime->Provide<AdvertService>(std::make_unique<AdvertService>(std::make_unique<DesktopAdverts>()));
    if (_options.headless) _runtime->Provide<UrlOpener>(std::make_unique<RecordingUrlOpener>());
    else _runtime->Provide<UrlOpener>(std::make_unique<DesktopUrlOpener>());
}

Host::~Host() {
    // The renderer draws into the window and WindowScreen holds a reference to it, so the runtime
    // that owns both must go first.
    _runtime.reset();
    _window.reset();
}

// A script takes precedence over the window's own input. When it can't be loaded, the exit code
// becomes 2 and no Input service is provided, so callers must check the result before they use
// one.
bool Host::StartInput(bool windowed) {
    std::unique_ptr<InputBackend> backend;
    if (!_options.scriptPath.empty()) {
        std::string error;
        auto script = ScriptedInput::Load(_options.scriptPath, error);
        if (!script) {
            _startupError = error;
            _startupCode = 2;
            return false;
        }
        backend = std::make_unique<ScriptedInput>(std::move(*script));
    } else if (windowed) {
        auto sdl = std::make_unique<SdlInputBackend>();
        // Run hands this pointer to PollEvents; it stays null when a script feeds the input.
        // Ownership passes to Input below.
        _sdlInput = sdl.get();
        backend = std::move(sdl);
    } else {
        backend = std::make_unique<ScriptedInput>();
    }
    Input& input = _runtime->Provide<Input>(std::make_unique<Input>(std::move(backend)));
    input.SetScreenSize(_options.width, _options.height);
    return true;
}

void Host::StartHeadless() {
    auto screen = std::make_unique<FixedScreen>(_options.width, _options.height);
    FixedScreen* fixed = screen.get();
    _runtime->Provide<Screen>(std::move(screen));

    std::unique_ptr<Renderer> renderer;
    const char* choice = std::getenv("HAULAGE_RENDERER");
    if (choice && std::string(choice) == "null") {
        renderer = RendererFactory::Null(_options.width, _options.height);
    } else {
        std::string error;
        renderer = RendererFactory::Offscreen(_options.width, _options.height, error);
        if (!renderer) {
            Log::Error("Renderer: offscreen OpenGL is not available (" + error + "); nothing will be drawn");
            // A headless run may go on without drawing, but not when a screenshot was asked for,
            // so that case becomes a start-up error.
            if (!_options.screenshotPath.empty()) {
                _startupError = "offscreen rendering failed, so no screenshot can be taken: " + error;
                _startupCode = 1;
            }
            renderer = RendererFactory::Null(_options.width, _options.height);
        }
    }
    _renderer = &_runtime->Provide<Renderer>(std::move(renderer));
    Renderer* r = _renderer;
    Input* in = nullptr;
    // in stays null when the script failed to load, hence the test in the callback.
    if (StartInput(false)) in = _runtime->Get<Input>();
    fixed->OnResized([r, in](int w, int h) {
        r->SetScreenSize(w, h);
        if (in) in->SetScreenSize(w, h);
    });
    _runtime->Provide<Audio>(std::make_unique<Audio>(std::make_unique<NullAudioDevice>()));
}

void Host::StartWindowed() {
    std::string error;
    _window = SdlWindow::Create("Haulage", _options.width, _options.height, _options.fullscreen, error);
    std::unique_ptr<Renderer> renderer;
    if (_window) {
        int w = 0, h = 0;
        _window->DrawableSize(w, h);
        auto context = _window->CreateGlContext(error);
        if (context) renderer = RendererFactory::Windowed(std::move(context), w, h, error);
    }
    // One test covers the window, the GL context and the renderer, since a failure in an earlier
    // step leaves renderer null.
    if (!renderer) {
        _startupError = "can't open the game's window (" + error + "); try --headless";
        _startupCode = 1;
        _window.reset();
        return;
    }
    _runtime->Provide<Screen>(std::make_unique<WindowScreen>(*_window));
    _renderer = &_runtime->Provide<Renderer>(std::move(renderer));
    if (!StartInput(true)) return;
    Renderer* r = _renderer;
    Input* in = _runtime->Get<Input>();
    _window->OnResized([r, in](int w, int h) {
        r->SetScreenSize(w, h);
        in->SetScreenSize(w, h);
    });

    std::unique_ptr<AudioDevice> device;
    std::string audioError;
    if (auto sdl = SdlAudioDevice::Open(audioError)) {
        device = std::move(sdl);
    } else {
        Log::Info("Audio: no sound device (" + audioError + "), playing silently");
        device = std::make_unique<NullAudioDevice>();
    }
    _runtime->Provide<Audio>(std::make_unique<Audio>(std::move(device)));
}

bool Host::Running() const { return !_runtime->QuitRequested() && !LimitReached() && !QuitSignals::Signalled(); }

bool Host::LimitReached() const {
    const TimeState& t = _runtime->Time();
    // -1 means no limit, and the first test also keeps it out of the cast, where it would become a
    // huge count. With 0 the loop ends before its first step.
    if (_options.frames >= 0 && t.frameCount >= static_cast<uint64_t>(_options.frames)) return true;
    // Real time: menus stop game time, and a run must still end.
    if (_options.seconds >= 0 && t.realTime >= _options.seconds) return true;
    return false;
}

int Host::Finish(int code) {
    // Every way the loop ends comes here first: the game saves while everything still stands.
    if (QuitSignals::Signalled()) Log::Info("Quit signal: stopping");
    _runtime->NotifyQuitting();
    if (!_options.screenshotPath.empty() && _renderer) {
        // A failed screenshot turns a good exit code into 1 and leaves a failing one as it was.
        if (_renderer->WriteScreenshot(_options.screenshotPath)) Log::Info("Screenshot: " + _options.screenshotPath);
        else if (code == 0) code = 1;
    }
    return code;
}

int Host::Run() {
    if (!_startupError.empty()) {
        Log::Error(_startupError);
        return _startupCode ? _startupCode : 1;
    }
    if (!_options.startScene.empty()) {
        if (!_runtime->Scenes().Load(_options.startScene)) {
            Log::Error("There is no scene named '" + _options.startScene + "'");
            return 2;
        }
        // Built before the first frame, so a one-frame run already shows it.
        _runtime->Scenes().ApplyPendingLoads();
    }

    // A failed window start has returned above, so no window means a headless run. Its step is
    // fixed, so the simulated time doesn't depend on the machine's speed: 30 steps make one
    // second.
    if (!_window) {
        while (Running()) _runtime->Step(kHeadlessFrameDelta);
        return Finish(0);
    }

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool first = true;
    while (Running()) {
        if (!_window->PollEvents(_sdlInput)) {
            _runtime->RequestQuit();
            break;
        }
        // Read again for each frame, so a new target rate takes effect at the next one.
        int fps = _runtime->Time().targetFrameRate;
        if (fps <= 0) fps = kDefaultWindowedFps;
        auto frameLength = std::chrono::duration<double>(1.0 / fps);
        auto start = Clock::now();
        // The first frame has no earlier start to measure from, so it gets one nominal frame, 1/60
        // s at the default rate.
        float delta = first ? static_cast<float>(frameLength.count())
                            : std::chrono::duration<float>(start - last).count();
        first = false;
        last = start;
        _runtime->Step(delta);
        // Waits for what is left of the frame, counted from its start: at 60 fps, 5 ms of work
        // leaves about 11.7 ms. When the work took longer, the call returns at once and the next
        // delta grows to match.
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(frameLength));
    }
    return Finish(0);
}

}  // namespace platform
