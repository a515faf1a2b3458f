#pragma once
#include <cstdint>
#include <string>

namespace platform {

// What the machine says about itself.
class DeviceInfo {
public:
    // The computer's model as the firmware names it, else the operating system and processor
    // architecture ("Linux x86_64").
    static std::string ModelName();
    // The graphics device of the current runtime's renderer ("none" without one).
    static std::string GraphicsDeviceName();
    // Physical memory in MB; 0 when it can't be told.
    static int64_t SystemMemoryMb();
};

}  // namespace platform
