/*
 * Checks an address, logs what happens and passes it to OpenNow, which each opener fills in: one
 * hands it to SDL, the other appends it to a list. Open runs Acceptable first, so a refused
 * address never gets as far as OpenNow.
 */
#include "platform/web/UrlOpener.h"

#include <SDL.h>

#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

namespace platform {

UrlOpener* UrlOpener::Current() { return Runtime::Current().Get<UrlOpener>(); }

bool UrlOpener::Acceptable(const std::string& address) {
    if (address.rfind("https://", 0) != 0) return false;
    // Bytes are read unsigned, so UTF-8 bytes from 0x80 up fail along with spaces and control
    // characters.
    for (unsigned char c : address)
        if (c <= ' ' || c >= 0x7f) return false;
    return true;
}

bool UrlOpener::Open(const std::string& address) {
    if (!Acceptable(address)) {
        Log::Warning("Web: refused to open an address that is not a plain https address");
        return false;
    }
    Log::Info("Web: opening " + address);
    if (OpenNow(address)) return true;
    Log::Warning("Web: the desktop could not open " + address);
    return false;
}

bool DesktopUrlOpener::OpenNow(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

bool RecordingUrlOpener::OpenNow(const std::string& address) {
    _opened.push_back(address);
    return true;
}

}  // namespace platform
