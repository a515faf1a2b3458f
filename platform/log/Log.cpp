/*
 * Sends a line to stderr, to the open file and to the listeners, in that order, with stderr and
 * the file each optional. All calls share one process-wide state, and LogCapture is simply a
 * listener that stores what it hears.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <map>

namespace platform {
namespace {

struct LogState {
    std::FILE* file = nullptr;
    bool echo = true;
    int nextListener = 1;
    std::map<int, Log::Listener> listeners;
};

LogState& State() {
    // Built on the first call, so logging also works from the constructors of other static
    // objects.
    static LogState state;
    return state;
}

const char* Prefix(Log::Kind kind) {
    switch (kind) {
        case Log::Kind::Warning: return "warning: ";
        case Log::Kind::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Info(std::string_view line) { Write(Kind::Info, line); }
void Log::Warning(std::string_view line) { Write(Kind::Warning, line); }
void Log::Error(std::string_view line) { Write(Kind::Error, line); }

void Log::Write(Kind kind, std::string_view line) {
    LogState& s = State();
    const char* prefix = Prefix(kind);
    if (s.echo) {
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        // Flushed line by line, so the log is complete up to the last line if the program dies.
        std::fflush(s.file);
    }
    // Copy: a listener may remove itself while we call it.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) listener(kind, line);
}

bool Log::OpenFile(const std::string& path) {
    // The old file is closed first, so a failed open leaves no log file at all.
    CloseFile();
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void Log::CloseFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

int Log::AddListener(Listener listener) {
    // Ids count up and are not reused, so removing an old id twice cannot hit a newer listener.
    int id = State().nextListener++;
    State().listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

// The listener holds this object's address, so the destructor must unregister it.
LogCapture::LogCapture()
    : _id(Log::AddListener([this](Log::Kind, std::string_view line) { _lines.emplace_back(line); })) {}

LogCapture::~LogCapture() { Log::RemoveListener(_id); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds 1, and an empty fragment
// matches every line.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : _lines)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace platform
