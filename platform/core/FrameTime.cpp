/*
 * Reads and writes the TimeState of whichever runtime is current, so a runtime must exist before
 * any of these calls.
 */
#include "platform/core/FrameTime.h"

#include "platform/core/Runtime.h"

namespace platform {

static TimeState& T() { return Runtime::Current().Time(); }

float FrameTime::Delta() { return T().inPhysicsStep ? T().fixedDelta : T().delta; }
float FrameTime::RealDelta() { return T().realDelta; }
float FrameTime::FixedDelta() { return T().fixedDelta; }
float FrameTime::Scale() { return T().scale; }
// A negative scale becomes 0: game time can stop but not run backwards. Runtime::Step has already
// computed this frame's delta, so a change made during a frame shows in the next one.
void FrameTime::SetScale(float scale) { T().scale = scale < 0 ? 0 : scale; }
double FrameTime::Now() { return T().time; }
double FrameTime::RealNow() { return T().realTime; }
uint64_t FrameTime::FrameCount() { return T().frameCount; }
int FrameTime::TargetFrameRate() { return T().targetFrameRate; }
void FrameTime::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace platform
