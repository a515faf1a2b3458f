#pragma once
#include <cstdint>

namespace platform {

// The clocks of the frame loop. Game time is scaled (0 stops it, and with it the physics steps
// and game-time timers); real time always runs.
struct TimeState {
    float delta = 0;              // scaled seconds of this frame
    float realDelta = 0;          // unscaled seconds of this frame
    float fixedDelta = 0.02f;     // seconds of one physics step
    float scale = 1;
    float maxDelta = 0.25f;       // a longer frame (a hitch) counts as this much game time
    double time = 0;              // game seconds since start
    double realTime = 0;          // real seconds since start
    double fixedTime = 0;         // game seconds simulated by physics steps
    uint64_t frameCount = 0;
    int targetFrameRate = -1;     // -1: as fast as the display allows
    bool inPhysicsStep = false;
};

// Shorthand for the current runtime's clocks, for game code.
class FrameTime {
public:
    // Inside a physics step this reads the fixed step, as the game's physics code expects.
    static float Delta();
    static float RealDelta();
    static float FixedDelta();
    static float Scale();
    static void SetScale(float scale);
    static double Now();
    static double RealNow();
    static uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace platform
