/*
 * Plays scripted input: commands are stored by frame and fed to Input as a backend would report
 * real events. Load reads a file and hands its text to Parse, which splits off each line's frame
 * number and passes the remainder to Add; Add and the typed methods such as KeyDown end in Push.
 * Pump then plays the commands of the frame held in _frame and moves that counter on by one, so
 * script time is counted in Pump calls and not in seconds.
 */
#include "platform/input/ScriptedInput.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Splits on whitespace, with a run of it counting as one gap. A blank line gives an empty vector,
// which Parse skips and Add rejects.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    std::string s;
    while (in >> s) w.push_back(s);
    return w;
}

// True only when the whole string is a number: for "1.5x" parsing stops at the x, so p is short of
// the end and the result is false. In that case out has already been set to 1.5, so callers use it
// only after a true result.
bool Number(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// "2.5" fails because parsing stops at the point, and a number too big for int fails through ec.
// "-3" succeeds, so callers that need zero or more check the sign themselves.
bool Whole(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Only s is lowered, so word has to be given in lower case or it can't match.
bool Lower(const std::string& s, const char* word) {
    if (s.size() != std::char_traits<char>::length(word)) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
    return true;
}

std::optional<MouseButton> ButtonNamed(const std::string& s) {
    if (Lower(s, "left")) return MouseButton::Left;
    if (Lower(s, "right")) return MouseButton::Right;
    if (Lower(s, "middle")) return MouseButton::Middle;
    return std::nullopt;
}

}  // namespace

// Stops at the first bad line and returns nullopt, dropping the commands read so far. On success
// error is left as it was.
std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string& error) {
    ScriptedInput script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error is the
        // line's place in the text.
        ++lineNo;
        // The cut comes before any parsing, so it applies to typed text too: "5 type a#b" types
        // "a".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto words = Words(line);
        if (words.empty()) continue;
        int frame = 0;
        if (!Whole(words[0], frame) || frame < 0) {
            error = "line " + std::to_string(lineNo) + ": a line starts with its frame number, not '" + words[0] + "'";
            return std::nullopt;
        }
        // Takes the raw remainder instead of rejoining the words, because 'type' needs the
        // original spacing. "12 key down A" leaves " key down A".
        std::string rest = line.substr(line.find(words[0]) + words[0].size());
        std::string why;
        if (!script.Add(frame, rest, &why)) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        }
    }
    return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "can't read the input script " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << f.rdbuf();
    auto s = Parse(text.str(), error);
    if (!s) error = path + ": " + error;
    return s;
}

