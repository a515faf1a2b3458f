#include "scene/BVKGlobals.h"

#include <unistd.h>

std::string BVKGlobals::VERSION() { return Beta ? BaseVersion + "Beta" : BaseVersion; }

bool BVKGlobals::IsLowMemory() { return Force512MB || IsLowMemory(SystemMemoryMb()); }

bool BVKGlobals::IsLowMemory(int64_t systemMemoryMb) {
    return Force512MB || (systemMemoryMb > 0 && systemMemoryMb <= kLowMemoryMb);
}

int64_t BVKGlobals::SystemMemoryMb() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
}

void BVKGlobals::Reset() {
    BaseVersion = "v1.0";
    API_URL.clear();
    Beta = false;
    Force512MB = false;
    NextLevelName = "Menu";
    ShowFPS = false;
}
