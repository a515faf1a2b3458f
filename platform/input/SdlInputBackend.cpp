/*
 * Collects SDL events between frames and plays them into Input once per Pump, in the order they
 * were queued. Pump first hands over the screen size and any pending focus-loss release, then the
 * events, then one fresh accelerometer reading. Positions are converted with the sizes last given
 * to SetSizes at the time of the Pump, not when the event arrived. Game controllers are opened and
 * closed by their own events and are known by SDL's instance id throughout.
 */
#include "platform/input/SdlInputBackend.h"

#include "platform/log/Log.h"

namespace platform {

// Takes the first accelerometer that opens; one that fails to open is passed over and the search
// goes on. SDL's sensor subsystem must be running before this, or there is nothing to list.
SdlInputBackend::SdlInputBackend() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        _accelerometer = SDL_SensorOpen(i);
        if (_accelerometer) {
            Log::Info(std::string("Input: tilt from sensor ") + SDL_SensorGetName(_accelerometer));
            break;
        }
    }
}

// The SDL handles are owned here, so the backend must be destroyed before SDL shuts down.
SdlInputBackend::~SdlInputBackend() {
    for (auto& [id, c] : _controllers) SDL_GameControllerClose(c);
    if (_accelerometer) SDL_SensorClose(_accelerometer);
}

// Sizes are kept at 1 or more, so ToScreen can't divide by zero when a window reports a size of 0.
void SdlInputBackend::SetSizes(int ww, int wh, int dw, int dh) {
    _windowWidth = std::max(1, ww);
    _windowHeight = std::max(1, wh);
    _drawableWidth = std::max(1, dw);
    _drawableHeight = std::max(1, dh);
}

// Scales window units to drawable pixels, then flips y. With a 1280x720 window and a 2560x1440
// drawable, (100, 50) becomes (200, 1440 - 100) = (200, 1340).
Vec2 SdlInputBackend::ToScreen(float x, float y) const {
    float sx = static_cast<float>(_drawableWidth) / _windowWidth;
    float sy = static_cast<float>(_drawableHeight) / _windowHeight;
    return {x * sx, _drawableHeight - y * sy};
}

// Letters, digits and F-keys are mapped by offset: SDLK_c is SDLK_a + 2, so it gives Key::A + 2.
// This needs A to Z, Digit0 to Digit9 and F1 to F12 to stay consecutive and in this order in Key.
Key SdlInputBackend::MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_COMMA: return Key::Comma;
        case SDLK_PERIOD: return Key::Period;
        case SDLK_SLASH: return Key::Slash;
        // Pump passes None on to FeedKey like any other key.
        default: return Key::None;
    }
}

namespace {
// An axis without a match gives nothing, and Pump then drops the event.
std::optional<PadAxis> MapAxis(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
        default: return std::nullopt;
    }
}
// Face buttons are named by position, so SDL's A, the lowest one, is South.
std::optional<PadButton> MapButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return std::nullopt;
    }
}
}  // namespace

void SdlInputBackend::Pump(Input& input) {
    input.SetScreenSize(_drawableWidth, _drawableHeight);
    // Several focus losses between two pumps end in one release, as the flag is cleared once
    // served.
    if (_releaseAll) {
        input.ReleaseAll();
        _releaseAll = false;
    }
    for (const SDL_Event& e : _events) {
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat sends more key-downs while a key is held; only the first one is a
                // press.
                if (e.key.repeat) break;
                input.FeedKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: input.FeedText(e.text.text); break;
            case SDL_MOUSEMOTION:
                // SDL also reports touches as mouse events under this id. The finger events below
                // already carry them, so taking both would count a touch twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.FeedMouseMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                MouseButton b = e.button.button == SDL_BUTTON_RIGHT    ? MouseButton::Right
                                : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                       : MouseButton::Left;
                // Extra buttons have numbers above the right one and fell through to Left just
                // above, so they must be dropped before b is used.
                if (e.button.button > SDL_BUTTON_RIGHT) break;
                // The move goes first so that the click lands at its own position even if no
                // motion event came before it.
                input.FeedMouseMove(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                input.FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL:
                input.FeedScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions run from 0 to 1 from the top-left corner, so ToScreen doesn't
                // apply. On a 1280x720 drawable, (0.25, 0.25) becomes (320, 540).
                Vec2 p{e.tfinger.x * _drawableWidth, (1 - e.tfinger.y) * _drawableHeight};
                TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                // This is SDL's own finger id, not the small reusable one described for Touch.
                input.FeedFinger(static_cast<int64_t>(e.tfinger.fingerId), phase, p);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: {
                // Here which is a device index, while in the other controller events it is the
                // instance id; hence the lookup of id below.
                SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
                if (!c) break;
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // Opening a controller that is already open only adds a reference, so this close
                // gives that back and the stored handle stays open.
                if (_controllers.count(id)) {
                    SDL_GameControllerClose(c);
                    break;
                }
                _controllers[id] = c;
                const char* name = SDL_GameControllerName(c);
                input.FeedPadConnected(id, name ? name : "");
                Log::Info(std::string("Input: gamepad connected: ") + (name ? name : "(no name)"));
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED: {
                auto it = _controllers.find(e.cdevice.which);
                // An id that was never stored was never announced either, so no disconnect is fed
                // for it.
                if (it == _controllers.end()) break;
                SDL_GameControllerClose(it->second);
                _controllers.erase(it);
                input.FeedPadDisconnected(e.cdevice.which);
                break;
            }
            case SDL_CONTROLLERAXISMOTION:
                if (auto a = MapAxis(e.caxis.axis)) {
                    // Sticks span -32768 to 32767 and triggers 0 to 32767, so 32767 gives exactly
                    // 1.
                    float v = e.caxis.value / 32767.0f;
                    // Sticks read up as positive, like the rest of our screen space.
                    if (*a == PadAxis::LeftY || *a == PadAxis::RightY) v = -v;
                    input.FeedPadAxis(e.caxis.which, *a, v);
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (auto b = MapButton(e.cbutton.button))
                    input.FeedPadButton(e.cbutton.which, *b, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            default: break;
        }
    }
    // Queue must not be called while the loop above runs, because growing the vector would
    // invalidate the iteration.
    _events.clear();
    if (_accelerometer) {
        // The sensor is polled, not queued. Lying flat it reads about (0, 0, 9.81), which becomes
        // (0, 0, -1); a failed read feeds no tilt this frame.
        float v[3] = {0, 0, 0};
        // SDL reads m/s² pointing away from the earth; the game wants g toward it.
        if (SDL_SensorGetData(_accelerometer, v, 3) == 0)
            input.FeedSensorTilt(Vec3(v[0], v[1], v[2]) * (-1.0f / SDL_STANDARD_GRAVITY));
    }
}

}  // namespace platform
