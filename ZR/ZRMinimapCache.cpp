/*
 * Keeps minimap textures as PNG files between runs, with the level version in each file name. The
 * constructor decides once whether the map's folder can be used and clears out other versions;
 * Has, Write and Read give up at once when it can't. Has looks at the PNG header alone while Read
 * decodes the whole picture, so a file can pass the first and still fail the second. A file that
 * fails either check is deleted so that it counts as missing from then on.
 */
#include "ZR/ZRMinimapCache.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/crypto/Crypto.h"
#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/render/Image.h"

namespace fs = std::filesystem;
using platform::Log;

namespace {

// A run of decimal digits at the start of text, read into value; the rest is left in text.
template <class T>
bool TakeNumber(std::string_view& text, T& value) {
    size_t n = 0;
    while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
    // Nine digits at most keep the value inside int32_t: 999999999 fits, and a longer run is
    // refused whole rather than cut.
    if (n == 0 || n > 9) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + n, value);
    if (ec != std::errc()) return false;
    text.remove_prefix(n);
    return true;
}

bool IsLink(const fs::path& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

}  // namespace

// Takes the name apart from the left: "3_0-12.png" gives tx 3, ty 0 and version 12, and what
// remains after the last number must be exactly ".png".
std::optional<ZRMinimapCache::FileName> ZRMinimapCache::ParseFileName(std::string_view name) {
    FileName f;
    if (!TakeNumber(name, f.tx) || name.empty() || name.front() != '_') return std::nullopt;
    name.remove_prefix(1);
    if (!TakeNumber(name, f.ty) || name.empty() || name.front() != '-') return std::nullopt;
    name.remove_prefix(1);
    if (!TakeNumber(name, f.version) || name != ".png") return std::nullopt;
    return f;
}

std::string ZRMinimapCache::MakeFileName(int32_t tx, int32_t ty, int32_t version) {
    return std::to_string(tx) + "_" + std::to_string(ty) + "-" + std::to_string(version) + ".png";
}

std::string ZRMinimapCache::FolderName(std::string_view mapName) {
    std::string kept;
    bool plain = !mapName.empty();
    for (char c : mapName) {
        char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool allowed = (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9') || l == '_' || l == '-';
        if (allowed) kept += l;
        else plain = false;
    }
    // "Big Map" loses its space, so it becomes "bigmap-" and 12 hash digits, while "big_map" stays
    // as it is. Upper case alone doesn't bring in the hash.
    if (plain) return kept;
    // Two names that differ only in the characters dropped must not share a folder.
    return (kept.empty() ? "map" : kept) + "-" + platform::Md5Hex(mapName).substr(0, 12);
}

ZRMinimapCache::ZRMinimapCache(const fs::path& root, std::string_view mapName, int32_t levelVersion, int textureSize)
    : _folder(root / "minimap" / FolderName(mapName)), _version(levelVersion), _textureSize(textureSize) {
    std::error_code ec;
    // Both levels are checked before anything is created, because create_directories would go
    // through a link. An early return leaves _usable false.
    for (const fs::path& p : {root / "minimap", _folder})
        if (IsLink(p)) {
            Log::Warning("ZRMinimap: " + p.string() + " is a link; the minimap is not cached");
            return;
        }
    fs::create_directories(_folder, ec);
    // ec is tested rather than the return value, which is also false when the folder already
    // exists.
    if (ec || !fs::is_directory(fs::symlink_status(_folder, ec))) {
        Log::Warning("ZRMinimap: can't make the cache folder " + _folder.string() + "; the minimap is not cached");
        return;
    }
    _usable = true;
    // Another version's files are the old map's pictures.
    std::vector<fs::path> stale;
    // Paths are collected first and deleted after the loop, so the folder doesn't change under the
    // iterator.
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, ec)) {
        if (!IsPlainFile(entry.path())) continue;
        auto name = ParseFileName(entry.path().filename().string());
        if (name && name->version != _version) stale.push_back(entry.path());
    }
    for (const fs::path& p : stale) Delete(p, "of another version");
}

fs::path ZRMinimapCache::PathFor(int32_t tx, int32_t ty) const { return _folder / MakeFileName(tx, ty, _version); }

bool ZRMinimapCache::IsPlainFile(const fs::path& path) const {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

void ZRMinimapCache::Delete(const fs::path& path, const char* why) {
    std::error_code ec;
    // remove returns false without an error when the file was already gone; that case isn't
    // logged.
    if (fs::remove(path, ec)) Log::Info("ZRMinimap: deleted " + path.string() + " (" + why + ")");
    else if (ec) Log::Warning("ZRMinimap: can't delete " + path.string() + ": " + ec.message());
}

bool ZRMinimapCache::Has(int32_t tx, int32_t ty) {
    if (!_usable) return false;
    fs::path path = PathFor(tx, ty);
    if (!IsPlainFile(path)) return false;
    int w = 0, h = 0, channels = 0;
    if (platform::Image::PeekPng(path.string(), w, h, channels) && w == _textureSize && h == _textureSize) return true;
    Delete(path, "not a texture of the minimap");
    return false;
}

bool ZRMinimapCache::Write(int32_t tx, int32_t ty, const std::vector<uint8_t>& png) {
    if (!_usable || png.empty()) return false;
    fs::path path = PathFor(tx, ty);
    // Only a link is refused here, not every path that fails IsPlainFile, since a new texture has
    // no file yet.
    if (IsLink(path)) {
        Log::Warning("ZRMinimap: " + path.string() + " is a link; the texture stays in memory");
        return false;
    }
    std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!platform::WriteFileAtomically(path, bytes)) return false;
    std::optional<std::string> back = platform::ReadTextFile(path);
    if (back && *back == bytes) return true;
    Log::Warning("ZRMinimap: " + path.string() + " does not read back; the texture stays in memory");
    // Has would accept a damaged file whose header is intact, so this one must not stay.
    Delete(path, "written wrong");
    return false;
}

std::optional<platform::Image> ZRMinimapCache::Read(int32_t tx, int32_t ty) {
    if (!_usable) return std::nullopt;
    fs::path path = PathFor(tx, ty);
    if (!IsPlainFile(path)) return std::nullopt;
    Log::Info("ZRMinimap: loading " + path.string());
    std::ifstream f(path, std::ios::binary);
    // A file that can't be opened is kept; only a failed decode or a wrong size deletes it.
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto image = platform::Image::DecodePng(bytes, true);
    if (image && image->width == _textureSize && image->height == _textureSize) return image;
    Delete(path, "does not decode");
    return std::nullopt;
}
