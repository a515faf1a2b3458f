#pragma once
#include "platform/core/Runtime.h"
#include "platform/host/HostOptions.h"

namespace platform {

// Sets up the data folder (--data-dir or the default), the log file in it and the key-value store
// on its database. When the folder can't be made, the game runs on an in-memory store and says so.
void InstallDataServices(Runtime& runtime, const HostOptions& options);

}  // namespace platform
