#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Map files are text resources looked up by name (the file name without its extension) in the
// game's map folder. Names come from data (the map's sub-level list), so only plain names are
// accepted: nothing that could reach outside the folder.
class ZRMapResources {
public:
    using Source = std::function<std::optional<std::string>(const std::string& name)>;

    // Non-empty, at most 128 characters, no "/" or "\\", no "..", no control characters, not
    // starting with ".".
    static bool IsSafeName(std::string_view name);

    // The text of the resource; nullopt (logged) for an unsafe name or a missing resource.
    static std::optional<std::string> Load(std::string_view name);

    // The folder that holds <name>.json; by default the asset folder's maps/.
    static std::filesystem::path Folder();
    static void SetFolder(const std::filesystem::path& folder);

    // Replaces the folder lookup (tests hand maps over in memory); an empty source restores it.
    static void SetSource(Source source);

    // The resource named by a map path setting: the part after the last "\" or "/" and before
    // the last "." that follows ("Assets\ZR\Maps\map.zr" gives "map").
    static std::string NameFromPath(std::string_view path);
};
