#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/window/Screen.h"

namespace platform {

class GlContext;
class SdlInputBackend;

// The game's window: SDL2, resizable, with an OpenGL 3.3 core context. It handles its own
// events (close, resize, focus, F11 for fullscreen) and hands input events to the input backend.
class SdlWindow : public Screen {
public:
    // Initialises SDL's video, events, controllers and sensors; nullptr and error on failure.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height, bool fullscreen,
                                             std::string& error);
    ~SdlWindow() override;

    // The window's GL context (one per window); nullptr and error on failure.
    std::unique_ptr<GlContext> CreateGlContext(std::string& error);
    // Handles pending events; input events go to `input` (may be null). False once closing was asked.
    bool PollEvents(SdlInputBackend* input);
    // Told when the drawable size changes (pixels).
    void OnResized(std::function<void(int, int)> callback) { _resized = std::move(callback); }
    void DrawableSize(int& width, int& height) const;

    int Width() const override;
    int Height() const override;
    bool Fullscreen() const override;
    void SetResolution(int width, int height, bool fullscreen) override;
    void ToggleFullscreen() override;
    bool HasFocus() const override { return _focus; }
    void SetKeepAwake(bool awake) override;
    bool KeepAwake() const override { return _keepAwake; }

private:
    explicit SdlWindow(SDL_Window* window) : _window(window) {}
    void TellSize(SdlInputBackend* input);
    SDL_Window* _window;
    bool _focus = true;
    bool _keepAwake = false;
    SdlInputBackend* _input = nullptr;
    std::function<void(int, int)> _resized;
};

}  // namespace platform
