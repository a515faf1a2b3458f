#pragma once
#include <string>
#include <vector>

namespace platform {

// Opens a web address in the player's browser. Only https addresses are opened; the desktop's
// opener is started with the address as its argument, never through a shell. A runtime
// service: the windowed game has the desktop opener, headless runs and tests one that only
// records what it was asked to open.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    static UrlOpener* Current();

    // False (logged) when the address is refused or could not be opened.
    bool Open(const std::string& address);
    // An https address of printable characters without spaces.
    static bool Acceptable(const std::string& address);

protected:
    virtual bool OpenNow(const std::string& address) = 0;
};

// SDL's opener: the desktop's handler for web addresses.
class DesktopUrlOpener : public UrlOpener {
protected:
    bool OpenNow(const std::string& address) override;
};

// Opens nothing; keeps the addresses, in order.
class RecordingUrlOpener : public UrlOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }
    void Clear() { _opened.clear(); }

protected:
    bool OpenNow(const std::string& address) override;

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
