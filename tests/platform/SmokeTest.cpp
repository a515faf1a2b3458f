/*
 * Checks that a Runtime without scenes can step two frames.
 */
#include <gtest/gtest.h>
#include "platform/core/Runtime.h"
TEST(Smoke, Builds) { platform::Runtime r; r.StepFrames(2); SUCCEED(); }
