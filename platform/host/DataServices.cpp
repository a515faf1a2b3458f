/*
 * Opens the log file and then builds the key-value store, both in the data folder when there is
 * one.
 */
#include "platform/host/DataServices.h"

#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"

namespace platform {

static constexpr const char* kStoreFileName = "save.db";
static constexpr const char* kLogFileName = "game.log";

void InstallDataServices(Runtime& runtime, const HostOptions& options) {
    if (!options.dataDir.empty()) DataFolder::SetRoot(options.dataDir);
    // SQLite's name for a database held in memory; it stays in use when the folder fails or yields
    // no path for the store's file.
    std::string storePath = ":memory:";
    if (DataFolder::Ensure()) {
        if (auto log = DataFolder::FileFor(kLogFileName)) Log::OpenFile(log->string());
        if (auto db = DataFolder::FileFor(kStoreFileName)) storePath = db->string();
    } else {
        Log::Error("The data folder " + DataFolder::Root().string() +
                   " can't be used; progress is kept in memory only.");
    }
    runtime.Provide<KeyValueStore>(std::make_unique<SqliteStore>(storePath));
}

}  // namespace platform
