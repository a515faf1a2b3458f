#pragma once
#include <cstdint>
#include <string>

// Process-wide globals of the game flow. Every scene change writes the next scene's name into
// NextLevelName and loads the loader scene, which reads and clears it.
class BVKGlobals {
public:
    // The version text without the development suffix (read through VERSION()).
    static inline std::string BaseVersion = "v1.0";
    // When set, replaces the game-server address of the request component.
    static inline std::string API_URL;
    // Development build: "Beta" after the version, development panels shown.
    static inline bool Beta = false;
    // Makes IsLowMemory() true on any device.
    static inline bool Force512MB = false;
    static inline std::string NextLevelName = "Menu";
    static inline bool ShowFPS = false;

    static std::string VERSION();

    static constexpr int64_t kLowMemoryMb = 512;
    // Low on memory: forced, or the device reports more than 0 and at most 512 MB.
    static bool IsLowMemory();
    static bool IsLowMemory(int64_t systemMemoryMb);
    // The system memory as the platform reports it, in MB (0 when it can't tell).
    static int64_t SystemMemoryMb();

    // Back to the start values (tests).
    static void Reset();
};