// Each check comes before the first Push of its command, so a false result means nothing was
// queued. The error pointer may be null, in which case the reason is dropped. Word counts are
// minimums, and words beyond those a verb reads are ignored.
bool ScriptedInput::Add(int frame, const std::string& command, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    auto w = Words(command);
    if (w.empty()) return fail("a command is missing");
    const std::string& verb = w[0];
    using K = Command::Kind;
    auto needs = [&](size_t n) { return w.size() >= n; };

    if (Lower(verb, "key") || Lower(verb, "tap")) {
        bool tap = Lower(verb, "tap");
        // Has to come before the name is picked below, since that reads w[1] for 'tap' and w[2]
        // for 'key'.
        if (!needs(tap ? 2 : 3)) return fail("'" + verb + "' needs " + (tap ? "a key" : "down or up and a key"));
        const std::string& name = tap ? w[1] : w[2];
        auto key = KeyFromName(name);
        if (!key) return fail("unknown key '" + name + "'");
        if (tap) {
            Tap(frame, *key);
        } else if (Lower(w[1], "down")) {
            KeyDown(frame, *key);
        } else if (Lower(w[1], "up")) {
            KeyUp(frame, *key);
        } else {
            return fail("'key' needs down or up, not '" + w[1] + "'");
        }
        return true;
    }
    if (Lower(verb, "mouse")) {
        if (!needs(2)) return fail("'mouse' needs move, down or up");
        if (Lower(w[1], "move")) {
            float x, y;
            if (!needs(4) || !Number(w[2], x) || !Number(w[3], y)) return fail("'mouse move' needs x and y");
            MouseMove(frame, {x, y});
            return true;
        }
        // The button is optional: "mouse down" means the same as "mouse down left".
        MouseButton b = MouseButton::Left;
        if (needs(3)) {
            auto named = ButtonNamed(w[2]);
            if (!named) return fail("unknown mouse button '" + w[2] + "'");
            b = *named;
        }
        if (Lower(w[1], "down")) MouseButtonDown(frame, b);
        else if (Lower(w[1], "up")) MouseButtonUp(frame, b);
        else return fail("'mouse' needs move, down or up, not '" + w[1] + "'");
        return true;
    }
    if (Lower(verb, "touch")) {
        int finger;
        if (!needs(3) || !Whole(w[1], finger) || finger < 0) return fail("'touch' needs a finger number and down, move or up");
        float x = 0, y = 0;
        // 'down' and 'move' require a position, while 'up' takes one if it is there. If either
        // number doesn't parse, 'up' counts as having none.
        bool hasPos = needs(5) && Number(w[3], x) && Number(w[4], y);
        if (Lower(w[2], "down") || Lower(w[2], "move")) {
            if (!hasPos) return fail("'touch " + w[2] + "' needs x and y");
            if (Lower(w[2], "down")) TouchDown(frame, finger, {x, y});
            else TouchMove(frame, finger, {x, y});
        } else if (Lower(w[2], "up")) {
            // "touch 0 up 50 60" becomes a move to (50, 60) and then a lift on the same frame. The
            // move goes first because TouchUp carries no position and Pump lifts the finger at the
            // last one it recorded.
            if (hasPos) TouchMove(frame, finger, {x, y});
            TouchUp(frame, finger);
        } else {
            return fail("'touch' needs down, move or up, not '" + w[2] + "'");
        }
        return true;
    }
    if (Lower(verb, "tilt")) {
        float x, y, z;
        if (!needs(4) || !Number(w[1], x) || !Number(w[2], y) || !Number(w[3], z)) return fail("'tilt' needs x, y and z");
        Tilt(frame, {x, y, z});
        return true;
    }
    if (Lower(verb, "pad")) {
        if (!needs(2)) return fail("'pad' needs connect, disconnect, axis or button");
        if (Lower(w[1], "connect")) {
            std::string name;
            // Joins the remaining words with single spaces, so a name of several words needs no
            // quotes. With no words after 'connect' the name is empty.
            for (size_t i = 2; i < w.size(); ++i) name += (i > 2 ? " " : "") + w[i];
            Push(frame, {K::PadConnect, 0, Vec3(0), false, name});
            return true;
        }
        if (Lower(w[1], "disconnect")) {
            Push(frame, {K::PadDisconnect});
            return true;
        }
        if (Lower(w[1], "axis")) {
            float v;
            if (!needs(4) || !Number(w[3], v)) return fail("'pad axis' needs an axis and a value");
            auto axis = PadAxisFromName(w[2]);
            if (!axis) return fail("unknown pad axis '" + w[2] + "'");
            // The axis value travels in the x of the vector, where Pump reads it back.
            Push(frame, {K::PadAxis, static_cast<int>(*axis), Vec3(v, 0, 0), true});
            return true;
        }
        if (Lower(w[1], "button")) {
            if (!needs(4)) return fail("'pad button' needs a button and down or up");
            auto button = PadButtonFromName(w[2]);
            if (!button) return fail("unknown pad button '" + w[2] + "'");
            bool down = Lower(w[3], "down");
            if (!down && !Lower(w[3], "up")) return fail("'pad button' needs down or up, not '" + w[3] + "'");
            Push(frame, {down ? K::PadButtonDown : K::PadButtonUp, static_cast<int>(*button)});
            return true;
        }
        return fail("'pad' needs connect, disconnect, axis or button, not '" + w[1] + "'");
    }
    if (Lower(verb, "type")) {
        // The text as written: from the first character after "type " to the end.
        size_t start = command.find_first_not_of(" \t");
        // Skips the verb and then exactly one separator, so further spaces belong to the text. For
        // " type  hi" start goes from 1 to 5 and then to 6, and the text is " hi". A bare "type"
        // ends at command.size() and queues an empty text.
        start = start == std::string::npos ? command.size() : start + verb.size();
        if (start < command.size()) ++start;
        TypeText(frame, command.substr(std::min(start, command.size())));
        return true;
    }
    if (Lower(verb, "quit")) {
        Push(frame, {K::Quit});
        return true;
    }
    return fail("unknown command '" + verb + "'");
}

