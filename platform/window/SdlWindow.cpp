/*
 * Wraps one SDL window and turns its event queue into focus state, size reports and queued input.
 * Create sets hints, starts the SDL subsystems, sets the GL attributes and then makes the window,
 * in that order; the destructor undoes it. PollEvents drives the rest: it remembers the input
 * backend it was last given, so that size changes made through SetResolution or ToggleFullscreen
 * reach that backend as well as the resize callback.
 */
#include "platform/window/SdlWindow.h"

#include "platform/input/SdlInputBackend.h"
#include "platform/log/Log.h"
#include "platform/render/gl/GlContext.h"

namespace platform {
namespace {

// Owns the GL context but only borrows the window, so it must be destroyed before the SdlWindow
// that made it.
class SdlGlContext : public GlContext {
public:
    SdlGlContext(SDL_Window* w, SDL_GLContext c) : _window(w), _context(c) {}
    ~SdlGlContext() override { SDL_GL_DeleteContext(_context); }
    void MakeCurrent() override { SDL_GL_MakeCurrent(_window, _context); }
    bool HasWindow() const override { return true; }
    void SwapBuffers() override { SDL_GL_SwapWindow(_window); }
    void DrawableSize(int& w, int& h) const override { SDL_GL_GetDrawableSize(_window, &w, &h); }

private:
    SDL_Window* _window;
    SDL_GLContext _context;
};

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height, bool fullscreen,
                                             std::string& error) {
    // The game decides about the screen saver (it asks to keep the screen awake).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Touches arrive as touches; we make our own mouse finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // we draw into our own framebuffer
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w) {
        // The error text is copied before the subsystems are shut down, since later SDL calls may
        // replace it.
        error = std::string("SDL window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(w));
}

SdlWindow::~SdlWindow() {
    // The screen saver setting belongs to the video subsystem, so it is restored while that is
    // still running; the window too must go before the subsystems do.
    SDL_EnableScreenSaver();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

std::unique_ptr<GlContext> SdlWindow::CreateGlContext(std::string& error) {
    SDL_GLContext c = SDL_GL_CreateContext(_window);
    if (!c) {
        error = std::string("SDL GL context: ") + SDL_GetError();
        return nullptr;
    }
    // Vsync where the display offers it; the host paces frames either way.
    if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    return std::make_unique<SdlGlContext>(_window, c);
}

void SdlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(_window, &width, &height); }

int SdlWindow::Width() const {
    int w = 0, h = 0;
    DrawableSize(w, h);
    return w;
}

int SdlWindow::Height() const {
    int w = 0, h = 0;
    DrawableSize(w, h);
    return h;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test covers
// desktop fullscreen too.
bool SdlWindow::Fullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::SetResolution(int width, int height, bool fullscreen) {
    // Fullscreen is left first, so that the new size applies to an ordinary window. When going
    // fullscreen, width and height are not used: the desktop's size counts.
    SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen) SDL_SetWindowSize(_window, width, height);
    TellSize(_input);
}

void SdlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(_window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    TellSize(_input);
}

void SdlWindow::SetKeepAwake(bool awake) {
    _keepAwake = awake;
    if (awake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

// Reports both sizes because they differ on high-density displays: a window of 800 x 600 units at
// double scale has 1600 x 1200 pixels. The input backend gets both pairs, the resize callback only
// the pixels.
void SdlWindow::TellSize(SdlInputBackend* input) {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    DrawableSize(dw, dh);
    SDL_GetWindowSize(_window, &ww, &wh);
    if (input) input->SetSizes(ww, wh, dw, dh);
    if (_resized) _resized(dw, dh);
}

bool SdlWindow::PollEvents(SdlInputBackend* input) {
    bool open = true;
    SDL_Event e;
    // A backend seen for the first time has no sizes yet, so it is told them before it receives
    // any event. This also runs the resize callback.
    if (input != _input) {
        _input = input;
        TellSize(input);
    }
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop goes on after a quit request, so the events queued behind it are still
            // handled before false is returned.
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: TellSize(input); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // Minimising can bring both events; the old flag keeps the message to one
                        // line, while the input backend is told each time.
                        if (_focus) Log::Info("Window: focus lost, pausing");
                        _focus = false;
                        if (input) input->FocusLost();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: _focus = true; break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
                // Key repeats are skipped, so holding F11 switches once. The key still goes on to
                // the input backend.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                if (input) input->Queue(e);
                break;
            default:
                if (input) input->Queue(e);
                break;
        }
    }
    return open;
}

}  // namespace platform
