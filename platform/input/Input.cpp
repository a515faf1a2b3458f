/*
 * Turns what a backend reports into one steady picture of the input per frame. The Feed methods
 * write to pending state, mostly the members whose names end in Next, and to the finger list.
 * BeginFrame pumps the backend, copies the pending state to the members that the readers use, then
 * works out touches, axes and tilt from it, so readers get the same answers until the next
 * BeginFrame. Named axes and buttons are looked up in the settings table, where several entries
 * may share a name.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"

namespace platform {

Input::Input(std::unique_ptr<InputBackend> backend) : _backend(std::move(backend)), _settings(DefaultSettings()) {
    // BeginFrame calls the backend without a null test, so there has to be one.
    if (!_backend) _backend = std::make_unique<NullInputBackend>();
    _fingers.reserve(16);
    _touches.reserve(16);
}

Input::~Input() = default;

Input* Input::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Get<Input>() : nullptr;
}

std::vector<AxisSetting> Input::DefaultSettings() {
    std::vector<AxisSetting> s;
    auto keys = [&](const char* name, Key pos, Key neg, Key altPos, Key altNeg) {
        AxisSetting a;
        a.name = name;
        a.positiveKey = pos;
        a.negativeKey = neg;
        a.altPositiveKey = altPos;
        a.altNegativeKey = altNeg;
        s.push_back(a);
    };
    auto pad = [&](const char* name, PadAxis axis, bool invert, bool trigger, float dead) {
        AxisSetting a;
        a.name = name;
        a.kind = AxisSetting::Kind::PadAxis;
        a.padAxis = axis;
        a.invert = invert;
        a.fullRangeTrigger = trigger;
        a.dead = dead;
        s.push_back(a);
    };
    auto mouse = [&](const char* name, int axis) {
        AxisSetting a;
        a.name = name;
        a.kind = AxisSetting::Kind::MouseMotion;
        a.mouseAxis = axis;
        a.sensitivity = 0.1f;
        s.push_back(a);
    };
    auto button = [&](const char* name, Key key, Key alt, PadButton padButton) {
        AxisSetting a;
        a.name = name;
        a.positiveKey = key;
        a.altPositiveKey = alt;
        a.positiveButton = padButton;
        // At 1000 units per second the eased value gets from 0 to 1 within a frame of 1 ms or
        // longer, so a button read as an axis shows no ramp.
        a.gravity = 1000;
        a.sensitivity = 1000;
        s.push_back(a);
    };
    keys("Horizontal", Key::Right, Key::Left, Key::D, Key::A);
    pad("Horizontal", PadAxis::LeftX, false, false, 0.19f);
    keys("Vertical", Key::Up, Key::Down, Key::W, Key::S);
    pad("Vertical", PadAxis::LeftY, false, false, 0.19f);
    mouse("Mouse X", 0);
    pad("Mouse X", PadAxis::RightX, false, false, 0.19f);
    mouse("Mouse Y", 1);
    pad("Mouse Y", PadAxis::RightY, false, false, 0.19f);
    // The same stick as Horizontal, but with almost no dead zone, so small movements get through.
    pad("SteeringAxis", PadAxis::LeftX, false, false, 0.001f);
    pad("ThrottleAxis", PadAxis::RightTrigger, false, true, 0.001f);
    pad("BrakeAxis", PadAxis::LeftTrigger, false, true, 0.001f);
    button("DirLeft", Key::Q, Key::None, PadButton::LeftShoulder);
    button("DirRight", Key::E, Key::None, PadButton::RightShoulder);
    button("Horn", Key::H, Key::None, PadButton::South);
    button("Submit", Key::Return, Key::Space, PadButton::South);
    button("Cancel", Key::Escape, Key::None, PadButton::East);
    return s;
}

// --- what backends report ---

void Input::FeedKey(Key key, bool down) {
    int i = static_cast<int>(key);
    if (i <= 0 || i >= kKeyCount) return;
    // An edge is noted only when the state changes, so a repeated key-down isn't a new press. The
    // edges are kept apart from the held state so that a quick tap survives: down and up between
    // two frames leave pressed and released both true and held false.
    if (down && !_keyHeldNext[i]) _keyPressedNext[i] = true;
    if (!down && _keyHeldNext[i]) _keyReleasedNext[i] = true;
    _keyHeldNext[i] = down;
}

void Input::FeedText(std::string_view utf8) { _textNext.append(utf8); }

void Input::FeedMouseMove(Vec2 position) {
    _mousePosNext = position;
    _mousePresent = true;
}

void Input::FeedMouseButton(MouseButton button, bool down) {
    int i = static_cast<int>(button);
    if (i < 0 || i >= 3) return;
    if (down && !_mouseHeldNext[i]) _mousePressedNext[i] = true;
    if (!down && _mouseHeldNext[i]) _mouseReleasedNext[i] = true;
    _mouseHeldNext[i] = down;
}

void Input::FeedScroll(Vec2 amount) { _scrollNext += amount; }

// Gives the preferred id if it is free, otherwise the lowest free one: with 0 and 2 taken, the
// result is 1. Fingers that have ended still count as taken until UpdateTouches removes them.
int Input::FreeFingerId(int preferred) const {
    auto used = [&](int id) {
        for (const Finger& f : _fingers)
            if (f.fingerId == id) return true;
        return false;
    };
    if (preferred >= 0 && !used(preferred)) return preferred;
    int id = 0;
    while (used(id)) ++id;
    return id;
}

void Input::FeedFinger(int64_t deviceFinger, TouchPhase phase, Vec2 position, int preferredId) {
    Finger* f = nullptr;
    // An ended finger is passed over, so a new press by the same device finger gets its own entry
    // while the old lift still waits to be reported.
    for (Finger& g : _fingers)
        if (g.deviceId == deviceFinger && !g.ended) f = &g;
    if (phase == TouchPhase::Began) {
        if (f) {  // a press we never saw lift: treat as a move
            f->position = position;
            return;
        }
        _fingers.push_back({deviceFinger, FreeFingerId(preferredId), position, position, true, false, false, 0});
        return;
    }
    // A move or lift without a known press is dropped.
    if (!f) return;
    f->position = position;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        // Marked, not removed: UpdateTouches still has to report the last phase.
        f->ended = true;
        f->canceled = phase == TouchPhase::Canceled;
    }
}

void Input::FeedSensorTilt(Vec3 acceleration) {
    // From the first reading on, UpdateTilt takes the sensor's value and skips the simulation.
    _sensorTilt = true;
    _sensorValue = acceleration;
}

void Input::FeedPadConnected(int id, std::string name) {
    // A second report for a known id just renames the pad and keeps its axes and buttons.
    for (Gamepad& p : _padsNext)
        if (p.id == id) {
            p.name = std::move(name);
            return;
        }
    Gamepad p;
    p.id = id;
    p.name = std::move(name);
    _padsNext.push_back(std::move(p));
}

void Input::FeedPadDisconnected(int id) {
    // Later pads move down one place, so a pad's index can change while its id stays the same.
    _padsNext.erase(std::remove_if(_padsNext.begin(), _padsNext.end(), [&](const Gamepad& p) { return p.id == id; }),
                    _padsNext.end());
}

void Input::FeedPadAxis(int id, PadAxis axis, float value) {
    int a = static_cast<int>(axis);
    if (a < 0 || a >= static_cast<int>(PadAxis::Count)) return;
    for (Gamepad& p : _padsNext)
        if (p.id == id) p.axes[a] = std::clamp(value, -1.0f, 1.0f);
}

void Input::FeedPadButton(int id, PadButton button, bool down) {
    int b = static_cast<int>(button);
    if (b < 0 || b >= static_cast<int>(PadButton::Count)) return;
    for (Gamepad& p : _padsNext)
        if (p.id == id) p.buttons[b] = down;
}

void Input::ReleaseAll() {
    // Goes through FeedKey so that keys still down get a release edge, which readers see after the
    // next BeginFrame. Fingers end as canceled, not as a normal lift.
    for (int i = 1; i < kKeyCount; ++i) FeedKey(static_cast<Key>(i), false);
    for (int i = 0; i < 3; ++i) FeedMouseButton(static_cast<MouseButton>(i), false);
    for (Finger& f : _fingers) {
        f.ended = true;
        f.canceled = true;
    }
}

// --- the frame ---

void Input::BeginFrame() {
    Runtime* rt = Runtime::TryCurrent();
    float dt = rt ? rt->Time().realDelta : 1.0f / 30.0f;
    // Has to run before the copies below, so that what the backend reports now counts for this
    // frame.
    _backend->Pump(*this);

    _keyHeld = _keyHeldNext;
    _keyPressed = _keyPressedNext;
    _keyReleased = _keyReleasedNext;
    // Clearing the pending edges makes a press or release last one frame; the held state carries
    // over.
    _keyPressedNext.fill(false);
    _keyReleasedNext.fill(false);
    _text.swap(_textNext);
    _textNext.clear();

    // Must be worked out before _mousePos is overwritten, or the movement would come out as zero.
    _mouseDelta = _mousePosNext - _mousePos;
    _mousePos = _mousePosNext;
    _scroll = _scrollNext;
    _scrollNext = Vec2(0);
    _mouseHeld = _mouseHeldNext;
    _mousePressed = _mousePressedNext;
    _mouseReleased = _mouseReleasedNext;
    _mousePressedNext.fill(false);
    _mouseReleasedNext.fill(false);

    // The swap moves the last frame's pads to _padsPrev, where the pressed and released tests find
    // them; the old contents left in _pads are overwritten next.
    _padsPrev.swap(_pads);
    _pads = _padsNext;

    // Feeds the left button as a finger, and must do so before UpdateTouches to show in this
    // frame. A click and release within one frame feeds both Began and Ended here.
    if (_mouseAsTouch) {
        if (_mousePressed[0]) FeedFinger(kMouseFinger, TouchPhase::Began, _mousePos);
        else if (_mouseHeld[0]) FeedFinger(kMouseFinger, TouchPhase::Moved, _mousePos);
        if (_mouseReleased[0]) FeedFinger(kMouseFinger, TouchPhase::Ended, _mousePos);
    }
    UpdateTouches(dt);
    UpdateAxes(dt);
    UpdateTilt(dt);
}

void Input::UpdateTouches(float dt) {
    _touches.clear();
    for (Finger& f : _fingers) {
        Touch t;
        t.fingerId = f.fingerId;
        t.position = f.position;
        t.deltaPosition = f.position - f.reported;
        f.sinceChange += dt;
        // Tested before ended, so a tap that began and lifted between two frames is reported as
        // Began now and as Ended in the next frame, instead of losing one of the two.
        if (f.beganPending) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = Vec2(0);
            f.beganPending = false;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.deviceId = -2;  // done: removed below
        } else {
            t.phase = t.deltaPosition != Vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        // sinceChange grows while the finger rests, so deltaTime covers the whole pause: three
        // still frames of 1/30 s and then a move give 4/30 s, about 0.13.
        if (t.phase != TouchPhase::Stationary) {
            t.deltaTime = f.sinceChange;
            f.sinceChange = 0;
        }
        f.reported = f.position;
        _touches.push_back(t);
    }
    // Removal waits until the loop is over, since erasing inside it would invalidate its
    // iterators.
    _fingers.erase(std::remove_if(_fingers.begin(), _fingers.end(), [](const Finger& f) { return f.deviceId == -2; }),
                   _fingers.end());
}

// pad is a position in the list of connected pads, not a device id; a negative one means the
// first. Callers must expect null when there is no such pad.
const Gamepad* Input::PadFor(int pad) const {
    if (_pads.empty()) return nullptr;
    if (pad < 0) return &_pads.front();
    return pad < static_cast<int>(_pads.size()) ? &_pads[pad] : nullptr;
}

// Gives -1, 0 or 1. The main key, the alternative and the pad button count once between them, so
// Right and D together still give 1, while opposite directions cancel to 0.
static float KeyTarget(const AxisSetting& s, const std::array<bool, static_cast<int>(Key::Count)>& held,
                       const Gamepad* pad) {
    auto down = [&](Key k) { return k != Key::None && held[static_cast<int>(k)]; };
    auto padDown = [&](PadButton b) { return pad && b != PadButton::Count && pad->buttons[static_cast<int>(b)]; };
    float v = 0;
    if (down(s.positiveKey) || down(s.altPositiveKey) || padDown(s.positiveButton)) v += 1;
    if (down(s.negativeKey) || down(s.altNegativeKey) || padDown(s.negativeButton)) v -= 1;
    return v;
}

void Input::UpdateAxes(float dt) {
    // The eased values are matched to the settings by index.
    _axisStates.resize(_settings.size());
    for (size_t i = 0; i < _settings.size(); ++i) {
        const AxisSetting& s = _settings[i];
        if (s.kind != AxisSetting::Kind::Keys) continue;
        float& v = _axisStates[i].value;
        float target = KeyTarget(s, _keyHeld, PadFor(s.pad));
        if (target != 0) {
            // With v at 0.8 and the opposite key pressed, the product is negative and v drops to
            // 0; sensitivity 3 over 1/30 s then takes it to -0.1 in the same frame. Without snap
            // it would have to ease down from 0.8 first.
            if (s.snap && v * target < 0) v = 0;
            v = MoveTowards(v, target, s.sensitivity * dt);
        } else {
            v = MoveTowards(v, 0, s.gravity * dt);
        }
    }
}

float Input::ReadSetting(const AxisSetting& s, bool raw, size_t index) const {
    float v = 0;
    switch (s.kind) {
        case AxisSetting::Kind::Keys:
            // Raw reads the keys as they are now, -1, 0 or 1; otherwise the value eased by
            // UpdateAxes is used.
            v = raw ? KeyTarget(s, _keyHeld, PadFor(s.pad)) : (index < _axisStates.size() ? _axisStates[index].value : 0);
            if (std::abs(v) < s.dead) v = 0;
            break;
        case AxisSetting::Kind::MouseMotion:
            // Already a movement per frame, so it isn't scaled by time or limited to -1..1: 20
            // pixels at 0.1 give 2.
            v = _mouseDelta[s.mouseAxis == 1 ? 1 : 0] * s.sensitivity;
            break;
        case AxisSetting::Kind::PadAxis: {
            const Gamepad* p = PadFor(s.pad);
            // A missing pad reads 0, which differs from a full-range trigger at rest, which reads
            // -1.
            if (!p) return 0;
            v = p->axes[static_cast<int>(s.padAxis)];
            // Stretches 0..1 to -1..1: 0 gives -1, 0.5 gives 0 and 1 gives 1. The dead zone isn't
            // applied here, as 0 is now the middle of the travel.
            if (s.fullRangeTrigger) v = v * 2 - 1;
            else if (std::abs(v) < s.dead) v = 0;
            break;
        }
    }
    return s.invert ? -v : v;
}

float Input::Axis(std::string_view name) const {
    float best = 0;
    for (size_t i = 0; i < _settings.size(); ++i) {
        if (_settings[i].name != name) continue;
        float v = ReadSetting(_settings[i], false, i);
        // Compares magnitudes but keeps the sign: keys at 0.4 and a stick at -0.9 give -0.9. On a
        // tie the earlier entry stays, and an unknown name gives 0.
        if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

float Input::AxisRaw(std::string_view name) const {
    float best = 0;
    for (size_t i = 0; i < _settings.size(); ++i) {
        if (_settings[i].name != name) continue;
        float v = ReadSetting(_settings[i], true, i);
        if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

bool Input::HasAxis(std::string_view name) const {
    for (const AxisSetting& s : _settings)
        if (s.name == name) return true;
    return false;
}

// which selects the question: 0 held, 1 pressed this frame, 2 released this frame. Only the
// positive keys and button count, and mouse or pad axis entries never act as buttons.
bool Input::SettingButton(const AxisSetting& s, int which) const {
    if (s.kind != AxisSetting::Kind::Keys) return false;
    auto key = [&](Key k) {
        if (k == Key::None) return false;
        int i = static_cast<int>(k);
        return which == 0 ? _keyHeld[i] : which == 1 ? _keyPressed[i] : _keyReleased[i];
    };
    auto pad = [&](PadButton b) {
        if (b == PadButton::Count) return false;
        const Gamepad* now = PadFor(s.pad);
        bool held = now && now->buttons[static_cast<int>(b)];
        bool before = false;
        int index = s.pad < 0 ? 0 : s.pad;
        // The ids are compared because an index may point to another pad after one was unplugged;
        // the old state is used only if it belongs to the same pad.
        if (now && index < static_cast<int>(_padsPrev.size()) && _padsPrev[index].id == now->id)
            before = _padsPrev[index].buttons[static_cast<int>(b)];
        return which == 0 ? held : which == 1 ? (held && !before) : (!held && before);
    };
    return key(s.positiveKey) || key(s.altPositiveKey) || pad(s.positiveButton);
}

bool Input::ButtonHeld(std::string_view name) const {
    for (const AxisSetting& s : _settings)
        if (s.name == name && SettingButton(s, 0)) return true;
    return false;
}
bool Input::ButtonPressed(std::string_view name) const {
    for (const AxisSetting& s : _settings)
        if (s.name == name && SettingButton(s, 1)) return true;
    return false;
}
bool Input::ButtonReleased(std::string_view name) const {
    for (const AxisSetting& s : _settings)
        if (s.name == name && SettingButton(s, 2)) return true;
    return false;
}

void Input::UpdateTilt(float dt) {
    if (_sensorTilt) {
        _acceleration = _sensorValue;
        return;
    }
    float x = 0;
    if (_tiltMode == TiltSimulation::Mouse) {
        // Half the screen width maps to full tilt: at 1280 wide, half is 640 and a mouse x of 960
        // gives half of kSimulatedTilt. The lower bound of 1 avoids a division by zero.
        float half = std::max(1.0f, _screenWidth * 0.5f);
        x = std::clamp((_mousePos.x - half) / half, -1.0f, 1.0f) * kSimulatedTilt;
        // Kept so that the key simulation, if switched to, eases on from this tilt instead of
        // jumping.
        _simTiltX = x;
    } else {
        float target = 0;
        if (KeyHeld(Key::Right)) target += kSimulatedTilt;
        if (KeyHeld(Key::Left)) target -= kSimulatedTilt;
        // About a quarter of a second from level to full tilt, like turning a phone.
        _simTiltX = MoveTowards(_simTiltX, target, 2 * dt);
        x = _simTiltX;
    }
    // Picks z so that the vector has length 1, like gravity alone: x of 0 gives z of -1, and x of
    // 0.6 gives -0.8. The max keeps a negative number out of the square root.
    _acceleration = {x, 0, -std::sqrt(std::max(0.0f, 1 - x * x))};
}

// --- reads ---

bool Input::KeyHeld(Key key) const {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCount && _keyHeld[i];
}
bool Input::KeyPressed(Key key) const {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCount && _keyPressed[i];
}
bool Input::KeyReleased(Key key) const {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCount && _keyReleased[i];
}
bool Input::AnyKeyHeld() const { return std::any_of(_keyHeld.begin(), _keyHeld.end(), [](bool b) { return b; }); }
bool Input::MousePressed(MouseButton b) const { return _mousePressed[static_cast<int>(b)]; }
bool Input::MouseReleased(MouseButton b) const { return _mouseReleased[static_cast<int>(b)]; }

std::vector<std::string> Input::GamepadNames() const {
    std::vector<std::string> names;
    for (const Gamepad& p : _pads) names.push_back(p.name);
    return names;
}

// padIndex follows the order of GamepadNames, and one out of range reads 0. axis isn't checked, so
// it must be below PadAxis::Count.
float Input::PadAxisValue(int padIndex, PadAxis axis) const {
    if (padIndex < 0 || padIndex >= static_cast<int>(_pads.size())) return 0;
    return _pads[padIndex].axes[static_cast<int>(axis)];
}

bool Input::PadButtonHeld(int padIndex, PadButton button) const {
    if (padIndex < 0 || padIndex >= static_cast<int>(_pads.size())) return false;
    return _pads[padIndex].buttons[static_cast<int>(button)];
}

bool Input::PadButtonPressed(int padIndex, PadButton button) const {
    // This call also proves padIndex valid for the lookup below.
    if (!PadButtonHeld(padIndex, button)) return false;
    for (const Gamepad& p : _padsPrev)
        if (p.id == _pads[padIndex].id) return !p.buttons[static_cast<int>(button)];
    // The pad wasn't there in the last frame, so a button already held when it connects counts as
    // pressed.
    return true;
}

}  // namespace platform
