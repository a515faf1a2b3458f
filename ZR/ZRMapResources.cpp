/*
 * Finds the text of a map by name, either in a folder of JSON files or through a replacement
 * source function. Folder and source are process-wide settings held in function-local statics, so
 * they exist from their first use. Load checks the name before it consults either one.
 */
#include "ZR/ZRMapResources.h"

#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"

namespace {

#ifdef HAULAGE_ASSET_DIR
const char* kDefaultAssets = HAULAGE_ASSET_DIR;
#else
const char* kDefaultAssets = "assets";
#endif

std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder = std::filesystem::path(kDefaultAssets) / "maps";
    return folder;
}

ZRMapResources::Source& SourceSetting() {
    static ZRMapResources::Source source;
    return source;
}

}  // namespace

bool ZRMapResources::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // char may be signed, and then the bytes of a UTF-8 letter would be negative and count as
        // control characters.
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::optional<std::string> ZRMapResources::Load(std::string_view name) {
    if (!IsSafeName(name)) {
        platform::Log::Error("Map resource name refused: \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    std::string key(name);
    std::optional<std::string> text;
    if (SourceSetting())
        text = SourceSetting()(key);
    else
        text = platform::ReadTextFile(Folder() / (key + ".json"));
    if (!text) platform::Log::Error("Map resource not found: \"" + key + "\"");
    return text;
}

std::filesystem::path ZRMapResources::Folder() { return FolderSetting(); }
void ZRMapResources::SetFolder(const std::filesystem::path& folder) { FolderSetting() = folder; }
void ZRMapResources::SetSource(Source source) { SourceSetting() = std::move(source); }

std::string ZRMapResources::NameFromPath(std::string_view path) {
    // The folder part goes first so that a dot in it can't be mistaken for the extension:
    // "a.b/map" gives "map", and "map.v2.zr" gives "map.v2".
    size_t slash = path.find_last_of("\\/");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}
