#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RuntimeSystem.h"
#include "platform/input/AxisSetting.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace platform {

class InputBackend;

// One connected gamepad.
struct Gamepad {
    int id = -1;            // stable while connected
    std::string name;       // as the device reports it (may be empty)
    std::array<float, static_cast<int>(PadAxis::Count)> axes{};
    std::array<bool, static_cast<int>(PadButton::Count)> buttons{};
};

// The input service: keys, mouse, touches, tilt and gamepads as of the start of the frame, and
// named axes and buttons from a settings table. Its backend (the window's events, or a script)
// is chosen at start-up; game code finds it with Runtime::Current().Get<Input>() (or
// Input::Current()) and reads the same state either way.
//
// "Pressed" and "released" hold for the one frame in which the change was seen. Positions are
// screen pixels from the bottom-left corner, y up.
class Input : public RuntimeSystem {
public:
    explicit Input(std::unique_ptr<InputBackend> backend);
    ~Input() override;

    // Input is read before anything else in the frame.
    int Priority() const override { return -100; }
    void BeginFrame() override;

    static Input* Current();
    InputBackend& Backend() { return *_backend; }

    // Keys.
    bool KeyHeld(Key key) const;
    bool KeyPressed(Key key) const;   // went down this frame
    bool KeyReleased(Key key) const;  // went up this frame
    bool AnyKeyHeld() const;
    // Text typed this frame (UTF-8).
    const std::string& TextTyped() const { return _text; }

    // Mouse.
    Vec2 MousePosition() const { return _mousePos; }
    Vec2 MouseDelta() const { return _mouseDelta; }
    Vec2 MouseScroll() const { return _scroll; }
    bool MouseHeld(MouseButton b) const { return _mouseHeld[static_cast<int>(b)]; }
    bool MousePressed(MouseButton b) const;
    bool MouseReleased(MouseButton b) const;
    bool MousePresent() const { return _mousePresent; }
    // The left mouse button acts as finger 0 (default on).
    void SetMouseAsTouch(bool on) { _mouseAsTouch = on; }
    bool MouseAsTouch() const { return _mouseAsTouch; }

    // Touches of this frame, in order of their fingers' first touch.
    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(index); }

    // Named axes and buttons (the settings table below).
    float Axis(std::string_view name) const;     // eased for key axes
    float AxisRaw(std::string_view name) const;  // -1, 0 or 1 for key axes; no easing
    bool ButtonHeld(std::string_view name) const;
    bool ButtonPressed(std::string_view name) const;
    bool ButtonReleased(std::string_view name) const;
    bool HasAxis(std::string_view name) const;
    std::vector<AxisSetting>& Settings() { return _settings; }
    // The default table: "Horizontal", "Vertical" (arrows, WASD, left stick), "Mouse X",
    // "Mouse Y" (mouse motion, right stick), "SteeringAxis" (left stick x), "ThrottleAxis" and
    // "BrakeAxis" (right and left triggers, -1 at rest to 1 fully pressed), buttons "DirLeft"
    // and "DirRight" (shoulders, Q and E), "Horn" (south face button, H), "Submit", "Cancel".
    static std::vector<AxisSetting> DefaultSettings();

    // Tilt: the acceleration of the device in g (x to the right of the screen, y up the screen,
    // z out of it; lying flat it reads (0, 0, -1)). From a sensor when the backend has one,
    // else simulated: Left/Right arrows tilt to ±kSimulatedTilt (or, in mouse mode, the mouse's
    // distance from the screen's centre does).
    static constexpr float kSimulatedTilt = 0.5f;
    enum class TiltSimulation { Keys, Mouse };
    void SetTiltSimulation(TiltSimulation mode) { _tiltMode = mode; }
    Vec3 Acceleration() const { return _acceleration; }
    bool HasTiltSensor() const { return _sensorTilt; }

    // Gamepads in order of connection.
    const std::vector<Gamepad>& Gamepads() const { return _pads; }
    std::vector<std::string> GamepadNames() const;
    float PadAxisValue(int padIndex, PadAxis axis) const;
    bool PadButtonHeld(int padIndex, PadButton button) const;
    bool PadButtonPressed(int padIndex, PadButton button) const;

    // Screen size, for mouse mode tilt and backends that flip y.
    void SetScreenSize(int width, int height) {
        _screenWidth = width;
        _screenHeight = height;
    }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

    // What backends report (between frames; applied at the next BeginFrame).
    void FeedKey(Key key, bool down);
    void FeedText(std::string_view utf8);
    void FeedMouseMove(Vec2 position);
    void FeedMouseButton(MouseButton button, bool down);
    void FeedScroll(Vec2 amount);
    // A finger of the device (its own id), pressed, moved or lifted, in pixels. A new finger
    // gets preferredId when that is free, else the lowest free id.
    void FeedFinger(int64_t deviceFinger, TouchPhase phase, Vec2 position, int preferredId = -1);
    void FeedSensorTilt(Vec3 acceleration);
    void FeedPadConnected(int id, std::string name);
    void FeedPadDisconnected(int id);
    void FeedPadAxis(int id, PadAxis axis, float value);
    void FeedPadButton(int id, PadButton button, bool down);
    // Forgets everything held (focus lost).
    void ReleaseAll();

