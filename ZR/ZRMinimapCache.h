#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct Image;
}

// The minimap's textures on disk: one folder per map, "minimap/<map>" in the data folder, with
// one PNG per texture named "<tx>_<ty>-<level version>.png".
//
// The cache only ever touches regular files whose names parse exactly that way: links (the
// folders too) are never followed, read or deleted, and other files are left alone. Files of
// another level version are deleted when the cache opens; a file whose version is not a number
// is stale but stays. A file is written under a temporary name, renamed and read back; a file
// that turns out not to hold the texture is deleted so the texture is drawn again.
class ZRMinimapCache {
public:
    struct FileName {
        int32_t tx = 0, ty = 0;
        int64_t version = 0;
    };
    // "<digits>_<digits>-<digits>.png" exactly; anything else is no cache file.
    static std::optional<FileName> ParseFileName(std::string_view name);
    static std::string MakeFileName(int32_t tx, int32_t ty, int32_t version);
    // The map's folder name: the map's name in lower case when it holds nothing but a-z, 0-9,
    // '_' and '-'; otherwise those characters of it and a hash of the whole name.
    static std::string FolderName(std::string_view mapName);

    // Opens the cache of a map under root (the data folder): makes its folder when missing and
    // deletes the files of other versions. Textures are `textureSize` pixels square.
    ZRMinimapCache(const std::filesystem::path& root, std::string_view mapName, int32_t levelVersion,
                   int textureSize);

    // False when the folder can't be made or is a link: nothing is read or written then.
    bool Usable() const { return _usable; }
    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path PathFor(int32_t tx, int32_t ty) const;

    // Whether a current file of the texture is there with a sound header; one that is not is
    // deleted.
    bool Has(int32_t tx, int32_t ty);
    // Writes the PNG bytes of a texture; false (logged) when the file could not be written or
    // does not read back the same: the caller keeps the texture in memory.
    bool Write(int32_t tx, int32_t ty, const std::vector<uint8_t>& png);
    // The texture's picture; nothing when there is no current file or it does not decode (a
    // file that does not decode is deleted).
    std::optional<platform::Image> Read(int32_t tx, int32_t ty);

private:
    bool IsPlainFile(const std::filesystem::path& path) const;
    void Delete(const std::filesystem::path& path, const char* why);

    std::filesystem::path _folder;
    int32_t _version;
    int _textureSize;
    bool _usable = false;
};
