/*
 * Looks the screen up in the current runtime, giving null when no runtime exists.
 */
#include "platform/window/Screen.h"

#include "platform/core/Runtime.h"

namespace platform {

Screen* Screen::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Get<Screen>() : nullptr;
}

}  // namespace platform
