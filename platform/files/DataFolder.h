#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The game's persistent-data folder: the store's database, the log and file caches live here.
class DataFolder {
public:
    // The override when set (--data-dir), else $XDG_DATA_HOME/haulage, else
    // $HOME/.local/share/haulage (relative or empty variables are ignored, as the XDG rules say).
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& path);
    static void ClearRoot();  // back to the environment's folder

    // Creates the folder when missing; false (and logged) when it can't.
    static bool Ensure();

    // A path directly inside the folder for a file name that comes from data. nullopt for
    // names that could leave it or are not plain names: empty, "." and "..", any '/' or '\\',
    // NUL and other control characters.
    static std::optional<std::filesystem::path> FileFor(std::string_view name);
};

// The whole file, or nullopt when it can't be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Writes a temporary file beside path, flushes it to disk and renames it over path, so a crash
// leaves either the old file or the new one. False (and logged) on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
