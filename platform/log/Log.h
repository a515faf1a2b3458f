#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug log: plain lines to stderr and, once a file is opened, to that file.
// There are three kinds of line, as the game's diagnostics expect; listeners see every line.
class Log {
public:
    enum class Kind { Info, Warning, Error };
    using Listener = std::function<void(Kind, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(Kind kind, std::string_view line);

    // Appends to this file from now on (the data folder's log); false when it can't be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    // Lines to stderr can be silenced (tests that expect many errors); file and listeners still get them.
    static void SetEchoToStderr(bool echo);

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Collects the log lines written while it lives; tests assert on what the game logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    int _id;
    std::vector<std::string> _lines;
};

}  // namespace platform
