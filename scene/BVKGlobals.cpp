/*
 * Derives the version text and the low-memory answer from process-wide flags at each call, so a
 * changed flag takes effect at once.
 */
#include "scene/BVKGlobals.h"

#include "platform/device/DeviceInfo.h"

std::string BVKGlobals::VERSION() { return Beta ? BaseVersion + "Beta" : BaseVersion; }

bool BVKGlobals::IsLowMemory() { return Force512MB || IsLowMemory(SystemMemoryMb()); }

bool BVKGlobals::IsLowMemory(int64_t systemMemoryMb) {
    // A reading of 0 means unknown and doesn't count as low.
    return Force512MB || (systemMemoryMb > 0 && systemMemoryMb <= kLowMemoryMb);
}

int64_t BVKGlobals::SystemMemoryMb() { return platform::DeviceInfo::SystemMemoryMb(); }

void BVKGlobals::Reset() {
    BaseVersion = "v1.0";
    API_URL.clear();
    Beta = false;
    Force512MB = false;
    NextLevelName = "Menu";
    ShowFPS = false;
}
