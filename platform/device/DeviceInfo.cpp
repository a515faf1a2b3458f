#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "platform/render/Renderer.h"

namespace platform {
namespace {
constexpr const char* kFirmwareModelFile = "/sys/class/dmi/id/product_name";

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}
}  // namespace

std::string DeviceInfo::ModelName() {
    std::ifstream file(kFirmwareModelFile);
    std::string model;
    if (file && std::getline(file, model) && !Trimmed(model).empty()) return Trimmed(model);
    utsname u{};
    if (uname(&u) == 0) return std::string(u.sysname) + " " + u.machine;
    return "unknown";
}

std::string DeviceInfo::GraphicsDeviceName() {
    Renderer* renderer = Renderer::Current();
    return renderer ? renderer->DeviceName() : "none";
}

int64_t DeviceInfo::SystemMemoryMb() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
}

}  // namespace platform
