/*
 * Forwards the step to the base class, which runs the shift and grind timers.
 */
#include "platform/vehicle/StubDrivetrain.h"

namespace platform {

void StubDrivetrain::BeginStep(const DrivetrainStepInput& input, float dt) { Drivetrain::BeginStep(input, dt); }

}  // namespace platform
