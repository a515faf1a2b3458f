#pragma once
#include <functional>

namespace platform {

// The game's view of the display: size, fullscreen, focus and the screen saver. Backed by the
// window, or, headless, by a fixed size that never loses focus. Game code finds it with
// Runtime::Current().Get<Screen>() or Screen::Current().
class Screen {
public:
    virtual ~Screen() = default;
    static Screen* Current();

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Fullscreen() const = 0;
    // Asks for a new size (and fullscreen); windows apply it at once, headless keeps the numbers.
    virtual void SetResolution(int width, int height, bool fullscreen) = 0;
    virtual void ToggleFullscreen() = 0;

    // False while the window has lost focus or is minimised: the game pauses.
    virtual bool HasFocus() const = 0;
    bool Paused() const { return !HasFocus(); }

    // Keeps the screen awake while the game runs (the screen saver is off while true).
    virtual void SetKeepAwake(bool awake) = 0;
    virtual bool KeepAwake() const = 0;
};

// The headless screen: a size, always focused.
class FixedScreen : public Screen {
public:
    FixedScreen(int width, int height) : _width(width), _height(height) {}
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    bool Fullscreen() const override { return _fullscreen; }
    void SetResolution(int width, int height, bool fullscreen) override {
        _width = width;
        _height = height;
        _fullscreen = fullscreen;
        if (_resized) _resized(width, height);
    }
    void ToggleFullscreen() override { _fullscreen = !_fullscreen; }
    bool HasFocus() const override { return _focus; }
    void SetFocus(bool focus) { _focus = focus; }
    void SetKeepAwake(bool awake) override { _awake = awake; }
    bool KeepAwake() const override { return _awake; }
    // Told of size changes (the host resizes the renderer).
    void OnResized(std::function<void(int, int)> callback) { _resized = std::move(callback); }

private:
    int _width, _height;
    bool _fullscreen = false;
    bool _focus = true;
    bool _awake = false;
    std::function<void(int, int)> _resized;
};

}  // namespace platform