private:
    struct AxisState {
        float value = 0;
    };
    struct Finger {
        int64_t deviceId;
        int fingerId;
        Vec2 position;
        Vec2 reported;       // position at the last frame
        bool beganPending;   // Began not reported yet
        bool ended;          // lifted (reported as Ended once Began was)
        bool canceled;
        float sinceChange;
    };
    static constexpr int64_t kMouseFinger = INT64_MIN;
    float ReadSetting(const AxisSetting& s, bool raw, size_t index) const;
    bool SettingButton(const AxisSetting& s, int which) const;  // 0 held, 1 pressed, 2 released
    const Gamepad* PadFor(int pad) const;
    int FreeFingerId(int preferred) const;
    void UpdateTouches(float dt);
    void UpdateAxes(float dt);
    void UpdateTilt(float dt);

    std::unique_ptr<InputBackend> _backend;
    static constexpr int kKeyCount = static_cast<int>(Key::Count);
    std::array<bool, kKeyCount> _keyHeld{};
    std::array<bool, kKeyCount> _keyPressed{};
    std::array<bool, kKeyCount> _keyReleased{};
    std::array<bool, kKeyCount> _keyHeldNext{};
    std::array<bool, kKeyCount> _keyPressedNext{};
    std::array<bool, kKeyCount> _keyReleasedNext{};
    std::string _text, _textNext;

    Vec2 _mousePos{0}, _mousePosNext{0}, _mouseDelta{0}, _scroll{0}, _scrollNext{0};
    bool _mousePresent = false;
    std::array<bool, 3> _mouseHeld{}, _mouseHeldNext{}, _mousePressed{}, _mouseReleased{},
        _mousePressedNext{}, _mouseReleasedNext{};
    bool _mouseAsTouch = true;

    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;

    std::vector<AxisSetting> _settings;
    std::vector<AxisState> _axisStates;

    TiltSimulation _tiltMode = TiltSimulation::Keys;
    Vec3 _acceleration{0, 0, -1};
    Vec3 _sensorValue{0, 0, -1};
    bool _sensorTilt = false;
    float _simTiltX = 0;

    std::vector<Gamepad> _pads, _padsNext;
    std::vector<Gamepad> _padsPrev;

    int _screenWidth = 1280;
    int _screenHeight = 720;
};

// Where input comes from. Pump is called at the start of each frame and reports what happened
// since the last call through the Feed methods of Input.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Pump(Input& input) = 0;
};

// No input at all.
class NullInputBackend : public InputBackend {
public:
    void Pump(Input&) override {}
};

}  // namespace platform
