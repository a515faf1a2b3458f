#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

int main(int, char**) {
    platform::Runtime runtime;
    runtime.StepFrames(3);
    return 0;
}