// The code field is a plain int whose meaning depends on the kind: a key, mouse button, finger,
// pad axis or pad button. Pump casts it back by kind, so a new kind needs matching casts on both
// sides.
void ScriptedInput::KeyDown(int frame, Key key) { Push(frame, {Command::Kind::KeyDown, static_cast<int>(key)}); }
void ScriptedInput::KeyUp(int frame, Key key) { Push(frame, {Command::Kind::KeyUp, static_cast<int>(key)}); }
// The release goes on the next frame, so Tap(10, key) feeds the press in frame 10 and the release
// in frame 11. A tap on the script's final line therefore makes LastFrame one higher than the
// number written there.
void ScriptedInput::Tap(int frame, Key key) {
    KeyDown(frame, key);
    KeyUp(frame + 1, key);
}
void ScriptedInput::MouseMove(int frame, Vec2 p) { Push(frame, {Command::Kind::MouseMove, 0, Vec3(p, 0), true}); }
void ScriptedInput::MouseButtonDown(int frame, MouseButton b) {
    Push(frame, {Command::Kind::MouseDown, static_cast<int>(b)});
}
void ScriptedInput::MouseButtonUp(int frame, MouseButton b) { Push(frame, {Command::Kind::MouseUp, static_cast<int>(b)}); }
void ScriptedInput::TouchDown(int frame, int finger, Vec2 p) {
    Push(frame, {Command::Kind::TouchDown, finger, Vec3(p, 0), true});
}
void ScriptedInput::TouchMove(int frame, int finger, Vec2 p) {
    Push(frame, {Command::Kind::TouchMove, finger, Vec3(p, 0), true});
}
void ScriptedInput::TouchUp(int frame, int finger) { Push(frame, {Command::Kind::TouchUp, finger}); }
void ScriptedInput::Tilt(int frame, Vec3 a) { Push(frame, {Command::Kind::Tilt, 0, a, true}); }
void ScriptedInput::TypeText(int frame, std::string text) {
    Push(frame, {Command::Kind::Text, 0, Vec3(0), false, std::move(text)});
}

// The last frame that holds a command. An empty script gives -1, which keeps it apart from one
// whose only commands are on frame 0.
int ScriptedInput::LastFrame() const { return _commands.empty() ? -1 : _commands.rbegin()->first; }

void ScriptedInput::Pump(Input& input) {
    auto it = _commands.find(_frame);
    // Advances before the early return below; otherwise the script would stall at the first frame
    // without commands. The lookup is for the exact frame, so a command added for a frame already
    // played is not caught up later.
    ++_frame;
    if (it == _commands.end()) return;
    // The script's pad is pad 0 of the input service.
    constexpr int kPad = 0;
    for (const Command& c : it->second) {
        using K = Command::Kind;
        switch (c.kind) {
            case K::KeyDown: input.FeedKey(static_cast<Key>(c.code), true); break;
            case K::KeyUp: input.FeedKey(static_cast<Key>(c.code), false); break;
            case K::MouseMove: input.FeedMouseMove({c.value.x, c.value.y}); break;
            case K::MouseDown: input.FeedMouseButton(static_cast<MouseButton>(c.code), true); break;
            case K::MouseUp: input.FeedMouseButton(static_cast<MouseButton>(c.code), false); break;
            case K::TouchDown:
                _fingerAt[c.code] = {c.value.x, c.value.y};
                // The script's finger number serves both as the device id, which ties later moves
                // and lifts to this touch, and as the preferred id, so game code sees the same
                // number when it is free.
                input.FeedFinger(c.code, TouchPhase::Began, _fingerAt[c.code], c.code);
                break;
            case K::TouchMove:
                _fingerAt[c.code] = {c.value.x, c.value.y};
                input.FeedFinger(c.code, TouchPhase::Moved, _fingerAt[c.code]);
                break;
            case K::TouchUp:
                // Lifts where the finger last was.
                input.FeedFinger(c.code, TouchPhase::Ended, _fingerAt[c.code]);
                break;
            case K::Tilt: input.FeedSensorTilt(c.value); break;
            case K::Text: input.FeedText(c.text); break;
            case K::PadConnect: input.FeedPadConnected(kPad, c.text); break;
            case K::PadDisconnect: input.FeedPadDisconnected(kPad); break;
            case K::PadAxis: input.FeedPadAxis(kPad, static_cast<PadAxis>(c.code), c.value.x); break;
            case K::PadButtonDown: input.FeedPadButton(kPad, static_cast<PadButton>(c.code), true); break;
            case K::PadButtonUp: input.FeedPadButton(kPad, static_cast<PadButton>(c.code), false); break;
            case K::Quit:
                // Quitting goes to the runtime and not through Input, and does nothing when there
                // is no current Runtime. The break leaves only the switch, so the frame's
                // remaining commands still play.
                if (Runtime* rt = Runtime::TryCurrent()) rt->RequestQuit();
                break;
        }
    }
}

}  // namespace platform
