#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

// Input fed from a script, frame by frame: what `--script FILE` reads and what tests use.
//
// Text format: one command per line, "<frame> <command> [arguments]". Frames count the input
// frames from 0 (the first frame of the run); lines may come in any order and several may share
// a frame. '#' starts a comment; blank lines are ignored. Positions are pixels from the
// bottom-left corner. Names of keys, pad axes and pad buttons ignore case.
//
//   12 key down Space          key goes down (held until "key up")
//   14 key up Space
//   20 tap Escape              down at this frame, up at the next
//   30 mouse move 640 360
//   30 mouse down left         left | right | middle
//   31 mouse up left
//   40 touch 0 down 100 200    finger 0 presses at (100, 200)
//   41 touch 0 move 150 200
//   42 touch 0 up              (optionally with a last position)
//   50 tilt 0.25 0 -0.97       acceleration in g (replaces the simulated tilt from then on)
//   60 pad connect Test Pad    a gamepad with that name (pad 0)
//   61 pad axis RightTrigger 1 pad 0's axis to a value
//   62 pad button South down   pad 0's button down / up
//   70 pad disconnect
//   80 type Acme Haulage       text typed (everything after "type ", spaces kept)
//   90 quit                    asks the runtime to stop
//
// Programmatic use: the same commands through Add(frame, "key down Space") or the typed helpers.
class ScriptedInput : public InputBackend {
public:
    ScriptedInput() = default;

    // Parses a whole script; on a bad line returns nothing and sets error ("line N: ...").
    static std::optional<ScriptedInput> Parse(const std::string& text, std::string& error);
    static std::optional<ScriptedInput> Load(const std::string& path, std::string& error);

    // Adds one command (without the frame number); false and error when it doesn't parse.
    bool Add(int frame, const std::string& command, std::string* error = nullptr);
    void KeyDown(int frame, Key key);
    void KeyUp(int frame, Key key);
    void Tap(int frame, Key key);
    void MouseMove(int frame, Vec2 position);
    void MouseButtonDown(int frame, MouseButton button);
    void MouseButtonUp(int frame, MouseButton button);
    void TouchDown(int frame, int finger, Vec2 position);
    void TouchMove(int frame, int finger, Vec2 position);
    void TouchUp(int frame, int finger);
    void Tilt(int frame, Vec3 acceleration);
    void TypeText(int frame, std::string text);

    // The frame the next Pump plays.
    int Frame() const { return _frame; }
    int LastFrame() const;
    void Pump(Input& input) override;

private:
    struct Command {
        enum class Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp,
                          Tilt, Text, PadConnect, PadDisconnect, PadAxis, PadButtonDown, PadButtonUp, Quit };
        Command(Kind k, int c = 0, Vec3 v = Vec3(0), bool has = false, std::string t = {})
            : kind(k), code(c), value(v), hasValue(has), text(std::move(t)) {}
        Kind kind;
        int code;     // key, button, finger, axis
        Vec3 value;
        bool hasValue;
        std::string text;
    };
    void Push(int frame, Command c) { _commands[frame].push_back(std::move(c)); }

    std::map<int, std::vector<Command>> _commands;
    std::map<int, Vec2> _fingerAt;
    int _frame = 0;
};

}  // namespace platform
